/*
 * Converts between Image and JPEG data in memory, one row at a time through an RGB buffer. Both
 * directions install the same error manager before creating their libjpeg object. A fatal libjpeg
 * error then jumps back to the setjmp point, where the object is destroyed and the formatted
 * message becomes the caller's error text.
 */
#include "sdk/capture/JpegCodec.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>

namespace sdk {
namespace {

// An error manager that jumps back to the caller instead of exiting. Nothing with a destructor
// lives between the setjmp and a longjmp.
struct ErrorManager {
  // Must stay the first member: OnError casts libjpeg's pointer to this base back to the whole
  // ErrorManager.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return, so this saves the message and leaves by longjmp.
void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Warnings are dropped, so damaged data that libjpeg can work around still decodes as a success.
void OnMessage(j_common_ptr /*info*/, int /*level*/) {}

ErrorManager* Install(jpeg_common_struct& info, ErrorManager& manager) {
  // jpeg_std_error fills the whole table, so the two overrides have to come after it.
  info.err = jpeg_std_error(&manager.base);
  manager.base.error_exit = OnError;
  manager.base.emit_message = OnMessage;
  manager.message[0] = '\0';
  return &manager;
}

}  // namespace

std::optional<std::vector<uint8_t>> JpegCodec::Encode(const Image& image, int32_t quality,
                                                      std::string& error) {
  if (!image.IsWellFormed()) {
    error = "the image's size does not match its pixels";
    return std::nullopt;
  }
  const int32_t channels = BytesPerPixel(image.Format);
  // One packed RGB row, allocated before setjmp so that a jump does not skip its destructor.
  std::vector<uint8_t> rgb(static_cast<size_t>(image.Width) * 3);
  // Zeroed, so the destroy call in the error branch finds nothing to release if creation itself
  // fails.
  jpeg_compress_struct info{};
  ErrorManager manager;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  Install(*reinterpret_cast<jpeg_common_struct*>(&info), manager);
  // Returns 0 when first called; a longjmp from OnError comes back here with 1 and enters the
  // branch.
  if (setjmp(manager.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    error = std::string("JPEG encoding failed: ") + manager.message;
    return std::nullopt;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.Width);
  info.image_height = static_cast<JDIMENSION>(image.Height);
  // Always 3, whatever the source format, because each row is repacked to RGB below.
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input color space, so that is set first; quality then adjusts the
  // default tables.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality < 1 ? 1 : (quality > 100 ? 100 : quality), TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // jpeg_write_scanlines advances next_scanline. For an RGBA image 10 pixels wide, row 2 starts
    // at byte 2 * 10 * 4 = 80.
    const uint8_t* row =
        image.Pixels.data() + static_cast<size_t>(info.next_scanline) * image.Width * channels;
    for (int32_t x = 0; x < image.Width; ++x) {
      for (int32_t c = 0; c < 3; ++c) rgb[static_cast<size_t>(x) * 3 + c] = row[x * channels + c];
    }
    JSAMPROW rows[1] = {rgb.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Finishing has set the final buffer and size. The malloc'ed buffer belongs to the caller, not
  // to the libjpeg object, so it is copied and then freed here.
  std::vector<uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

std::optional<Image> JpegCodec::Decode(std::span<const uint8_t> jpeg, PixelFormat format, int32_t maxSide,
                                       std::string& error) {
  if (jpeg.empty()) {
    error = "no JPEG data";
    return std::nullopt;
  }
  Image image;
  image.Format = format;
  jpeg_decompress_struct info{};
  ErrorManager manager;
  Install(*reinterpret_cast<jpeg_common_struct*>(&info), manager);
  if (setjmp(manager.jump)) {
    jpeg_destroy_decompress(&info);
    error = std::string("JPEG decoding failed: ") + manager.message;
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  // libjpeg reads the caller's bytes in place, so they must stay valid until decoding ends.
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  // Checked before the pixel buffer is sized from the header. With maxSide 4096, a side of 4096
  // passes and 4097 is refused.
  if (info.image_width == 0 || info.image_height == 0 ||
      info.image_width > static_cast<JDIMENSION>(maxSide) ||
      info.image_height > static_cast<JDIMENSION>(maxSide)) {
    jpeg_destroy_decompress(&info);
    error = "JPEG image too large or empty";
    return std::nullopt;
  }
  // Reading the header chooses a default output color space, so the override belongs between that
  // and the start of decompression.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // The output size is known only once decompression has started.
  image.Width = static_cast<int32_t>(info.output_width);
  image.Height = static_cast<int32_t>(info.output_height);
  const int32_t channels = BytesPerPixel(format);
  image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height * channels);
  std::vector<uint8_t> rgb(static_cast<size_t>(image.Width) * 3);
  while (info.output_scanline < info.output_height) {
    uint8_t* row = image.Pixels.data() + static_cast<size_t>(info.output_scanline) * image.Width * channels;
    JSAMPROW rows[1] = {rgb.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int32_t x = 0; x < image.Width; ++x) {
      for (int32_t c = 0; c < 3; ++c) row[x * channels + c] = rgb[static_cast<size_t>(x) * 3 + c];
      // JPEG carries no alpha, so RGBA output is made fully opaque.
      if (channels == 4) row[x * channels + 3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

}  // namespace sdk
