#include "app/StoreSnapshot.h"

#include "engine/core/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/CashierPosition.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/MoneyArea.h"
#include "game/Interaction/MoneyHolder.h"
#include "game/Interaction/Shelf.h"
#include "game/Player/Player.h"
#include "game/Systems/ZonePurchase.h"
#include "sdk/capture/PngCodec.h"

namespace store::app {

namespace {

constexpr float kPixelsPerUnit = 8.0f;

}  // namespace

std::optional<sdk::Rgb> StoreColour(const engine::Collider& collider) {
  const engine::GameObject& object = collider.GetGameObject();
  if (object.CompareTag("Ground")) return sdk::Rgb{70, 70, 78};
  if (object.GetComponentInParent<Kestrolane::Player>()) return sdk::Rgb{255, 255, 255};
  if (object.GetComponentInParent<Kestrolane::Client>()) return sdk::Rgb{250, 210, 60};
  if (object.GetComponent<Kestrolane::MoneyArea>() || object.GetComponent<Kestrolane::MoneyHolder>())
    return sdk::Rgb{120, 230, 120};
  if (object.GetComponent<Kestrolane::CashierPosition>()) return sdk::Rgb{230, 120, 120};
  if (object.GetComponentInParent<Kestrolane::Cashier>()) return sdk::Rgb{200, 50, 50};
  if (object.GetComponentInParent<Kestrolane::Shelf>()) return sdk::Rgb{60, 140, 230};
  if (object.GetComponentInParent<Kestrolane::GoodsGenerator>()) return sdk::Rgb{240, 140, 40};
  if (object.GetComponentInParent<Kestrolane::ZonePurchase>()) return sdk::Rgb{190, 90, 230};
  return sdk::Rgb{150, 150, 150};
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
  options.pixelsPerUnit = kPixelsPerUnit;
  options.fill = StoreColour;
  return sdk::PngCodec::WriteFile(path, sdk::TopDownCapture(options).CaptureRgb24(), error);
}

}  // namespace store::app
