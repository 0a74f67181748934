#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vn::corelib {

// One progress value from 0 to 1 driving up to five bindings, chosen by the flags of `mode`. The
// bindings' targets are set by code until content records can hold references.
class UIProgress : public engine::Behaviour {
 public:
  enum ProgressBinding : int32_t {
    ImageFill = 1,
    Alpha = 2,
    Text = 4,
    AnchoredPosition = 8,
    AnchoredSize = 16
  };

  struct BaseBinding {
    virtual ~BaseBinding() = default;
    virtual void Refresh(float /*p*/) {}
  };
  // The image's fill amount.
  struct ImageFillBinding : BaseBinding {
    engine::Ref<engine::ui::Image> target;
    void Refresh(float p) override;
    template <class V>
    void VisitFields(V& /*visitor*/) {}
  };
  // The graphic's alpha, its colour kept.
  struct AlphaBinding : BaseBinding {
    engine::Ref<engine::ui::Graphic> target;
    void Refresh(float p) override;
    template <class V>
    void VisitFields(V& /*visitor*/) {}
  };
  // `format` with {0} = min + (max − min) × p; a format that does not fit is warned about.
  struct TextBinding : BaseBinding {
    engine::Ref<engine::ui::Text> target;
    std::string format = "{0:#,###.##}";
    float min = 0;
    float max = 100;
    void Refresh(float p) override;
    template <class V>
    void VisitFields(V& v) {
      v("format", format);
      v("min", min);
      v("max", max);
    }
  };
  // Moves the target along its parent, kept `padding` (fractions of its own size) from the ends.
  struct AnchoredPositionBinding : BaseBinding {
    engine::Ref<engine::ui::RectTransform> target;
    bool isHorz = false;
    engine::Vector2 padding{0.5f, 0.5f};
    void Refresh(float p) override;
    template <class V>
    void VisitFields(V& v) {
      v("isHorz", isHorz);
      v("padding", padding);
    }
  };
  // The target's upper anchor on one axis.
  struct AnchoredSizeBinding : BaseBinding {
    engine::Ref<engine::ui::RectTransform> target;
    bool isHorz = false;
    void Refresh(float p) override;
    template <class V>
    void VisitFields(V& v) {
      v("isHorz", isHorz);
    }
  };

  int32_t mode = 0;
  ImageFillBinding imageFill;
  AlphaBinding alpha;
  TextBinding text;
  AnchoredPositionBinding anchoredPos;
  AnchoredSizeBinding anchorSize;
  float progress = 0;
  std::vector<BaseBinding*> list;  // the active bindings, members of this component

  // Clamped to 0..1; a change under 0.001 does nothing.
  void SetProgress(float v);
  void Refresh();
  // Collects the active bindings in the fixed order; nothing is shown until the first change.
  void Preprocess();

  template <class V>
  void VisitFields(V& v) {
    v("mode", mode);
    v("imageFill", imageFill);
    v("alpha", alpha);
    v("text", text);
    v("anchoredPos", anchoredPos);
    v("anchorSize", anchorSize);
    v("progress", progress);
  }

 protected:
  void Awake() override { Preprocess(); }
};

}  // namespace vn::corelib
