/*
 * Test fixture that attaches a log sink to an engine runtime for the length of a test and advances
 * that runtime by whole steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"

namespace engine::testing {

// A fresh runtime per test, its log captured.
class RuntimeTest : public ::testing::Test {
 protected:
  explicit RuntimeTest(RuntimeOptions options = {}) : runtime(std::move(options)) {
    runtime.GetLog().AddSink(log);
  }
  // log is declared after runtime and so destroyed first; detaching it here keeps the runtime from
  // holding a dead sink.
  ~RuntimeTest() override { runtime.GetLog().RemoveSink(log); }

  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step();
  }

  Runtime runtime;
  CaptureLogSink log;
};

}  // namespace engine::testing
