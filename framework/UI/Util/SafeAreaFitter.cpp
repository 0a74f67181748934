/*
 * Turns the screen's safe area into anchors for one rectangle per fitter. The first LateUpdate of
 * a frame compares the screen with the shared copy and refreshes the fractions on a difference;
 * later ones reuse them. Each fitter then holds its own stamp against that of the last change, so
 * it writes anchors only after a change or on its first run.
 */
#include "framework/UI/Util/SafeAreaFitter.h"

#include "engine/core/Runtime.h"
#include "engine/world/camera/Screen.h"

namespace Velmorant::UI::Util {

namespace {

// The stamps start at -1, below a real time, so the first check passes even at time 0.
struct SharedArea {
  double stampUpdate = -1.0;
  double stampCalc = -1.0;
  engine::Rect safeArea;
  float width = 0.0f;
  float height = 0.0f;
  engine::Vector2 ratioMin;
  engine::Vector2 ratioMax;
};

SharedArea& Shared() {
  return engine::Runtime::Current().Statics<SharedArea>();
}

}  // namespace

engine::Vector2 SafeAreaFitter::RatioMin() {
  return Shared().ratioMin;
}

engine::Vector2 SafeAreaFitter::RatioMax() {
  return Shared().ratioMax;
}

// On a screen 2000 high with the safe area from 100 to 1900, the ratios are 0.05 and 0.95: an
// inner fitter with only Top gets 0 to 0.95, an outer one 0.95 to 1.
std::array<float, 2> SafeAreaFitter::AxisAnchors(bool minSide, bool maxSide, float ratioMin,
                                                 float ratioMax) const {
  if (!isOuter) return {minSide ? ratioMin : 0.0f, maxSide ? ratioMax : 1.0f};
  if (minSide && maxSide) return {ratioMin, ratioMax};
  if (minSide) return {0.0f, ratioMin};
  if (maxSide) return {ratioMax, 1.0f};
  return {0.0f, 1.0f};
}

void SafeAreaFitter::LateUpdate() {
  SharedArea& shared = Shared();
  const double stamp = engine::Runtime::Current().GetTime().UnscaledTimeExact();
  if (stamp > shared.stampUpdate) {
    shared.stampUpdate = stamp;
    const engine::Rect area = engine::Screen::SafeArea();
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    const bool same = area.x == shared.safeArea.x && area.y == shared.safeArea.y &&
                      area.width == shared.safeArea.width && area.height == shared.safeArea.height &&
                      width == shared.width && height == shared.height;
    if (!same) {
      shared.safeArea = area;
      shared.width = width;
      shared.height = height;
      shared.stampCalc = stamp;
      shared.ratioMin = {area.x / width, area.y / height};
      shared.ratioMax = {(area.x + area.width) / width, (area.y + area.height) / height};
    }
  }
  if (stampSet >= shared.stampCalc) return;
  stampSet = stamp;
  engine::ui::RectTransform* rect = rectTransform.Get();
  if (rect == nullptr) return;
  const auto x = AxisAnchors(Has(AreaType::Left), Has(AreaType::Right), shared.ratioMin.x, shared.ratioMax.x);
  const auto y = AxisAnchors(Has(AreaType::Bottom), Has(AreaType::Top), shared.ratioMin.y, shared.ratioMax.y);
  rect->SetAnchorMin({x[0], y[0]});
  rect->SetAnchorMax({x[1], y[1]});
}

}  // namespace Velmorant::UI::Util
