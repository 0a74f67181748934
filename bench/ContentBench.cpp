// Instantiating a template against reading it: a copy is made from the checked, cached template,
// so its cost is object and component creation, never JSON.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/ComponentTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace {

// A small component with one number, one vector and one object reference, so that a copy has to
// fill plain values and also resolve a link to another object of the template.
class Slot : public engine::Behaviour {
 public:
  int32_t Capacity = 0;
  engine::Vector3 Offset;
  engine::Ref<engine::GameObject> Owner;

  template <class V>
  void VisitFields(V& v) {
    // These names have to equal the keys under "fields" in ShelfTemplate.
    v("Capacity", Capacity);
    v("Offset", Offset);
    v("Owner", Owner);
  }
};

// A root with `slots` children, each with a Slot referring back to the root.
std::string ShelfTemplate(int slots) {
  std::string children;
  for (int i = 0; i < slots; ++i) {
    // JSON allows no trailing comma, so the comma goes before every child but the first. With two
    // slots the children are Slot0 at height 0 and Slot1 at height 1, and both refer to id 1, the
    // root.
    if (i > 0) children += ",";
    children +=
        R"({"name": "Slot)" + std::to_string(i) + R"(", "position": [0, )" + std::to_string(i) +
        R"(, 0], "components": [{"type": "Slot", "fields": {"Capacity": 4, "Offset": [0, 1, 0], "Owner": {"ref": 1}}}]})";
  }
  return R"({"objects": [{"id": 1, "name": "Shelf", "children": [)" + children + "]}]}";
}

// Owns a folder in the temporary directory, named by process id so that parallel runs do not share
// it. It is declared before the runtime that reads from it, so it is destroyed after that runtime.
class ContentRoot {
 public:
  explicit ContentRoot(int slots)
      : _path(std::filesystem::temp_directory_path() / ("content-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(_path);
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // runtime loads it.
    std::ofstream(_path / "Shelf.template.json") << ShelfTemplate(slots);
  }
  ~ContentRoot() { std::filesystem::remove_all(_path); }
  engine::RuntimeOptions Options() const {
    engine::RuntimeOptions options;
    options.contentPath = _path;
    return options;
  }

 private:
  std::filesystem::path _path;
};

void BM_InstantiateTemplate(benchmark::State& state) {
  ContentRoot root(static_cast<int>(state.range(0)));
  engine::Runtime runtime(root.Options());
  engine::ComponentTypes::Register<Slot>("Slot");
  const auto shelf = engine::Resources::Load<engine::Template>("Shelf");
  for (auto _ : state) {
    engine::GameObject& copy = engine::Instantiate(*shelf);
    benchmark::DoNotOptimize(&copy);
    // Destroying the copy is kept off the clock, and doing it every round keeps the scene from
    // growing with the iterations.
    state.PauseTiming();
    engine::Object::DestroyImmediate(&copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate)->Arg(10)->Arg(100);

void BM_ReadTemplateFile(benchmark::State& state) {
  ContentRoot root(static_cast<int>(state.range(0)));
  engine::Runtime runtime(root.Options());
  engine::ComponentTypes::Register<Slot>("Slot");
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Resources::Load<engine::Template>("Shelf"));
    state.PauseTiming();
    // The loaded template is released at the end of the statement above, so this can drop it from
    // the cache. Without it, later rounds would time a cache lookup instead of a file read.
    engine::Resources::UnloadUnusedAssets();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReadTemplateFile)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
