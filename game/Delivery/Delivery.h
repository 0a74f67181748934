#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Delivery/DeliveryData.h"
#include "game/Delivery/GoodRequest.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Item/GoodsHolder.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Box;
class PanelDelivery;
class Goods;
class Inventory;

// The delivery station of a store: a vehicle comes in with an order of two or three kinds of
// goods, the player packs them from the carried stack into a box before the fill countdown ends,
// and the vehicle leaves; the next order comes `timeInterval` seconds of wall-clock time later.
// The open order and the last departure are saved under "SaveDeliveyData" + the store index.
class Delivery : public GoodsHolder, public IInteractionArea, public ITarget {
 public:
  enum class StateDelivery : int32_t { None = 0, ComeIn = 1, GoOut = 2, Idle = 3 };

  // How long the arriving vehicle takes before the order opens.
  static constexpr float kComeInSeconds = 4.0f;

  // The live station, if any.
  static Delivery* instance();

  // Sets the station up when its zone is bought or restored as open; the delivery time is checked
  // 1 s later.
  void InitDelivery();
  // A new order, or the saved open one.
  void GenerateRequest();
  // The vehicle leaves (claimed or timed out); nothing while it is already leaving.
  void OnDeliveryGoOut();
  void LoadData();
  void SaveData(DeliveryData& data);
  static std::string DisplayTimeDelivery(float seconds);
  // The price of the first goods template of that kind; 0 without one.
  static int32_t GetPriceOfProduct(Item::ShelfType shelfType);
  // One more of that kind into the first open line of it; false when no line wants it.
  bool ReduceProductQuantityByItemType(Item::ShelfType shelfType);
  bool IsCompletedCollect() const;
  void UpdateUI();
  // The rows of the order and its reward.
  void ShowUIRequiredProduct();
  void PlayAnimComeIn(bool isShow) { SetShown(_animComeIn, isShow); }
  void PlayAnimGoOut(bool isShow) { SetShown(_animGoOut, isShow); }
  void PlayAnimIdle(bool isShow) { SetShown(_animIdle, isShow); }

  engine::ui::Sprite Icon() const override { return {}; }
  // No customer or staff walks here.
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override;
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override;
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  // The station's own grid (no caller gives it goods: an order's goods go into the box).
  bool TryAddGoods(Goods* goods) override;
  bool IsFull() override;
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;

  StateDelivery State() const { return _stateDelivery; }
  const std::vector<Product>& RequiredProducts() const { return requiredProducts; }
  const DeliveryData& Data() const { return deliveryData; }
  Box* CurrentBox() const;
  float TimeRemaining() const { return timeTemp; }
  bool IsCountTime() const { return isCountTime; }
  bool IsAlreadyGenerate() const { return isAlreadyGenerate; }
  bool IsCompletedFill() const { return isCompletedFill; }
  // The reward of the order on show.
  int32_t Reward() const { return _reward; }
  // The seconds the next-order countdown was last started with.
  int64_t NextOrderCountDown() const { return _nextOrderSeconds; }
  const std::string& SavedDeliveryDataKey() const { return savedDeliveryDataKey; }

  // Editor fields.
  ItemHolderOptions _options;
  engine::Ref<engine::GameObject> _holder;
  engine::Ref<engine::GameObject> _animComeIn;
  engine::Ref<engine::GameObject> _animIdle;
  engine::Ref<engine::GameObject> _animGoOut;
  std::vector<engine::Ref<GoodRequest>> _goodRequest;
  engine::Ref<engine::GameObject> _canvas;
  engine::Ref<engine::ui::Text> _txtTime;
  std::shared_ptr<const engine::Template> _boxPrefab;
  engine::Ref<engine::GameObject> _boxPointStart;
  engine::Ref<engine::GameObject> _boxPointEnd;
  float timeMoveBox = 0.0f;
  engine::Vector3 _targetScaleItems{1, 1, 1};
  std::string _textTutorial;
  engine::Ref<engine::GameObject> _pointTutorial;
  int32_t multiplerPrice = 1;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_options", _options);
    v("_holder", _holder);
    v("_animComeIn", _animComeIn);
    v("_animIdle", _animIdle);
    v("_animGoOut", _animGoOut);
    v("_goodRequest", _goodRequest);
    v("_canvas", _canvas);
    v("_txtTime", _txtTime);
    v("_boxPrefab", _boxPrefab);
    v("_boxPointStart", _boxPointStart);
    v("_boxPointEnd", _boxPointEnd);
    v("timeMoveBox", timeMoveBox);
    v("_targetScaleItems", _targetScaleItems);
    v("_textTutorial", _textTutorial);
    v("_pointTutorial", _pointTutorial);
    v("multiplerPrice", multiplerPrice);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool isShow);
  // The saved order, the next-order countdown or a new order, by the saved record and the clock.
  engine::Routine CheckTimeDelivery();
  engine::Routine ComeIn();
  engine::Routine FillGoods(engine::Ref<Inventory> inventory);
  engine::Routine PackAndLeave();
  // The order is open: countdown, status button, display, box and, once per store, the tutorial.
  void OpenOrder(float secondsLeft);
  void MakeBox();
  // New lines drawn from the first four available kinds, quantities from this store's row.
  std::vector<Product> DrawLines() const;
  void ShowTime();
  // Also on the head-up display's next-order panel.
  void StartNextOrderCountDown(int64_t seconds);
  void Save() { SaveData(deliveryData); }
  int32_t Layers() const { return _options.LayersNumber() > 0 ? _options.LayersNumber() : 1; }

  engine::Ref<PanelDelivery> _panelDelivery;
  engine::Event<> _entered;
  engine::Event<> _exited;
  std::vector<engine::Ref<Goods>> _goods;
  float _timeWait = 0.0f;
  StateDelivery _stateDelivery = StateDelivery::None;
  std::vector<Product> requiredProducts;
  engine::RoutineHandle _fillGoods;
  std::vector<std::vector<engine::Ref<Goods>>> PosGoodArr;
  bool isMoveGoods = false;
  bool isCountTime = false;
  float timeTemp = 0.0f;
  bool isAlreadyGenerate = false;
  bool isCompletedFill = false;
  engine::Ref<Box> box;
  int32_t levelGame = 0;
  std::string savedDeliveryDataKey;
  DeliveryData deliveryData;
  int32_t resetTimeSeconds = 0;
  int32_t _reward = 0;
  int64_t _nextOrderSeconds = 0;
  // Nothing is saved before the set-up.
  bool _initialized = false;
};

}  // namespace Kestrolane
