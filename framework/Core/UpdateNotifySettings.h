#pragma once

#include <string>

namespace Velmorant::Core {

// The update notice's settings, the record "Velmorant/UpdateNotifySettings": the resource path of
// the popup's object template.
class UpdateNotifySettings {
 public:
  static constexpr const char* SettingsPath = "Velmorant/UpdateNotifySettings";

  const std::string& ViewPrefabPath() const { return _viewPrefabPath; }

  template <class V>
  void VisitFields(V& v) {
    v("_viewPrefabPath", _viewPrefabPath);
  }

 private:
  std::string _viewPrefabPath;
};

}  // namespace Velmorant::Core
