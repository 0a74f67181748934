/*
 * Holds the numbers for customer spawning, payment, walking speeds and timers, and passes each one
 * by name and reference to a visitor, so one field list can serve both reading and writing.
 */
#pragma once

namespace Kestrolane {

// The store's tuning numbers (read through Game::GameConfig).
struct GameConfig {
  float MinSpeedSpawn = 0.0f;
  float SpeedSpawnClient = 0.0f;
  float StepSpeedSpawn = 0.0f;
  float SpeedPaymentAtCashier = 0.0f;
  float StepPaymentAtCashier = 0.0f;
  float SpeedClient = 0.0f;
  float StepSpeedClient = 0.0f;
  float MaxSpeedClient = 0.0f;
  float TimeClientWaitAtShelf = 0.0f;
  float timeBonusSegway = 0.0f;
  // Unlike the other fields, these two start above zero, so they hold 12 and 11 until a visitor
  // writes them.
  float MaxPlayerSpeed = 12.0f;
  float PlayerSprintSpeed = 11.0f;
  float timeHireStaffCleaner = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("MinSpeedSpawn", MinSpeedSpawn);
    v("SpeedSpawnClient", SpeedSpawnClient);
    v("StepSpeedSpawn", StepSpeedSpawn);
    v("SpeedPaymentAtCashier", SpeedPaymentAtCashier);
    v("StepPaymentAtCashier", StepPaymentAtCashier);
    v("SpeedClient", SpeedClient);
    v("StepSpeedClient", StepSpeedClient);
    v("MaxSpeedClient", MaxSpeedClient);
    v("TimeClientWaitAtShelf", TimeClientWaitAtShelf);
    v("timeBonusSegway", timeBonusSegway);
    v("MaxPlayerSpeed", MaxPlayerSpeed);
    v("PlayerSprintSpeed", PlayerSprintSpeed);
    v("timeHireStaffCleaner", timeHireStaffCleaner);
  }
};

}  // namespace Kestrolane
