// Plain records read from JSON text (save records, settings, orders): reading never fails hard,
// and what was read writes a text that reads back to the same text.
#include <optional>
#include <string>
#include <vector>

#include "engine/services/json/JsonRecord.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// The fixed underlying type makes every int32_t a valid value of the enum, also a number without a
// name here.
enum class Kind : int32_t { None = 0, Fruit = 1, Drink = 2 };

struct Slot {
  int32_t Level = 0;
  bool IsBoosted = false;
  int64_t ExpiryTime = 0;

  // The names are the JSON keys. A field that is not listed here takes no part in the round trip.
  template <class V>
  void VisitFields(V& v) {
    v("Level", Level);
    v("IsBoosted", IsBoosted);
    v("ExpiryTime", ExpiryTime);
  }
};

// Holds one field of each shape to be covered: whole numbers of two widths, both floating types,
// text, an enum, and lists of plain values, records, optional records and lists.
struct Save {
  int32_t Id = 0;
  uint8_t Small = 0;
  float Speed = 1.0f;
  double Money = 0.0;
  std::string Name;
  Kind Type = Kind::None;
  std::vector<Kind> Goods;
  std::vector<float> Weights;
  std::vector<Slot> Slots;
  std::vector<std::optional<Slot>> Boosts;
  std::vector<std::vector<int32_t>> Grid;

  template <class V>
  void VisitFields(V& v) {
    v("Id", Id);
    v("Small", Small);
    v("Speed", Speed);
    v("Money", Money);
    v("Name", Name);
    v("Type", Type);
    v("Goods", Goods);
    v("Weights", Weights);
    v("Slots", Slots);
    v("Boosts", Boosts);
    v("Grid", Grid);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = engine::FromJsonText<Save>(fuzz::Text(data, size), [](std::string_view) {});
  // Text that does not read as a Save is an accepted outcome; only what was read has to survive
  // the round trip.
  if (!record) return 0;
  const std::string written = engine::ToJsonText(*record);
  const auto reread = engine::FromJsonText<Save>(written, [](std::string_view) {});
  // Must come before the next check, which dereferences `reread`; a failed check aborts.
  fuzz::Check(reread.has_value(), "a written record reads back");
  // Compares the two written texts, not the fuzzed input, whose spacing or key order may differ
  // from what is written. Save has no equality operator, so the text stands for the record.
  fuzz::Check(engine::ToJsonText(*reread) == written, "a written record reads back to the same text");
  return 0;
}
