#include "engine/services/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

std::string SystemError(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::filesystem::path AtomicWriteTempPath(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  const std::filesystem::path temp = AtomicWriteTempPath(path);
  // Whatever is at the temporary name (a crash's leftover, or a link planted to redirect the
  // write) is removed, never followed: unlink drops a link itself, and the file is then created
  // fresh, refusing to open anything that appeared at the name in between.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
    error = SystemError("cannot remove the stale", temp);
    return false;
  }
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = SystemError("cannot create", temp);
    return false;
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    error = SystemError("cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    error = SystemError("cannot close", temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = SystemError("cannot rename over", path);
    ::unlink(temp.c_str());
    return false;
  }
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0 || ::fsync(folderFd) != 0) {
    error = SystemError("cannot flush the folder", folder);
    if (folderFd >= 0) ::close(folderFd);
    return false;
  }
  ::close(folderFd);
  return true;
}

}  // namespace engine
