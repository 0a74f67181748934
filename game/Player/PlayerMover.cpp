/*
 * Turns the shared stick vector into steps of the figure's transform and tells listeners when
 * walking starts or stops. Update tests the input and runs either Move with ReportMoving or
 * ReportStop; both reports compare against _moving and _emptyHand, which Start seeds.
 * Options.MoveSpeed is the speed in force and _currentSpeed the base it returns to after a boost,
 * so a change to one has to consider the other. The shared variables are fetched in Awake and may
 * be null, hence the checks where they are read.
 */
#include "game/Player/PlayerMover.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/world/camera/Camera.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Analytis/ManagerAnalytics.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

namespace {

// A stick deflection below 1e-5 is no input.
constexpr float kMinInputSqr = 9.9999994e-11f;
constexpr float kDirectionEpsilon = 1e-5f;
constexpr float kDebugSpeedStep = 0.5f;
constexpr float kDebugMaxSpeed = 10.0f;

const GameConfig* Config() {
  const Game* game = Game::instance();
  return game != nullptr ? game->GameConfig.get() : nullptr;
}

bool IsDev() {
  return Velmorant::BuildTools::BuildSetting::IS_DEV();
}

}  // namespace

void PlayerMover::Awake() {
  _player = engine::Ref<Player>(GetComponent<Player>());
  _agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
  if (engine::Camera* camera = engine::Camera::Main())
    cameraTransform = engine::Ref<engine::GameObject>(&camera->GetGameObject());
  _inputEnable = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable");
  _inputMove = GlobalSO::GetSO<sharedvars::ScriptableVector2>("input_move");
  _sprintInput = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_sprint");
  // Ending a boost before any upgrade set a speed restores the editor's speed.
  _currentSpeed = Options.MoveSpeed;
}

void PlayerMover::OnEnable() {
  ChangeSpeed += engine::Action<float>(this, &PlayerMover::ChangeSpeedValue);
}

void PlayerMover::OnDisable() {
  ChangeSpeed -= engine::Action<float>(this, &PlayerMover::ChangeSpeedValue);
}

void PlayerMover::Start() {
  _moving = false;
  _emptyHand = IsEmptyHand();
  // Listeners get the standing state at once, since ReportStop stays silent until something
  // changes.
  Stoped.Raise(_emptyHand);
}

void PlayerMover::Update() {
  if (IsInputValid()) {
    Move();
    ReportMoving();
  } else {
    ReportStop();
  }
}

void PlayerMover::LateUpdate() {
  // Move writes the transform directly, so the agent has to be told where the figure ended up.
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetNextPosition(GetTransform().Position());
}

bool PlayerMover::IsInputValid() const {
  if (_inputEnable == nullptr || _inputMove == nullptr) return false;
  return _inputEnable->Value() && _inputMove->Value().SqrMagnitude() >= kMinInputSqr;
}

bool PlayerMover::IsEmptyHand() const {
  const Player* player = _player.Get();
  return player == nullptr || player->IsEmptyHand();
}

void PlayerMover::ReportMoving() {
  const bool emptyHand = IsEmptyHand();
  if (_moving && emptyHand == _emptyHand) return;
  _emptyHand = emptyHand;
  Moved.Raise(_emptyHand);
  _moving = true;
}

void PlayerMover::ReportStop() {
  const bool emptyHand = IsEmptyHand();
  if (!_moving && emptyHand == _emptyHand) return;
  _emptyHand = emptyHand;
  Stoped.Raise(_emptyHand);
  _moving = false;
}

void PlayerMover::Move() {
  const float dt = engine::Runtime::Current().GetTime().DeltaTime();
  const GameConfig* config = Config();
  const bool sprint = _sprintInput != nullptr && _sprintInput->Value();
  // Sprinting replaces the speed rather than scaling it, so a boost in Options.MoveSpeed has no
  // effect on a sprint.
  const float speed = sprint && config != nullptr ? config->PlayerSprintSpeed : Options.MoveSpeed;

  const engine::Vector2 input = _inputMove != nullptr ? _inputMove->Value() : engine::Vector2{};
  engine::Vector3 direction{input.x, 0.0f, input.y};
  direction = direction.Magnitude() > kDirectionEpsilon ? direction.Normalized() : engine::Vector3::Zero();

  const engine::GameObject* camera = cameraTransform.Get();
  const float cameraYaw = camera != nullptr ? camera->GetTransform().EulerAngles().y : 0.0f;
  // Stick and camera angles add up: with the camera at yaw 90, a stick pushed straight forward
  // gives 0 + 90 = 90.
  _targetRotation = engine::Mathf::Heading(direction.x, direction.z) + cameraYaw;

  engine::Transform& transform = GetTransform();
  const float yaw = engine::Mathf::SmoothDampAngle(transform.EulerAngles().y, _targetRotation,
                                                   _rotationVelocity, Options.RotationSmoothTime, dt);
  transform.SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));

  // The step is a unit vector along the target heading, so a half-pushed stick walks as fast as a
  // full one, and speed * dt keeps the pace independent of the frame rate.
  engine::Vector3 step = engine::Quaternion::Euler(0.0f, _targetRotation, 0.0f) * engine::Vector3::Forward();
  step = step.Magnitude() > kDirectionEpsilon ? step.Normalized() : engine::Vector3::Zero();
  transform.SetPosition(transform.Position() + step * (speed * dt));
  // The flag is set only once the analytics exist, so until then the report is tried again on the
  // next moving frame.
  if (!_isMoveFirst) {
    if (ManagerAnalytics* analytics = ManagerAnalytics::instance()) {
      analytics->SendFunnel_Finish("Start");
      _isMoveFirst = true;
    }
  }
}

void PlayerMover::ChangeSpeedValue(float value) {
  // With a multiplier of 2, a value of 5 gives a MoveSpeed of 10, while the base kept for later is
  // 5.
  Options.MoveSpeed = IsSpeedBoosted ? _multiplier * value : value;
  _currentSpeed = value;
}

// The caller sets IsSpeedBoosted first. The speed in force is scaled and _currentSpeed left alone,
// so that ChangeSpeedDefault can restore it: 4 times 2 under a maximum of 7 gives 7. The
// multiplier is kept for upgrades that arrive during the boost.
void PlayerMover::ApplySpeedBoost(float multiplier) {
  if (!IsSpeedBoosted) return;
  _multiplier = multiplier;
  const GameConfig* config = Config();
  const float boosted = Options.MoveSpeed * multiplier;
  Options.MoveSpeed = config != nullptr ? engine::Mathf::Clamp(boosted, 0.0f, config->MaxPlayerSpeed)
                                        : std::max(boosted, 0.0f);
}

// The caller clears IsSpeedBoosted first, otherwise the boosted speed stays.
void PlayerMover::ChangeSpeedDefault() {
  if (!IsSpeedBoosted) Options.MoveSpeed = _currentSpeed;
}

void PlayerMover::AddSpeed() {
  if (!IsDev()) return;
  ChangeSpeedValue(std::min(Options.MoveSpeed + kDebugSpeedStep, kDebugMaxSpeed));
}

void PlayerMover::ReduceSpeed() {
  if (!IsDev()) return;
  ChangeSpeedValue(std::max(Options.MoveSpeed - kDebugSpeedStep, 0.0f));
}

void PlayerMover::Cheat() {
  if (!IsDev()) return;
  const engine::input::Keyboard& keyboard = engine::input::Input::Current().GetKeyboard();
  // This goes through the event, so it reaches this walker only while the component is enabled.
  if (keyboard.WasPressedThisFrame(engine::input::Key::S)) ChangeSpeed.Raise(7.0f);
  Player* player = _player.Get();
  if (player == nullptr) return;
  if (keyboard.WasPressedThisFrame(engine::input::Key::D)) player->AddMoneyValue(100000);
  if (keyboard.WasPressedThisFrame(engine::input::Key::F)) player->AddDiamondValue(10);
}

}  // namespace Kestrolane
