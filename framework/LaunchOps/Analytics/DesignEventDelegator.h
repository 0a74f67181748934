/*
 * Offers design events in eight forms, with zero to three categories and with or without a float
 * value, and forwards each to the matching overload of the installed handlers. Nothing is joined
 * or counted here; the handlers decide how the texts become an id or parameters. Calls made before
 * Init() or after Release() reach no handler.
 */
#pragma once

#include <cstdint>
#include <string>
#include "framework/LaunchOps/Analytics/EventDelegator.h"
#include "framework/LaunchOps/Analytics/IDesignEventHandler.h"

namespace Velmorant::LaunchOps {

// Design events: game stats, live-ops.
class DesignEventDelegator : public EventDelegator<IDesignEventHandler> {
 public:
  void SendEvent(const std::string& eventName) {
    Forward([&](IDesignEventHandler& handler) { handler.SendEvent(eventName); });
  }
  void SendEvent(const std::string& eventName, float eventValue) {
    Forward([&](IDesignEventHandler& handler) { handler.SendEvent(eventName, eventValue); });
  }
  // The last text is the event name and those before it are categories, so swapped arguments
  // compile but change the event: ("shop", "open") is event open in category shop.
  void SendEvent(const std::string& category, const std::string& eventName) {
    Forward([&](IDesignEventHandler& handler) { handler.SendEvent(category, eventName); });
  }
  void SendEvent(const std::string& category, const std::string& eventName, float eventValue) {
    Forward([&](IDesignEventHandler& handler) { handler.SendEvent(category, eventName, eventValue); });
  }
  // Three texts choose this form, while two texts and a number choose the one above; an int or
  // double converts to float implicitly.
  void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                 const std::string& eventName) {
    Forward([&](IDesignEventHandler& handler) { handler.SendEvent(mainCategory, subCategory, eventName); });
  }
  void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                 const std::string& eventName, float eventValue) {
    Forward([&](IDesignEventHandler& handler) {
      handler.SendEvent(mainCategory, subCategory, eventName, eventValue);
    });
  }
  void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                 const std::string& subCategory2, const std::string& eventName) {
    Forward([&](IDesignEventHandler& handler) {
      handler.SendEvent(mainCategory, subCategory1, subCategory2, eventName);
    });
  }
  void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                 const std::string& subCategory2, const std::string& eventName, float eventValue) {
    Forward([&](IDesignEventHandler& handler) {
      handler.SendEvent(mainCategory, subCategory1, subCategory2, eventName, eventValue);
    });
  }

 protected:
  void TryAddDummyHandler() override;
  void TryAddGameStatsHandler() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps
