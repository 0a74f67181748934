#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmorant::Util::AppleIconGeneratorV2 {

// Build-time tool: lists the alternate app-icon sets kept beside the project (one ".appiconset"
// folder name per line of IconConfig.txt) and copies them into an exported project. State is per
// runtime.
class AppleMultipleIconsHelper {
 public:
  // The project's data folder + "/../../../AppleIcons" unless set.
  static std::filesystem::path RootFolder();
  static void SetRootFolder(std::filesystem::path folder);
  static std::filesystem::path SettingsFilePath() { return RootFolder() / "IconSettings.json"; }
  static std::filesystem::path ConfigFilePath() { return RootFolder() / "IconConfig.txt"; }

  // Once, while nothing is loaded; failures are logged.
  static void LoadAssetNames();
  // Copies each found set's files into a folder of the same name below the path.
  static void CopyAssetsToXCode(const std::filesystem::path& xCodeAssetFolderPath);
  static bool UseMultipleIcons();
  // The set names separated by " ", then " AppIcon"; "" when none was found.
  static const std::string& AssetNames();

 private:
  struct State {
    std::filesystem::path rootFolder;
    std::vector<std::filesystem::path> assetFolderPathes;
    std::vector<std::string> assetFolderNames;
    std::string allAssetNames;
  };
  static State& Current();
};

}  // namespace Velmorant::Util::AppleIconGeneratorV2
