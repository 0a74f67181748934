#pragma once

#include <sstream>
#include <string>
#include <utility>

namespace Velmorant::Util {

// A value with a changed flag, cleared by Confirm(). Made with a value it reports a change; made
// empty it holds T's default and no change. A copy carries its own flag.
template <class T>
class BufferedValue {
 public:
  BufferedValue() = default;
  explicit BufferedValue(T value) : _value(std::move(value)), _isChanged(true) {}

  const T& Value() const { return _value; }
  // An equal value leaves the flag as it is.
  void SetValue(T value) {
    if (value == _value) return;
    _value = std::move(value);
    _isChanged = true;
  }
  bool IsChanged() const { return _isChanged; }
  T Confirm() {
    _isChanged = false;
    return _value;
  }
  // "{value}, {True|False}".
  std::string ToString() const {
    std::ostringstream text;
    text << _value << ", " << (_isChanged ? "True" : "False");
    return text.str();
  }

 private:
  T _value{};
  bool _isChanged = false;
};

}  // namespace Velmorant::Util
