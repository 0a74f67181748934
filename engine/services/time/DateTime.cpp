/*
 * Converts between one signed count of microseconds since 1970-01-01 and calendar fields, ticks
 * and two text forms. Calendar fields are not stored: the field readers and both text writers
 * derive them through ToCivil. The parsers walk the text with a cursor, stop at the first mismatch
 * and pass the numbers to FromCivil, which decides whether they form a real date and time. No time
 * zone is applied on any of these paths.
 */
#include "engine/services/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int64_t kMicrosPerDay = 86'400 * DateTime::kMicrosecondsPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysFromYearOneToUnixEpoch = 719'162;

// Rounds the quotient toward negative infinity. Plain division rounds toward zero and would put
// moments before 1970 in the wrong second or day: FloorDiv(-1, 1000000) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Reads the fixed-layout fields of a date-time text one by one.
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : _text(text) {}

  // Between minDigits and maxDigits decimal digits.
  std::optional<int> Number(size_t minDigits, size_t maxDigits) {
    // Digits stay consumed even when there are too few, so a caller has to give up on nullopt. A
    // digit beyond maxDigits is left for the next Literal or AtEnd to refuse.
    int value = 0;
    size_t count = 0;
    while (count < maxDigits && _at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
      value = value * 10 + (_text[_at++] - '0');
      ++count;
    }
    if (count < minDigits) return std::nullopt;
    return value;
  }

  // A mismatch leaves the position unchanged, which lets ParseGeneral try "PM" and then "AM" at
  // the same place.
  bool Literal(std::string_view expected) {
    if (_text.substr(_at, expected.size()) != expected) return false;
    _at += expected.size();
    return true;
  }

  bool AtEnd() const { return _at == _text.size(); }

 private:
  std::string_view _text;
  size_t _at = 0;
};

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // ok() takes leap years into account: 29 February passes in 2024 and fails in 2023.
  if (year < 1 || year > 9999 || !date.ok()) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const int64_t days = sys_days(date).time_since_epoch().count();
  const int64_t seconds = (hour * 60 + minute) * 60 + second;
  return DateTime(days * kMicrosPerDay + seconds * kMicrosecondsPerSecond);
}

int64_t DateTime::UnixSeconds() const {
  return FloorDiv(_micros, kMicrosecondsPerSecond);
}

// One microsecond is ten ticks. 1970-01-01 gives 621355968000000000, and the end of year 9999
// still fits in an int64_t.
int64_t DateTime::Ticks() const {
  return (_micros + kDaysFromYearOneToUnixEpoch * kMicrosPerDay) * 10;
}

DateTime::Civil DateTime::ToCivil() const {
  using namespace std::chrono;
  // Flooring keeps the remainder within the day at zero or above: one microsecond before 1970
  // gives day -1 and second 86399, which is 1969-12-31 23:59:59.
  const int64_t days = FloorDiv(_micros, kMicrosPerDay);
  const int64_t secondOfDay = (_micros - days * kMicrosPerDay) / kMicrosecondsPerSecond;
  const year_month_day date{sys_days(std::chrono::days(days))};
  return Civil{static_cast<int>(date.year()),
               static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())),
               static_cast<int>(secondOfDay / 3600),
               static_cast<int>(secondOfDay / 60 % 60),
               static_cast<int>(secondOfDay % 60)};
}

// Each of these readers repeats the whole conversion from microseconds.
int DateTime::Year() const {
  return ToCivil().year;
}
int DateTime::Month() const {
  return ToCivil().month;
}
int DateTime::Day() const {
  return ToCivil().day;
}
int DateTime::Hour() const {
  return ToCivil().hour;
}
int DateTime::Minute() const {
  return ToCivil().minute;
}
int DateTime::Second() const {
  return ToCivil().second;
}

// Rounds the step to the nearest microsecond; a negative one moves back in time.
DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(_micros + static_cast<int64_t>(std::llround(seconds * kMicrosecondsPerSecond)));
}

double DateTime::SecondsSince(DateTime other) const {
  // Subtracting as integers first keeps the difference exact until the conversion to double.
  return static_cast<double>(_micros - other._micros) / kMicrosecondsPerSecond;
}

std::string DateTime::ToGeneralText() const {
  const Civil c = ToCivil();
  // Hours 0 and 12 both show as 12, and 13 shows as 1. Microseconds are not written, so a value
  // read back from this text is cut to its whole second.
  const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
  char text[40];
  std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", c.month, c.day, c.year, hour12, c.minute,
                c.second, c.hour < 12 ? "AM" : "PM");
  return text;
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
  TextCursor cursor(text);
  const auto month = cursor.Number(1, 2);
  if (!month || !cursor.Literal("/")) return std::nullopt;
  const auto day = cursor.Number(1, 2);
  if (!day || !cursor.Literal("/")) return std::nullopt;
  const auto year = cursor.Number(4, 4);
  if (!year || !cursor.Literal(" ")) return std::nullopt;
  const auto hour12 = cursor.Number(1, 2);
  if (!hour12 || *hour12 < 1 || *hour12 > 12 || !cursor.Literal(":")) return std::nullopt;
  const auto minute = cursor.Number(2, 2);
  if (!minute || !cursor.Literal(":")) return std::nullopt;
  const auto second = cursor.Number(2, 2);
  if (!second || !cursor.Literal(" ")) return std::nullopt;
  const bool pm = cursor.Literal("PM");
  if (!pm && !cursor.Literal("AM")) return std::nullopt;
  if (!cursor.AtEnd()) return std::nullopt;
  // The remainder maps 12 to 0 before the afternoon shift: 12 AM gives 0, 12 PM gives 12 and 4 PM
  // gives 16.
  return FromCivil(*year, *month, *day, *hour12 % 12 + (pm ? 12 : 0), *minute, *second);
}

std::string DateTime::ToSortableText() const {
  const Civil c = ToCivil();
  char text[40];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                c.second);
  return text;
}

// Field widths are exact, so "2024/3/7 16:05:09" is refused although ParseGeneral accepts
// one-digit months and days.
std::optional<DateTime> DateTime::ParseSortable(std::string_view text) {
  TextCursor cursor(text);
  const auto year = cursor.Number(4, 4);
  if (!year || !cursor.Literal("/")) return std::nullopt;
  const auto month = cursor.Number(2, 2);
  if (!month || !cursor.Literal("/")) return std::nullopt;
  const auto day = cursor.Number(2, 2);
  if (!day || !cursor.Literal(" ")) return std::nullopt;
  const auto hour = cursor.Number(2, 2);
  if (!hour || !cursor.Literal(":")) return std::nullopt;
  const auto minute = cursor.Number(2, 2);
  if (!minute || !cursor.Literal(":")) return std::nullopt;
  const auto second = cursor.Number(2, 2);
  if (!second || !cursor.AtEnd()) return std::nullopt;
  return FromCivil(*year, *month, *day, *hour, *minute, *second);
}

}  // namespace engine
