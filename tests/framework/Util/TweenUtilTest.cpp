/*
 * Runs tweens and plain update jobs in fixed steps of 0.25 s and checks positions, callbacks and
 * lifetimes. A tween is started with a target, an end and a duration, and is then stepped by the
 * update service as the runtime advances. The token it returns stays valid while the tween runs,
 * and its value is the key passed to the callback at the end. The last tests use the service
 * directly, for failing jobs, for jobs that outlive the service object and for the growth of its
 * storage.
 */
#include "framework/Util/TweenUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/Util/UpdateService.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::TweenUtil;
using Velmorant::Util::UpdateService;

// Empty on purpose: the tweens only need a component whose transform they can move.
class Target : public engine::Behaviour {};

class TweenUtilTest : public engine::testing::RuntimeTest {
 protected:
  Target& to = engine::GameObject::Create("to").AddComponent<Target>();
  std::vector<int32_t> done;
  // Collects the keys of finished work, so a test can check who finished, how often, and that a
  // stopped or failed job stays silent.
  TweenUtil::Callback record = [this](int32_t key) { done.push_back(key); };

  float X() const { return to.GetTransform().Position().x; }
  void StepSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest whole number of steps: 0.5 s gives 2.5, cut to 2 steps, and
    // 1 s gives 4.
    for (int i = 0; i < static_cast<int>(seconds / 0.25f + 0.5f); ++i) runtime.Step(0.25f);
  }
};

TEST_F(TweenUtilTest, APositionTweenEndsExactlyAtItsEnd) {
  const auto token = TweenUtil::TweenPosition(&to, engine::Vector3{4, 0, 0}, false, 1.0, record);
  EXPECT_EQ(X(), 0);  // the first step is the start
  EXPECT_TRUE(token.IsValid());
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(X(), 2);
  StepSeconds(0.5f);
  EXPECT_EQ(to.GetTransform().Position(), (engine::Vector3{4, 0, 0}));
  EXPECT_EQ(done, std::vector<int32_t>{token.Value});
  // Another second after the end shows that the callback is not repeated.
  StepSeconds(1);
  EXPECT_EQ(done.size(), 1u);
  EXPECT_FALSE(token.IsValid());
}

TEST_F(TweenUtilTest, YoyoGoesThereAndBack) {
  TweenUtil::TweenPosition(&to, engine::Vector3{4, 0, 0}, true, 1.0, record);
  // The duration covers both legs: of 1 s, the first half reaches 4 and the second returns to 0.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(X(), 4);
  StepSeconds(0.5f);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(TweenUtilTest, ClocksAndStop) {
  // With the time scale at 0 the default clock stands still, so the first tween stays at its start
  // while the unscaled one reaches 2 after 0.5 s.
  runtime.GetTime().SetTimeScale(0);
  Target& other = engine::GameObject::Create("other").AddComponent<Target>();
  TweenUtil::TweenPosition(&to, engine::Vector3{4, 0, 0}, false, 1.0, record);
  TweenUtil::Params unscaled(TweenUtil::TimeType::Unscale);
  unscaled.secDuration = 1;
  const auto token = TweenUtil::TweenPosition(&other, engine::Vector3{4, 0, 0}, unscaled, record);
  StepSeconds(0.5f);
  EXPECT_EQ(X(), 0);
  EXPECT_FLOAT_EQ(other.GetTransform().Position().x, 2);
  // Stopping leaves the target where it is, at 2, and does not count as finishing: `done` stays
  // empty.
  token.Stop();
  EXPECT_FALSE(token.IsValid());
  StepSeconds(1);
  EXPECT_FLOAT_EQ(other.GetTransform().Position().x, 2);
  EXPECT_TRUE(done.empty());
}

TEST_F(TweenUtilTest, MissingTargetsThrowTheirTexts) {
  // Gives the text of the thrown std::invalid_argument, or an empty string when nothing is thrown,
  // so a missing throw fails the comparison. Other exception types pass through and fail the test.
  auto message = [](auto call) {
    try {
      call();
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(message([] { TweenUtil::TweenScale(nullptr, engine::Vector3{}, false, 1.0); }),
            "TweenUtil : to is null");
  EXPECT_EQ(
      message([&] { TweenUtil::LoopPosition(&to, static_cast<engine::Component*>(nullptr), false, 1.0); }),
      "TweenUtil : form is null");
  EXPECT_EQ(message([] { UpdateService::AddJob(nullptr, {}); }), "UpdateService : job is null");
}

// Counts its steps in an int owned by the test, which can still be read after the job is dropped
// and destroyed. Returning false keeps the job running; the throwing kind fails on its second
// step.
class Steps : public UpdateService::IJob {
 public:
  Steps(int& count, bool throws) : _count(count), _throws(throws) {}
  bool Step() override {
    ++_count;
    if (_throws && _count > 1) throw std::runtime_error("broken job");
    return false;
  }

 private:
  int& _count;
  bool _throws;
};

TEST_F(TweenUtilTest, AThrowingJobIsDroppedAndJobsOutliveTheService) {
  int broken = 0, fine = 0;
  const int32_t bad = UpdateService::AddJob(std::make_unique<Steps>(broken, true), record);
  const int32_t good = UpdateService::AddJob(std::make_unique<Steps>(fine, false), record);
  EXPECT_NE(bad, good);
  runtime.Step(0.25f);
  runtime.Step(0.25f);
  // A job is stepped once when added and once per frame. The good job reaches 1 + 2 = 3; the bad
  // one throws on its second step, in the first frame, and is not stepped in the second.
  EXPECT_EQ(broken, 2);
  EXPECT_EQ(fine, 3);
  EXPECT_FALSE(UpdateService::ContainsJob(bad));
  EXPECT_TRUE(done.empty());  // a failing job's callback is not called
  EXPECT_EQ(log.Messages(engine::LogLevel::Exception), std::vector<std::string>{"broken job"});

  // Destroying the service object must not lose the jobs: the good one pauses at 3 and goes on to
  // 4 under its old key once a new service exists.
  engine::Object::Destroy(UpdateService::Instance()->GetGameObject());
  runtime.Step(0.25f);
  EXPECT_EQ(UpdateService::Instance(), nullptr);
  runtime.Step(0.25f);
  EXPECT_EQ(fine, 3);                                                // no service, no steps
  TweenUtil::TweenScale(&to, engine::Vector3{2, 2, 2}, false, 1.0);  // makes a new service
  runtime.Step(0.25f);
  EXPECT_EQ(fine, 4);
  EXPECT_TRUE(UpdateService::ContainsJob(good));
}

TEST_F(TweenUtilTest, StorageSizes) {
  // Sizes are powers of two, at least 4: 5 gives 8 and 9 gives 16. Above 1073741824 the next
  // power, 2147483648, does not fit in int32_t, so the size is capped at 2147483591, even for a
  // count above that.
  for (auto [count, size] : {std::pair{0, 4},
                             {3, 4},
                             {4, 4},
                             {5, 8},
                             {9, 16},
                             {1073741824, 1073741824},
                             {1073741825, 2147483591},
                             {2147483647, 2147483591}}) {
    EXPECT_EQ(UpdateService::GetOptimalCapacity(count), size) << count;
  }
}

}  // namespace
