/*
 * Formats log lines for one class and sends them to the current runtime's log at three levels,
 * each gated by the enable flag. It also owns the per-function printers, which call back into it
 * through a plain pointer.
 */
#include "framework/Util/LogClassPrinter.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "framework/Util/FuncLogPrinter.h"

namespace Velmorant::Util {

LogClassPrinter::LogClassPrinter(std::string className, std::string_view colorHex)
    : _className(std::move(className)),
      _colorHex(colorHex.empty() || colorHex.front() == '#' ? std::string(colorHex)
                                                            : "#" + std::string(colorHex)) {}

// Defined here because destroying the map's unique_ptr values needs the complete FuncLogPrinter
// type, which the header only declares.
LogClassPrinter::~LogClassPrinter() = default;

std::string LogClassPrinter::Line(std::string_view funcName, std::string_view log) const {
  std::string line;
  // The 5 counts the opening bracket, two dots, the closing bracket and the space.
  line.reserve(VelmorantSign.size() + _className.size() + funcName.size() + log.size() + 5);
  line.append("[").append(VelmorantSign).append(".").append(_className).append(".").append(funcName);
  line.append("] ").append(log);
  return line;
}

void LogClassPrinter::Log(std::string_view funcName, std::string_view log) const {
  if (_enable) engine::Runtime::Current().GetLog().Info(Line(funcName, log));
}
void LogClassPrinter::Warning(std::string_view funcName, std::string_view log) const {
  if (_enable) engine::Runtime::Current().GetLog().Warning(Line(funcName, log));
}
void LogClassPrinter::Error(std::string_view funcName, std::string_view log) const {
  if (_enable) engine::Runtime::Current().GetLog().Error(Line(funcName, log));
}

FuncLogPrinter& LogClassPrinter::GetFuncPrinter(std::string_view funcName) {
  // The map's std::less<> compares a string_view directly, so a repeated lookup builds no string.
  auto found = _funcPrinterSet.find(funcName);
  if (found == _funcPrinterSet.end())
    found = _funcPrinterSet.emplace(funcName, std::make_unique<FuncLogPrinter>(this, std::string(funcName)))
                .first;
  return *found->second;
}

}  // namespace Velmorant::Util
