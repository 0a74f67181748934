#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Kestrolane {
class PanelTutorial;
}

namespace store::app {

// What the store's tutorial shows, read after every frame from the game's public state, one line
// per change with the simulated time: the world marker above the target, the player's pointer arrow
// and its target, the text bubble, a camera visit (target and size) and its end, a hand hint on the
// display, the "input_enable" switch, and every tutorial flag of the key-value store that changes.
// Objects are named by their path from the scene root. It changes nothing in the game.
//
//   tutorial t=12.34 arrow Zone_ShelfCoke/Pad
class TutorialTrace {
 public:
  // Takes the flags as the run finds them: only their changes are traced.
  TutorialTrace();
  ~TutorialTrace();
  TutorialTrace(const TutorialTrace&) = delete;
  TutorialTrace& operator=(const TutorialTrace&) = delete;

  // Reads the frame's state after step `frame` (from 1) and prints what changed.
  void Observe(int64_t frame, std::ostream& out);

 private:
  struct Shown {
    std::string marker = "hidden";
    std::string arrow = "hidden";
    std::string text = "hidden";
    std::string camera = "back";
    std::string hand = "hidden";
    std::string input = "on";
  };

  // Where a hand hint of the display stands (the path of the object it is beside), or "hidden".
  std::string HandOf(int64_t frame);
  void ReadFlags(int64_t frame, std::ostream& out);

  Shown _shown;
  int32_t _sceneIndex = -1;
  std::vector<engine::Ref<Kestrolane::PanelTutorial>> _overlays;
  std::map<std::string, int32_t> _flags;
};

}  // namespace store::app
