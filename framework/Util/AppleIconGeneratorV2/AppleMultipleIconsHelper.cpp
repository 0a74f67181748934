/*
 * Reads a list of icon set folders and copies those that exist into an exported project.
 * LoadAssetNames fills the shared state, which the other calls only read, so it has to run before
 * CopyAssetsToXCode, UseMultipleIcons or AssetNames give anything. A different root folder must be
 * set before loading, since the full paths are stored then.
 */
#include "framework/Util/AppleIconGeneratorV2/AppleMultipleIconsHelper.h"

#include <exception>
#include <sstream>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/services/files/Files.h"

namespace Velmorant::Util::AppleIconGeneratorV2 {

namespace {

constexpr std::string_view kSetSuffix = ".appiconset";

}  // namespace

AppleMultipleIconsHelper::State& AppleMultipleIconsHelper::Current() {
  return engine::Runtime::Current().Statics<State>();
}

std::filesystem::path AppleMultipleIconsHelper::RootFolder() {
  const State& state = Current();
  if (!state.rootFolder.empty()) return state.rootFolder;
  return engine::Runtime::Current().ContentPath() / "../../../AppleIcons";
}

void AppleMultipleIconsHelper::SetRootFolder(std::filesystem::path folder) {
  Current().rootFolder = std::move(folder);
}

bool AppleMultipleIconsHelper::UseMultipleIcons() {
  return !Current().assetFolderNames.empty();
}

const std::string& AppleMultipleIconsHelper::AssetNames() {
  return Current().allAssetNames;
}

void AppleMultipleIconsHelper::LoadAssetNames() {
  State& state = Current();
  // Only a load that found a set blocks the next one; after an empty result a later call tries
  // again.
  if (!state.assetFolderNames.empty()) return;
  try {
    const engine::Files& files = engine::Runtime::Current().GetFiles();
    const std::filesystem::path root = RootFolder();
    // A missing root or config simply means no alternate icons, so nothing is logged.
    if (!files.Exists(root) || !files.Exists(ConfigFilePath())) return;
    const std::optional<std::string> config = files.ReadText(ConfigFilePath());
    if (!config) throw std::runtime_error("cannot read " + ConfigFilePath().string());
    std::istringstream lines(*config);
    std::string names;
    for (std::string line; std::getline(lines, line);) {
      // getline splits at the line feed only, so a file with Windows line ends leaves a carriage
      // return that would spoil the folder name.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      std::string setName = line;
      // "Winter.appiconset" is listed as "Winter", while the folder keeps the full name.
      if (const size_t at = setName.find(kSetSuffix); at != std::string::npos)
        setName.erase(at, kSetSuffix.size());
      const std::filesystem::path folder = root / line;
      // Skipped before either push, so paths and names stay paired by index for CopyAssetsToXCode.
      if (!files.Exists(folder)) continue;
      state.assetFolderPathes.push_back(folder);
      state.assetFolderNames.push_back(line);
      names += (names.empty() ? "" : " ") + setName;
    }
    // Sets Winter and Summer give "Winter Summer AppIcon".
    if (!state.assetFolderNames.empty()) names += " AppIcon";
    state.allAssetNames = names;
  } catch (const std::exception& error) {
    engine::Runtime::Current().GetLog().Error(
        std::string("[AppleMultipleIconsHelper.LoadAssetNames] 예외 발생. ") + error.what());
  }
}

void AppleMultipleIconsHelper::CopyAssetsToXCode(const std::filesystem::path& xCodeAssetFolderPath) {
  const State& state = Current();
  const engine::Files& files = engine::Runtime::Current().GetFiles();
  for (size_t i = 0; i < state.assetFolderPathes.size(); ++i) {
    const std::filesystem::path target = xCodeAssetFolderPath / state.assetFolderNames[i];
    files.MakeFolder(target);
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of
    // throwing, and the loop goes on to the next set.
    for (const auto& entry : std::filesystem::directory_iterator(state.assetFolderPathes[i], error)) {
      // Only files directly in the set are copied; subfolders are passed over.
      if (entry.is_regular_file()) files.Copy(entry.path(), target / entry.path().filename());
    }
  }
}

}  // namespace Velmorant::Util::AppleIconGeneratorV2
