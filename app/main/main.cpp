#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"

// store_idle [--minutes M] [--seed N] [--data DIR] [--snapshot FILE.png] [--expect-served N]
//            [--expect-zones N] [--crash-after M] [--trace-tutorial] [--content DIR]
//            [--settings FILE] [--help]
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const auto options = store::app::ParseArguments(arguments, error);
  if (!options) {
    std::fprintf(stderr, "store_idle: %s\n%s", error.c_str(), store::app::Usage().c_str());
    return 64;
  }
  if (options->help) {
    std::fputs(store::app::Usage().c_str(), stdout);
    return 0;
  }
  // Wall time and speed go to stderr: stdout is the same for the same arguments.
  const auto begin = std::chrono::steady_clock::now();
  const store::app::RunResult result = store::app::RunHeadless(*options, std::cout);
  std::cout.flush();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const double simulated = static_cast<double>(result.frames) / 90.0;
  std::fprintf(stderr, "store_idle: %.2f s wall for %.0f s simulated (%.0fx)\n", seconds, simulated,
               seconds > 0 ? simulated / seconds : 0.0);
  if (!result.error.empty()) std::fprintf(stderr, "store_idle: %s\n", result.error.c_str());
  return result.exitCode;
}
