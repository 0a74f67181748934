#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/services/encoding/TypeRegistry.h"
#include "framework/Statics/IParser.h"

namespace sdk {
class IHttpClient;
}

namespace Velmorant::Statics {

// Loads the static data of the current runtime. The text resource "text/statics/versions" holds a
// JSON object that maps each table name to its version; table N at version V is the text resource
// "text/statics/N_V", handed to the parser under the name N. Tables load in the versions' order;
// a listed table without a resource of that version is skipped silently.
class Helper : public std::enable_shared_from_this<Helper> {
 public:
  using LoadingListener = engine::Action<bool>;
  // A text resource by its path, nullopt when there is none.
  using TextResources = std::function<std::optional<std::string>(std::string_view path)>;

  explicit Helper(std::unique_ptr<IParser> parser) : _parser(std::move(parser)) {}

  // The loader made by the last Init, or null.
  static Helper* singleton();
  // A new loader with `parser` (required), replacing any earlier one.
  static void Init(std::unique_ptr<IParser> parser);
  // Runs LoadFromResources(), then calls `callback` (when set) with the result, before returning.
  // Throws std::logic_error before any Init.
  static void Load(const LoadingListener& callback);

  // False, changing nothing, when the versions resource is missing or is not a JSON object.
  bool LoadFromResources();
  // The text of table `fileName` at `version`, or nullopt when there is no such resource.
  std::optional<std::string> LoadData(std::string_view fileName, int32_t version) const;
  // Keeps nothing: the tables are packaged resources.
  void SaveToLocal(std::string_view /*fileName*/, int32_t /*version*/,
                   std::string_view /*loadedString*/) const {}

  // The versions object of the last load that found one, as compact JSON; "" before.
  static std::string staticVersions();
  // The remote static-data address: the build settings' endpoint, "/", the project code.
  static std::string URL();

  // The remote load, a routine to start on a host; `http` must outlive it. It asks URL() +
  // "/versions.json" for the versions (15 s of game time at most), keeps them in versions.txt of
  // the persistent data folder, then takes each table from its packaged resource or else from
  // URL() + "/<name>/data.json" (15 s each), one at a time, and reports true. An address that is
  // not https, or versions that fail, time out or are not a JSON object, fall back to
  // LoadFromResources() and report its result. Table names other than letters, digits and "_"
  // are skipped with a warning.
  engine::Routine Co_LoadFromServer(LoadingListener callback, sdk::IHttpClient& http);

  // Where text resources come from instead of the content folder's text assets (null: from there).
  static void SetTextResources(TextResources resources);
  // The parsers the app can create by full type name ("Velmorant.Statics.Parser").
  static engine::TypeRegistry<IParser>& Parsers();

 private:
  // Holds its loader, so a later Init cannot pull it away while the routine waits.
  static engine::Routine LoadFromServer(std::shared_ptr<Helper> self, LoadingListener callback,
                                        sdk::IHttpClient& http);

  std::unique_ptr<IParser> _parser;
};

}  // namespace Velmorant::Statics
