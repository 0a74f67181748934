#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// Plain records: a struct declares its public fields once, in order, with a field visitor:
//
//   struct SpeedBoostData {
//     int32_t Level = 0;
//     bool IsBoosted = false;
//     int64_t ExpiryTime = 0;
//     template <class V> void VisitFields(V& v) {
//       v("Level", Level);
//       v("IsBoosted", IsBoosted);
//       v("ExpiryTime", ExpiryTime);
//     }
//   };
//
// A derived record calls its base's VisitFields first. A visitor is any callable taking
// (std::string_view name, Field& field); JsonRecordWriter and JsonRecordReader are two of them, and the
// same declaration serves editor fields, content loading and debug dumps.
//
// Field types: bool, integers up to 64 bits, enums (as their integers), float, double,
// std::string, std::vector of any field type, nested records, and std::optional of a record (an
// empty slot, written as an all-default record so a nested record is never null).

namespace engine {

namespace plain_record_detail {

struct AnyFieldProbe {
  template <class T>
  void operator()(std::string_view, T&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace plain_record_detail

template <class T>
concept PlainRecord = requires(T& record, plain_record_detail::AnyFieldProbe& probe) {
  record.VisitFields(probe);
};

// An optional slot holding a record.
template <class T>
concept OptionalRecord = plain_record_detail::IsOptional<T>::value && PlainRecord<typename T::value_type>;

}  // namespace engine
