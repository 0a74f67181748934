// Content files as the game reads them: a scene (built and stepped when it loads), a template and
// a configuration record, each from the fuzzed text. A bad file must be refused, never crash.
#include <fstream>

#include "engine/content/PrototypeBuilder.h"
#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Template.h"
#include "engine/core/Runtime.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/animation/AnimatorController.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& root = fuzz::ScratchFolder("content");
  const std::string_view text = fuzz::Text(data, size);
  Write(root / "content/scenes/Fuzz.scene.json", text);
  Write(root / "content/templates/Fuzz.template.json", text);
  Write(root / "content/anim/Fuzz.json", text);

  engine::RuntimeOptions options;
  options.contentPath = root / "content";
  options.dataPath = root / "data";
  std::filesystem::create_directories(options.dataPath);
  engine::Runtime runtime(options);
  engine::RegisterWorldComponents();

  if (const auto scene = engine::Resources::Load<engine::SceneFile>("scenes/Fuzz")) {
    const auto objects = engine::PrototypeBuilder::Build(*scene->prototype);
    engine::PrototypeBuilder::Activate(*scene->prototype, objects);
    for (int frame = 0; frame < 3; ++frame) runtime.Step();
  }
  engine::Resources::Load<engine::Template>("templates/Fuzz");
  engine::Resources::Load<engine::AnimatorController>("anim/Fuzz");
  return 0;
}
