#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"

// store_idle [--content DIR] [--data DIR] [--settings FILE] [--seconds N]
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const auto options = store::app::ParseArguments(arguments, error);
  if (!options) {
    std::fprintf(stderr, "store_idle: %s\n", error.c_str());
    std::fprintf(stderr, "usage: store_idle [--content DIR] [--data DIR] [--settings FILE] [--seconds N]\n");
    return 64;
  }
  const store::app::RunResult result = store::app::RunHeadless(*options);
  if (!result.error.empty()) std::fprintf(stderr, "store_idle: %s\n", result.error.c_str());
  std::printf("store_idle: ended in scene %d\n", result.sceneIndex);
  return result.exitCode;
}
