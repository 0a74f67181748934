#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The console reporter, keeping every repetition's time per iteration of each benchmark so that a
// program can print how one measurement compares with another from the same run: the median of the
// paired ratios (repetition i against repetition i) and their spread, min to max.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real = 0;
    double cpu = 0;
  };

  struct Ratio {
    double median = 0;
    double min = 0;
    double max = 0;
    size_t pairs = 0;
  };

  // With aggregates only, the reporter still sees every repetition and prints only the aggregates.
  explicit RatioReporter(bool aggregatesOnly = false) : _aggregatesOnly(aggregatesOnly) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        _times[run.benchmark_name()].push_back({run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()});
        if (_aggregatesOnly && run.repetitions > 1) continue;
      }
      shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  // The benchmark's repetitions in run order; empty for one that did not run (filtered out, say).
  const std::vector<Times>& Of(const std::string& name) const {
    static const std::vector<Times> none;
    const auto found = _times.find(name);
    return found == _times.end() ? none : found->second;
  }

  // The paired ratios of the two benchmarks' real times; no pairs when either did not run.
  Ratio RatioOf(const std::string& measured, const std::string& baseline) const {
    const std::vector<Times>& a = Of(measured);
    const std::vector<Times>& b = Of(baseline);
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
      if (a[i].real > 0 && b[i].real > 0) ratios.push_back(a[i].real / b[i].real);
    }
    Ratio ratio;
    ratio.pairs = ratios.size();
    if (ratios.empty()) return ratio;
    std::sort(ratios.begin(), ratios.end());
    const size_t mid = ratios.size() / 2;
    ratio.median = ratios.size() % 2 == 1 ? ratios[mid] : (ratios[mid - 1] + ratios[mid]) / 2;
    ratio.min = ratios.front();
    ratio.max = ratios.back();
    return ratio;
  }

  // Prints "<label>: <median>x (<min>x to <max>x over <n> repetitions)" when both ran.
  void PrintRatio(const std::string& label, const std::string& measured, const std::string& baseline) const {
    const Ratio ratio = RatioOf(measured, baseline);
    if (ratio.pairs == 0) return;
    std::printf("%s: %s\n", label.c_str(), Describe(ratio).c_str());
  }

  // Prints "goal <name>: <ratio> (goal <= <limit>x): met" (or "not met") when both ran.
  void PrintGoal(const std::string& name, const std::string& measured, const std::string& baseline,
                 double limit) const {
    const Ratio ratio = RatioOf(measured, baseline);
    if (ratio.pairs == 0) return;
    std::printf("goal %s: %s (goal <= %.2fx): %s\n", name.c_str(), Describe(ratio).c_str(), limit,
                ratio.median <= limit ? "met" : "not met");
  }

 private:
  static std::string Describe(const Ratio& ratio) {
    char text[128];
    if (ratio.pairs == 1) {
      std::snprintf(text, sizeof text, "%.2fx", ratio.median);
    } else {
      std::snprintf(text, sizeof text, "%.2fx (%.2fx to %.2fx over %zu repetitions)", ratio.median, ratio.min,
                    ratio.max, ratio.pairs);
    }
    return text;
  }

  bool _aggregatesOnly;
  std::map<std::string, std::vector<Times>> _times;
};

// Runs the benchmarks named on the command line with a RatioReporter, then hands it to `report`.
// "--benchmark_report_aggregates_only=true" is served by the reporter itself, so that the ratios
// still pair every repetition.
template <class Report>
int RunWithRatios(int argc, char** argv, Report report) {
  bool aggregatesOnly = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--benchmark_report_aggregates_only") == 0 ||
        std::strcmp(arg, "--benchmark_report_aggregates_only=true") == 0 ||
        std::strcmp(arg, "--benchmark_display_aggregates_only") == 0 ||
        std::strcmp(arg, "--benchmark_display_aggregates_only=true") == 0) {
      aggregatesOnly = true;
      continue;
    }
    args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter(aggregatesOnly);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  report(reporter);
  return 0;
}

}  // namespace bench
