#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Velmorant::Util {

class FuncLogPrinter;

// The framework's structured log lines of one class: "[Velmorant.<ClassName>.<funcName>] <log>",
// written to the current runtime's log. A class keeps its printer for the whole run; the printer
// keeps one FuncLogPrinter per function name.
class LogClassPrinter {
 public:
  static constexpr std::string_view VelmorantSign = "Velmorant";

  // `colorHex` is stored with a leading '#' (added when missing; an empty colour stays empty). No
  // line shows it.
  LogClassPrinter(std::string className, std::string_view colorHex);
  ~LogClassPrinter();
  LogClassPrinter(const LogClassPrinter&) = delete;
  LogClassPrinter& operator=(const LogClassPrinter&) = delete;

  const std::string& ClassName() const { return _className; }
  const std::string& ColorHex() const { return _colorHex; }
  // While false, this printer and all its function printers write nothing.
  bool Enable() const { return _enable; }
  void SetEnable(bool enable) { _enable = enable; }

  void Log(std::string_view funcName, std::string_view log) const;
  void Warning(std::string_view funcName, std::string_view log) const;
  void Error(std::string_view funcName, std::string_view log) const;

  // The printer of that function, made on first use and kept as long as this printer.
  FuncLogPrinter& GetFuncPrinter(std::string_view funcName);

 private:
  std::string Line(std::string_view funcName, std::string_view log) const;

  std::map<std::string, std::unique_ptr<FuncLogPrinter>, std::less<>> _funcPrinterSet;
  std::string _className;
  std::string _colorHex;
  bool _enable = true;
};

}  // namespace Velmorant::Util
