/*
 * Converts text between encodings, digests, cases and dates, mostly by single passes that build a
 * new string. Digests and Base64 are handed to the engine's encoding services. Two private helpers
 * carry the harder work: NextCodePoint decodes UTF-8 step by step for Unicode and ReplaceChar, and
 * DateReader walks a format and a text side by side for the ToDateTime overload that takes a
 * format. Both ToDateTime overloads turn a failed parse into the same fallback date.
 */
#include "framework/Util/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/encoding/Base64.h"
#include "engine/services/encoding/Digest.h"
#include "engine/services/encoding/TextEncoding.h"

namespace Velmorant::Util {

namespace {

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The casts to unsigned char are needed because std::isspace is undefined for negative values,
// which bytes above 127 can be where char is signed.
std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string HexToBytes(std::string_view hex) {
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  // Holds only for digits and lower-case letters: "3f" gives 3 and 15, so the byte 3 * 16 + 15 =
  // 63.
  const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
  return bytes;
}

}  // namespace

std::string StringExtensions::Md5Sum(std::string_view strToEncrypt) {
  return engine::Md5Hex(strToEncrypt);
}

std::string StringExtensions::ToSha256(std::string_view strOrg) {
  // The digest is turned back into its 32 raw bytes first; encoding the 64 hex digits themselves
  // would give a different, longer text.
  return engine::Base64Encode(HexToBytes(engine::Sha256Hex(strOrg)));
}

std::optional<std::string> StringExtensions::EncodeToBase64(std::string_view txt) {
  return engine::Base64EncodeUtf16Le(txt);
}

std::optional<std::string> StringExtensions::DecodeFromBase64(std::string_view base64) {
  return engine::Base64DecodeUtf16Le(base64);
}

std::string StringExtensions::ConvertClassString(std::string_view inValue) {
  std::string result;
  if (inValue.empty()) return result;
  result.push_back(AsciiUpper(inValue.front()));
  // A leading "_" is kept but still raises the next character, so "_foo" gives "_Foo".
  bool upperNext = inValue.front() == '_';
  for (const char c : inValue.substr(1)) {
    if (c == '_') {
      upperNext = true;
      continue;
    }
    result.push_back(upperNext ? AsciiUpper(c) : c);
    upperNext = false;
  }
  return result;
}

std::string StringExtensions::Short(std::string_view o, int32_t length) {
  // Negative lengths are caught before the cast, which would otherwise wrap them to a huge size
  // and never shorten.
  const size_t keep = length < 0 ? 0 : static_cast<size_t>(length);
  return o.size() > keep ? std::string(o.substr(0, keep)) + "..." : std::string(o);
}

std::optional<std::string> StringExtensions::UTF8(std::string_view str) {
  const std::optional<std::string> utf16 = engine::Utf8ToUtf16Le(str);
  if (!utf16) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(str.size());
  for (size_t i = 0; i + 1 < utf16->size(); i += 2) {
    // Joins the low byte and the high byte of one little-endian unit. A character beyond U+FFFF
    // arrives as two surrogate units and so becomes two escapes.
    const unsigned unit =
        static_cast<unsigned char>((*utf16)[i]) | static_cast<unsigned char>((*utf16)[i + 1]) << 8;
    if (unit >= 32 && unit <= 126) {
      escaped.push_back(static_cast<char>(unit));
      continue;
    }
    escaped.append("\\u");
    // Takes the four hex digits from the highest down: 0x00e9 gives 0, 0, e, 9.
    for (int shift = 12; shift >= 0; shift -= 4) escaped.push_back(kHex[(unit >> shift) & 0xf]);
  }
  return escaped;
}

std::string StringExtensions::Join(std::span<const std::string> texts, std::string_view delemiter) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined.append(delemiter);
    joined.append(texts[i]);
  }
  return joined;
}

engine::DateTime StringExtensions::ToDateTime(std::string_view s) {
  if (const auto parsed = engine::DateTime::ParseSortable(s)) return *parsed;
  return *engine::DateTime::FromCivil(1, 1, 1);
}

std::string StringExtensions::DateTimeToString(engine::DateTime t) {
  return t.ToSortableText();
}

void StringExtensions::LogNotJsonClass() {
  engine::Runtime::Current().GetLog().Info("Not JsonClass!!!");
}

// Each part must equal a name exactly, and the matched values are combined by bitwise or: with A =
// 1 and B = 2, "A, B" gives 3. One unknown part rejects the whole text, after which the row
// decoder reads the cell as an integer.
std::optional<int32_t> StringExtensions::EnumValue(
    std::string_view text, std::span<const std::pair<std::string_view, int32_t>> names) {
  int32_t combined = 0;
  for (size_t start = 0;;) {
    const size_t end = text.find(',', start);
    // For the last part `end` is npos, and substr cuts the oversized length down to the rest of
    // the text.
    const std::string_view part = TrimmedBlanks(text.substr(start, end - start));
    bool found = false;
    for (const auto& [name, value] : names) {
      if (name != part) continue;
      combined |= value;
      found = true;
      break;
    }
    if (!found) return std::nullopt;
    if (end == std::string_view::npos) return combined;
    start = end + 1;
  }
}

namespace {

// One code point from UTF-8 at `at`, advancing it; nullopt (advancing one byte) for a bad sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& at) {
  // The caller must pass `at` below the text's size, since the lead byte is read unchecked.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  if (length == 0 || at + length > text.size()) {
    // Stepping over just one byte lets decoding pick up again at the next possible lead byte, and
    // guarantees that callers' loops end.
    ++at;
    return std::nullopt;
  }
  // The mask strips the length marker from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return std::nullopt;
    }
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Indexed by length, the lowest code that needs that many bytes. Overlong forms fail here: C0 80
  // decodes to 0, below 0x80. Surrogates and codes above 0x10FFFF are refused as well.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++at;
    return std::nullopt;
  }
  at += length;
  return code;
}

constexpr char32_t kReplacement = 0xFFFD;

// Reads a date and time in a custom format, en-US names, .NET's rules for the specifiers.
class DateReader {
 public:
  // Keeps only a view, so the text must outlive the reader. Read does not reset the position or
  // the fields, so a reader serves one text once.
  DateReader(std::string_view text, int32_t styles) : _text(text), _styles(styles) {}

  std::optional<engine::DateTime> Read(std::string_view format) {
    if (_styles & kLeading) SkipWhite();
    for (size_t i = 0; i < format.size();) {
      const char c = format[i];
      size_t run = 1;
      while (i + run < format.size() && format[i + run] == c) ++run;
      if ((_styles & kInner) && i > 0) SkipWhite();
      // Token moves `i` past what it used, which is why the loop header has no increment.
      if (!Token(format, i, c, run)) return std::nullopt;
    }
    if (_styles & kTrailing) SkipWhite();
    // Leftover text is a failure, so the format has to cover the whole input.
    if (_at != _text.size()) return std::nullopt;
    // Applied after all tokens, so the marker may stand before the hour. 12 AM becomes 12 % 12 =
    // 0, 12 PM becomes 0 + 12 = 12, and 1 PM becomes 13.
    if (_pm.has_value()) {
      if (_hour < 1 || _hour > 12) return std::nullopt;
      _hour = _hour % 12 + (*_pm ? 12 : 0);
    }
    // The reader checks digit counts, not calendar ranges; month, day and time values go to
    // FromCivil as read.
    return engine::DateTime::FromCivil(_year, _month, _day, _hour, _minute, _second);
  }

 private:
  static constexpr int32_t kLeading = 1, kTrailing = 2, kInner = 4;

  // Matches one format element against the text at _at and advances both positions. On false they
  // may be left partway, which is harmless because Read gives up at once.
  bool Token(std::string_view format, size_t& i, char c, size_t run) {
    switch (c) {
      case 'y':
        i += run;
        if (run <= 2) {
          const auto two = Number(1, 2);
          if (!two) return false;
          // Two-digit years pivot at 50: 49 gives 2049 and 50 gives 1950.
          _year = *two + (*two < 50 ? 2000 : 1900);
          return true;
        }
        // "yyyy" takes exactly four digits, "yyy" three or four, and longer runs exactly as many
        // digits as letters.
        return Assign(_year, Number(run, std::max<size_t>(run, 4)));
      case 'M':
        i += run;
        if (run >= 3) return Name(run == 3 ? kMonthsShort : kMonths, _month);
        return Assign(_month, Number(run, 2));
      case 'd':
        i += run;
        if (run >= 3) {
          // A weekday name has to be present and spelled as listed, but it is not compared with
          // the date.
          int32_t ignored = 0;
          return Name(run == 3 ? kDaysShort : kDays, ignored);
        }
        return Assign(_day, Number(run, 2));
      case 'H':
      case 'h':
        i += run;
        // Runs longer than two count as two. "H" accepts one or two digits, "HH" needs both; 'h'
        // reads the same way and depends on the marker for its half of the day.
        return Assign(_hour, Number(std::min<size_t>(run, 2), 2));
      case 'm':
        i += run;
        return Assign(_minute, Number(std::min<size_t>(run, 2), 2));
      case 's':
        i += run;
        return Assign(_second, Number(std::min<size_t>(run, 2), 2));
      case 'f':
      case 'F':
        i += run;
        return Number(run, run).has_value();  // the fraction is read and dropped (whole seconds)
      case 't': {
        i += run;
        // A single "t" expects one letter, a longer run the full mark, both in upper case.
        const std::string_view marks[] = {run == 1 ? "A" : "AM", run == 1 ? "P" : "PM"};
        for (int pm = 0; pm < 2; ++pm) {
          if (_text.substr(_at, marks[pm].size()) == marks[pm]) {
            _at += marks[pm].size();
            _pm = pm == 1;
            return true;
          }
        }
        return false;
      }
      case '\'':
      case '"': {
        // The literal runs to the next quote of the same kind, so the other kind may appear inside
        // it. An unclosed quote fails the parse.
        const size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) return false;
        const std::string_view literal = format.substr(i + 1, close - i - 1);
        i = close + 1;
        return Literal(literal);
      }
      case '\\':
        if (i + 1 >= format.size()) return false;
        i += 2;
        return Literal(format.substr(i - 1, 1));
      default:
        i += 1;
        // Consumes one character even when it repeats; the rest of the run comes back through
        // Read's loop.
        return Literal(format.substr(i - 1, 1));
    }
  }

  static bool Assign(int32_t& field, std::optional<int32_t> value) {
    if (!value) return false;
    field = *value;
    return true;
  }
  std::optional<int32_t> Number(size_t least, size_t most) {
    size_t digits = 0;
    int32_t value = 0;
    // Stops at `most` digits even if more follow, which lets unseparated fields work: "yyyyMMdd"
    // splits "20240131" into 2024, 01 and 31.
    while (digits < most && _at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
      value = value * 10 + (_text[_at++] - '0');
      ++digits;
    }
    if (digits < least) return std::nullopt;
    return value;
  }
  bool Name(std::span<const std::string_view> names, int32_t& index) {
    for (size_t n = 0; n < names.size(); ++n) {
      if (_text.substr(_at, names[n].size()) == names[n]) {
        _at += names[n].size();
        // Indexes count from 1, so a month name's position is directly its month number.
        index = static_cast<int32_t>(n) + 1;
        return true;
      }
    }
    return false;
  }
  bool Literal(std::string_view literal) {
    for (char c : literal) {
      // With inner white space allowed, a blank in the format matches any number of blanks or tabs
      // in the text, even none.
      if (c == ' ' && (_styles & kInner)) {
        SkipWhite();
        continue;
      }
      if (_at >= _text.size() || _text[_at] != c) return false;
      ++_at;
    }
    return true;
  }
  void SkipWhite() {
    while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\t')) ++_at;
  }

  static constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
  static constexpr std::string_view kMonthsShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static constexpr std::string_view kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
  static constexpr std::string_view kDaysShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

  std::string_view _text;
  int32_t _styles;
  size_t _at = 0;
  // Fields the format does not mention keep these values: "08:30" read with "HH:mm" is 08:30 on
  // January 1 of year 1.
  int32_t _year = 1, _month = 1, _day = 1, _hour = 0, _minute = 0, _second = 0;
  // Empty until a "t" element is read; only then is the hour checked and converted as a 12-hour
  // value.
  std::optional<bool> _pm;
};

}  // namespace

engine::DateTime StringExtensions::ToDateTime(std::string_view s, std::string_view format,
                                              std::string_view /*provider*/, int32_t styles) {
  if (const auto parsed = DateReader(s, styles).Read(format)) return *parsed;
  return *engine::DateTime::FromCivil(1, 1, 1);
}

std::string StringExtensions::Unicode(std::string_view o) {
  std::string out;
  for (size_t at = 0; at < o.size();) engine::AppendUtf8(out, NextCodePoint(o, at).value_or(kReplacement));
  return out;
}

std::string StringExtensions::ReplaceChar(std::string_view value,
                                          const std::function<std::optional<char32_t>(char32_t)>& callback) {
  // This early return passes bytes through untouched; past it, each undecodable byte reaches the
  // callback as U+FFFD.
  if (!callback || value.empty()) return std::string(value);
  std::vector<char32_t> codes;
  for (size_t at = 0; at < value.size();) codes.push_back(NextCodePoint(value, at).value_or(kReplacement));
  std::vector<char32_t> kept;
  // UTF-8 is decoded forwards into `codes` first so that this walk can go backwards. `kept`
  // therefore ends up reversed: dropping b from "abc" leaves c, a, and the last loop writes "ac".
  for (size_t i = codes.size(); i-- > 0;) {
    if (const std::optional<char32_t> result = callback(codes[i])) kept.push_back(*result);
  }
  std::string out;
  for (size_t i = kept.size(); i-- > 0;) engine::AppendUtf8(out, kept[i]);
  return out;
}

}  // namespace Velmorant::Util
