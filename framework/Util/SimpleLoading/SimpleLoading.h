#pragma once

#include <functional>
#include <string>

namespace Velmorant::Util {

class SimpleLoadingView;

// The loading curtain's facade. The first operation loads the settings record and makes one view
// from the template "SimpleLoadingView", kept across scene loads; without a view the operations
// complete at once (their callbacks still run).
class SimpleLoading {
 public:
  static constexpr const char* FOLDER_SETTINGS = "Velmorant";
  static constexpr const char* FILE_SETTINGS = "SimpleLoadingSettings";
  static std::string SettingsPath() { return std::string(FOLDER_SETTINGS) + "/" + FILE_SETTINGS; }
  static constexpr const char* VIEW_PATH = "SimpleLoadingView";

  static void Init();
  static void ShowFullOfScreen(std::function<void()> doneCallback);
  static void HideFullOfScreen(std::function<void()> doneCallback);
  static void ShowPartsOfScreen();
  static void HidePartsOfScreen();
  // False without a view; these two make nothing.
  static bool IsVisibleFullOfScreen();
  static bool IsVisiblePartsOfScreen();
  // The view, or null.
  static SimpleLoadingView* View();
};

}  // namespace Velmorant::Util
