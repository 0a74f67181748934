/*
 * Runs the cycle of a delivery order from arrival to departure. InitDelivery resets the station,
 * loads the saved record and starts CheckTimeDelivery, which reopens a saved order, shows the wait
 * for the next one or calls GenerateRequest. OpenOrder starts the countdown that Update runs,
 * while FillGoods moves matching goods from the player's stack into the box. A timeout and the
 * panel's event both end in OnDeliveryGoOut. The working lines are in requiredProducts and are
 * copied into deliveryData, the record that is written to the preferences.
 */
#include "game/Delivery/Delivery.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/services/json/JsonRecord.h"
#include "engine/world/physics/Collider.h"
#include "game/Box/Box.h"
#include "game/Item/Goods.h"
#include "game/Manager/AudioManager.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/PanelDelivery.h"
#include "game/UI/PanelDeliveryNextOrder.h"
#include "game/UI/UIManager.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

// Both keys get the store index appended. The spelling is part of the stored key, so changing it
// would leave existing orders unfound.
constexpr const char* kSaveKey = "SaveDeliveyData";
constexpr const char* kTutorialKey = "TutDelivery";
constexpr int32_t kMaxKinds = 4;
constexpr float kCheckDelay = 1.0f;
constexpr float kPackedDelay = 0.2f;

// Kept by the current Runtime instead of a plain global, so the instance belongs to that Runtime.
struct DeliveryStatics {
  engine::Ref<Delivery> instance;
};

DeliveryStatics& Statics() {
  return engine::Runtime::Current().Statics<DeliveryStatics>();
}

engine::Log& GetLog() {
  return engine::Runtime::Current().GetLog();
}

engine::KeyValueStore& Preferences() {
  return engine::Runtime::Current().Preferences();
}

// Wall-clock UTC time, so the interval between orders also passes while the game is closed.
int64_t Now() {
  return engine::Runtime::Current().Clock().UtcUnixSeconds();
}

}  // namespace

Delivery* Delivery::instance() {
  return Statics().instance.Get();
}

Box* Delivery::CurrentBox() const {
  return box.Get();
}

void Delivery::Awake() {
  // The first station to wake keeps the slot; a later one does not replace it while the first is
  // alive.
  if (!Statics().instance) Statics().instance = engine::Ref<Delivery>(this);
}

void Delivery::OnDestroy() {
  // The panel may outlive the station, so the handler is removed with an Action built from the
  // same receiver and method as the one added in InitDelivery.
  if (PanelDelivery* panel = _panelDelivery.Get())
    panel->deliveryGoOut -= engine::Action<>(engine::Ref<Delivery>(this), &Delivery::OnDeliveryGoOut);
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

const std::vector<engine::Ref<ClientTargetPoint>>& Delivery::ClientTargetPoints() const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const std::vector<engine::Ref<ClientTargetPoint>> none;
  return none;
}

const std::vector<engine::Ref<StaffTargetPoint>>& Delivery::StaffTargetPoints() const {
  static const std::vector<engine::Ref<StaffTargetPoint>> none;
  return none;
}

void Delivery::SetShown(const engine::Ref<engine::GameObject>& object, bool isShow) {
  // An unset or destroyed object is skipped, so callers need no check of their own.
  if (engine::GameObject* live = object.Get()) live->SetActive(isShow);
}

// --- Set-up -------------------------------------------------------------------------------------

void Delivery::InitDelivery() {
  const UIManager* display = UIManager::Instance();
  const engine::Action<> goOut(engine::Ref<Delivery>(this), &Delivery::OnDeliveryGoOut);
  // Drops the subscription of an earlier set-up, so calling this again does not make one panel
  // event run the handler twice.
  if (PanelDelivery* earlier = _panelDelivery.Get()) earlier->deliveryGoOut -= goOut;
  _panelDelivery = display != nullptr ? display->panelDelivery : engine::Ref<PanelDelivery>();
  const Game* game = Game::instance();
  const DeliveryConfig* config = game != nullptr ? game->DeliveryConfig.get() : nullptr;
  if (config == nullptr) GetLog().Error("Delivery " + GetGameObject().Name() + ": no DeliveryConfig");
  // The cast drops the fraction: an interval of 90.7 becomes 90 seconds. Without a config the
  // interval is 0, so no wait applies between orders.
  resetTimeSeconds = config != nullptr ? static_cast<int32_t>(config->timeInterval) : 0;
  _timeWait = config != nullptr ? config->timeWaitFillGoods : 0.0f;
  timeTemp = _timeWait;
  // The layers are stacked in the first index: 2 rows, 3 columns and 2 layers give 4 entries of 3
  // cells, 12 in all. Negative sizes become 0 before the cast to an unsigned type.
  const size_t rows = static_cast<size_t>(std::max(_options.RowNumber(), 0) * Layers());
  PosGoodArr.assign(
      rows, std::vector<engine::Ref<Goods>>(static_cast<size_t>(std::max(_options.ColumnNumber(), 0))));

  _stateDelivery = StateDelivery::None;
  PlayAnimComeIn(false);
  PlayAnimIdle(false);
  PlayAnimGoOut(false);
  SetShown(_canvas, false);
  if (PanelDelivery* panel = _panelDelivery.Get()) {
    panel->Close();
    panel->deliveryGoOut += goOut;
  }

  const SaveSystem* save = SaveSystem::Instance();
  levelGame = save != nullptr ? save->LevelGame : SaveSystem::LastLevelGame();
  // The key needs levelGame and must exist before LoadData; store 2 uses "SaveDeliveyData2".
  savedDeliveryDataKey = kSaveKey + std::to_string(levelGame);
  LoadData();
  // Set only after loading, since an earlier save could replace the stored order with default
  // values.
  _initialized = true;
  StartRoutine(CheckTimeDelivery());
}

void Delivery::LoadData() {
  // Cleared first, so a missing or unreadable record leaves the defaults and not the data of an
  // earlier load.
  deliveryData = {};
  engine::KeyValueStore& store = Preferences();
  if (!store.HasKey(savedDeliveryDataKey)) return;
  const std::string key = savedDeliveryDataKey;
  const auto saved = engine::FromJsonText<DeliveryData>(store.GetString(key), [&key](std::string_view error) {
    GetLog().Error("Delivery: " + key + ": " + std::string(error));
  });
  if (saved) deliveryData = *saved;
}

void Delivery::SaveData(DeliveryData& data) {
  if (!_initialized) return;
  // The live countdown is copied only while an order is open; after a departure the stored
  // remaining time has no use.
  if (data.isFilling) data.timeRemainToFill = timeTemp;
  engine::KeyValueStore& store = Preferences();
  store.SetString(savedDeliveryDataKey, engine::ToJsonText(data));
  store.Flush();
}

engine::Routine Delivery::CheckTimeDelivery() {
  // The record is judged after this pause, not inside InitDelivery, so deliveryData must already
  // be loaded when the routine starts.
  co_await engine::WaitForSeconds(kCheckDelay);
  // An order that was open when saved resumes directly in Idle with its remaining time, without
  // the arrival wait of ComeIn.
  if (deliveryData.isFilling) {
    requiredProducts = deliveryData.listRequiredProduct;
    ShowUIRequiredProduct();
    _stateDelivery = StateDelivery::Idle;
    PlayAnimIdle(true);
    // A saved time outside the countdown is read into it; a time that is not a number reads as 0.
    float left = deliveryData.timeRemainToFill;
    // With a 120 second limit, a saved 500 becomes 120 and -3 becomes 0. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp requires. A result of 0 makes
    // the vehicle leave on the next Update.
    left = std::isfinite(left) ? std::clamp(left, 0.0f, std::max(_timeWait, 0.0f)) : 0.0f;
    OpenOrder(left);
    co_return;
  }
  // With an interval of 300, a departure at 1000 and the time now 1100, elapsed is 100 and the
  // countdown gets 1000 + 300 - 1100 = 200. From 1300 on a new order is generated.
  const int64_t elapsed = Now() - deliveryData.lastResetTimeOrder;
  if (elapsed >= 0 && elapsed < resetTimeSeconds) {
    StartNextOrderCountDown(deliveryData.lastResetTimeOrder + resetTimeSeconds - Now());
    co_return;
  }
  // A clock set back before the last departure waits at most one interval.
  if (elapsed < 0) {
    StartNextOrderCountDown(resetTimeSeconds);
    co_return;
  }
  GenerateRequest();
}

// --- Orders -------------------------------------------------------------------------------------

void Delivery::GenerateRequest() {
  // Leaving GoOut here is what lets OnDeliveryGoOut act again for this order.
  _stateDelivery = StateDelivery::ComeIn;
  PlayAnimComeIn(true);
  PlayAnimGoOut(false);
  StartRoutine(ComeIn());
  const Game* game = Game::instance();
  if (game == nullptr || game->ListAvailableProducts.empty()) return;
  if (deliveryData.isFilling) {
    requiredProducts = deliveryData.listRequiredProduct;
  } else {
    requiredProducts = DrawLines();
    deliveryData.isFilling = true;
    deliveryData.listRequiredProduct = requiredProducts;
    // After a timeout timeTemp is 0, and Save copies it into the record. Resetting it first means
    // that quitting during the arrival still stores the full time.
    timeTemp = _timeWait;
    Save();
  }
  ShowUIRequiredProduct();
}

// Requires a live Game, which GenerateRequest checks before calling.
std::vector<Product> Delivery::DrawLines() const {
  const Game* game = Game::instance();
  const std::vector<engine::Ref<Shelf>>& available = game->ListAvailableProducts;
  const int32_t kinds = std::min(static_cast<int32_t>(available.size()), kMaxKinds);
  engine::RandomStream& random = engine::Runtime::Current().Random();
  // The upper bound is exclusive, as the index pick below relies on, so four kinds give two or
  // three lines. The outer min keeps a single available kind from being asked for more lines than
  // there are shelves.
  const int32_t count = std::min(random.Range(2, kinds), kinds);
  const DeliveryConfig* config = game->DeliveryConfig.get();
  // The store index selects the row. Without a config or a row for this store the order is left
  // empty and the error is logged.
  if (config == nullptr || levelGame < 0 || static_cast<size_t>(levelGame) >= config->quantity.size()) {
    GetLog().Error("Delivery: DeliveryConfig.quantity has no row " + std::to_string(levelGame) +
                   "; the order has no lines");
    return {};
  }
  const Quantity& row = config->quantity[static_cast<size_t>(levelGame)];
  // Holds the shelf indices not yet drawn. From {0,1,2,3} a pick of 1 takes shelf 1 and leaves
  // {0,2,3}; another pick of 1 then takes shelf 2, so no index is drawn twice.
  std::vector<int32_t> open(static_cast<size_t>(kinds));
  for (int32_t i = 0; i < kinds; ++i) open[static_cast<size_t>(i)] = i;
  std::vector<Product> lines;
  for (int32_t line = 0; line < count; ++line) {
    const int32_t pick = random.Range(0, static_cast<int32_t>(open.size()));
    const Shelf* shelf = available[static_cast<size_t>(open[static_cast<size_t>(pick)])].Get();
    open.erase(open.begin() + pick);
    Product product;
    product.shelfType = shelf != nullptr ? shelf->ShelfType : Item::ShelfType::None;
    product.quantity = random.Range(row.min, row.max);
    lines.push_back(product);
  }
  return lines;
}

engine::Routine Delivery::ComeIn() {
  co_await engine::WaitForSeconds(kComeInSeconds);
  PlayAnimIdle(true);
  PlayAnimComeIn(false);
  // A new order starts uncollected, so the claim button is switched off until FillGoods completes
  // the lines.
  if (PanelDelivery* panel = _panelDelivery.Get()) panel->UpdateBtnClaim(false);
  OpenOrder(_timeWait);
}

// Shared by a fresh order, which passes the full time, and a restored one, which passes what was
// left.
void Delivery::OpenOrder(float secondsLeft) {
  timeTemp = secondsLeft;
  isCountTime = true;
  isAlreadyGenerate = true;
  if (UIManager* display = UIManager::Instance()) display->ShowBtnStatusDelivery(true);
  SetShown(_canvas, true);
  MakeBox();
  const std::string tutorialKey = kTutorialKey + std::to_string(levelGame);
  // The flag becomes non-zero in OnTriggerEnter, so the hint returns with each opened order until
  // the player has walked in once.
  if (Preferences().GetInt(tutorialKey) != 0) return;
  const Game* game = Game::instance();
  SystemTutorial* tutorial = game != nullptr ? game->SystemTutorial.Get() : nullptr;
  engine::GameObject* point = _pointTutorial.Get();
  if (tutorial != nullptr && point != nullptr)
    tutorial->AddTargetToQueue(point->GetTransform(), _textTutorial, true, !_textTutorial.empty(), false);
}

void Delivery::MakeBox() {
  // A box still in place is kept. PackAndLeave releases the reference, which lets the next order
  // get a new box.
  if (box || !_boxPrefab) return;
  const engine::GameObject* start = _boxPointStart.Get();
  const engine::Vector3 position =
      start != nullptr ? start->GetTransform().Position() : GetTransform().Position();
  box = engine::Instantiate(*_boxPrefab, position, engine::Quaternion::Identity()).GetComponent<Box>();
  if (!box) GetLog().Error("Delivery " + GetGameObject().Name() + ": the box template has no Box");
}

void Delivery::Update() {
  if (!isCountTime) return;
  timeTemp -= engine::Runtime::Current().GetTime().DeltaTime();
  if (timeTemp <= 0.0f) {
    // Set to zero before the display is refreshed, so a last step such as 0.010 - 0.016 shows 0
    // and not a negative time.
    timeTemp = 0.0f;
    isCountTime = false;
    ShowTime();
    OnDeliveryGoOut();
    return;
  }
  ShowTime();
}

void Delivery::ShowTime() {
  if (PanelDelivery* panel = _panelDelivery.Get()) panel->DisplayTime(timeTemp);
  if (UIManager* display = UIManager::Instance()) display->DisplayTimeDelivery(timeTemp);
  if (engine::ui::Text* text = _txtTime.Get()) text->SetText(DisplayTimeDelivery(timeTemp));
}

std::string Delivery::DisplayTimeDelivery(float seconds) {
  return UIManager::FormatTimeDelivery(seconds);
}

int32_t Delivery::GetPriceOfProduct(Item::ShelfType shelfType) {
  const Game* game = Game::instance();
  if (game == nullptr) return 0;
  for (const std::shared_ptr<const engine::Template>& prefab : game->ListAllGoods) {
    // The price is read from the template's own component, so no goods object has to be created.
    // Empty templates and those without Goods are passed over.
    const Goods* values = prefab ? prefab->GetRootComponent<Goods>() : nullptr;
    if (values != nullptr && values->GetShelfType() == shelfType) return values->Price();
  }
  return 0;
}

bool Delivery::ReduceProductQuantityByItemType(Item::ShelfType shelfType) {
  for (Product& line : requiredProducts) {
    // Finished lines are skipped, so if two lines ask for the same kind, the second begins to fill
    // once the first is complete.
    if (line.shelfType != shelfType || line.isCollected) continue;
    if (line.collected >= line.quantity) return false;
    ++line.collected;
    if (line.collected == line.quantity) line.isCollected = true;
    // The record must follow the working lines, because Save writes deliveryData and not
    // requiredProducts.
    deliveryData.listRequiredProduct = requiredProducts;
    UpdateUI();
    return true;
  }
  return false;
}

bool Delivery::IsCompletedCollect() const {
  // True for an empty order too, since all_of accepts an empty range; FillGoods stops on an empty
  // order before it asks.
  return std::all_of(requiredProducts.begin(), requiredProducts.end(),
                     [](const Product& line) { return line.isCollected; });
}

void Delivery::UpdateUI() {
  // Stops at the shorter list, so lines beyond the available rows appear only through the panel,
  // which gets the whole order.
  for (size_t i = 0; i < requiredProducts.size() && i < _goodRequest.size(); ++i) {
    const Product& line = requiredProducts[i];
    if (GoodRequest* row = _goodRequest[i].Get())
      row->SetQuanityRequest(line.shelfType, line.collected, line.quantity);
  }
  if (PanelDelivery* panel = _panelDelivery.Get()) panel->UpdateUI(&requiredProducts);
}

void Delivery::ShowUIRequiredProduct() {
  // Hides the rows first, or a shorter order would leave rows of the previous one visible.
  for (const engine::Ref<GoodRequest>& row : _goodRequest) {
    if (GoodRequest* live = row.Get()) live->GetGameObject().SetActive(false);
  }
  int32_t reward = 0;
  for (size_t i = 0; i < requiredProducts.size(); ++i) {
    const Product& line = requiredProducts[i];
    if (i < _goodRequest.size()) {
      if (GoodRequest* live = _goodRequest[i].Get()) live->GetGameObject().SetActive(true);
    }
    // Uses the ordered quantity, not the collected one, so a half-filled restored order keeps its
    // reward. Price 5, quantity 4 and multiplier 2 add 40. Lines without a display row count as
    // well.
    reward += GetPriceOfProduct(line.shelfType) * line.quantity * multiplerPrice;
  }
  if (!requiredProducts.empty()) UpdateUI();
  _reward = reward;
  if (PanelDelivery* panel = _panelDelivery.Get()) panel->InitPrice(reward);
}

void Delivery::StartNextOrderCountDown(int64_t seconds) {
  // Recorded even when there is no panel to show it.
  _nextOrderSeconds = seconds;
  const UIManager* display = UIManager::Instance();
  if (PanelDeliveryNextOrder* panel = display != nullptr ? display->panelDeliveryNextOrder.Get() : nullptr)
    panel->StartCountDown(static_cast<float>(seconds));
}

// --- Departure ----------------------------------------------------------------------------------

void Delivery::OnDeliveryGoOut() {
  // The timeout and the panel's event can both arrive for one order; the state makes the second
  // call do nothing, so the box is packed and the departure time set once.
  if (_stateDelivery == StateDelivery::GoOut) return;
  // Must be cleared before Save below, or the next start would reopen the order that has just
  // left.
  deliveryData.isFilling = false;
  _stateDelivery = StateDelivery::GoOut;
  SetShown(_canvas, false);
  isCountTime = false;
  if (UIManager* display = UIManager::Instance()) display->ShowBtnStatusDelivery(false);
  isAlreadyGenerate = false;
  isCompletedFill = false;
  StartNextOrderCountDown(resetTimeSeconds);
  if (PanelDelivery* panel = _panelDelivery.Get()) panel->Close();
  // Ends any filling in progress, so no more goods leave the player's stack for a box that is
  // being packed.
  StopRoutine(_fillGoods);
  StartRoutine(PackAndLeave());
  deliveryData.lastResetTimeOrder = Now();
  GetLog().Info("delivery go out");
  Save();
}

engine::Routine Delivery::PackAndLeave() {
  if (Box* packed = box.Get()) {
    // The routine follows this box through its own reference, which stays usable after the member
    // is reset below.
    const engine::Ref<Box> leaving = box;
    packed->Pack();
    // Also ends when the box is destroyed; waiting for the closed flag alone would then never
    // finish.
    co_await engine::WaitUntil([leaving] { return !leaving || leaving->IsBoxClose; });
    co_await engine::WaitForSeconds(kPackedDelay);
    if (Box* closed = leaving.Get()) {
      const engine::GameObject* end = _boxPointEnd.Get();
      const engine::Vector3 target =
          end != nullptr ? end->GetTransform().Position() : closed->GetTransform().Position();
      // The callback runs later, so it looks the box up again through the reference instead of
      // keeping a pointer.
      tween::Move(closed->GetTransform(), target, timeMoveBox).OnComplete([leaving] {
        if (Box* gone = leaving.Get()) engine::Object::Destroy(gone->GetGameObject());
      });
    }
    if (box == leaving) box.Reset();
  }
  // Matches the duration of the box's move, so the departure animation starts after the box has
  // had time to reach its end point. The wait applies without a box too.
  co_await engine::WaitForSeconds(timeMoveBox);
  PlayAnimGoOut(true);
  PlayAnimIdle(false);
}

// --- Player -------------------------------------------------------------------------------------

void Delivery::OnTriggerEnter(engine::Collider& other) {
  Player* player = other.GetComponent<Player>();
  if (player == nullptr) return;
  _entered.Raise();
  // With no vehicle here, the visit opens the next-order panel and returns before the tutorial
  // flag is set.
  if (_stateDelivery == StateDelivery::None || _stateDelivery == StateDelivery::GoOut) {
    const UIManager* display = UIManager::Instance();
    if (PanelDeliveryNextOrder* next = display != nullptr ? display->panelDeliveryNextOrder.Get() : nullptr)
      next->Open();
    return;
  }
  if (!requiredProducts.empty() && player->Inventory() != nullptr) {
    // Stops an earlier filling routine, so two of them never take goods from the stack at once.
    StopRoutine(_fillGoods);
    _fillGoods = StartRoutine(FillGoods(engine::Ref<Inventory>(player->Inventory())));
  }
  if (PanelDelivery* panel = _panelDelivery.Get(); panel != nullptr && isAlreadyGenerate) panel->Open();
  const std::string tutorialKey = kTutorialKey + std::to_string(levelGame);
  if (Preferences().GetInt(tutorialKey) != 0) return;
  if (const Game* game = Game::instance()) {
    if (SystemTutorial* tutorial = game->SystemTutorial.Get()) {
      tutorial->HideArrow();
      tutorial->HideTextTut();
    }
  }
  Preferences().SetInt(tutorialKey, 1);
  Preferences().Flush();
}

void Delivery::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  _exited.Raise();
  // Only the routine stops; goods already counted stay in the order, and filling resumes at the
  // next entry.
  StopRoutine(_fillGoods);
  if (PanelDelivery* panel = _panelDelivery.Get(); panel != nullptr && isAlreadyGenerate) panel->Close();
}

engine::Routine Delivery::FillGoods(engine::Ref<Inventory> inventory) {
  const engine::WaitForSeconds delay(_mover.DelayBetweenGoodsMove());
  while (true) {
    // Looked up again on each pass, because the stack or the box may have been destroyed during a
    // wait.
    Inventory* stack = inventory.Get();
    Box* packing = box.Get();
    // IsFull measures the station's own grid, not the box. A grid with 0 rows or columns has
    // capacity 0, counts as full and ends the filling here.
    if (stack == nullptr || stack->IsEmpty() || requiredProducts.empty() || IsFull() || packing == nullptr)
      co_return;
    if (!packing->IsBoxSpawn) {
      co_await engine::WaitForNextFrame();
      continue;
    }
    const std::vector<engine::Ref<Goods>>& items = stack->Items();
    // Searches from the end of the stack, so the last matching item goes first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      Goods* goods = it->Get();
      // This condition also changes the order: when it succeeds, the item has already been counted
      // in its line.
      if (goods == nullptr || !ReduceProductQuantityByItemType(goods->GetShelfType())) continue;
      packing->TryAddGoods(goods);
      if (AudioManager* audio = AudioManager::instance())
        audio->PlaySound(std::string(Constants::DropObject), 1.0f);
      if (const Game* game = Game::instance()) game->VibrationEffect();
      stack->RemoveGoods(goods);
      // Saved after each item, so quitting midway loses none of the progress.
      Save();
      co_await delay;
      // The list changed with RemoveGoods and the wait, so the iterator must not be used again;
      // the outer loop starts a fresh search.
      break;
    }
    // The flag lets the claim button be enabled once per order; OnDeliveryGoOut clears it.
    if (IsCompletedCollect() && !isCompletedFill) {
      if (PanelDelivery* panel = _panelDelivery.Get()) panel->UpdateBtnClaim(true);
      isCompletedFill = true;
      co_return;
    }
    // Reached also when nothing in the stack is wanted. Without this wait the loop would spin
    // without ever giving control back.
    co_await engine::WaitForNextFrame();
  }
}

// --- Saving -------------------------------------------------------------------------------------

void Delivery::OnDisable() {
  Save();
}

void Delivery::OnApplicationQuit() {
  Save();
}

void Delivery::OnApplicationPause(bool paused) {
  // Mobile systems can end an app in the background without a quit call, so losing the foreground
  // is treated as a point to save.
  if (paused) Save();
}

void Delivery::OnApplicationFocus(bool focused) {
  if (!focused) Save();
}

// --- The station's own grid ---------------------------------------------------------------------

bool Delivery::TryAddGoods(Goods* goods) {
  if (goods == nullptr) throw std::invalid_argument("goods");
  // Reports its outcome through isMoveGoods, which is true only if a free cell was found; goods
  // without a cell are not added.
  SetGoodsPosition(goods);
  if (!isMoveGoods) return false;
  _goods.emplace_back(goods);
  return true;
}

bool Delivery::IsFull() {
  // The first cast makes the whole product 64-bit, so large grid sizes do not overflow 32 bits.
  const int64_t capacity = static_cast<int64_t>(_options.RowNumber()) * _options.ColumnNumber() * Layers();
  return static_cast<int64_t>(_goods.size()) >= capacity;
}

void Delivery::SetGoodsPosition(Goods* goods) {
  isMoveGoods = false;
  // At least 1 each, since their product is a divisor below.
  const int32_t rows = std::max(_options.RowNumber(), 1);
  const int32_t columns = std::max(_options.ColumnNumber(), 1);
  const int32_t count = static_cast<int32_t>(_goods.size());
  const engine::Transform* start = _options.StartItemPoint();
  const engine::Vector3 origin = start != nullptr ? start->LocalPosition() : engine::Vector3();
  engine::GameObject* holder = _holder.Get();
  engine::Transform& parent = holder != nullptr ? holder->GetTransform() : GetTransform();
  for (size_t i = 0; i < PosGoodArr.size(); ++i) {
    for (size_t j = 0; j < PosGoodArr[i].size(); ++j) {
      if (PosGoodArr[i][j]) continue;
      // With 2 rows of 3 and 7 goods held, layer is 7 / 6 = 1 and the free cell is i = 2, j = 1.
      // It lies one RowStepX along x and, because 2 % 2 is 0, only LayerStepZ along z. The height
      // uses the unwrapped row: two column steps plus one layer step.
      const int32_t layer = count / (rows * columns);
      const int32_t row = static_cast<int32_t>(i);
      const engine::Vector3 target(origin.x + _options.RowStepX() * static_cast<float>(j),
                                   origin.y + _options.ColumnStep().y * static_cast<float>(row) +
                                       _options.LayerStepY() * static_cast<float>(layer),
                                   origin.z + _options.ColumnStep().z * static_cast<float>(row % rows) +
                                       _options.LayerStepZ() * static_cast<float>(layer));
      PosGoodArr[i][j] = engine::Ref<Goods>(goods);
      // The target is in the parent's local space, so the parent is set before the movement
      // starts.
      goods->GetTransform().SetParent(&parent, true);
      goods->SetTargetLocalPosition(target);
      Move(goods, target);
      isMoveGoods = true;
      return;
    }
  }
}

// The jump, the turn to zero rotation and the scaling share one duration, so they end together.
void Delivery::Move(Goods* goods, engine::Vector3 targetPosition) {
  engine::Transform& transform = goods->GetTransform();
  const float duration = _mover.Duration();
  tween::LocalJump(transform, targetPosition, 4.0f, 1, duration);
  tween::LocalRotate(transform, engine::Vector3(), duration);
  tween::Scale(transform, _targetScaleItems, duration);
}

}  // namespace Kestrolane
