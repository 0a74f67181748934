#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Velmorant::Util {

// Times a job on the runtime's high-resolution stopwatch and logs the result.
class BenchmarkUtil {
 public:
  static constexpr const char* TAG = "BenchmarkUtil";

  // Runs the job `count` times and records it; a missing job logs an assertion.
  static void Check(const std::string& tag, uint32_t count, const std::function<void()>& job);
  static void Check(const std::string& tag, uint32_t count, const std::function<void(uint32_t)>& job);
  // Logs "[BenchmarkUtil] tag : ms ms, ticks ticks, count times, isHighResolution flag".
  static void Record(const std::string& tag, uint32_t count, int64_t stamp);
  static int64_t GetStamp();
  // Logs the time since `stamp` and gives a new stamp.
  static int64_t CheckStamp(const std::string& tag, int64_t stamp);
  static void Log(const std::string& msg);
  static void LogAssert(const std::string& msg);
};

}  // namespace Velmorant::Util
