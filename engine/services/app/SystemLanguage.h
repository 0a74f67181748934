#pragma once

#include <cstdint>

namespace engine {

// The system languages the game knows, with their stored integer values. The device language is
// never read: the game keeps its own choice, and Unknown means none has been chosen yet.
enum class SystemLanguage : int32_t {
  Arabic = 1,
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 43,
};

// Whether a stored integer names one of the values above.
constexpr bool IsDefinedSystemLanguage(int32_t value) {
  switch (static_cast<SystemLanguage>(value)) {
    case SystemLanguage::Arabic:
    case SystemLanguage::English:
    case SystemLanguage::French:
    case SystemLanguage::German:
    case SystemLanguage::Indonesian:
    case SystemLanguage::Italian:
    case SystemLanguage::Japanese:
    case SystemLanguage::Korean:
    case SystemLanguage::Portuguese:
    case SystemLanguage::Spanish:
    case SystemLanguage::Thai:
    case SystemLanguage::Turkish:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Unknown:
      return true;
  }
  return false;
}

}  // namespace engine
