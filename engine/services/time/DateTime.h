#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A civil date and time (proleptic Gregorian calendar) with microsecond resolution and no time
// zone: a local "now", a UTC "now" or a time read back from text. Two values subtract as wall
// times, so a local difference across a daylight-saving change moves by the change, exactly as the
// local texts the game stores do.
//
// Text forms use the one fixed en-US culture:
//   general  "M/d/yyyy h:mm:ss tt"   e.g. "3/7/2024 4:05:09 PM"
//   sortable "yyyy/MM/dd HH:mm:ss"   e.g. "2024/03/07 16:05:09"
// Each form is read back by its parser; a text that does not match returns nullopt.
class DateTime {
 public:
  static constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

  // 1970-01-01 00:00:00.
  constexpr DateTime() = default;

  // Year 1..9999, month 1..12, a day valid for the month, hour 0..23, minute and second 0..59.
  // Returns nullopt for anything outside.
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
  static constexpr DateTime FromUnixMicroseconds(int64_t micros) { return DateTime(micros); }

  int64_t UnixMicroseconds() const { return _micros; }
  // Whole seconds since 1970-01-01 00:00:00, rounded toward negative infinity.
  int64_t UnixSeconds() const;
  // 100-nanosecond intervals since 0001-01-01 00:00:00.
  int64_t Ticks() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  DateTime AddSeconds(double seconds) const;
  // this - other, in fractional seconds.
  double SecondsSince(DateTime other) const;

  std::string ToGeneralText() const;
  static std::optional<DateTime> ParseGeneral(std::string_view text);
  std::string ToSortableText() const;
  static std::optional<DateTime> ParseSortable(std::string_view text);

  friend constexpr bool operator==(DateTime, DateTime) = default;
  friend constexpr auto operator<=>(DateTime, DateTime) = default;

 private:
  constexpr explicit DateTime(int64_t micros) : _micros(micros) {}

  struct Civil {
    int year, month, day, hour, minute, second;
  };
  Civil ToCivil() const;

  int64_t _micros = 0;
};

}  // namespace engine
