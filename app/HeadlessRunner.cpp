/*
 * Turns command-line words into run options, plays a session frame by frame without a player, and
 * reports the outcome as printed text, an exit code and error lines. ParseArguments rejects bad
 * input before any session is opened, and RunHeadless then opens one, steps it, and ends it by a
 * quit or a simulated crash. State that needs the live scene is read before the quit, while flush,
 * warning and error counts are read after it. The summary is printed next, and the expectations
 * are checked last, so a failed run still shows its figures.
 */
#include "app/HeadlessRunner.h"

#include <cmath>

#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "app/KitPlay.h"
#include "app/StoreReport.h"
#include "app/StoreSession.h"
#include "app/StoreSnapshot.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/NumberParse.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "framework/Core/AppServicesComponents.h"
#include "framework/Util/FrameworkComponents.h"
#include "game/Systems/GameComponents.h"
#include "packages/PackageComponents.h"

namespace store::app {

namespace {

// 64-bit, so the frame loop and its modulo work in int64_t throughout.
constexpr int64_t kFramesPerMinute = int64_t{StoreSession::kFramesPerSecond} * 60;

// "--name value" with a number of minutes that is finite and not negative.
bool ReadMinutes(const std::string& name, const std::string& value, double& minutes, std::string& error) {
  // The finite check matters because the value is later multiplied and passed to llround, which
  // has no usable result for infinity or NaN. Zero is accepted and plays no frames. On failure the
  // caller's variable keeps its old value.
  const std::optional<double> parsed = engine::ParseDouble(value);
  if (!parsed || !std::isfinite(*parsed) || *parsed < 0) {
    error = name + " takes a number of minutes, not " + value;
    return false;
  }
  minutes = *parsed;
  return true;
}

// Parses in 64 bits first, so 2147483648 is refused by the range check instead of wrapping to a
// negative count. Negative numbers pass, which lets a seed be below zero.
bool ReadCount(const std::string& name, const std::string& value, int32_t& count, std::string& error) {
  const std::optional<int64_t> parsed = engine::ParseInt64(value);
  if (!parsed || *parsed < INT32_MIN || *parsed > INT32_MAX) {
    error = name + " takes a whole number, not " + value;
    return false;
  }
  count = static_cast<int32_t>(*parsed);
  return true;
}

// The store's state when the run ends, taken before the quit tears the scene down.
struct EndState {
  std::vector<StoreReport::Zone> zones;
  int32_t stars = 0;
  int32_t level = 0;
  StoreReport::Quests quests;
};

// The report is read here after the quit, except when the run crashed, so a figure that depends on
// the live scene belongs in EndState instead.
void PrintSummary(std::ostream& out, const RunResult& result, const StoreReport& report,
                  const EndState& end) {
  out << "summary: frames=" << result.frames << " money=" << report.Money() << " earned=" << report.Earned()
      << " spent=" << report.Spent() << "\n";
  out << "zones:";
  if (end.zones.empty()) out << " none";
  for (const StoreReport::Zone& zone : end.zones) out << " " << zone.id << (zone.open ? ":open" : ":locked");
  out << "\n";
  out << "served=" << report.Served() << " stars=" << end.stars << " level=" << end.level << "\n";
  const StoreReport::Stations& stations = report.StationCounts();
  out << "stations: meals=" << stations.meals << " stays=" << stations.stays << " binned=" << stations.binned
      << " carts=" << stations.cartsReturned << "\n";
  out << "quests: " << end.quests.done << "/" << end.quests.count << " done, " << end.quests.claimed
      << " claimed\n";
  const std::vector<StoreReport::Pickups>& pickups = report.BonusPickups();
  out << "pickups (placed/taken):";
  // Indexed by position in the pickups list, so a new bonus kind needs its name added here, or the
  // loop below reads past the array.
  const char* const kinds[] = {"money", "speed", "cleaner"};  // in the order of TypeBonus
  for (size_t kind = 0; kind < pickups.size(); ++kind)
    out << " " << kinds[kind] << "=" << pickups[kind].placed << "/" << pickups[kind].taken;
  out << "\n";
  out << "flushes=" << result.flushes << " warnings=" << result.warnings << " errors=" << result.errors
      << "\n";
}

void PrintKitSummary(std::ostream& out, const RunResult& result, const KitPlay& kit) {
  out << "summary: frames=" << result.frames << "\n";
  kit.PrintSummary(out);
  out << "flushes=" << result.flushes << " warnings=" << result.warnings << " errors=" << result.errors
      << "\n";
}

}  // namespace

void RegisterAllComponents() {
  engine::RegisterWorldComponents();
  engine::RegisterUiComponents();
  packages::RegisterPackageComponents();
  vn::corelib::RegisterCoreLibComponents();
  Velmorant::Util::RegisterFrameworkComponents();
  Velmorant::Core::RegisterAppServicesComponents();
  Kestrolane::RegisterGameComponents();
}

// The defaults quoted here are plain text. The parser gets the real ones from a
// default-constructed RunOptions, so a changed default must be changed in both places.
std::string Usage() {
  return "usage: store_idle [options]\n"
         "  --minutes M         simulated minutes to play (default 10; decimals allowed)\n"
         "  --seed N            seed of the game's random stream (default 0)\n"
         "  --data DIR          save folder kept between runs (default: a fresh temporary one)\n"
         "  --snapshot FILE     write a top-down PNG picture of the store at the end\n"
         "  --expect-served N   fail unless at least N payments were taken at the desks\n"
         "  --expect-zones N    fail unless at least N zones are bought or open\n"
         "  --scene NAME        play the kit scene NAME (SimpleGame or Preview) after the boot scene\n"
         "  --expect-sold N     fail unless the garden of --scene SimpleGame sold at least N fruit\n"
         "  --crash-after M     stop after M simulated minutes as a crash would (no quit, unsaved\n"
         "                      changes lost)\n"
         "  --content DIR       content folder (default content)\n"
         "  --settings FILE     JSON of build-setting fields laid over the packaged ones\n"
         "  --help              this text\n";
}

// Returns nothing and fills the error at the first bad argument. A repeated option keeps its last
// value, and help does not end the parsing, so a mistake after it is still reported.
std::optional<RunOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error) {
  RunOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    // Checked before the name is recognised, so an unknown word in last place is reported as
    // missing its value.
    if (i + 1 >= arguments.size()) {
      error = "missing value after " + name;
      return std::nullopt;
    }
    // The next word is taken as it stands, even if it begins with dashes: "--data --seed" names a
    // folder called "--seed".
    const std::string& value = arguments[++i];
    // Holds a number until it has parsed, because these options are optionals: an expectation of 0
    // is still a set one, unlike an option left out.
    int32_t count = 0;
    double minutes = 0;
    if (name == "--content") {
      options.contentPath = value;
    } else if (name == "--data") {
      options.dataPath = value;
    } else if (name == "--settings") {
      options.settingsOverlay = value;
    } else if (name == "--snapshot") {
      options.snapshot = value;
    } else if (name == "--minutes") {
      if (!ReadMinutes(name, value, options.minutes, error)) return std::nullopt;
    } else if (name == "--crash-after") {
      if (!ReadMinutes(name, value, minutes, error)) return std::nullopt;
      options.crashAfter = minutes;
    } else if (name == "--seed") {
      if (!ReadCount(name, value, options.seed, error)) return std::nullopt;
    } else if (name == "--expect-served") {
      if (!ReadCount(name, value, count, error)) return std::nullopt;
      options.expectServed = count;
    } else if (name == "--expect-zones") {
      if (!ReadCount(name, value, count, error)) return std::nullopt;
      options.expectZones = count;
    } else if (name == "--scene") {
      // Checked here so that a misspelt scene fails with the list of names before a session is
      // opened.
      if (!KitPlay::Find(value)) {
        error = "no playable scene named " + value + "; the scenes are " + KitPlay::Names();
        return std::nullopt;
      }
      options.scene = value;
    } else if (name == "--expect-sold") {
      if (!ReadCount(name, value, count, error)) return std::nullopt;
      options.expectSold = count;
    } else {
      error = "unknown argument " + name;
      return std::nullopt;
    }
  }
  return options;
}

RunResult RunHeadless(const RunOptions& options, std::ostream& out) {
  RunResult result;
  StoreSession session(options);
  // Nothing is printed for a session that did not open; the caller has only the error and the exit
  // code.
  if (!session.Opened()) {
    result.error = session.Error();
    result.exitCode = 1;
    return result;
  }
  engine::Runtime& runtime = session.GetRuntime();
  const StoreReport& report = session.Report();
  // Rounds to the nearest whole frame, so --minutes 0.5 plays half of kFramesPerMinute.
  const int64_t frames = std::llround(options.minutes * kFramesPerMinute);
  // Without a crash option this is -1, which the loop counter, starting at 0, never equals.
  const int64_t crashFrame = options.crashAfter ? std::llround(*options.crashAfter * kFramesPerMinute) : -1;
  bool crashed = false;
  for (int64_t frame = 0; frame < frames && !runtime.App().QuitRequested(); ++frame) {
    // Tested before the step, so a crash after M minutes comes when exactly that many minutes of
    // frames have been played; with 0 no frame is played.
    if (frame == crashFrame) {
      runtime.Preferences().SimulateCrash();
      crashed = true;
      break;
    }
    session.StepFrame();
    ++result.frames;
    // frame + 1 is the number of frames played so far, so the first progress line comes after a
    // full minute and none at the start.
    if ((frame + 1) % kFramesPerMinute == 0) {
      const double seconds = (frame + 1) / double{StoreSession::kFramesPerSecond};
      out << (session.Kit() != nullptr ? session.Kit()->ProgressLine(seconds) : report.ProgressLine(seconds))
          << "\n";
    }
  }
  // The loop stops before its counter reaches the frame total, so --minutes 10 --crash-after 10
  // gets its crash here. A crash time beyond the run's length has no effect, and the run quits
  // normally.
  if (crashFrame == frames && !crashed) {
    runtime.Preferences().SimulateCrash();
    crashed = true;
  }

  // Drawn while the scene still stands. A failed write marks the run as failed but does not stop
  // it, so the summary and the other checks still follow.
  if (options.snapshot && !crashed) {
    std::string error;
    if (!WriteStoreSnapshot(*options.snapshot, error)) {
      result.error += "the snapshot cannot be written: " + error + "\n";
      result.exitCode = 1;
    }
  }
  result.sceneIndex = runtime.Scenes().ActiveScene().BuildIndex();
  result.money = report.Money();
  result.served = report.Served();
  result.openZones = report.OpenZones();
  // Set only when a kit scene was played; in a store run, --expect-sold is compared with the
  // initial value of RunResult.
  if (const KitPlay* kit = session.Kit()) result.sold = kit->Sold();
  const EndState end{report.Zones(), report.Stars(), report.Level(), StoreReport::DailyQuests()};
  // A crashed run skips the quit, since quitting would give the game a chance to save what the
  // crash is meant to lose.
  if (!crashed) runtime.Quit();
  // Read after the quit so that flushes, warnings and errors it causes are counted too.
  result.flushes = runtime.Preferences().FlushCount();
  result.warnings = session.Warnings();
  result.errors = session.Errors();
  if (const KitPlay* kit = session.Kit()) {
    PrintKitSummary(out, result, *kit);
  } else {
    PrintSummary(out, result, report, end);
  }

  // Each failed check appends its own line, so one run can report several failures together.
  if (session.Errors() > 0) {
    result.error +=
        std::to_string(session.Errors()) + " error(s) logged, the first: " + session.FirstError() + "\n";
    result.exitCode = 1;
  }
  // The bound is inclusive: with --expect-served 5, five payments pass and four fail.
  if (options.expectServed && result.served < *options.expectServed) {
    result.error += "served " + std::to_string(result.served) + ", expected at least " +
                    std::to_string(*options.expectServed) + "\n";
    result.exitCode = 1;
  }
  if (options.expectZones && result.openZones < *options.expectZones) {
    result.error += "zones " + std::to_string(result.openZones) + ", expected at least " +
                    std::to_string(*options.expectZones) + "\n";
    result.exitCode = 1;
  }
  if (options.expectSold && result.sold < *options.expectSold) {
    result.error += "sold " + std::to_string(result.sold) + ", expected at least " +
                    std::to_string(*options.expectSold) + "\n";
    result.exitCode = 1;
  }
  // Drops the newline after the last message and keeps those between messages. The empty test
  // comes first because back() on an empty string is undefined.
  if (!result.error.empty() && result.error.back() == '\n') result.error.pop_back();
  return result;
}

}  // namespace store::app
