#include "framework/Statics/Helper.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/services/json/JsonText.h"
#include "framework/Core/BuildSetting.h"
#include "framework/Util/JsonCell.h"

namespace Velmorant::Statics {

namespace {

constexpr std::string_view kVersionsPath = "text/statics/versions";

struct HelperState {
  std::unique_ptr<Helper> singleton;
  std::optional<nlohmann::ordered_json> staticVersionSet;
  Helper::TextResources resources;
  engine::TypeRegistry<IParser> parsers;
};

HelperState& State() {
  return engine::Runtime::Current().Statics<HelperState>();
}

std::optional<std::string> LoadText(std::string_view path) {
  const Helper::TextResources& resources = State().resources;
  return resources ? resources(path) : std::nullopt;
}

}  // namespace

Helper* Helper::singleton() {
  return State().singleton.get();
}

void Helper::Init(std::unique_ptr<IParser> parser) {
  if (!parser) throw std::invalid_argument("Helper::Init: a parser is required");
  State().singleton = std::make_unique<Helper>(std::move(parser));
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
  const nlohmann::ordered_json& versionSet = State().staticVersionSet.emplace(std::move(*versions));

  // A parser that loads again replaces the versions set: walk a copy of the names and versions.
  std::vector<std::pair<std::string, int32_t>> tables;
  for (auto member = versionSet.begin(); member != versionSet.end(); ++member)
    tables.emplace_back(member.key(), Util::JsonCell::Int(&member.value()));
  for (const auto& [name, version] : tables)
    if (const std::optional<std::string> table = LoadData(name, version)) _parser->ParseStatic(name, *table);
  return true;
}

std::optional<std::string> Helper::LoadData(std::string_view fileName, int32_t version) const {
  return LoadText("text/statics/" + std::string(fileName) + "_" + std::to_string(version));
}

std::string Helper::staticVersions() {
  const std::optional<nlohmann::ordered_json>& versionSet = State().staticVersionSet;
  return versionSet ? engine::DumpCompactJson(*versionSet) : std::string();
}

std::string Helper::URL() {
  return BuildTools::BuildSetting::STATIC_DATA_URL() + "/" + BuildTools::BuildSetting::CODE();
}

void Helper::SetTextResources(TextResources resources) {
  State().resources = std::move(resources);
}

engine::TypeRegistry<IParser>& Helper::Parsers() {
  return State().parsers;
}

}  // namespace Velmorant::Statics
