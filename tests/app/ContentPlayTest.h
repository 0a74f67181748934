#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "tests/support/TemporaryFolder.h"

namespace store::app::testing {

// Plays run from a copy of the shipped content in a temporary folder of this test alone, with a
// save folder "data" beside it; a test may edit its copy.
class ContentPlayTest : public ::testing::Test {
 protected:
  ContentPlayTest() {
    std::filesystem::create_directories(root / "data");
    std::filesystem::copy(STORE_CONTENT_DIR, root / "content", std::filesystem::copy_options::recursive);
  }

  // A run of `minutes` from the copy.
  RunOptions Options(double minutes) const {
    RunOptions options;
    options.contentPath = root / "content";
    options.minutes = minutes;
    options.echoLog = false;
    return options;
  }
  // Runs and keeps the stdout text.
  RunResult Run(const RunOptions& options) {
    std::ostringstream out;
    RunResult result = RunHeadless(options, out);
    text = out.str();
    return result;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  const engine::testing::TemporaryFolder folder{"store-play"};
  const std::filesystem::path& root = folder.Path();
  std::string text;
};

}  // namespace store::app::testing
