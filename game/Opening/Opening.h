#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/camera/Camera.h"
#include "game/Item/GoodsHolder.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "packages/cameras/VirtualCamera.h"

namespace Kestrolane {

class ZonePurchase;

// The opening zone's set-piece: the first time a store's opening zone is open, the joystick locks,
// a camera blend frames the player, the figure turns and cheers under confetti, then the next pay
// pad shows, control returns and the stars a zone queued meanwhile arrive. Once per store
// ("tutOpening" + the store index). It holds no goods.
class Opening : public GoodsHolder {
 public:
  // Plays the sequence when the store's key is 0 (and sets it to 1 at once), else switches the
  // camera rig off.
  void Init();
  void ActivateConfetti(bool active);
  // Turns the player over 0.5 s to face along the main camera's line of sight, about the vertical.
  void RotateTowardsCamera();
  bool IsPlaying() const { return _playing; }

  bool TryAddGoods(Goods*) override { return false; }
  bool IsFull() override { return false; }
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}

  // Editor fields.
  engine::Ref<engine::GameObject> _camBlendList;
  engine::Ref<cameras::VirtualCamera> _camFollowPlayer;
  engine::Ref<cameras::VirtualCamera> _camFollowDefault;
  std::vector<engine::Ref<engine::GameObject>> _conffetti;
  float _timeWaitShowConffetti = 0.0f;
  float _timeShow = 0.0f;
  engine::Ref<ZonePurchase> _zonePurchaseNext;
  std::string tutOpenKey;
  engine::Ref<engine::Animator> _animator;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_camBlendList", _camBlendList);
    v("_camFollowPlayer", _camFollowPlayer);
    v("_camFollowDefault", _camFollowDefault);
    v("_conffetti", _conffetti);
    v("_timeWaitShowConffetti", _timeWaitShowConffetti);
    v("_timeShow", _timeShow);
    v("_zonePurchaseNext", _zonePurchaseNext);
    v("_animator", _animator);
  }

  // "tutOpening" followed by the current store index.
  static std::string OpeningKey();

 protected:
  void Awake() override;
  // A sequence cut off (object disabled, scene left) gives the joystick back and switches the rig
  // off; its key stays set.
  void OnDisable() override;

 private:
  engine::Routine Sequence();
  engine::Transform* PlayerTransform() const;
  void SetRig(bool active);

  ScriptablePlayer* player = nullptr;
  engine::Ref<engine::Camera> _mainCam;
  bool _playing = false;
};

}  // namespace Kestrolane
