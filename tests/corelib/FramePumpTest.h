#pragma once

#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/RuntimeTest.h"

namespace vn::corelib::testing {

// A fresh runtime with a live frame pump: each Pass() is one frame, so one scheduler pass.
class FramePumpTest : public engine::testing::RuntimeTest {
 protected:
  FramePumpTest() { engine::GameObject::Create("KSystem").AddComponent<KSystem>(); }

  void Pass(int count = 1) { StepFrames(count); }
  std::vector<std::string> Warnings() const { return log.Messages(engine::LogLevel::Warning); }
};

}  // namespace vn::corelib::testing
