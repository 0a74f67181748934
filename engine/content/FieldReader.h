#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ActionList.h"
#include "engine/content/AssetHandle.h"
#include "engine/content/CheckedFields.h"
#include "engine/content/EnumValues.h"
#include "engine/content/FieldKinds.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/json/PlainRecord.h"

namespace engine {

class Component;
class GameObject;

// A field visitor (see PlainRecord.h) that reads a content file's field values strictly: a value of
// the wrong kind or out of the field's range, and a member the type does not declare, are refused
// through the context with the field named. Missing members keep the field's default.
//
// Beyond the plain-record types it reads Vector2 and Vector3 ([x, y(, z)]), Quaternion (Euler
// degrees [x, y, z]), references {"ref": id} to objects and components of the same file, which it
// records in the context for the loader to resolve (in a component's own fields and lists, and in
// the records they hold, a list of records included, with the path to the field named), and
// assets {"ref": id} naming an entry of the file's asset table, loaded through Resources, or, for an
// AssetHandle field, through the asset kind's AssetHandleSource. null leaves a reference or an
// asset empty. An ActionList field (a component's own, or one of a record it holds) is a list of
// {"target": {"ref": object id}, "method": name}, each method one that EditorMethods knows.
class FieldReader {
 public:
  FieldReader(const nlohmann::ordered_json& object, ReadContext& context, std::string prefix = {})
      : _object(object), _context(context), _prefix(std::move(prefix)) {}
  // A reader of a record held by a component: `path` leads from the component to the record.
  FieldReader(const nlohmann::ordered_json& object, ReadContext& context, std::string prefix,
              std::vector<RefStep> path)
      : _object(object), _context(context), _prefix(std::move(prefix)), _path(std::move(path)) {}

  template <class T>
  void operator()(std::string_view name, T& field) {
    const auto member = _object.find(std::string(name));
    if (member != _object.end()) {
      _visited.push_back(name);
      Read(*member, field, _prefix + std::string(name), -1);
    }
    ++_index;
  }

  // Leaves a member to another reader: RefuseUnknown passes over it.
  void Pass(std::string_view name) {
    if (_object.contains(std::string(name))) _visited.push_back(name);
  }

  // Refuses, with the field named, what a record's CheckFields (see CheckedFields.h) refuses.
  template <class T>
  void Check(const T& record) const {
    if constexpr (HasCheckedFields<T>) {
      record.CheckFields([this](std::string_view field, std::string_view what) {
        _context.Fail(_prefix + std::string(field), what);
      });
    }
  }

  // Refuses the first member of the object that no visited field took.
  void RefuseUnknown() const {
    if (_visited.size() == _object.size()) return;
    for (const auto& [key, value] : _object.items()) {
      if (std::find(_visited.begin(), _visited.end(), key) == _visited.end()) {
        _context.Fail(_prefix + key, "unknown field");
      }
    }
  }

 private:
  // `element` is -1 for a field itself, the index for an element of a field's list, and -2 deeper.
  template <class T>
  void Read(const nlohmann::ordered_json& json, T& field, const std::string& name, int32_t element) {
    using namespace plain_record_detail;
    using namespace field_kinds;
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) Expected(name, "true or false", json);
      field = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      static_assert(HasEnumValues<T>,
                    "an enumeration field declares its values with EnumValues (see EnumValues.h)");
      std::underlying_type_t<T> number{};
      Read(json, number, name, element);
      constexpr auto values = EnumValues(T{});
      if (std::find(values.begin(), values.end(), static_cast<T>(number)) == values.end()) {
        std::string valid;
        for (const T value : values)
          valid +=
              (valid.empty() ? "" : ", ") + std::to_string(static_cast<std::underlying_type_t<T>>(value));
        Expected(name, "one of " + valid, json);
      }
      field = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
      if (!json.is_number_integer()) Expected(name, "an integer", json);
      const bool fits = json.is_number_unsigned()
                            ? json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                            : std::in_range<T>(json.get<int64_t>());
      if (!fits) Expected(name, "an integer in the field's range", json);
      field = json.is_number_unsigned() ? static_cast<T>(json.get<uint64_t>())
                                        : static_cast<T>(json.get<int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) Expected(name, "a number", json);
      if (!FitsFloatingPoint<T>(json.get<double>())) Expected(name, "a number in the field's range", json);
      field = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) Expected(name, "a text", json);
      field = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vector2>) {
      const auto xy = Numbers(json, 2, name);
      field = {xy[0], xy[1]};
    } else if constexpr (std::is_same_v<T, Vector3>) {
      const auto xyz = Numbers(json, 3, name);
      field = {xyz[0], xyz[1], xyz[2]};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
      const auto degrees = Numbers(json, 3, name);
      field = Quaternion::Euler(degrees[0], degrees[1], degrees[2]);
    } else if constexpr (IsRef<T>::value) {
      ReadRef<typename IsRef<T>::Target>(json, field, name, element);
    } else if constexpr (IsAsset<T>::value) {
      ReadAsset<typename IsAsset<T>::Asset>(json, field, name);
    } else if constexpr (IsAssetHandle<T>::value) {
      ReadAssetHandle(json, field, name);
    } else if constexpr (kIsActionList<T>) {
      ReadActionList(json, field, name, element, std::is_same_v<T, ObjectActionList>);
    } else if constexpr (IsVector<T>::value) {
      if (!json.is_array()) Expected(name, "a list", json);
      T list(json.size());
      for (size_t i = 0; i < json.size(); ++i) {
        Read(json[i], list[i], name + "[" + std::to_string(i) + "]",
             element == -1 ? static_cast<int32_t>(i) : -2);
      }
      field = std::move(list);
    } else if constexpr (OptionalRecord<T>) {
      if (json.is_null()) {
        field.reset();
      } else {
        field.emplace();
        Read(json, *field, name, -2);
      }
    } else if constexpr (PlainRecord<T>) {
      if (!json.is_object()) Expected(name, "an object", json);
      // References reach into a record that is a field or a list element; not into one deeper
      // (a list of lists, an optional record).
      std::vector<PendingRef>* refs = _context.Refs();
      if (element == -2) _context.SetRefs(nullptr);
      std::vector<RefStep> path = _path;
      path.push_back({_index, element});
      FieldReader nested(json, _context, name + ".", std::move(path));
      field.VisitFields(nested);
      nested.RefuseUnknown();
      nested.Check(field);
      _context.SetRefs(refs);
    } else {
      static_assert(kUnsupported<T>, "not an editor field type");
    }
  }

  template <class Target>
  void ReadRef(const nlohmann::ordered_json& json, Ref<Target>& field, const std::string& name,
               int32_t element) {
    field.Reset();
    if (json.is_null()) return;
    const int64_t id = RefId(json, name);
    if (_context.Refs() == nullptr || element == -2) {
      _context.Fail(name, "object and component references belong in a component's own fields or lists");
    }
    PendingRef pending;
    pending.name = name;
    pending.target = id;
    if (_path.empty()) {
      pending.field = _index;
      pending.element = element;
    } else {
      pending.field = _path.front().field;
      pending.element = _path.front().element;
      pending.nested.assign(_path.begin() + 1, _path.end());
      pending.nested.push_back({_index, element});
    }
    pending.wantsObject = std::is_same_v<Target, GameObject>;
    if constexpr (!std::is_same_v<Target, GameObject>) {
      pending.acceptsComponent = [](Component& component) {
        return dynamic_cast<Target*>(&component) != nullptr;
      };
    }
    _context.Refs()->push_back(pending);
  }

  template <class Asset>
  void ReadAsset(const nlohmann::ordered_json& json, std::shared_ptr<const Asset>& field,
                 const std::string& name) {
    field.reset();
    if (json.is_null()) return;
    const int64_t id = RefId(json, name);
    const std::string* path = _context.AssetPath(id);
    if (path == nullptr)
      _context.Fail(name, "id " + std::to_string(id) + " is not in the file's asset table");
    field = Resources::Load<Asset>(*path);
    if (!field) _context.Fail(name, "asset '" + *path + "' is missing or malformed");
  }

  template <class Asset>
  void ReadAssetHandle(const nlohmann::ordered_json& json, AssetHandle<Asset>& field,
                       const std::string& name) {
    field = {};
    if (json.is_null()) return;
    const int64_t id = RefId(json, name);
    const std::string* path = _context.AssetPath(id);
    if (path == nullptr)
      _context.Fail(name, "id " + std::to_string(id) + " is not in the file's asset table");
    std::string reason;
    Asset* asset = AssetHandleSource<Asset>::Load(*path, reason);
    if (asset == nullptr) _context.Fail(name, "asset '" + *path + "' " + reason);
    field = AssetHandle<Asset>(asset);
  }

  // Each entry's target is an object reference waiting for the loader, as a list element's would
  // (through the records that hold the list, as ReadRef's). In a list raised with an object
  // (`raisesObject`), an entry without an argument whose method takes an object is given that one.
  void ReadActionList(const nlohmann::ordered_json& json, ActionList& field, const std::string& name,
                      int32_t element, bool raisesObject) {
    field.calls.clear();
    if (!json.is_array()) Expected(name, "a list of {\"target\": {\"ref\": id}, \"method\": name}", json);
    if (_context.Refs() == nullptr || element != -1) {
      _context.Fail(name, "action lists belong in a component's own fields or in the records they hold");
    }
    for (size_t i = 0; i < json.size(); ++i) {
      const std::string entryName = name + "[" + std::to_string(i) + "]";
      const auto& entry = json[i];
      const bool hasArgument = entry.is_object() && entry.contains("argument");
      const bool ok = entry.is_object() && entry.size() == (hasArgument ? 3u : 2u) &&
                      entry.contains("target") && entry.contains("method") && entry["method"].is_string();
      if (!ok)
        Expected(entryName, "{\"target\": {\"ref\": id}, \"method\": name[, \"argument\": value]}", entry);
      const std::string method = entry["method"].get<std::string>();
      if (!EditorMethods::Has(method)) _context.Fail(entryName, "unknown method '" + method + "'");
      PendingRef pending;
      pending.name = entryName + ".target";
      if (_path.empty()) {
        pending.field = _index;
        pending.element = static_cast<int32_t>(i);
      } else {
        pending.field = _path.front().field;
        pending.element = _path.front().element;
        pending.nested.assign(_path.begin() + 1, _path.end());
        pending.nested.push_back({_index, static_cast<int32_t>(i)});
      }
      pending.target = RefId(entry["target"], pending.name);
      pending.wantsObject = true;
      _context.Refs()->push_back(pending);
      ActionCall call{{}, method, {}};
      if (hasArgument)
        call.argument = ReadArgument(entry["argument"], method, entryName + ".argument", pending);
      call.raised = !hasArgument && raisesObject && !EditorMethods::Takes(method, ArgumentKind::None) &&
                    EditorMethods::Takes(method, ArgumentKind::Object);
      if (!call.raised && !EditorMethods::Takes(method, KindOf(call.argument))) {
        if (!hasArgument) _context.Fail(entryName, "method '" + method + "' needs an argument");
        _context.Fail(entryName + ".argument", "method '" + method + "' does not take " +
                                                   std::string(ArgumentKindName(KindOf(call.argument))) +
                                                   " argument");
      }
      field.calls.push_back(std::move(call));
    }
  }

  // The fixed argument of an action entry; an object reference waits for the loader as the
  // entry's target does, one step below it. A whole number serves a method taking a number.
  MethodArgument ReadArgument(const nlohmann::ordered_json& json, const std::string& method,
                              const std::string& name, PendingRef pending) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer() && !EditorMethods::Takes(method, ArgumentKind::Int)) {
      if (!FitsFloatingPoint<float>(json.get<double>())) Expected(name, "a number", json);
      return json.get<float>();
    }
    if (json.is_number_integer()) {
      const bool fits =
          !json.is_number_unsigned()
              ? std::in_range<int32_t>(json.get<int64_t>())
              : json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
      if (!fits) Expected(name, "a 32-bit whole number", json);
      return static_cast<int32_t>(json.get<int64_t>());
    }
    if (json.is_number()) {
      if (!FitsFloatingPoint<float>(json.get<double>())) Expected(name, "a number", json);
      return json.get<float>();
    }
    pending.name = name;
    pending.target = RefId(json, name);
    pending.nested.push_back(RefStep{});
    _context.Refs()->push_back(pending);
    return Ref<GameObject>();
  }

  int64_t RefId(const nlohmann::ordered_json& json, const std::string& name) const {
    if (!json.is_object() || json.size() != 1 || !json.contains("ref") || !json["ref"].is_number_integer()) {
      Expected(name, "{\"ref\": id} or null", json);
    }
    return json["ref"].get<int64_t>();
  }

  std::vector<float> Numbers(const nlohmann::ordered_json& json, size_t count,
                             const std::string& name) const {
    const bool ok = json.is_array() && json.size() == count &&
                    std::all_of(json.begin(), json.end(), [](const auto& item) {
                      return item.is_number() && FitsFloatingPoint<float>(item.template get<double>());
                    });
    if (!ok) Expected(name, "a list of " + std::to_string(count) + " numbers", json);
    std::vector<float> numbers;
    for (const auto& item : json) numbers.push_back(static_cast<float>(item.get<double>()));
    return numbers;
  }

  [[noreturn]] void Expected(const std::string& name, const std::string& what,
                             const nlohmann::ordered_json& got) const {
    _context.Fail(name, "expected " + what + ", got " + DumpCompactJson(got));
  }

  const nlohmann::ordered_json& _object;
  ReadContext& _context;
  std::string _prefix;
  std::vector<RefStep> _path;
  std::vector<std::string_view> _visited;
  size_t _index = 0;
};

}  // namespace engine

// Records as assets need the reader; kept apart so Resources.h stays free of it.
#include "engine/content/RecordFormat.h"
