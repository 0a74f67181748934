/*
 * Turns the JSON text of a content file into a shared asset and hands it to the run's
 * SharedAssets. A path read before gives its first asset at once. Otherwise the header is checked,
 * the kind's factory builds the asset, and a variable also takes its persistence and initial
 * value. Adoption comes after those checks, so a file refused by them registers nothing. The code
 * relies on context.Fail not returning, since the lines after a check use what it checked.
 */
#include "packages/sharedvars/SharedAssetFile.h"

#include <map>
#include <stdexcept>

#include "engine/content/FieldReader.h"
#include "engine/core/Runtime.h"
#include "engine/services/json/JsonText.h"
#include "packages/sharedvars/ScriptableVariableBase.h"
#include "packages/sharedvars/SharedAssetKinds.h"
#include "packages/sharedvars/SharedAssets.h"

namespace sharedvars {
namespace {

// The assets made from files, by file, so that a file read again gives its first asset.
struct SharedAssetFiles {
  std::map<std::string, ScriptableAsset*, std::less<>> byFile;
};

struct PersistenceFields {
  bool loadOnFirstUse = false;
  bool saveOnChange = false;

  template <class V>
  void VisitFields(V& v) {
    v("loadOnFirstUse", loadOnFirstUse);
    v("saveOnChange", saveOnChange);
  }
};

struct Header {
  std::string kind;
  std::string name;
  std::string id;

  template <class V>
  void VisitFields(V& v) {
    v("kind", kind);
    v("name", name);
    v("id", id);
  }
};

}  // namespace
}  // namespace sharedvars

namespace engine {

std::shared_ptr<const sharedvars::SharedAssetFile> AssetFormat<sharedvars::SharedAssetFile>::Read(
    std::string text, ReadContext& context) {
  using namespace sharedvars;
  auto& files = Runtime::Current().Statics<SharedAssetFiles>();
  // Without this lookup a second read would build another asset with the same id, which Adopt
  // refuses.
  if (const auto made = files.byFile.find(context.File()); made != files.byFile.end()) {
    return std::make_shared<const SharedAssetFile>(SharedAssetFile{made->second});
  }

  nlohmann::ordered_json json = context.Parse(text);
  if (!json.is_object()) context.Fail({}, "expected an object with \"kind\", \"name\" and \"id\"");
  // A missing "initial" becomes JSON null, so an explicit null counts as absent too.
  const nlohmann::ordered_json initial =
      json.contains("initial") ? json["initial"] : nlohmann::ordered_json();
  const nlohmann::ordered_json persistence =
      json.contains("persistence") ? json["persistence"] : nlohmann::ordered_json::object();
  // Header does not visit these two keys, so they are taken out before RefuseUnknown looks for
  // leftovers.
  json.erase("initial");
  json.erase("persistence");
  Header header;
  FieldReader reader(json, context);
  header.VisitFields(reader);
  reader.RefuseUnknown();
  if (header.name.empty()) context.Fail("name", "a shared asset needs a name");
  if (header.id.empty()) context.Fail("id", "a shared asset needs an id");

  const SharedAssetKinds::Factory* factory = SharedAssetKinds::Current().Find(header.kind);
  if (factory == nullptr) context.Fail("kind", "unknown shared asset kind '" + header.kind + "'");
  std::unique_ptr<ScriptableAsset> asset = (*factory)(header.name, header.id);

  // Null for kinds that hold no single value, such as ListTransform, which derives straight from
  // ScriptableAsset.
  auto* variable = dynamic_cast<ScriptableVariableBase*>(asset.get());
  if (variable != nullptr) {
    PersistenceFields policy;
    FieldReader policyReader(persistence, context, "persistence.");
    if (!persistence.is_object()) context.Fail("persistence", "expected an object");
    policy.VisitFields(policyReader);
    policyReader.RefuseUnknown();
    variable->SetPersistence({policy.loadOnFirstUse, policy.saveOnChange});
    if (!initial.is_null()) {
      // A string is passed without its JSON quotes, and anything else as its compact JSON: 5
      // becomes "5" and true becomes "true".
      const std::string value = initial.is_string() ? initial.get<std::string>() : DumpCompactJson(initial);
      if (!variable->ParseDataFromString(value))
        context.Fail("initial", "'" + value + "' is not a value of kind " + header.kind);
    }
  } else if (!initial.is_null() || persistence.size() > 0) {
    // When both keys are present "initial" gets the blame; an empty persistence object is let
    // through.
    context.Fail(initial.is_null() ? "persistence" : "initial", "a " + header.kind + " holds no value");
  }

  ScriptableAsset* adopted = nullptr;
  try {
    adopted = &SharedAssets::Current().Adopt(std::move(asset));
  } catch (const std::invalid_argument&) {
    // The id is known to be non-empty by now, so the refusal from CheckNewId can only mean a
    // duplicate.
    context.Fail("id", "the id '" + header.id + "' is taken by another shared asset");
  }
  // Recorded only once adopted. The bare pointer is enough because SharedAssets owns the asset for
  // the life of the runtime.
  files.byFile.emplace(context.File(), adopted);
  return std::make_shared<const SharedAssetFile>(SharedAssetFile{adopted});
}

}  // namespace engine
