// Static-data text: a table text for each kind of record (texts, numbers), and the versions text
// that names the packaged tables. A malformed table is reported empty; a load always completes.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Helper.h"
#include "framework/Statics/Locale.h"
#include "framework/tallowpine/Statics/Parser.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using namespace Velmorant::Statics;

class Tuning : public Data {
 public:
  static constexpr std::string_view kShortName = "Tuning";
  template <class V>
  void VisitFields(V& v) {
    Data::VisitFields(v);
    v("on", on);
    v("count", count);
    v("total", total);
    v("speed", speed);
  }
  bool on = false;
  int32_t count = 0;
  int64_t total = 0;
  float speed = 0.0f;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  engine::RuntimeOptions options;
  options.dataPath = fuzz::ScratchFolder("statics");
  engine::Runtime runtime(options);

  DataBase::Parse<RemoteConfig>(text);
  DataBase::Parse<Locale>(text);
  DataBase::Parse<Tuning>(text);

  // The same text as the packaged versions list, every table it names answered by the text too.
  Helper::SetTextResources([&text](std::string_view) -> std::optional<std::string> { return text; });
  Helper::Init(std::make_unique<Parser>());
  bool completed = false;
  Helper::Load([&completed](bool) { completed = true; });
  fuzz::Check(completed, "a packaged load calls its completion");
  Helper::staticVersions();
  return 0;
}
