#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sdk/capture/TopDownCapture.h"

namespace engine {
class Collider;
}

namespace store::app {

// The colour of a collider in the store's picture, by what its object is: the floor, the player,
// customers, shelves, generators, desks and their areas, money piles, pay pads; other solids grey.
std::optional<sdk::Rgb> StoreColour(const engine::Collider& collider);

// Writes the store seen from above over its floor, at 8 pixels a unit, as a PNG.
bool WriteStoreSnapshot(const std::filesystem::path& path, std::string& error);

}  // namespace store::app
