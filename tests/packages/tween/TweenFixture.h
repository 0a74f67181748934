#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "packages/tween/Sequence.h"
#include "packages/tween/TweenManager.h"
#include "packages/tween/Tweens.h"

namespace tween {

// A fresh runtime per test, stepped in frames of 1/8 s so that times add up exactly.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;

  void Step(int32_t frames = 1) {
    for (int32_t i = 0; i < frames; ++i) runtime.Step(kFrame);
  }
  engine::Transform& NewTransform(const char* name = "Box") {
    return engine::GameObject::Create(name).GetTransform();
  }
  TweenManager& Manager() { return TweenManager::Current(); }

  engine::Runtime runtime;
};

}  // namespace tween
