/*
 * Collects stateless helpers plus one piece of shared state, the set of sound ids held back per
 * runtime. PlaySFX enters an id there and a delayed routine takes it out again, while
 * ClearSfxIdCache empties the set at once. The button helpers come in two forms: one walks a
 * loosely typed flat list, the other takes typed pairs and guards against double registration.
 */
#include "game/Util/Runtime/ZRUtils.h"

#include <unordered_set>

#include "CoreLib/Runtime/Core/KApi.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/world/animation/Animator.h"

namespace Kestrolane::Utils {

namespace {

// Sound ids played within their delay, per runtime.
struct SfxIds {
  std::unordered_set<std::string> sfxName;
};

SfxIds& Sfx() {
  return engine::Runtime::Current().Statics<SfxIds>();
}

// The id is taken by value so that the routine owns its text; a reference could dangle once the
// caller's string is gone during the wait.
engine::Routine ReleaseSfxId(std::string id, float delay) {
  co_await engine::WaitForSeconds(delay);
  Sfx().sfxName.erase(id);
}

// The pairs of a flat list whose items are a button and an action.
template <class F>
void ForEachPair(const std::vector<std::any>& list, F&& apply) {
  // Steps by whole pairs, so a last item without a partner is ignored: with five items, 0-1 and
  // 2-3 are tried and 4 is not.
  for (size_t i = 0; i + 1 < list.size(); i += 2) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact, so a button stored as a pointer to a derived type is skipped.
    engine::ui::Button* const* button = std::any_cast<engine::ui::Button*>(&list[i]);
    const auto* action = std::any_cast<engine::Action<>>(&list[i + 1]);
    if (button != nullptr && *button != nullptr && action != nullptr) apply(**button, *action);
  }
}

}  // namespace

std::string ZRUtils::AbbreviateNumber(int64_t number) {
  // Negative numbers also leave here unabbreviated, so FormatValue gets only values above 999 from
  // this method.
  if (number <= 999) return std::to_string(number);
  if (number <= 999'999) return FormatValue(number, 1'000, "K");
  if (number <= 999'999'999) return FormatValue(number, 1'000'000, "M");
  return FormatValue(number, 1'000'000'000, "B");
}

std::string ZRUtils::FormatValue(int64_t value, int64_t divisor, std::string_view suffix) {
  const int64_t whole = value / divisor;
  // In 128 bits, so that the remainder times 100 cannot overflow for any divisor.
  const auto hundredths = static_cast<int64_t>(static_cast<__int128>(value % divisor) * 100 / divisor);
  // Two digits are built so that a leading zero survives: 1050 / 1000 leaves 50, giving 5
  // hundredths and "05". For 1500 they are "50", trimmed to "5". Truncation keeps 999,999 at
  // "999.99K" rather than rounding up to 1000K. The value must not be negative, and the divisor
  // must be positive.
  std::string digits = {static_cast<char>('0' + hundredths / 10), static_cast<char>('0' + hundredths % 10)};
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  std::string text = std::to_string(whole);
  if (!digits.empty()) text += "." + digits;
  text += suffix;
  return text;
}

engine::Vector3 ZRUtils::CalculateVerticalCenter(const engine::Transform& t) {
  return t.TransformPoint({0.0f, t.LocalScale().y * 0.5f, 0.0f});
}

engine::Vector3 ZRUtils::CalculateVerticalTop(const engine::Transform& t) {
  return t.TransformPoint({0.0f, t.LocalScale().y, 0.0f});
}

bool ZRUtils::HasParameter(int32_t paramHash, const engine::Animator& animator) {
  for (const engine::AnimatorControllerParameter& parameter : animator.Parameters()) {
    if (engine::Animator::StringToHash(parameter.name) == paramHash) return true;
  }
  return false;
}

void ZRUtils::SetupButtonsEvents(const std::vector<std::any>& buttonActionList) {
  ForEachPair(buttonActionList, [](engine::ui::Button& button, const engine::Action<>& action) {
    // Nothing is removed first here, unlike in SetupButton.
    button.OnClick.AddListener(action);
  });
}

void ZRUtils::RemoveButtonsEvent(const std::vector<std::any>& buttonActionList) {
  ForEachPair(buttonActionList, [](engine::ui::Button& button, const engine::Action<>& action) {
    button.OnClick.RemoveListener(action);
  });
}

void ZRUtils::SetupButton(engine::ui::Button* button, const engine::Action<>& action) {
  if (button == nullptr || !action) return;
  button->OnClick.RemoveListener(action);
  button->OnClick.AddListener(action);
}

void ZRUtils::SetupButtons(const std::vector<std::pair<engine::ui::Button*, engine::Action<>>>& buttons) {
  for (const auto& [button, action] : buttons) SetupButton(button, action);
}

void ZRUtils::PlaySFX(const std::string& id, bool checkContains, float delay) {
  if (!checkContains) {
    vn::corelib::KApi::Execute("PlaySFX", "id", id);
    return;
  }
  // A failed insert means the id is still held. With a delay of 0.1, calls at 0.00, 0.05 and 0.15
  // s play, skip and play; a skipped call does not lengthen the hold. Unchecked calls above
  // neither consult nor enter the set.
  if (!Sfx().sfxName.insert(id).second) return;
  vn::corelib::KApi::Execute("PlaySFX", "id", id);
  KSystem::StartRoutine(ReleaseSfxId(id, delay));
}

void ZRUtils::ClearSfxIdCache() {
  Sfx().sfxName.clear();
}

void ZRUtils::Warn(const std::string& message) {
  engine::Runtime::Current().GetLog().Warning(message);
}

}  // namespace Kestrolane::Utils
