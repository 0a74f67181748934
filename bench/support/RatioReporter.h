#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The console reporter, keeping each benchmark's time per iteration so that a program can print
// how one measurement compares with another from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real = 0;
    double cpu = 0;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        _times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Zero times for a benchmark that did not run (filtered out, say).
  Times Of(const std::string& name) const {
    const auto found = _times.find(name);
    return found == _times.end() ? Times{} : found->second;
  }

  // Prints "<label>: <ratio>x" of the two benchmarks' real times, when both ran.
  void PrintRatio(const std::string& label, const std::string& measured, const std::string& baseline) const {
    const Times a = Of(measured), b = Of(baseline);
    if (a.real > 0 && b.real > 0) std::printf("%s: %.2fx\n", label.c_str(), a.real / b.real);
  }

 private:
  std::map<std::string, Times> _times;
};

// Runs the benchmarks named on the command line with a RatioReporter, then hands it to `report`.
template <class Report>
int RunWithRatios(int argc, char** argv, Report report) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  report(reporter);
  return 0;
}

}  // namespace bench
