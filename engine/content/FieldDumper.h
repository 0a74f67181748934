/*
 * Turns a visited component or record into JSON, choosing one conversion per field type at compile
 * time. The owner's VisitFields calls the dumper once per field, and Take then hands over the
 * finished object. Value calls itself for list elements, optional records and action arguments,
 * and gives each nested record a dumper of its own, so the levels share no state.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/content/ActionList.h"
#include "engine/content/AssetHandle.h"
#include "engine/content/FieldKinds.h"
#include "engine/content/Resources.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/json/PlainRecord.h"

namespace engine {

// Collects the visited fields into a JSON object for debug dumps, in the content-file notation:
// vectors as lists, rotations as Euler degrees, references as {"ref": instance id}, assets as
// {"asset": path}, and null for empty ones.
class FieldDumper {
 public:
  template <class T>
  void operator()(std::string_view name, const T& field) {
    // Members keep the order of the visits; a name visited twice keeps the later value.
    _object[std::string(name)] = Value(field);
  }

  // Moves the result out, so call it once, after the last visit.
  nlohmann::ordered_json Take() { return std::move(_object); }

 private:
  template <class T>
  static nlohmann::ordered_json Value(const T& field) {
    using namespace plain_record_detail;
    using namespace field_kinds;
    // The empty alternative of an action's argument; it needs a branch because std::visit
    // instantiates Value for each alternative.
    if constexpr (std::is_same_v<T, std::monostate>) {
      return nlohmann::ordered_json();
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int64_t>(field);
    } else if constexpr (std::is_same_v<T, float>) {
      // Stored directly, a float would widen to double and 0.1f would print as
      // 0.10000000149011612.
      return SinglePrecisionNumber(field);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return field;
    } else if constexpr (std::is_same_v<T, Vector2>) {
      return {SinglePrecisionNumber(field.x), SinglePrecisionNumber(field.y)};
    } else if constexpr (std::is_same_v<T, Vector3>) {
      return {SinglePrecisionNumber(field.x), SinglePrecisionNumber(field.y), SinglePrecisionNumber(field.z)};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
      // The angles come back as a vector, which the branch above writes as a list of three.
      return Value(field.EulerAngles());
    } else if constexpr (IsRef<T>::value) {
      // The cast gives null for a null pointer, so an empty reference is dumped as null.
      const auto* target = dynamic_cast<const Object*>(field.Get());
      return target ? nlohmann::ordered_json{{"ref", target->InstanceId()}} : nlohmann::ordered_json();
    } else if constexpr (IsAsset<T>::value) {
      return field ? nlohmann::ordered_json{{"asset", Resources::Current().PathOf(field.get())}}
                   : nlohmann::ordered_json();
    } else if constexpr (IsAssetHandle<T>::value) {
      return field ? nlohmann::ordered_json{{"asset",
                                             AssetHandleSource<typename IsAssetHandle<T>::Asset>::Describe(
                                                 *field)}}
                   : nlohmann::ordered_json();
    } else if constexpr (kIsActionList<T>) {
      // Starting from an explicit array makes an empty list dump as [] and not as null.
      auto list = nlohmann::ordered_json::array();
      for (const ActionCall& call : field.calls) {
        const auto* target = call.target.Get();
        nlohmann::ordered_json entry{{"target", target ? nlohmann::ordered_json{{"ref", target->InstanceId()}}
                                                       : nlohmann::ordered_json()},
                                     {"method", call.method}};
        // Left out for a method without an argument, and for an entry that takes the raised
        // object, which stores none of its own.
        if (KindOf(call.argument) != ArgumentKind::None)
          entry["argument"] = std::visit([](const auto& value) { return Value(value); }, call.argument);
        list.push_back(std::move(entry));
      }
      return list;
    } else if constexpr (IsVector<T>::value) {
      auto list = nlohmann::ordered_json::array();
      for (const auto& element : field) list.push_back(Value(element));
      return list;
    } else if constexpr (OptionalRecord<T>) {
      return field ? Value(*field) : nlohmann::ordered_json();
    } else if constexpr (PlainRecord<T>) {
      FieldDumper nested;
      // VisitFields is not const, since the same declaration also serves visitors that write; this
      // one takes its fields by const reference, so the record stays unchanged.
      const_cast<T&>(field).VisitFields(nested);
      return nested.Take();
    } else {
      // The condition depends on T, so it stops the build only when a field of an unlisted type is
      // really dumped.
      static_assert(kUnsupported<T>, "not an editor field type");
    }
  }

  // Starts as an object so that a record without fields dumps as {} and not as null.
  nlohmann::ordered_json _object = nlohmann::ordered_json::object();
};

}  // namespace engine
