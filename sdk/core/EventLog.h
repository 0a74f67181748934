#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "sdk/core/CallText.h"

namespace sdk {

// The readable log an offline service keeps of what it was asked: one line per call,
// "<source>.<CallText>". Lines are appended whole (one write each to a file opened for appending),
// so services sharing one file never interleave inside a line; missing folders are created.
class EventLog {
 public:
  EventLog(std::filesystem::path path, std::string source);

  template <class... Args>
  bool Record(std::string_view name, const Args&... args) {
    return AppendLine(_source + "." + CallText(name, args...));
  }

  // False, with LastError() set, when the line could not be written whole.
  bool AppendLine(std::string_view line);

  const std::filesystem::path& Path() const { return _path; }
  const std::string& LastError() const { return _lastError; }

 private:
  std::filesystem::path _path;
  std::string _source;
  std::string _lastError;
};

}  // namespace sdk
