// One frame of a store with the customer spawner and 40 customers who walk to a shelf, queue at a
// cash desk of ten points and leave through the exit, against the same frame of 40 navigation agents
// walking back and forth between the same places with no customer behind them. The frame's share of
// the 11.1 ms budget of a 90 fps frame is printed last.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "bench/support/RatioReporter.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "game/Client/Client.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/Shelf.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Game.h"
#include "game/Systems/GameComponents.h"
#include "game/Systems/SaveSystem.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "packages/PackageComponents.h"

namespace {

using namespace Kestrolane;

constexpr float kFrame = 1.0f / 90.0f;
constexpr int kCustomers = 40;

// Assigns `value` to the editor field called `name`, as a scene file would.
template <class T>
struct FieldSetter {
  // Works as the visitor of VisitFields, called once for each field with its name. Fields of types
  // that cannot take the value are skipped at compile time, which lets one setter visit a
  // component of mixed types. A name that matches no field sets nothing and gives no error, so a
  // renamed field has to be renamed in the calls of SetField too.
  const char* name;
  const T& value;
  template <class F>
  void operator()(std::string_view field, F& target) {
    if constexpr (std::is_assignable_v<F&, const T&>) {
      if (field == name) target = value;
    }
  }
};
template <class C, class T>
void SetField(C& component, const char* name, const T& value) {
  FieldSetter<T> setter{name, value};
  component.VisitFields(setter);
}

// The static local writes the template on the first call only; later calls return the same path.
// The process id in the name keeps parallel runs apart, and main removes the folder at the end.
std::filesystem::path Content() {
  static const std::filesystem::path root = [] {
    auto path = std::filesystem::temp_directory_path() / ("customer-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path / "templates");
    std::ofstream(path / "templates/Customer.template.json") << R"({"objects": [{"id": 1, "name": "Customer",
      "components": [{"id": 2, "type": "NavMeshAgent", "fields": {"speed": 4}},
        {"id": 3, "type": "Inventory", "fields": {"_capacity": 10}},
        {"id": 4, "type": "Client", "fields": {"_maxNumberOfOneGoods": 4, "axis": [0, 0, -1]}},
        {"id": 5, "type": "ClientMover", "fields": {"_rotationDuration": 0.2}}]}]})";
    return path;
  }();
  return root;
}

template <class T>
T& Station(const std::string& name, const std::vector<engine::Vector3>& points, const char* field) {
  engine::GameObject& object = engine::GameObject::Create(name);
  // The station is kept inactive until its points are set, so that it does not come to life with
  // an empty list. The pool, the spawner and the game below are built in the same way.
  object.SetActive(false);
  T& station = object.AddComponent<T>();
  std::vector<engine::Ref<ClientTargetPoint>> refs;
  for (engine::Vector3 position : points) {
    engine::GameObject& point = engine::GameObject::Create("Point");
    point.GetTransform().SetPosition(position);
    refs.emplace_back(&point.AddComponent<ClientTargetPoint>());
  }
  SetField(station, field, refs);
  object.SetActive(true);
  return station;
}

std::unique_ptr<engine::Runtime> MakeRuntime() {
  engine::RuntimeOptions options;
  options.contentPath = Content();
  auto runtime = std::make_unique<engine::Runtime>(options);
  engine::RegisterWorldComponents();
  packages::RegisterPackageComponents();
  RegisterGameComponents();
  engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  // One flat square from -30 to 30 on both axes at height 0. Every shelf, desk and exit point used
  // below lies inside it.
  engine::NavMesh::Current().SetSurface(
      std::make_unique<engine::WalkableRegion>(std::vector<engine::WalkableArea>{{-30, 30, -30, 30, 0}}));
  return runtime;
}

// The store: customers shop at a shelf of twelve points, which sends them to the desk; the desk
// serves the customer on point 0 for half a second, moves its line up and sends the customer on.
void CustomerFrame(benchmark::State& state) {
  auto runtime = MakeRuntime();
  auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
  save.LevelGame = 1;
  save.Initialize();
  auto customer = engine::Resources::Load<engine::Template>("templates/Customer");
  engine::GameObject& pools = engine::GameObject::Create("Pools");
  pools.SetActive(false);
  // The pool and the spawner are given the same loaded template, so the customers asked for are
  // the ones the pool holds.
  pools.AddComponent<vn::corelib::KPool>().SetPrefabPool({vn::corelib::KPoolPrefab{{}, {customer}}});
  pools.SetActive(true);

  std::vector<engine::Vector3> shelfPoints, linePoints, exitPoints;
  // The shelf row runs from x = -10 to 1 at z = 10, the desk line from z = 10 down to -8 at x =
  // 10, and the exits from x = -2 to 3 at z = -20. Point 0 of the line is the place where
  // customers are served.
  for (int i = 0; i < 12; ++i) shelfPoints.push_back({-10.0f + i, 0, 10});
  for (int i = 0; i < 10; ++i) linePoints.push_back({10, 0, 10.0f - 2 * i});
  for (int i = 0; i < 6; ++i) exitPoints.push_back({-2.0f + i, 0, -20});
  Shelf& shelf = Station<Shelf>("Shelf", shelfPoints, "_clientWaitPoints");
  Cashier& desk = Station<Cashier>("Desk", linePoints, "_clientWaitPoints");

  engine::GameObject& exit = engine::GameObject::Create("Spawner");
  exit.SetActive(false);
  auto& spawner = exit.AddComponent<ClientSpawner>();
  std::vector<engine::Ref<ClientTargetPoint>> exits;
  for (engine::Vector3 position : exitPoints) {
    engine::GameObject& point = engine::GameObject::Create("Exit");
    point.GetTransform().SetPosition(position);
    exits.emplace_back(&point.AddComponent<ClientTargetPoint>());
  }
  SetField(spawner, "_disableClientPoints", exits);
  SetField(spawner, "_templates", std::vector<std::shared_ptr<const engine::Template>>{customer});
  SetField(spawner, "_maxClients", kCustomers);
  auto config = std::make_shared<GameConfig>();
  config->SpeedSpawnClient = 0.1f;
  config->MinSpeedSpawn = 0.1f;
  // The plain walkers move at this speed too, so the two frames differ by the customers' logic and
  // not by their pace.
  config->SpeedClient = 4.0f;
  config->MaxSpeedClient = 4.0f;
  engine::GameObject& coordinator = engine::GameObject::Create("Game");
  coordinator.SetActive(false);
  Game& game = coordinator.AddComponent<Game>();
  SetField(game, "_clientSpawner", engine::Ref<ClientSpawner>(&spawner));
  game.GameConfig = config;
  game.sceneId = 1;
  // The game is activated with its spawner, config and scene already set, and before the spawner's
  // own object, so the spawner starts with a game in place.
  coordinator.SetActive(true);
  exit.SetActive(true);
  game.Shelves().emplace_back(&shelf);
  game.CashRegisters().emplace_back(&desk);

  // What the shelf and the desk will do, reduced to handing the customer on.
  std::vector<engine::Ref<Client>> watched;
  // Runs before every step, so a new customer gets its handler before it can report at the shelf.
  // The listener test keeps a customer from being subscribed again each frame. The handler gives
  // it two targets in order: the desk, then the spawner with its exits.
  const auto watch = [&] {
    engine::Transform& parent = spawner.GetTransform();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      Client* client = parent.GetChild(i).GetGameObject().GetComponent<Client>();
      if (client == nullptr || client->CLientWaitAtShelf.HasListeners()) continue;
      client->CLientWaitAtShelf += engine::Action<Client*>([&](Client* c) {
        c->InitCashier({engine::Ref<ITarget>(&desk), engine::Ref<ITarget>(&spawner)});
      });
      watched.emplace_back(client);
    }
  };
  float served = 0;
  // Stands in for the desk's work. Time adds up only while the customer on point 0 has arrived, at
  // 1/90 s a call, so one service takes about 45 frames.
  const auto serve = [&] {
    Client* first = desk.ClientTargetPoints()[0]->Model();
    if (first == nullptr || !first->IsReachedTarget) return;
    if ((served += kFrame) < 0.5f) return;
    served = 0;
    game.OnClientPaid(first);
    // The line is told to move up after the paid customer was sent on, and from front to back, so
    // that a place is dealt with before the one behind it.
    for (size_t i = 1; i < desk.ClientTargetPoints().size(); ++i) {
      if (Client* waiting = desk.ClientTargetPoints()[i]->Model()) waiting->UpdateCashierTargetPoint();
    }
  };
  // 2,700 frames, or 30 simulated seconds, run before the clock starts, so that what is timed is a
  // store already in use and not one still filling up.
  for (int i = 0; i < 90 * 30; ++i) {
    watch();
    serve();
    runtime->Step(kFrame);
  }
  for (auto _ : state) {
    watch();
    serve();
    runtime->Step(kFrame);
  }
  // Everyone in the store: the active list and those walking out.
  int present = 0;
  engine::Transform& parent = spawner.GetTransform();
  // Customers are children of the spawner, while the exit points were created without a parent and
  // do not count. Inactive children are left out. The counters show the state after the last timed
  // frame, a check that the store was as full as intended.
  for (size_t i = 0; i < parent.ChildCount(); ++i)
    present += parent.GetChild(i).GetGameObject().ActiveSelf() ? 1 : 0;
  state.counters["customers"] = present;
  state.counters["unpaid"] = static_cast<double>(spawner.Clients().size());
}

// The plain way: 40 agents walking between the shelf row and the desk line, turned round by hand.
void PlainWalkerFrame(benchmark::State& state) {
  auto runtime = MakeRuntime();
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < kCustomers; ++i) {
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    walker.GetTransform().SetPosition({-10.0f + i % 12, 0, 10});
    auto& agent = walker.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(4.0f);
    agents.push_back(&agent);
  }
  const auto walk = [&] {
    for (size_t i = 0; i < agents.size(); ++i) {
      engine::NavMeshAgent* agent = agents[i];
      if (agent->HasPath() && agent->RemainingDistance() > 0.1f) {
        // A walker on its way is given its own destination again, so each frame carries a
        // SetDestination call for every agent, walking or turning.
        agent->SetDestination(agent->Destination());
        continue;
      }
      const bool atShelf = agent->GetTransform().Position().x < 0;
      // Agent 13 gets the desk place at z = 10 - 2 * 3 = 4 or the shelf place at x = -10 + 1 = -9.
      // There are fewer places than agents, so some share one: agents 3 and 13 have the same place
      // at the desk.
      agent->SetDestination(atShelf ? engine::Vector3{10, 0, 10.0f - 2.0f * (i % 10)}
                                    : engine::Vector3{-10.0f + i % 12, 0, 10});
    }
  };
  // The same 30 seconds of warm-up as in CustomerFrame, to keep the two comparable.
  for (int i = 0; i < 90 * 30; ++i) {
    walk();
    runtime->Step(kFrame);
  }
  for (auto _ : state) {
    walk();
    runtime->Step(kFrame);
  }
}

BENCHMARK(PlainWalkerFrame)->Unit(benchmark::kMicrosecond);
// The budget line in main divides by a number of microseconds, so this unit cannot change without
// that number.
BENCHMARK(CustomerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
    std::vector<double> times;
    for (const bench::RatioReporter::Times& frame : reporter.Of("CustomerFrame")) times.push_back(frame.real);
    // The list is empty when a filter left this benchmark out; the test then skips the line and
    // keeps the median from reading past the end.
    if (!times.empty()) {
      std::sort(times.begin(), times.end());
      // Times are in microseconds; a 90 fps frame has 11,111 µs.
      std::printf("customer frame: %.2f%% of the 11.1 ms budget of a 90 fps frame\n",
                  times[times.size() / 2] / 11111.0 * 100);
    }
    reporter.PrintRatio("customer frame / plain walker frame", "CustomerFrame", "PlainWalkerFrame");
  });
  // The folder goes only after the runs are over, since each benchmark loads from it. If none ran,
  // this call creates the folder and removes it at once.
  std::filesystem::remove_all(Content());
  return result;
}
