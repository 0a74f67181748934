/*
 * Sends a design event to live-ops as text parameters, together with a running count for its event
 * name. The count lives in the engine's preferences and is raised before the event is sent.
 */
#include "framework/LaunchOps/Analytics/DesignEventHandler_LiveOps.h"

#include "engine/core/Runtime.h"
#include "engine/services/text/NumberText.h"
#include "framework/Core/AppPorts.h"

namespace Velmorant::LaunchOps {

namespace {

constexpr const char* kCounterPrefix = "deh_bb_";
constexpr const char* kCategoryNames[] = {"category_main", "category_sub_1", "category_sub_2"};

}  // namespace

void DesignEventHandler_LiveOps::Handle(const std::vector<std::string>& categories,
                                        const std::string& eventName, std::optional<float> eventValue) {
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // The key uses the event name alone, so open under shop and open under menu share one counter.
  const std::string counterKey = kCounterPrefix + eventName;
  const int32_t calls = preferences.GetInt(counterKey, 0);
  preferences.SetInt(counterKey, calls + 1);

  // Carries the count from before this call: with no stored count, the first event sends "0" and
  // stores 1, and the second sends "1".
  sdk::TextParameters parameters{{"call_cnt", std::to_string(calls)}};
  // The second bound keeps i inside kCategoryNames; a category past the third would be left out.
  for (size_t i = 0; i < categories.size() && i < std::size(kCategoryNames); ++i)
    parameters.emplace_back(kCategoryNames[i], categories[i]);
  parameters.emplace_back("event_name", eventName);
  if (eventValue) parameters.emplace_back("event_value", engine::ShortestText(*eventValue));
  Core::AppPorts::LiveOps().SendCustomEvent(categories.empty() ? eventName : categories.front(), parameters);
}

}  // namespace Velmorant::LaunchOps
