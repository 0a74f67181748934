#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Velmorant::Util {

class LogClassPrinter;

// The log lines of one function of a class printer. The step kinds write at information level
// "BEGIN", "END", "STOP", "PROC", "CALL | <callee>" or "CALLBACK | <callee>", followed by
// " | <log>" when the message is not empty. Without a parent it writes nothing.
class FuncLogPrinter {
 public:
  explicit FuncLogPrinter(const LogClassPrinter* parent, std::string funcName = {})
      : _parent(parent), _funcName(std::move(funcName)) {}

  const std::string& FuncName() const { return _funcName; }

  void Begin(std::string_view log = {}) const { Step("BEGIN", log); }
  void End(std::string_view log = {}) const { Step("END", log); }
  void Stop(std::string_view log = {}) const { Step("STOP", log); }
  void Proc(std::string_view log = {}) const { Step("PROC", log); }
  void Call(std::string_view callFuncName, std::string_view log = {}) const;
  void Callback(std::string_view callFuncName, std::string_view log = {}) const;

  // The parent's Log, Warning or Error with this function's name and the message unchanged.
  void Log(std::string_view log) const;
  void Warning(std::string_view log) const;
  void Error(std::string_view log) const;

 private:
  void Step(std::string_view type, std::string_view log) const;

  const LogClassPrinter* _parent;
  std::string _funcName;
};

}  // namespace Velmorant::Util
