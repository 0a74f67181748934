#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"

namespace Velmorant::Util {

enum class EPartsOfScreenIconDirectingStyle : int32_t { Rotation = 0, HeartBeat = 1 };
constexpr std::array<EPartsOfScreenIconDirectingStyle, 2> EnumValues(EPartsOfScreenIconDirectingStyle) {
  return {EPartsOfScreenIconDirectingStyle::Rotation, EPartsOfScreenIconDirectingStyle::HeartBeat};
}

// The loading curtain's look, the record "Velmorant/SimpleLoadingSettings". The object made when
// that record is missing holds neither cover's settings (HasScreenSettings() false).
class SimpleLoadingSettings {
 public:
  struct FullOfScreen {
    engine::ui::Color DimdColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::ui::Sprite Thumbnail;  // none hides the picture
    float Duration_show = 0.25f;
    float Duration_hide = 0.25f;

    template <class V>
    void VisitFields(V& v) {
      v("DimdColor", DimdColor);
      v("Thumbnail", Thumbnail);
      v("Duration_show", Duration_show);
      v("Duration_hide", Duration_hide);
    }
  };

  struct PartsOfScreen {
    engine::ui::Color DimdColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::ui::Sprite LoadingIcon;  // none keeps the template's sprite
    EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
    float DirectingSpeed = 1.0f;  // turns per second

    template <class V>
    void VisitFields(V& v) {
      v("DimdColor", DimdColor);
      v("LoadingIcon", LoadingIcon);
      v("DirectingStyle", DirectingStyle);
      v("DirectingSpeed", DirectingSpeed);
    }
  };

  // The settings of a missing record: neither cover's settings.
  static SimpleLoadingSettings Empty() {
    SimpleLoadingSettings settings;
    settings._hasScreenSettings = false;
    return settings;
  }

  const FullOfScreen* FullOfScreenInfo() const { return _hasScreenSettings ? &_fullOfScreen : nullptr; }
  const PartsOfScreen* PartsOfScreenInfo() const { return _hasScreenSettings ? &_partsOfScreen : nullptr; }
  bool HasScreenSettings() const { return _hasScreenSettings; }

  template <class V>
  void VisitFields(V& v) {
    v("_fullOfScreen", _fullOfScreen);
    v("_partsOfScreen", _partsOfScreen);
  }

 private:
  FullOfScreen _fullOfScreen;
  PartsOfScreen _partsOfScreen;
  bool _hasScreenSettings = true;
};

}  // namespace Velmorant::Util
