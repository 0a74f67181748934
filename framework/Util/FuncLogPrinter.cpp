/*
 * Turns step calls into message text and hands them to the parent LogClassPrinter together with
 * the function name. Call and Callback build a type text and join the other step kinds in Step,
 * while Log, Warning and Error go straight to the parent.
 */
#include "framework/Util/FuncLogPrinter.h"

#include "framework/Util/LogClassPrinter.h"

namespace Velmorant::Util {

void FuncLogPrinter::Call(std::string_view callFuncName, std::string_view log) const {
  Step(std::string("CALL | ").append(callFuncName), log);
}
void FuncLogPrinter::Callback(std::string_view callFuncName, std::string_view log) const {
  Step(std::string("CALLBACK | ").append(callFuncName), log);
}

void FuncLogPrinter::Log(std::string_view log) const {
  if (_parent) _parent->Log(_funcName, log);
}
void FuncLogPrinter::Warning(std::string_view log) const {
  if (_parent) _parent->Warning(_funcName, log);
}
void FuncLogPrinter::Error(std::string_view log) const {
  if (_parent) _parent->Error(_funcName, log);
}

void FuncLogPrinter::Step(std::string_view type, std::string_view log) const {
  // Testing Enable here saves joining the text for a disabled parent, which would drop the line
  // anyway.
  if (!_parent || !_parent->Enable()) return;
  if (log.empty()) {
    _parent->Log(_funcName, type);
    return;
  }
  _parent->Log(_funcName, std::string(type).append(" | ").append(log));
}

}  // namespace Velmorant::Util
