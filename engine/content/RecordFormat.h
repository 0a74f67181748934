#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/AssetTable.h"
#include "engine/content/FieldReader.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"
#include "engine/services/json/PlainRecord.h"

namespace engine {

// Reads a record file's object into `record`, strictly; missing fields keep their values. Like a
// scene, the file may list the assets its fields name under "assets" (a name no record field may
// take); a field naming a missing or malformed asset refuses the whole file.
template <PlainRecord T>
void ReadRecordFile(std::string_view text, ReadContext& context, T& record) {
  nlohmann::ordered_json json = context.Parse(text);
  if (!json.is_object()) context.Fail({}, "expected an object of fields");
  if (const auto assets = json.find("assets"); assets != json.end()) {
    ReadAssetTable(*assets, context);
    json.erase("assets");
  }
  FieldReader reader(json, context);
  record.VisitFields(reader);
  reader.RefuseUnknown();
  reader.Check(record);
}

// A configuration record (any plain record) as a content file: <path>.json holding one object
// whose members are the record's fields, read strictly; missing fields keep their defaults.
template <PlainRecord T>
struct AssetFormat<T> {
  static constexpr std::string_view kExtensions[] = {".json"};

  static std::shared_ptr<const T> Read(std::string text, ReadContext& context) {
    auto record = std::make_shared<T>();
    ReadRecordFile(text, context, *record);
    return record;
  }
};

}  // namespace engine
