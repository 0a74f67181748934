#pragma once

#include <cstdint>
#include <string>

namespace Velmorant::Statics {

// Base of every static-data record: the row's "id" and "key" cells. A record class declares its
// fields with VisitFields (base first), names itself with kShortName, and is made with its
// default constructor for each row.
class Data {
 public:
  virtual ~Data() = default;

  // Called once after a row has been decoded into the record, for records that derive values.
  virtual void ParseJson() {}

  template <class V>
  void VisitFields(V& v) {
    v("id", id);
    v("key", key);
  }

  int32_t id = 0;
  std::string key;
};

}  // namespace Velmorant::Statics
