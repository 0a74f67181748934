/*
 * Loads static-data tables and passes their text to the installed parser, from packaged text
 * resources or, in a routine, with the help of a server. Both paths first obtain a versions
 * object, store it in the state held by the current runtime, then walk a copied list of its names
 * and versions. The server path still prefers a packaged table of the right version and downloads
 * only what is not packaged. Init must run before Load, since the loader owns the parser that
 * receives every table.
 */
#include "framework/Statics/Helper.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/services/json/JsonText.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Util/JsonCell.h"
#include "sdk/http/IHttpClient.h"

namespace Velmorant::Statics {

namespace {

constexpr std::string_view kVersionsPath = "text/statics/versions";
// The wait is counted in game time; the transfer's own limit bounds it in real time too, so a
// paused game cannot wait forever.
constexpr float kRequestBudgetSeconds = 15.0f;
constexpr sdk::IHttpClient::Timeout kRequestTimeout{15'000};

// Reached through the current runtime, so the static methods of Helper and each loader share one
// loader slot, versions set, text source and parser registry.
struct HelperState {
  std::shared_ptr<Helper> singleton;
  std::optional<nlohmann::ordered_json> staticVersionSet;
  Helper::TextResources resources;
  engine::TypeRegistry<IParser> parsers;
};

HelperState& State() {
  return engine::Runtime::Current().Statics<HelperState>();
}

std::optional<std::string> LoadText(std::string_view path) {
  // An installed source replaces the asset lookup completely: when it returns nullopt, the content
  // folder is not tried.
  if (const Helper::TextResources& resources = State().resources) return resources(path);
  const auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) return std::nullopt;
  return asset->Text();
}

// Table names become request and file paths: only letters, digits and "_" may pass.
bool IsSafeTableName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// Waits frame by frame until the request is done or the budget of game time has run out.
engine::Routine WaitForAnswer(std::shared_ptr<const sdk::HttpRequest> request) {
  float remaining = kRequestBudgetSeconds;
  // Returning does not tell why the wait ended, so callers check IsDone() again. At a steady 0.05
  // s per frame the budget lasts about 300 frames.
  while (!request->IsDone() && remaining > 0) {
    remaining -= engine::Runtime::Current().GetTime().DeltaTime();
    co_await engine::WaitForNextFrame();
  }
}

std::vector<std::pair<std::string, int32_t>> TablesOf(const nlohmann::ordered_json& versionSet) {
  std::vector<std::pair<std::string, int32_t>> tables;
  // ordered_json iterates in the order of the document, where the default json type would sort by
  // key: {"b":2,"a":1} yields b, then a. That order becomes the parse order.
  for (auto member = versionSet.begin(); member != versionSet.end(); ++member)
    tables.emplace_back(member.key(), Util::JsonCell::Int(&member.value()));
  return tables;
}

}  // namespace

Helper* Helper::singleton() {
  return State().singleton.get();
}

void Helper::Init(std::unique_ptr<IParser> parser) {
  if (!parser) throw std::invalid_argument("Helper::Init: a parser is required");
  // The loader must be owned by a shared_ptr, because Co_LoadFromServer calls shared_from_this()
  // to keep it alive across frames.
  State().singleton = std::make_shared<Helper>(std::move(parser));
}

void Helper::Load(const LoadingListener& callback) {
  Helper* loader = singleton();
  if (loader == nullptr) throw std::logic_error("Helper::Load before Helper::Init");
  const bool isSuccess = loader->LoadFromResources();
  if (callback) callback(isSuccess);
}

bool Helper::LoadFromResources() {
  const std::optional<std::string> text = LoadText(kVersionsPath);
  if (!text) return false;
  engine::Log& log = engine::Runtime::Current().GetLog();
  std::optional<nlohmann::ordered_json> versions = engine::ParseJson(
      *text, kVersionsPath, [&log](std::string_view message) { log.Error(std::string(message)); });
  // Without an object there are no table names to read: the same as no versions resource.
  if (!versions || !versions->is_object()) return false;
  // Stored before any table is parsed, so a parser that asks for staticVersions() during the load
  // already sees the new set.
  const nlohmann::ordered_json& versionSet = State().staticVersionSet.emplace(std::move(*versions));

  // A parser that loads again replaces the versions set: walk a copy of the names and versions.
  for (const auto& [name, version] : TablesOf(versionSet)) {
    // The names become file paths: a packaged list is held to the same rule as the server's.
    if (!IsSafeTableName(name)) {
      log.Error("[Velmorant.Statics.Helper] " + std::string(kVersionsPath) + ": skipped the table name \"" +
                name + "\"");
      continue;
    }
    // A missing table does not fail the load: the loop goes on and the result stays true.
    if (const std::optional<std::string> table = LoadData(name, version)) _parser->ParseStatic(name, *table);
  }
  return true;
}

std::optional<std::string> Helper::LoadData(std::string_view fileName, int32_t version) const {
  // LoadData("Item", 3) reads "text/statics/Item_3".
  return LoadText("text/statics/" + std::string(fileName) + "_" + std::to_string(version));
}

std::string Helper::staticVersions() {
  const std::optional<nlohmann::ordered_json>& versionSet = State().staticVersionSet;
  return versionSet ? engine::DumpCompactJson(*versionSet) : std::string();
}

std::string Helper::URL() {
  return BuildTools::BuildSetting::STATIC_DATA_URL() + "/" + BuildTools::BuildSetting::CODE();
}

engine::Routine Helper::Co_LoadFromServer(LoadingListener callback, sdk::IHttpClient& http) {
  // Throws std::bad_weak_ptr on a loader that no shared_ptr owns, such as one built on the stack.
  return LoadFromServer(shared_from_this(), std::move(callback), http);
}

engine::Routine Helper::LoadFromServer(std::shared_ptr<Helper> self, LoadingListener callback,
                                       sdk::IHttpClient& http) {
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::Log& log = runtime.GetLog();
  // Capturing by reference works across the waits because the lambda lives in the same coroutine
  // frame as self and callback.
  const auto fallBack = [&] {
    const bool isSuccess = self->LoadFromResources();
    if (callback) callback(isSuccess);
  };

  const std::string url = URL();
  if (!url.starts_with("https://")) {
    log.Error("[Velmorant.Statics.Helper] the static-data address is not https: \"" + url +
              "\"; loading the packaged tables");
    fallBack();
    co_return;
  }

  const std::shared_ptr<const sdk::HttpRequest> versionsRequest =
      http.Get(url + "/versions.json", kRequestTimeout);
  co_await WaitForAnswer(versionsRequest);
  std::optional<nlohmann::ordered_json> versions;
  // IsDone() comes first because the wait may have ended on its budget with the request still
  // running.
  if (versionsRequest->IsDone() && !versionsRequest->HasError())
    versions = engine::ParseJson(versionsRequest->Body(), "remote static-data versions",
                                 [&log](std::string_view message) { log.Warning(std::string(message)); });
  if (!versions || !versions->is_object()) {
    fallBack();
    co_return;
  }
  // The names are copied before the object is moved into the shared state, which another load may
  // replace while this routine waits.
  const std::vector<std::pair<std::string, int32_t>> tables = TablesOf(*versions);
  State().staticVersionSet = std::move(*versions);
  const std::filesystem::path versionsFile = runtime.GetFiles().PersistentDataPath() / "versions.txt";
  log.Info("path " + versionsFile.string());
  runtime.GetFiles().WriteText(versionsFile, versionsRequest->Body());

  for (const auto& [name, version] : tables) {
    if (!IsSafeTableName(name)) {
      log.Warning("[Velmorant.Statics.Helper] skipped the remote table name \"" + name + "\"");
      continue;
    }
    // If the server lists Item at 4 and only Item_3 is packaged, this lookup finds nothing and the
    // table is downloaded.
    if (const std::optional<std::string> packaged = self->LoadData(name, version)) {
      self->_parser->ParseStatic(name, *packaged);
      continue;
    }
    const std::shared_ptr<const sdk::HttpRequest> table =
        http.Get(url + "/" + name + "/data.json", kRequestTimeout);
    // Waiting here before the next request keeps tables reaching the parser in the versions'
    // order, at the price of up to one full budget per downloaded table.
    co_await WaitForAnswer(table);
    // A failed request hands over what it holds; one that never finished holds nothing.
    if (table->IsDone()) self->_parser->ParseStatic(name, table->Body());
  }
  // Only the versions decide the result: skipped or unanswered tables still end in true.
  if (callback) callback(true);
}

void Helper::SetTextResources(TextResources resources) {
  State().resources = std::move(resources);
}

engine::TypeRegistry<IParser>& Helper::Parsers() {
  return State().parsers;
}

}  // namespace Velmorant::Statics
