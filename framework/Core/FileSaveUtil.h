#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmorant::Core {

// Small files under the persistent data folder, written atomically through the engine's Files. With
// name encoding the stored file name is Base64 of the logical name's UTF-16LE bytes; with content
// encoding the file holds Base64 of the text's UTF-16LE bytes.
//
// A file whose content does not decode is reported with its logical name and the reason and moved
// aside as "<stored name>.corrupt-<UTC yyyyMMddTHHmmssZ>", and Load gives an empty text. A file that
// cannot be moved aside is never written over in that run: each Save of it logs an error instead.
class FileSaveUtil {
 public:
  static constexpr bool DEFAULT_ENCODE_OPTION = true;

  FileSaveUtil() = delete;

  // False when nothing was written (empty name or data, a blocked file, a failed write).
  static bool Save(std::string_view fileName, std::string_view data,
                   bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                   bool useEncodeData = DEFAULT_ENCODE_OPTION);
  // The decoded text; empty when the file does not exist or cannot be read or decoded.
  static std::string Load(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                          bool useEncodeData = DEFAULT_ENCODE_OPTION);
  static bool SaveBytes(std::string_view fileName, std::span<const uint8_t> data,
                        bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view fileName,
                                                       bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

  // Reports a file whose text its reader refused and moves it aside (rule above).
  static void SetAside(std::string_view fileName, std::string_view reason,
                       bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

  // The stored file name: the logical name, or its Base64 form; nullopt when it cannot be encoded.
  static std::optional<std::string> StoredName(std::string_view fileName, bool useEncodeFileName);
};

}  // namespace Velmorant::Core
