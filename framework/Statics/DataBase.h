#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/services/json/PlainRecord.h"
#include "framework/Statics/Data.h"
#include "framework/Statics/RecordMap.h"
#include "framework/Util/JsonCell.h"
#include "framework/Util/StringExtensions.h"

namespace Velmorant::Statics {

// A record class of the static data: made with its default constructor, fields declared with
// VisitFields and a short class name for messages.
template <class T>
concept StaticRecord = std::default_initializable<T> && engine::PlainRecord<T> && requires {
  { T::kShortName } -> std::convertible_to<std::string_view>;
};

// The registry of static-data records of the current runtime, by record class and by id and/or
// key. Lookups return the registered objects themselves, so a change made through one is seen by
// every later one. A class gets its by-id map when a table of it first has an "id" header, its
// by-key map likewise with "key"; maps are never cleared and entries never removed.
class DataBase {
 public:
  enum class TYPE_BY { ID = 0, KEY = 1 };

  DataBase() = delete;

  // Parses one table text: a JSON array whose element 0 is the header (only the presence of its
  // members "id" and "key" counts) and whose further elements are rows. Each row that is an
  // object becomes a new T, registered by its id when the header has "id" and the id is above 0,
  // by its key when the header has "key" and the key is not empty (a later row replaces an earlier
  // one), then decoded. A text that is not an array of at least 2 elements logs the error
  // "Static - <kShortName>이 비어있습니다." and registers nothing.
  template <StaticRecord T>
  static void Parse(std::string_view jsonString) {
    const std::optional<nlohmann::ordered_json> table = ParseTable(jsonString, T::kShortName);
    if (!table) return;
    const nlohmann::ordered_json& header = table->front();
    const bool hasId = header.is_object() && header.contains("id");
    const bool hasKey = header.is_object() && header.contains("key");
    Tables<T>& tables = TablesOf<T>();
    if (hasId && !tables.byId) tables.byId.emplace();
    if (hasKey && !tables.byKey) tables.byKey.emplace();
    for (size_t i = 1; i < table->size(); ++i) {
      const nlohmann::ordered_json& row = (*table)[i];
      if (!row.is_object()) continue;
      auto record = std::make_shared<T>();
      if (hasId) {
        const int32_t id = Util::JsonCell::Int(Cell(row, "id"));
        if (id > 0) tables.byId->Set(id, record);
      }
      if (hasKey) {
        const std::string key = Util::JsonCell::Text(Cell(row, "key"));
        if (!key.empty()) tables.byKey->Set(key, record);
      }
      Util::StringExtensions::DecodeTo(row, *record);
      if constexpr (std::is_base_of_v<Data, T>) record->ParseJson();
    }
  }

  // The record under that key (exact, letter case included) or id; null when there is none.
  template <StaticRecord T>
  static std::shared_ptr<T> Get(std::string_view key) {
    const Tables<T>& tables = TablesOf<T>();
    return tables.byKey ? tables.byKey->Find(key) : nullptr;
  }
  template <StaticRecord T>
  static std::shared_ptr<T> Get(int32_t id) {
    const Tables<T>& tables = TablesOf<T>();
    return tables.byId ? tables.byId->Find(id) : nullptr;
  }
  template <StaticRecord T>
  static bool ContainsKey(std::string_view key) {
    const Tables<T>& tables = TablesOf<T>();
    return tables.byKey && tables.byKey->Contains(key);
  }

  // Entries of the by-id map: records registered only by key are not counted.
  template <StaticRecord T>
  static int32_t GetCount() {
    const Tables<T>& tables = TablesOf<T>();
    return tables.byId ? static_cast<int32_t>(tables.byId->Size()) : 0;
  }
  template <StaticRecord T>
  static std::vector<int32_t> GetIds() {
    return Column(TablesOf<T>().byId, [](const auto& entry) { return entry.first; });
  }
  template <StaticRecord T>
  static std::vector<std::string> GetKeys() {
    return Column(TablesOf<T>().byKey, [](const auto& entry) { return entry.first; });
  }
  // The records of the by-id or by-key map in map order; empty for a missing map or another `by`.
  template <StaticRecord T>
  static std::vector<std::shared_ptr<T>> GetValues(TYPE_BY by) {
    const auto record = [](const auto& entry) { return entry.second; };
    switch (by) {
      case TYPE_BY::ID:
        return Column(TablesOf<T>().byId, record);
      case TYPE_BY::KEY:
        return Column(TablesOf<T>().byKey, record);
    }
    return {};
  }
  template <StaticRecord T>
  static std::vector<std::shared_ptr<T>> GetValuesToList(TYPE_BY by) {
    return GetValues<T>(by);
  }

  // The load-complete flag, set once by the app services.
  static bool Initialized();
  static void SetInitialized();

 private:
  template <class T>
  struct Tables {
    std::optional<RecordMap<int32_t, T>> byId;
    std::optional<RecordMap<std::string, T>> byKey;
  };

  template <class T>
  static Tables<T>& TablesOf() {
    return engine::Runtime::Current().Statics<Tables<T>>();
  }

  template <class Map, class Pick>
  static auto Column(const std::optional<Map>& map, Pick pick) {
    std::vector<std::invoke_result_t<Pick, const typename Map::Entry&>> column;
    if (!map) return column;
    column.reserve(map->Size());
    for (const auto& entry : map->Entries()) column.push_back(pick(entry));
    return column;
  }

  static const nlohmann::ordered_json* Cell(const nlohmann::ordered_json& row, const char* name) {
    const auto member = row.find(name);
    return member == row.end() ? nullptr : &*member;
  }

  // The parsed table when it is an array of at least 2 elements; else the empty-table error.
  static std::optional<nlohmann::ordered_json> ParseTable(std::string_view jsonString,
                                                          std::string_view shortName);
};

}  // namespace Velmorant::Statics
