#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Info, Error };

// The optional app secret: an id and four info numbers.
struct AttributionSecret {
  int64_t Id = 0;
  std::array<int64_t, 4> Info{};

  // Reads the build setting's text: spaces, "(" and ")" are removed and the rest is split at ",".
  // Exactly five parts that each parse whole as a signed 64-bit integer make a secret; any other
  // text (also one shorter than 2 characters) gives none, and the service starts without a secret.
  static std::optional<AttributionSecret> Parse(std::string_view text);
};

struct AttributionConfig {
  std::string AppToken;
  AttributionEnvironment Environment = AttributionEnvironment::Production;
  AttributionLogLevel LogLevel = AttributionLogLevel::Error;
  bool SendInBackground = true;
  std::optional<AttributionSecret> Secret;
};

// One paid ad impression reported to attribution.
struct AttributionAdRevenue {
  std::string Source;
  double Revenue = 0.0;
  std::string Currency;
  std::string Network;
  std::string AdUnit;
  std::string Placement;
};

// The token and the secret are configuration: the text shows whether they are set, never their value.
void AppendArg(std::string& out, const AttributionConfig& config);
void AppendArg(std::string& out, const AttributionAdRevenue& revenue);

}  // namespace sdk
