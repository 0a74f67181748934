/*
 * Reduces the eight SendEvent overloads to one Handle call, so a concrete handler writes its logic
 * once. Categories are collected in the order given, and a missing value becomes nullopt. The
 * overloads are final, which keeps every form on this single path.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/LaunchOps/Analytics/IDesignEventHandler.h"

namespace Velmorant::LaunchOps {

// A design handler that takes each of the eight forms as its categories (main first), the event
// name and the value of the forms that have one.
class DesignEventHandlerBase : public IDesignEventHandler {
 public:
  void SendEvent(const std::string& eventName) final { Handle({}, eventName, std::nullopt); }
  // A value of 0 arrives as an optional that holds 0, distinct from the nullopt of the form
  // without a value.
  void SendEvent(const std::string& eventName, float eventValue) final { Handle({}, eventName, eventValue); }
  void SendEvent(const std::string& category, const std::string& eventName) final {
    Handle({category}, eventName, std::nullopt);
  }
  void SendEvent(const std::string& category, const std::string& eventName, float eventValue) final {
    Handle({category}, eventName, eventValue);
  }
  void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                 const std::string& eventName) final {
    // For ("shop", "offer", "open"), Handle gets the categories {shop, offer} and the event name
    // open.
    Handle({mainCategory, subCategory}, eventName, std::nullopt);
  }
  void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                 const std::string& eventName, float eventValue) final {
    Handle({mainCategory, subCategory}, eventName, eventValue);
  }
  void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                 const std::string& subCategory2, const std::string& eventName) final {
    Handle({mainCategory, subCategory1, subCategory2}, eventName, std::nullopt);
  }
  void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                 const std::string& subCategory2, const std::string& eventName, float eventValue) final {
    Handle({mainCategory, subCategory1, subCategory2}, eventName, eventValue);
  }

 protected:
  // From the overloads above, categories has zero to three entries. It refers to a temporary that
  // dies when the call ends, so an implementation must copy what it keeps.
  virtual void Handle(const std::vector<std::string>& categories, const std::string& eventName,
                      std::optional<float> eventValue) = 0;
};

}  // namespace Velmorant::LaunchOps
