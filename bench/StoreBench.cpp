// The first store played headless. One simulated hour from a fresh save with the autopilot, as fast
// as the machine runs it; one frame of the full store (a development build with every zone opened
// by the open-all command, customers at their maximum); and one frame of the same store scaled to
// ten times its stations and customers; and one frame of the full store without its feedback
// pieces (goods poses and lights, generator pulses, zone scaling and colour, the freezer lid, doors,
// confetti and the customers' idle draw). The hour and the frame are printed last as shares of the
// 11.1 ms budget of a 90 fps frame (the hour as its wall time over its 324,000 frames, with its
// flush count beside it), the scaled frame as a ratio of the full store's frame, and the frame with
// and without the feedback pieces as shares of the budget, their ratio last.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/HeadlessRunner.h"
#include "app/StoreSession.h"
#include "bench/support/RatioReporter.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Rounding.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Bootstrap.h"
#include "game/Systems/Game.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using store::app::StoreSession;

constexpr double kBudgetMs = 1000.0 / StoreSession::kFramesPerSecond;
constexpr double kHourFrames = 60.0 * 60.0 * StoreSession::kFramesPerSecond;
constexpr int kScale = 10;
constexpr const char* kStoreScene = "scenes/Store0.scene.json";

store::app::RunOptions StoreOptions(const fs::path& content, double minutes) {
  store::app::RunOptions options;
  options.contentPath = content;
  options.minutes = minutes;
  options.echoLog = false;
  return options;
}

// A folder of the bench's own, removed with it.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : _path(fs::temp_directory_path() / ("store-bench-" + std::to_string(getpid()) + "-" + name)) {
    fs::remove_all(_path);
    fs::create_directories(_path);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

// ---- the scaled store ----------------------------------------------------------------------------

// Every "id" in `object` and its components and children.
void CollectIds(const Json& object, std::set<int64_t>& ids) {
  if (object.contains("id")) ids.insert(object["id"].get<int64_t>());
  if (object.contains("components")) {
    for (const Json& component : object["components"])
      if (component.contains("id")) ids.insert(component["id"].get<int64_t>());
  }
  if (object.contains("children")) {
    for (const Json& child : object["children"]) CollectIds(child, ids);
  }
}

// Moves every id of `ids` found in `value` (as an "id" or a {"ref": id}) by `offset`.
void Renumber(Json& value, const std::set<int64_t>& ids, int64_t offset) {
  if (value.is_object()) {
    for (auto& [key, field] : value.items()) {
      if ((key == "id" || key == "ref") && field.is_number_integer() && ids.count(field.get<int64_t>()))
        field = field.get<int64_t>() + offset;
      else
        Renumber(field, ids, offset);
    }
  } else if (value.is_array()) {
    for (Json& element : value) Renumber(element, ids, offset);
  }
}

Json* ComponentOf(Json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (Json& component : object["components"])
    if (component.value("type", "") == type) return &component;
  return nullptr;
}

Json* RootComponent(Json& scene, const std::string& type) {
  for (Json& object : scene["objects"])
    if (Json* component = ComponentOf(object, type)) return component;
  return nullptr;
}

// The first store with each zone that is bought (not open from the start) `copies` times, each copy
// one floor's width further along x on a floor that grows with them, every copy a zone of its own
// id initialised at start as the original is, and the spawner's starting customer count set so
// that its maximum is `maxCustomers` once every zone is open with `stations` stations.
Json ScaledStore(Json scene, int copies, int32_t maxCustomers, int32_t stations) {
  int64_t largestId = 0;
  std::vector<Json> zones;
  for (Json& object : scene["objects"]) {
    std::set<int64_t> ids;
    CollectIds(object, ids);
    if (!ids.empty()) largestId = std::max(largestId, *ids.rbegin());
    const Json* zone = ComponentOf(object, "ZonePurchase");
    if (zone != nullptr && !zone->value("fields", Json::object()).value("_isUnlockedByDefault", false))
      zones.push_back(object);
  }
  // A copy's references to any bought zone lead to that zone's copy, so each copy is a store's
  // chain of zones of its own.
  std::set<int64_t> zoneIds;
  int32_t largestZoneId = 0;
  for (Json& zone : zones) {
    CollectIds(zone, zoneIds);
    largestZoneId = std::max(largestZoneId, (*ComponentOf(zone, "ZonePurchase"))["fields"].value("_id", 0));
  }

  Json* surface = RootComponent(scene, "WalkableSurface");
  Json& areas = (*surface)["fields"]["areas"];
  float minX = areas[0]["minX"], maxX = areas[0]["maxX"];
  for (const Json& area : areas) {
    minX = std::min(minX, area["minX"].get<float>());
    maxX = std::max(maxX, area["maxX"].get<float>());
  }
  const float width = maxX - minX;
  const Json floor = areas;

  Json* bootstrap = RootComponent(scene, "Bootstrap");
  Json& startList = (*bootstrap)["fields"]["_scriptsToInitializeOnStart"];
  const Json originalStartList = startList;
  const int64_t idStride = largestId + 1;
  for (int copy = 1; copy < copies; ++copy) {
    const float shift = width * static_cast<float>(copy);
    for (Json area : floor) {
      area["minX"] = area["minX"].get<float>() + shift;
      area["maxX"] = area["maxX"].get<float>() + shift;
      areas.push_back(area);
    }
    for (const Json& zone : zones) {
      std::set<int64_t> ids;
      CollectIds(zone, ids);
      Json moved = zone;
      Renumber(moved, zoneIds, idStride * copy);
      moved["name"] = zone["name"].get<std::string>() + "_" + std::to_string(copy);
      Json position = moved.value("position", Json::array({0, 0, 0}));
      position[0] = position[0].get<float>() + shift;
      moved["position"] = position;
      Json& fields = (*ComponentOf(moved, "ZonePurchase"))["fields"];
      fields["_id"] = fields.value("_id", 0) + (largestZoneId + 1) * copy;
      for (const Json& entry : originalStartList) {
        if (ids.count(entry["ref"].get<int64_t>()))
          startList.push_back(Json{{"ref", entry["ref"].get<int64_t>() + idStride * copy}});
      }
      scene["objects"].push_back(std::move(moved));
    }
  }
  Json& spawner = (*RootComponent(scene, "ClientSpawner"))["fields"];
  spawner["_maxClients"] =
      maxCustomers - static_cast<int32_t>(engine::RoundHalfToEven(static_cast<float>(stations) * 1.5f));
  return scene;
}

// A copy of the content folder whose first store is ScaledStore(..., kScale, ...).
void WriteScaledContent(const fs::path& folder, int32_t maxCustomers, int32_t stations) {
  fs::copy(STORE_CONTENT_DIR, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ifstream in(fs::path(STORE_CONTENT_DIR) / kStoreScene);
  const Json scaled = ScaledStore(Json::parse(in), kScale, maxCustomers, stations);
  std::ofstream(folder / kStoreScene) << scaled.dump(1);
}

// ---- the store without its feedback pieces ---------------------------------------------------------

// The components that only show the game's state, never change it.
const std::set<std::string> kFeedbackTypes = {"ItemAnimations",
                                              "TunrOnLightOnshelf",
                                              "ItemSpawnerScalingAnimation",
                                              "InteractionAreaAnimation",
                                              "ChangeColorInteractionArea",
                                              "InteractionIceScreamAnim",
                                              "GateController",
                                              "StoreGate",
                                              "PoolConfetti",
                                              "EventListenerTransform"};

void DropFeedback(Json& object) {
  if (object.contains("components")) {
    Json& components = object["components"];
    for (auto it = components.begin(); it != components.end();) {
      it = kFeedbackTypes.count(it->value("type", "")) ? components.erase(it) : it + 1;
    }
  }
  if (object.contains("children")) {
    for (Json& child : object["children"]) DropFeedback(child);
  }
}

// A copy of the content folder whose scenes and templates hold no feedback component and whose
// animator states attach no behaviour. Nothing refers to those components by id.
void WriteContentWithoutFeedback(const fs::path& folder) {
  fs::copy(STORE_CONTENT_DIR, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const bool objects = name.ends_with(".scene.json") || name.ends_with(".template.json");
    const bool animator = entry.path().parent_path().filename() == "animators";
    if (!objects && !animator) continue;
    Json file = Json::parse(std::ifstream(entry.path()));
    if (objects) {
      for (Json& object : file["objects"]) DropFeedback(object);
    } else if (file.contains("states")) {
      for (Json& state : file["states"]) state.erase("behaviours");
    }
    std::ofstream(entry.path(), std::ios::trunc) << file.dump(1);
  }
}

// ---- the full store ------------------------------------------------------------------------------

// A development build: the open-all command acts only there.
const fs::path& DevelopmentSettings() {
  static const TempFolder folder("settings");
  static const fs::path file = [] {
    const fs::path path = folder.Path() / "settings.json";
    std::ofstream(path) << R"({"_dev": true})";
    return path;
  }();
  return file;
}

// A store session opened to its full store: every zone open and as many customers in as it takes.
// The first of a benchmark's runs makes it; the others go on with it.
class FullStore {
 public:
  explicit FullStore(const fs::path& content) {
    store::app::RunOptions options = StoreOptions(content, 0);
    options.settingsOverlay = DevelopmentSettings();
    _session = std::make_unique<StoreSession>(options);
    if (!_session->Opened()) {
      _error = _session->Error();
      return;
    }
    // Through the boot and loading scenes into the store, until its zones are initialised.
    using Kestrolane::Systems::Bootstrap;
    for (int frame = 0; frame < 60 * StoreSession::kFramesPerSecond; ++frame) {
      _session->StepFrame();
      const Bootstrap* bootstrap = Bootstrap::Instance();
      if (bootstrap != nullptr && bootstrap->CacheCount() > 0 && Kestrolane::Game::instance() != nullptr)
        break;
    }
    if (Bootstrap::Instance() == nullptr || Spawner() == nullptr) {
      _error = "the store scene did not open";
      return;
    }
    Bootstrap::Instance()->CheatOpenZone();
    for (int frame = 0; frame < 10 * 60 * StoreSession::kFramesPerSecond; ++frame) {
      _session->StepFrame();
      if (Customers() >= Spawner()->MaxClients()) break;
    }
    if (_session->Errors() > 0) _error = _session->FirstError();
  }

  const std::string& Error() const { return _error; }
  void StepFrame() { _session->StepFrame(); }
  Kestrolane::ClientSpawner* Spawner() const {
    const Kestrolane::Game* game = Kestrolane::Game::instance();
    return game != nullptr ? game->ClientSpawner() : nullptr;
  }
  int32_t Customers() const { return static_cast<int32_t>(Spawner()->Clients().size()); }

 private:
  std::unique_ptr<StoreSession> _session;
  std::string _error;
};

// One runtime lives at a time: the store of the running benchmark.
std::unique_ptr<FullStore> g_store;
std::string g_storeKind;
std::unique_ptr<TempFolder> g_scaledContent;
std::unique_ptr<TempFolder> g_plainContent;
int32_t g_stations = 0;
int32_t g_maxCustomers = 0;
int g_hourFlushes = 0;

FullStore& StoreOf(const std::string& kind) {
  if (g_storeKind == kind && g_store) return *g_store;
  g_store.reset();
  g_storeKind = kind;
  fs::path content = STORE_CONTENT_DIR;
  if (kind == "scaled") {
    if (!g_scaledContent) {
      g_scaledContent = std::make_unique<TempFolder>("content");
      WriteScaledContent(g_scaledContent->Path(), kScale * g_maxCustomers, kScale * g_stations);
    }
    content = g_scaledContent->Path();
  } else if (kind == "plain") {
    if (!g_plainContent) {
      g_plainContent = std::make_unique<TempFolder>("plain-content");
      WriteContentWithoutFeedback(g_plainContent->Path());
    }
    content = g_plainContent->Path();
  }
  g_store = std::make_unique<FullStore>(content);
  return *g_store;
}

void StepStore(benchmark::State& state, const std::string& kind) {
  FullStore& store = StoreOf(kind);
  if (!store.Error().empty()) {
    state.SkipWithError(store.Error().c_str());
    return;
  }
  for (auto _ : state) store.StepFrame();
  state.counters["stations"] = store.Spawner()->StationCount();
  state.counters["customers"] = store.Customers();
  state.counters["max"] = store.Spawner()->MaxClients();
  if (kind == "full") {
    g_stations = store.Spawner()->StationCount();
    g_maxCustomers = store.Spawner()->MaxClients();
  }
}

void BM_StoreHour(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out;
    const store::app::RunResult result = store::app::RunHeadless(StoreOptions(STORE_CONTENT_DIR, 60), out);
    g_hourFlushes = result.flushes;
    benchmark::DoNotOptimize(result.money);
  }
  state.counters["flushes"] = g_hourFlushes;
}
BENCHMARK(BM_StoreHour)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_StoreFrame(benchmark::State& state) {
  StepStore(state, "full");
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The full store's frame, its feedback pieces left out.
void BM_StoreFrameWithoutFeedback(benchmark::State& state) {
  StepStore(state, "plain");
}
BENCHMARK(BM_StoreFrameWithoutFeedback)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Runs after the full store, whose station and customer counts it multiplies.
void BM_StoreFrameScaled(benchmark::State& state) {
  if (g_stations == 0) {
    state.SkipWithError("the full store's frame runs first");
    return;
  }
  StepStore(state, "scaled");
  if (state.counters["stations"] != kScale * g_stations || state.counters["max"] != kScale * g_maxCustomers)
    state.SkipWithError("the scaled store does not hold ten times the stations and customers");
}
BENCHMARK(BM_StoreFrameScaled)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The median of the repetitions' times in milliseconds per iteration, 0 when it did not run.
double MedianMs(const bench::RatioReporter& reporter, const std::string& name) {
  std::vector<double> times;
  for (const auto& run : reporter.Of(name)) times.push_back(run.real);
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int status = bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    const double hourMs = MedianMs(reporter, "BM_StoreHour/iterations:1/real_time");
    const double frameMs = MedianMs(reporter, "BM_StoreFrame/real_time") / 1000.0;
    if (hourMs > 0) {
      std::printf(
          "goal store hour: %.3f %% of the frame budget (%.2f s wall for %.0f frames, %d flushes) "
          "(goal <= 2 s): %s\n",
          100.0 * hourMs / kHourFrames / kBudgetMs, hourMs / 1000.0, kHourFrames, g_hourFlushes,
          hourMs <= 2000.0 ? "met" : "not met");
    }
    if (frameMs > 0) {
      std::printf("goal store frame: %.3f %% of the frame budget (goal <= 0.5 %%): %s\n",
                  100.0 * frameMs / kBudgetMs, frameMs / kBudgetMs <= 0.005 ? "met" : "not met");
    }
    reporter.PrintGoal("store frame scaled 10x", "BM_StoreFrameScaled/real_time", "BM_StoreFrame/real_time",
                       kScale);
    const double plainMs = MedianMs(reporter, "BM_StoreFrameWithoutFeedback/real_time") / 1000.0;
    if (frameMs > 0 && plainMs > 0) {
      std::printf("store frame with feedback: %.3f %% of the frame budget, without: %.3f %%\n",
                  100.0 * frameMs / kBudgetMs, 100.0 * plainMs / kBudgetMs);
    }
    reporter.PrintRatio("store frame with feedback against without", "BM_StoreFrame/real_time",
                        "BM_StoreFrameWithoutFeedback/real_time");
  });
  g_store.reset();
  g_scaledContent.reset();
  g_plainContent.reset();
  return status;
}
