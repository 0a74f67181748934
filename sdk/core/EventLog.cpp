/*
 * Appends text lines to a log file, opening and closing it for every line so that no descriptor is
 * held between calls. Failures come back as false with the reason in _lastError, which a later
 * success clears.
 */
#include "sdk/core/EventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace sdk {

EventLog::EventLog(std::filesystem::path path, std::string source)
    : _path(std::move(path)), _source(std::move(source)) {}

bool EventLog::AppendLine(std::string_view line) {
  std::error_code error;
  // A bare file name has no parent, and asking for an empty folder to be created could fail.
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), error);
  if (error) {
    _lastError = "cannot create the folder of " + _path.string() + ": " + error.message();
    return false;
  }
  int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    _lastError = "cannot open " + _path.string() + ": " + std::strerror(errno);
    return false;
  }
  std::string text(line);
  text += '\n';
  // With O_APPEND one write of a regular file lands whole at the end; a short write is an error.
  ssize_t written = ::write(fd, text.data(), text.size());
  // Saved before close, which may overwrite errno.
  int writeErrno = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(text.size())) {
    _lastError = "cannot write to " + _path.string() + ": " +
                 (written < 0 ? std::strerror(writeErrno) : std::string("short write"));
    return false;
  }
  _lastError.clear();
  return true;
}

}  // namespace sdk
