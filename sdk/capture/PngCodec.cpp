/*
 * Converts between Image and PNG data through libpng's simplified API and saves images to disk.
 * Encode and Decode work purely in memory and turn libpng's message into the caller's error text.
 * WriteFile encodes first, so an image that cannot be encoded leaves the disk untouched, and only
 * then writes a temporary file and renames it.
 */
#include "sdk/capture/PngCodec.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace sdk {
namespace {

uint32_t PngFormat(PixelFormat format) {
  return format == PixelFormat::Rgb24 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
}

// write may take only part of the data, so the loop continues from what is done. An interrupted
// call is retried; any other error, or no progress, fails.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> PngCodec::Encode(const Image& image, std::string& error) {
  if (!image.IsWellFormed()) {
    error = "the image's size does not match its pixels";
    return std::nullopt;
  }
  // libpng requires a zeroed structure with the version set before the first call.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width);
  png.height = static_cast<png_uint_32>(image.Height);
  png.format = PngFormat(image.Format);

  png_alloc_size_t size = 0;
  // This pass only measures the output. The row stride of 0 means tightly packed rows, as Image
  // stores them.
  if (!png_image_write_get_memory_size(png, size, 0, image.Pixels.data(), 0, nullptr)) {
    error = std::string("PNG encoding failed: ") + png.message;
    png_image_free(&png);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pixels.data(), 0, nullptr)) {
    error = std::string("PNG encoding failed: ") + png.message;
    png_image_free(&png);
    return std::nullopt;
  }
  // The write stores the number of bytes it produced in size, so the vector is trimmed to match.
  bytes.resize(size);
  return bytes;
}

std::optional<Image> PngCodec::Decode(std::span<const uint8_t> bytes, PixelFormat format,
                                      std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = std::string("not a readable PNG: ") + png.message;
    png_image_free(&png);
    return std::nullopt;
  }
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it.
  png.format = PngFormat(format);
  Image image;
  image.Width = static_cast<int32_t>(png.width);
  image.Height = static_cast<int32_t>(png.height);
  image.Format = format;
  image.Pixels.resize(PNG_IMAGE_SIZE(png));
  // With no background given, dropping alpha for Rgb24 blends onto the buffer's contents; resize
  // filled it with zeros, so transparent areas turn black.
  if (!png_image_finish_read(&png, nullptr, image.Pixels.data(), 0, nullptr)) {
    error = std::string("PNG decoding failed: ") + png.message;
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

bool PngCodec::WriteFile(const std::filesystem::path& path, const Image& image, std::string& error) {
  auto bytes = Encode(image, error);
  if (!bytes) return false;

  std::error_code folderError;
  // A bare file name has no parent and skips this step; an existing folder is not an error.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), folderError);
  if (folderError) {
    error = "cannot create the folder of " + path.string() + ": " + folderError.message();
    return false;
  }
  std::filesystem::path temporary = path;
  // Kept beside the target so that the rename stays within one file system. "a/b.png" is written
  // as "a/b.png.tmp".
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  // The data is flushed before the rename, so the target name never moves to contents still
  // waiting to reach the disk.
  bool written = WriteAll(fd, *bytes) && ::fsync(fd) == 0;
  // Saved at once because close may change errno.
  int writeErrno = errno;
  ::close(fd);
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot write " + path.string() + ": " + std::strerror(written ? errno : writeErrno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace sdk
