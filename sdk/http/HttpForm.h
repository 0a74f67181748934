#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct HttpFileField {
  std::string Name;
  std::vector<uint8_t> Bytes;
  std::string FileName;
  std::string ContentType;
};

// A multipart form: text fields in order, then at most one file field.
struct HttpForm {
  std::vector<std::pair<std::string, std::string>> Fields;
  std::optional<HttpFileField> File;
};

}  // namespace sdk
