/*
 * Paints a top-down picture of the store and writes it as a PNG. WriteStoreSnapshot takes its
 * frame from the walkable floor's bounds and hands StoreColour to the capture as its fill
 * callback, so a collider's colour is decided by the object it sits on. The colours follow
 * components and tags of the live scene, so the picture shows the store as it stands at the moment
 * of the call.
 */
#include "app/StoreSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/render/MeshRenderer.h"
#include "game/Client/Client.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/CashierPosition.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/MoneyArea.h"
#include "game/Interaction/MoneyHolder.h"
#include "game/Interaction/Shelf.h"
#include "game/Player/Player.h"
#include "game/Systems/ZonePurchase.h"
#include "game/kit/Example/Market.h"
#include "sdk/capture/PngCodec.h"

namespace store::app {

namespace {

constexpr float kPixelsPerUnit = 8.0f;

// Clamping comes before scaling so that a bright colour cannot wrap round in the byte: 1.5 becomes
// 255, and 0.5 becomes 127.5, rounded to 128.
uint8_t Channel(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<sdk::Rgb> StoreColour(const engine::Collider& collider) {
  const engine::GameObject& object = collider.GetGameObject();
  if (object.CompareTag("Ground")) return colours::kFloor;
  if (object.GetComponentInParent<Kestrolane::Player>() || object.CompareTag("Player"))
    return colours::kPlayer;
  if (object.GetComponentInParent<Kestrolane::Client>()) return colours::kCustomer;
  // The first match wins, so the small areas are tested on the object itself before the parent
  // searches below. A money area placed under a desk is painted as money here; after the Cashier
  // test it would take the desk's colour.
  if (object.GetComponent<Kestrolane::MoneyArea>() || object.GetComponent<Kestrolane::MoneyHolder>())
    return colours::kMoney;
  if (object.GetComponent<Kestrolane::CashierPosition>()) return colours::kWorkingSpot;
  if (object.GetComponent<Kestrolane::BuyZone>()) return colours::kZone;
  if (object.GetComponentInParent<Kestrolane::Cashier>()) return colours::kDesk;
  if (object.GetComponentInParent<Kestrolane::Shelf>()) return colours::kShelf;
  if (object.GetComponentInParent<Kestrolane::GoodsGenerator>()) return colours::kGenerator;
  if (object.GetComponentInParent<Kestrolane::ZonePurchase>()) return colours::kZone;
  // The kit's scenes: the market's pad, then whatever shows a material (a tree's crown).
  if (object.GetComponentInParent<Kestrolane::SimpleGame::Market>()) return colours::kMoney;
  // The first mesh renderer found decides; if it has no material the collider falls through to
  // grey.
  if (const auto* renderer = object.GetComponentInChildren<engine::MeshRenderer>();
      renderer != nullptr && renderer->GetMaterial()) {
    const engine::ui::Color colour = renderer->GetMaterial()->color;
    return sdk::Rgb{Channel(colour.r), Channel(colour.g), Channel(colour.b)};
  }
  return colours::kOther;
}

bool WriteStoreSnapshot(const std::filesystem::path& path, std::string& error) {
  const std::optional<sdk::FloorArea> floor = sdk::TopDownCapture::FloorBounds();
  if (!floor) {
    error = "the store has no walkable floor";
    return false;
  }
  sdk::TopDownCapture::Options options;
  // A margin of one unit shows what stands on the floor's edge.
  options.area = {floor->minX - 1, floor->maxX + 1, floor->minZ - 1, floor->maxZ + 1};
  // At this scale a floor 10 units wide, 12 with its margins, spans 96 pixels.
  options.pixelsPerUnit = kPixelsPerUnit;
  options.fill = StoreColour;
  return sdk::PngCodec::WriteFile(path, sdk::TopDownCapture(options).CaptureRgb24(), error);
}

}  // namespace store::app
