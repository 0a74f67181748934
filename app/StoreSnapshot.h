#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sdk/capture/TopDownCapture.h"

namespace engine {
class Collider;
}

namespace store::app {

// The colours of the store's picture.
namespace colours {
constexpr sdk::Rgb kFloor{70, 70, 78};
constexpr sdk::Rgb kPlayer{255, 255, 255};
constexpr sdk::Rgb kCustomer{250, 210, 60};
constexpr sdk::Rgb kMoney{120, 230, 120};
constexpr sdk::Rgb kWorkingSpot{230, 120, 120};
constexpr sdk::Rgb kDesk{200, 50, 50};
constexpr sdk::Rgb kShelf{60, 140, 230};
constexpr sdk::Rgb kGenerator{240, 140, 40};
constexpr sdk::Rgb kZone{190, 90, 230};
constexpr sdk::Rgb kOther{150, 150, 150};
}  // namespace colours

// The colour of a collider in the store's picture, by what its object is: the floor, the player,
// customers, shelves, generators, desks and their areas, money piles, pay pads; in the kit's scenes
// the market's pad and the colour of a shown material (a tree's crown); other solids grey.
std::optional<sdk::Rgb> StoreColour(const engine::Collider& collider);

// Writes the store seen from above over its floor, at 8 pixels a unit, as a PNG.
bool WriteStoreSnapshot(const std::filesystem::path& path, std::string& error);

}  // namespace store::app
