#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmorant::Util {

// A sized collection other than a text.
template <class C>
concept SizedCollection = std::ranges::sized_range<C> && !std::convertible_to<const C&, std::string_view>;

// Null-safe emptiness and range checks, number parsing with a fallback, typed lists from a
// separated text, dictionary get-or-create and two in-place shuffles on the engine's random
// stream. A missing collection is a null pointer.
//
// Numbers read in the fixed en-US culture: blanks (space, tab, line breaks) may surround the
// number, integers take an optional '+' or '-' and decimal digits and must fit their type, floats
// take '.' as the decimal point and an optional exponent, never digit grouping.
class CollectionExtensions {
 public:
  CollectionExtensions() = delete;

  // Empty, or exactly the four characters "null" (ordinal: "Null" and " null" are texts).
  static bool IsNullOrEmpty(std::string_view str) { return str.empty() || str == "null"; }
  template <std::ranges::sized_range C>
  static bool IsNullOrEmpty(const C* collection) {
    return collection == nullptr || std::ranges::size(*collection) < 1;
  }
  template <SizedCollection C>
  static bool IsNullOrEmpty(const C& collection) {
    return std::ranges::size(collection) < 1;
  }

  template <std::ranges::sized_range L>
  static bool IsOutOfRange(const L* src, int32_t index) {
    return src == nullptr || IsOutOfRange(*src, index);
  }
  template <std::ranges::sized_range L>
  static bool IsOutOfRange(const L& src, int32_t index) {
    return index < 0 || static_cast<size_t>(index) >= std::ranges::size(src);
  }
  template <std::ranges::sized_range L>
  static bool IsWithinRange(const L* src, int32_t index) {
    return !IsOutOfRange(src, index);
  }
  template <std::ranges::sized_range L>
  static bool IsWithinRange(const L& src, int32_t index) {
    return !IsOutOfRange(src, index);
  }

  // The element at `index` into `value` and true; false with `value` unchanged when out of range.
  template <std::ranges::random_access_range L, class T>
  static bool TryGetValue(const L* src, int32_t index, T& value) {
    if (IsOutOfRange(src, index)) return false;
    value = (*src)[static_cast<size_t>(index)];
    return true;
  }

  // The whole text parsed, else `fallback`.
  static bool BoolValue(std::string_view o, bool fallback = false);
  static int8_t SbyteValue(std::string_view o, int8_t fallback = 0);
  static int16_t ShortValue(std::string_view o, int16_t fallback = 0);
  static int32_t IntValue(std::string_view o, int32_t fallback = 0);
  static int64_t LongValue(std::string_view o, int64_t fallback = 0);
  static uint8_t ByteValue(std::string_view o, uint8_t fallback = 0);
  static uint16_t UshortValue(std::string_view o, uint16_t fallback = 0);
  static uint32_t UintValue(std::string_view o, uint32_t fallback = 0);
  static uint64_t UlongValue(std::string_view o, uint64_t fallback = 0);
  static float FloatValue(std::string_view o, float fallback = 0.0f);
  static double DoubleValue(std::string_view o, double fallback = 0.0);

  // Every part between separators, in order, empty parts kept and nothing trimmed. Empty when the
  // separator is the character 0 or IsNullOrEmpty(s).
  static std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

  // The parts for which IsNullOrEmpty does not hold, each converted. Empty as ToStringList.
  template <class T>
  static std::vector<T> ToList(std::string_view s, const std::function<T(std::string_view)>& converter,
                               char separator = ',') {
    std::vector<T> list;
    for (const std::string& part : ToStringList(s, separator))
      if (!IsNullOrEmpty(part)) list.push_back(converter(part));
    return list;
  }

  // ToList with the parser of the type and fallback 0 (false): a part that does not parse is 0.
  static std::vector<bool> ToBoolList(std::string_view s, char separator = ',');
  static std::vector<float> ToFloatList(std::string_view s, char separator = ',');
  static std::vector<double> ToDoubleList(std::string_view s, char separator = ',');
  static std::vector<int8_t> ToSbyteList(std::string_view s, char separator = ',');
  static std::vector<int16_t> ToShortList(std::string_view s, char separator = ',');
  static std::vector<int32_t> ToIntList(std::string_view s, char separator = ',');
  static std::vector<int64_t> ToLongList(std::string_view s, char separator = ',');
  static std::vector<uint8_t> ToByteList(std::string_view s, char separator = ',');
  static std::vector<uint16_t> ToUshortList(std::string_view s, char separator = ',');
  static std::vector<uint32_t> ToUintList(std::string_view s, char separator = ',');
  static std::vector<uint64_t> ToUlongList(std::string_view s, char separator = ',');

  // The value under `key`, or a default-made one added under it; null when `src` is missing.
  template <class Map, class Key>
  static typename Map::mapped_type* GetOrNew(Map* src, const Key& key) {
    if (src == nullptr) return nullptr;
    return &src->try_emplace(key).first->second;
  }
  // The array under `key` whatever its length, or a new one of `length` default elements added
  // under it; null when `src` is missing.
  template <class Map, class Key>
  static typename Map::mapped_type* GetOrNewArray(Map* src, const Key& key, size_t length) {
    if (src == nullptr) return nullptr;
    const auto found = src->find(key);
    if (found != src->end()) return &found->second;
    return &src->emplace(key, typename Map::mapped_type(length)).first->second;
  }

  // In-place shuffles on the engine's shared random stream, seeded with `seed` (or, without one,
  // with the low 32 bits of the UTC time in 100 ns ticks). The stream's state is saved before and
  // restored after, so the rest of the program's random sequence is undisturbed. Fewer than 2
  // elements are left alone.
  //
  // Shuffle: 5 rounds in which each element of the first half swaps with a random one of the
  // second half; with an odd count the last element stays where it is.
  template <class T>
  static void Shuffle(std::span<T> items, std::optional<int32_t> seed = std::nullopt) {
    WithSeededStream(items.size(), seed, [&](const RandomInt& random) {
      const int32_t half = static_cast<int32_t>(items.size() / 2);
      for (int round = 0; round < 5; ++round)
        for (int32_t i = 0; i < half; ++i) std::swap(items[i], items[half + random(0, half)]);
    });
  }
  // A Fisher-Yates walk from the end, where a pick of the last place swaps with the one before it
  // when its index is even and swaps with nothing when it is odd.
  template <class T>
  static void FisherYatesShuffle(std::span<T> items, std::optional<int32_t> seed = std::nullopt) {
    WithSeededStream(items.size(), seed, [&](const RandomInt& random) {
      for (int32_t n = static_cast<int32_t>(items.size()); n > 1; --n) {
        int32_t k = random(0, n);
        if (k == n - 1) {
          if (k % 2 == 1) continue;
          k = n - 2;
        }
        std::swap(items[k], items[n - 1]);
      }
    });
  }
  template <class T>
  static void Shuffle(std::vector<T>& items, std::optional<int32_t> seed = std::nullopt) {
    Shuffle(std::span<T>(items), seed);
  }
  template <class T>
  static void FisherYatesShuffle(std::vector<T>& items, std::optional<int32_t> seed = std::nullopt) {
    FisherYatesShuffle(std::span<T>(items), seed);
  }
  // Unseeded wrappers: the typed ones and ShuffleArray / ShuffleList use Shuffle; ShffleTArray and
  // ShuffleTList use FisherYatesShuffle.
  static void ShuffleIntArray(std::span<int32_t> array) { Shuffle(array); }
  static void ShuffleStringList(std::span<std::string> array) { Shuffle(array); }
  static void ShuffleIntList(std::vector<int32_t>& list) { Shuffle(list); }
  static void ShuffleStringList(std::vector<std::string>& list) { Shuffle(list); }
  template <class T>
  static void ShuffleArray(std::span<T> array) {
    Shuffle(array);
  }
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    Shuffle(list);
  }
  template <class T>
  static void ShffleTArray(std::span<T> array) {
    FisherYatesShuffle(array);
  }
  template <class T>
  static void ShuffleTList(std::vector<T>& list) {
    FisherYatesShuffle(list);
  }

 private:
  // [min, max) from the shared stream.
  using RandomInt = std::function<int32_t(int32_t min, int32_t max)>;
  static void WithSeededStream(size_t count, std::optional<int32_t> seed,
                               const std::function<void(const RandomInt&)>& shuffle);
};

}  // namespace Velmorant::Util
