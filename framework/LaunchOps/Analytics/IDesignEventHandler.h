/*
 * Declares the interface for design events, whose name is built from one to four text parts. Each
 * of the four name shapes comes in two overloads, with and without a float value, so a handler can
 * tell "no value" from a value of 0.
 */
#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/IEventHandler.h"

namespace Velmorant::LaunchOps {

// A design event named by up to three categories and an event name, with an optional value.
class IDesignEventHandler : public IEventHandler {
 public:
  virtual void SendEvent(const std::string& eventName) = 0;
  virtual void SendEvent(const std::string& eventName, float eventValue) = 0;
  // The broader part comes first: SendEvent("Shop", "Open") has category "Shop" and event name
  // "Open". Swapped arguments still compile, since both are strings.
  virtual void SendEvent(const std::string& category, const std::string& eventName) = 0;
  virtual void SendEvent(const std::string& category, const std::string& eventName, float eventValue) = 0;
  virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                         const std::string& eventName) = 0;
  virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                         const std::string& eventName, float eventValue) = 0;
  virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                         const std::string& subCategory2, const std::string& eventName) = 0;
  virtual void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                         const std::string& subCategory2, const std::string& eventName, float eventValue) = 0;
};

}  // namespace Velmorant::LaunchOps
