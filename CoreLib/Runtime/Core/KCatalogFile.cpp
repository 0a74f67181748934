/*
 * Reads and writes a catalogue as one JSON object. Read gives nothing for a missing, empty or
 * damaged file, and tries to move a damaged one aside under a UTC-stamped name so that its content
 * is not lost to a later write. Write takes a full path, such as PathOf finds, and reports failure
 * by returning false.
 */
#include "CoreLib/Runtime/Core/KCatalogFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "CoreLib/Runtime/Core/KFileIO.h"
#include "engine/core/Runtime.h"
#include "engine/services/files/AtomicFile.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/text/Format.h"

namespace vn::corelib {

namespace {

std::string CorruptSuffix() {
  const engine::DateTime now = engine::Runtime::Current().Clock().UtcNow();
  // A four-digit year makes 9 + 8 + 1 + 6 + 1 = 25 characters, which with the terminator fit in
  // 32.
  char text[32];
  std::snprintf(text, sizeof text, ".corrupt-%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(),
                now.Hour(), now.Minute(), now.Second());
  return text;
}

void MoveAside(std::string_view fileName, const std::string& why) {
  engine::Log& log = engine::Runtime::Current().GetLog();
  const std::optional<std::string> path = KFileIO::GetPath(fileName, false, false);
  if (!path) return;
  const std::string aside = *path + CorruptSuffix();
  std::error_code error;
  // With an error code the rename does not throw on a file system error; a failure only changes
  // the warning's ending.
  std::filesystem::rename(*path, aside, error);
  log.Warning("Catalogue " + std::string(fileName) + " " + why +
              (error ? "; it could not be moved aside: " + error.message() : "; moved aside to " + aside));
}

}  // namespace

std::optional<nlohmann::ordered_json> KCatalogFile::Read(std::string_view fileName) {
  const std::optional<std::string> text = KFileIO::ReadText(fileName, false);
  if (!text || text->empty()) return std::nullopt;
  std::string parseError;
  std::optional<nlohmann::ordered_json> json =
      engine::ParseJson(*text, fileName, [&](std::string_view message) { parseError = message; });
  if (!json) {
    MoveAside(fileName, "is not valid JSON (" + parseError + ")");
    return std::nullopt;
  }
  // Text such as [] parses well but has no named members, so it is refused like broken text.
  if (!json->is_object()) {
    MoveAside(fileName, "is not a JSON object");
    return std::nullopt;
  }
  return json;
}

std::optional<std::string> KCatalogFile::PathOf(std::string_view fileName) {
  return KFileIO::GetPath(fileName, false, true);
}

bool KCatalogFile::Write(const std::string& path, std::string_view fileName,
                         const nlohmann::ordered_json& catalog) {
  std::string error;
  if (engine::WriteFileAtomically(path, engine::DumpCompactJson(catalog), error)) return true;
  // There may be no current runtime here; the failure is then told by the result alone.
  if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
    runtime->GetLog().Warning(engine::Format("WriteText error: {0}\n{1}\n{2}", error, fileName, path));
  return false;
}

}  // namespace vn::corelib
