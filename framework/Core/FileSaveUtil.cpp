/*
 * Turns a logical name and its content into one stored file and back. Saves reject empty input,
 * encode if asked and end in Write, which refuses blocked names; loads start in Read, and text
 * loads then decode. Text that fails to decode goes to SetAside, which either frees the path for a
 * new save or blocks the stored name in state shared by later calls. The file does not record its
 * encoding options, so a load must use the same ones as the save.
 */
#include "framework/Core/FileSaveUtil.h"

#include <filesystem>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/services/encoding/Base64.h"

namespace Velmorant::Core {

namespace {

constexpr const char* kSaveSign = "[Velmorant.Core.FileSaveUtil.Save] ";
constexpr const char* kLoadSign = "[Velmorant.Core.FileSaveUtil.Load] ";
constexpr const char* kSaveFailure = "[FileSaveUtil - Save] ";
constexpr const char* kLoadFailure = "[FileSaveUtil - Load] ";

struct FileSaveState {
  std::set<std::string> blocked;  // stored names of unreadable files that could not be moved aside
};

engine::Runtime& Rt() {
  return engine::Runtime::Current();
}

std::filesystem::path PathOf(const std::string& storedName) {
  return Rt().GetFiles().PersistentDataPath() / storedName;
}

bool Write(std::string_view fileName, std::string_view bytes, bool useEncodeFileName) {
  const std::optional<std::string> stored = FileSaveUtil::StoredName(fileName, useEncodeFileName);
  if (!stored) {
    Rt().GetLog().Error(std::string(kSaveFailure) + "the file name " + std::string(fileName) +
                        " cannot be encoded");
    return false;
  }
  // The set holds stored names, so the same logical name saved with and without name encoding
  // counts as two files, and blocking one leaves the other writable.
  if (Rt().Statics<FileSaveState>().blocked.contains(*stored)) {
    Rt().GetLog().Error(std::string(kSaveFailure) + std::string(fileName) +
                        ": its unreadable file could not be moved aside and is not written over");
    return false;
  }
  if (!Rt().GetFiles().WriteText(PathOf(*stored), bytes)) {
    Rt().GetLog().Error(std::string(kSaveFailure) + std::string(fileName) + " could not be written");
    return false;
  }
  return true;
}

// The stored file's bytes; nullopt when there is none or it cannot be read (reported).
std::optional<std::string> Read(std::string_view fileName, bool useEncodeFileName) {
  const std::optional<std::string> stored = FileSaveUtil::StoredName(fileName, useEncodeFileName);
  if (!stored) {
    Rt().GetLog().Error(std::string(kLoadFailure) + "the file name " + std::string(fileName) +
                        " cannot be encoded");
    return std::nullopt;
  }
  const std::filesystem::path path = PathOf(*stored);
  // A missing file returns without a log entry, while a failed read is logged; Load turns both
  // into an empty text.
  if (!Rt().GetFiles().Exists(path)) return std::nullopt;
  std::optional<std::string> bytes = Rt().GetFiles().ReadText(path);
  if (!bytes) Rt().GetLog().Error(std::string(kLoadFailure) + std::string(fileName) + " could not be read");
  return bytes;
}

}  // namespace

std::optional<std::string> FileSaveUtil::StoredName(std::string_view fileName, bool useEncodeFileName) {
  if (!useEncodeFileName) return std::string(fileName);
  // For example, "a" becomes the bytes 61 00 and is stored as "YQA=".
  return engine::Base64EncodeUtf16Le(fileName);
}

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName,
                        bool useEncodeData) {
  if (fileName.empty()) {
    Rt().GetLog().Error(std::string(kSaveSign) + "파일명이 비어있습니다.");
    return false;
  }
  if (data.empty()) {
    Rt().GetLog().Warning(std::string(kSaveSign) + "저장할 정보가 비어있습니다.");
    return false;
  }
  if (!useEncodeData) return Write(fileName, data, useEncodeFileName);
  // Encoding happens before Write, so text that cannot be converted leaves an existing file
  // untouched.
  const std::optional<std::string> encoded = engine::Base64EncodeUtf16Le(data);
  if (!encoded) {
    Rt().GetLog().Error(std::string(kSaveFailure) + std::string(fileName) + ": the text is not valid UTF-8");
    return false;
  }
  return Write(fileName, *encoded, useEncodeFileName);
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
  if (fileName.empty()) {
    Rt().GetLog().Error(std::string(kLoadSign) + "파일명이 비어있습니다.");
    return {};
  }
  std::optional<std::string> bytes = Read(fileName, useEncodeFileName);
  if (!bytes) return {};
  // Raw content is returned unchecked, so only encoded content can be set aside by Load.
  if (!useEncodeData) return std::move(*bytes);
  // The decoded bytes are discarded here: this pass only separates broken Base64 from Base64 whose
  // bytes are not UTF-16LE text, so that the log gives the right reason.
  if (!engine::Base64Decode(*bytes)) {
    SetAside(fileName, "is not Base64 text", useEncodeFileName);
    return {};
  }
  std::optional<std::string> text = engine::Base64DecodeUtf16Le(*bytes);
  if (!text) {
    SetAside(fileName, "does not decode as UTF-16LE text", useEncodeFileName);
    return {};
  }
  return std::move(*text);
}

bool FileSaveUtil::SaveBytes(std::string_view fileName, std::span<const uint8_t> data,
                             bool useEncodeFileName) {
  if (fileName.empty()) {
    Rt().GetLog().Error(std::string(kSaveSign) + "파일명이 비어있습니다.");
    return false;
  }
  if (data.empty()) {
    Rt().GetLog().Warning(std::string(kSaveSign) + "저장할 정보가 비어있습니다.");
    return false;
  }
  // The bytes are viewed as characters without a copy, and the explicit size keeps zero bytes from
  // ending the content early.
  return Write(fileName, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
               useEncodeFileName);
}

std::optional<std::vector<uint8_t>> FileSaveUtil::LoadBytes(std::string_view fileName,
                                                            bool useEncodeFileName) {
  if (fileName.empty()) {
    // An empty name gives an empty vector, while a missing or unreadable file gives nullopt, so a
    // result with a value does not prove that a file was read.
    Rt().GetLog().Error(std::string(kLoadSign) + "파일명이 비어있습니다.");
    return std::vector<uint8_t>{};
  }
  const std::optional<std::string> bytes = Read(fileName, useEncodeFileName);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

void FileSaveUtil::SetAside(std::string_view fileName, std::string_view reason, bool useEncodeFileName) {
  const std::optional<std::string> stored = StoredName(fileName, useEncodeFileName);
  // Returns without a report when the name cannot be encoded. Load does not reach this case,
  // because Read has already encoded the same name.
  if (!stored) return;
  std::string message = std::string(kLoadFailure) + "the file " + std::string(fileName) + " (" + *stored +
                        ") " + std::string(reason);
  const std::optional<std::filesystem::path> aside =
      Rt().GetFiles().MoveAside(PathOf(*stored), Rt().Clock().UtcNow());
  // After a successful move the original path is free, so the next Save creates a new file there.
  if (aside) {
    message += "; moved aside to " + aside->filename().string() + ", starting afresh";
  } else {
    // Write checks this set before touching the disk, which keeps the unreadable content in place;
    // no code here removes a name again.
    Rt().Statics<FileSaveState>().blocked.insert(*stored);
    message += "; it could not be moved aside and will not be written over";
  }
  Rt().GetLog().Error(message);
}

}  // namespace Velmorant::Core
