#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "tests/support/RuntimeTest.h"

namespace Kestrolane::testing {

// The frame time of the game's tests: 1/64 s, so that times add up exactly.
inline constexpr float kFrame = 1.0f / 64.0f;

// A fresh runtime per test, stepped in frames of kFrame, for components made in code.
class FrameTest : public engine::testing::RuntimeTest {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Step(kFrame);
  }

  // A component of type T on a new root object.
  template <class T>
  T& Make(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<T>();
  }
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance,
                       const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace Kestrolane::testing
