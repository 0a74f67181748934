#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/content/ComponentTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"

namespace engine::testing {

// The hooks the content probes get, as "<object>.<Hook>", per runtime.
struct ContentTrace {
  std::vector<std::string> hooks;
};

struct Tuning {
  float Speed = 1.0f;
  std::vector<int32_t> Steps;

  template <class V>
  void VisitFields(V& v) {
    v("Speed", Speed);
    v("Steps", Steps);
  }
};

// A component with one field of each kind content files carry. Its Awake records whether its
// references were already bound.
class Stock : public Behaviour {
 public:
  int32_t Capacity = 4;
  std::string Label;
  Vector3 Offset;
  Quaternion Turn;
  Tuning Tune;
  Ref<GameObject> Slot;
  Ref<Stock> Partner;
  std::vector<Ref<GameObject>> Points;
  std::shared_ptr<const Template> Spawn;

  template <class V>
  void VisitFields(V& v) {
    v("Capacity", Capacity);
    v("Label", Label);
    v("Offset", Offset);
    v("Turn", Turn);
    v("Tune", Tune);
    v("Slot", Slot);
    v("Partner", Partner);
    v("Points", Points);
    v("Spawn", Spawn);
  }

 protected:
  void Awake() override { Record("Awake" + std::string(Slot ? "(slot " + Slot->Name() + ")" : "")); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Record(const std::string& hook) {
    Runtime::Current().Statics<ContentTrace>().hooks.push_back(Name() + "." + hook);
  }
};

// A derived type: its own fields come after the inherited ones.
class BigStock : public Stock {
 public:
  bool Chilled = false;

  template <class V>
  void VisitFields(V& v) {
    Stock::VisitFields(v);
    v("Chilled", Chilled);
  }
};

// A record holding references, as a grid's layout holds its start point.
struct Row {
  std::string Tag;
  Ref<GameObject> Point;
  std::vector<Ref<Stock>> Stocks;

  template <class V>
  void VisitFields(V& v) {
    v("Tag", Tag);
    v("Point", Point);
    v("Stocks", Stocks);
  }
};

// A component whose references sit inside its records.
class Rack : public Behaviour {
 public:
  Row Main;
  std::vector<Row> Rows;

  template <class V>
  void VisitFields(V& v) {
    v("Main", Main);
    v("Rows", Rows);
  }
};

// A runtime reading content from a fresh temporary folder, with the probes registered.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest() : root(MakeRoot()), runtime(Options(root)) {
    runtime.GetLog().AddSink(log);
    ComponentTypes::Register<Stock>("Stock");
    ComponentTypes::Register<BigStock>("BigStock");
    ComponentTypes::Register<Rack>("Rack");
  }
  ~ContentTest() override {
    runtime.GetLog().RemoveSink(log);
    std::filesystem::remove_all(root);
  }

  void Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = root / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  std::vector<std::string>& Hooks() { return runtime.Statics<ContentTrace>().hooks; }

  std::filesystem::path root;
  Runtime runtime;
  CaptureLogSink log;

 private:
  static std::filesystem::path MakeRoot() {
    static int made = 0;
    auto path = std::filesystem::temp_directory_path() /
                ("content-test-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }
  static RuntimeOptions Options(const std::filesystem::path& root) {
    RuntimeOptions options;
    options.contentPath = root;
    return options;
  }
};

}  // namespace engine::testing
