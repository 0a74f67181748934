// A child process saves each frame and is killed with SIGKILL at random moments; the store it
// leaves must always open clean, hold at least the last frame the child saw written, and hold the
// frame's two values together.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// About 64 KiB that tells which frame wrote it.
std::string LargeValue(int32_t frame) {
  std::string value(64 * 1024, static_cast<char>('a' + frame % 26));
  return std::to_string(frame) + value;
}

// The child: each frame sets the counter and the large value, flushes and steps; every few frames
// it waits for the writer and reports the frame as written on `report`. Never returns.
[[noreturn]] void RunSaver(const fs::path& folder, int report) {
  engine::RuntimeOptions options;
  options.dataPath = folder;
  engine::Runtime runtime(options);
  engine::KeyValueStore& store = runtime.Preferences();
  for (int32_t frame = store.GetInt("counter") + 1;; ++frame) {
    store.SetInt("counter", frame);
    store.SetString("large", LargeValue(frame));
    store.Flush();
    runtime.Step();
    if (frame % 3 == 0 && store.WaitForWrites()) {
      if (::write(report, &frame, sizeof frame) != sizeof frame) ::_exit(2);
    }
  }
}

// Forks a saver, lets it report `reports` written frames, then kills it after a random pause below
// a millisecond. Returns the last frame it reported.
int32_t KillASaver(const fs::path& folder, int reports, std::mt19937& random) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no fork");
  if (child == 0) {
    ::close(channel[0]);
    RunSaver(folder, channel[1]);
  }
  ::close(channel[1]);
  int32_t last = 0;
  for (int i = 0; i < reports; ++i) {
    int32_t frame = 0;
    ssize_t got;
    do {
      got = ::read(channel[0], &frame, sizeof frame);
    } while (got < 0 && errno == EINTR);
    if (got != sizeof frame) break;
    last = frame;
  }
  const timespec pause{0, std::uniform_int_distribution<long>(0, 999'999)(random)};
  ::nanosleep(&pause, nullptr);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(channel[0]);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with status " << status;
  return last;
}

void KillAndReopen(int kills) {
  std::string pattern = (fs::temp_directory_path() / "kv-kill-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  std::mt19937 random(12);
  const engine::WallClock clock;
  int32_t reported = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const int32_t last = KillASaver(folder, std::uniform_int_distribution<int>(1, 3)(random), random);
    ASSERT_GE(last, reported) << "kill " << kill;
    reported = last;
    std::vector<std::string> errors;
    engine::KeyValueStore store(folder, clock,
                                [&](std::string_view message) { errors.emplace_back(message); });
    ASSERT_TRUE(errors.empty()) << "kill " << kill << ": " << errors.front();
    const int32_t counter = store.GetInt("counter");
    ASSERT_GE(counter, reported) << "kill " << kill << ": the store is behind a frame reported written";
    ASSERT_EQ(store.GetString("large"), LargeValue(counter)) << "kill " << kill;
  }
  fs::remove_all(folder);
}

TEST(KeyValueStoreKill, AKilledSaverLeavesAWholeStoreNeverBehindItsLastWrittenFrame) {
  KillAndReopen(300);
}

// The long form, run once by CI (label "long").
TEST(KeyValueStoreKill, LongAThousandKilledSaversLeaveWholeStores) {
  KillAndReopen(1000);
}

}  // namespace
