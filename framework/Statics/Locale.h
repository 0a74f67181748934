#pragma once

#include <string>
#include <string_view>

#include "framework/Statics/Data.h"

namespace Velmorant::Statics {

// One text in every language the framework knows; `key` is the text id callers look up.
class Locale : public Data {
 public:
  static constexpr std::string_view kShortName = "Locale";

  template <class V>
  void VisitFields(V& v) {
    Data::VisitFields(v);
    v("en", en);
    v("zh_simp", zh_simp);
    v("zh_trad", zh_trad);
    v("ja", ja);
    v("ko", ko);
    v("de", de);
    v("fr", fr);
    v("es", es);
    v("po", po);
    v("ar", ar);
    v("it", it);
    v("tu", tu);
    v("th", th);
    v("id_", id_);
  }

  std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_;
};

}  // namespace Velmorant::Statics
