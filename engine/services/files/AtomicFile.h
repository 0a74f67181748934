#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` as the whole content of `path` so that a crash at any moment leaves either the old
// content or the new one, never a torn file: the bytes go to AtomicWriteTempPath(path), which is
// flushed to disk and renamed over `path`, and then the folder is flushed so the rename itself
// survives. Whatever already is at the temporary name is removed first and the temporary file is
// created anew without following links, so a link planted there never redirects the write. On
// failure returns false with the reason in `error`; the old content is untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// "<path>.tmp": left behind only by a crash before the rename, and ignored by every reader.
std::filesystem::path AtomicWriteTempPath(const std::filesystem::path& path);

}  // namespace engine
