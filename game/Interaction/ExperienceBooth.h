#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Interaction/FoodStation.h"

namespace Kestrolane {

class Client;
class Goods;
class StaffCleaner;

// The rest booth: customers sit here for a fixed stay, counted from the first one's arrival, and
// then every seated customer pays onto the booth's pile and leaves. The booth is left dirty with
// one piece of garbage and takes no customer until the player (or a cleaner) has taken it by
// standing at the booth for a short time. Its customer points are the seats; how customers sit
// here is editor data.
class ExperienceBooth : public FoodStation {
 public:
  ExperienceBooth() : FoodStation(StationPile::Layout::Bounded) { _timeCollectGarbage = kTimeCollectGarbage; }

  // Nobody puts goods on a booth from a stack.
  bool IsCheckPositionAvailable(Goods*) override { return false; }

  // Restores a dirty booth: its one piece of garbage, as a stay leaves it.
  void SetStatusDirty();
  // One customer's payment of `price`: three bills, then the price is held and saved, the booth
  // saved dirty and the customer sent out.
  void Pay(engine::Ref<Client> client, int32_t price);

  const std::vector<engine::Ref<Goods>>& PlacedGoods() const { return _goods; }
  bool IsHaveClient() const { return isHaveClient; }

  // The length of a stay and the time to stand at the booth before its garbage is taken.
  static constexpr float kTimeExperience = 8.0f;
  static constexpr float kTimeCollectGarbage = 1.2f;

  // Editor fields.
  int32_t _moneyAtBooth = 0;
  bool isSitAtSofa = false;
  bool isSitAtTable = false;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_options", _options);
    v("_moneyPositionOptions", _moneyPositionOptions);
    v("_holder", _holder);
    v("_clientWaitPoints", _clientWaitPoints);
    v("_staffTargetPoints", _staffPoints);
    v("_prefab", _prefab);
    v("_moneyPrefab", _moneyPrefab);
    v("_placeGarbage", _placeGarbage);
    v("_objImage", _objImage);
    v("_image", _image);
    v("_moneyAtBooth", _moneyAtBooth);
    v("isSitAtSofa", isSitAtSofa);
    v("isSitAtTable", isSitAtTable);
    v("timeStaffWait", timeStaffWait);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // The stay: counted down from the first customer's arrival; at its end every seat pays.
  void UpdateStay(float deltaTime);
  // The cleaning timer of the engaged cleaner, counted as the player's.
  void UpdateCleanerCollect(float deltaTime);
  void LeaveGarbage();

  engine::Routine Payment(engine::Ref<Client> client, int32_t price);

  // A cleaner in the trigger that came for this booth: sent back to its search when the booth is
  // clean or the player stands here, else it becomes the booth's cleaner, timed 1 s later.
  void OnStaffCleanerEnter(StaffCleaner& cleaner) override;
  void OnStaffCleanerExit(StaffCleaner& cleaner) override;
  // Hands one garbage piece to the cleaner once it has arrived and sends it on; then waits, holding
  // the cleaner here, until it leaves.
  engine::Routine StaffFillGarbage(engine::Ref<StaffCleaner> cleaner);
  // The bin when the cleaner's stack is full or no booth is dirty, else the next dirty station,
  // `logged` with the booth's place.
  void SendOn(StaffCleaner& cleaner, bool logged);

  float timeExperience = kTimeExperience;
  float tempTime = kTimeExperience;
  bool isHaveClient = false;
};

}  // namespace Kestrolane
