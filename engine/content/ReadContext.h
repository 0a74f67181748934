#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ContentRef.h"
#include "engine/services/json/JsonText.h"

namespace engine {

// Where a content reader is in a file, for messages, and what the file declares: its asset table
// (file-local id → path) and, while a component's fields are read, the references waiting for
// their targets.
class ReadContext {
 public:
  explicit ReadContext(std::string file) : _file(std::move(file)) {}

  const std::string& File() const { return _file; }

  // "object 'Shelf/Slot', component 'Stock'" or the like; empty at the top of the file.
  void SetPlace(std::string place) { _place = std::move(place); }

  [[noreturn]] void Fail(std::string_view field, std::string_view what) const {
    std::string message = _file + ": ";
    if (!_place.empty()) message += _place + ", ";
    if (!field.empty()) message += "field '" + std::string(field) + "': ";
    throw ContentError(message + std::string(what));
  }

  // The file's JSON; malformed text (a number out of range included) is refused with the parser's
  // reason, and nesting deeper than kMaxJsonDepth is refused before anything reads it.
  nlohmann::ordered_json Parse(std::string_view text) const {
    nlohmann::ordered_json json;
    try {
      json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& error) {
      Fail({}, std::string("malformed JSON (") + error.what() + ")");
    }
    if (JsonDepthExceeds(json, kMaxJsonDepth))
      Fail({}, "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return json;
  }

  void AddAsset(int64_t id, std::string path) { _assets[id] = std::move(path); }
  const std::string* AssetPath(int64_t id) const {
    const auto found = _assets.find(id);
    return found == _assets.end() ? nullptr : &found->second;
  }

  // Null outside a component's own fields (nested records), where references are not allowed.
  std::vector<PendingRef>* Refs() const { return _refs; }
  void SetRefs(std::vector<PendingRef>* refs) { _refs = refs; }

 private:
  std::string _file;
  std::string _place;
  std::map<int64_t, std::string> _assets;
  std::vector<PendingRef>* _refs = nullptr;
};

}  // namespace engine
