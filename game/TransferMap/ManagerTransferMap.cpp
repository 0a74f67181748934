#include "game/TransferMap/ManagerTransferMap.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Kestrolane {
namespace {

struct TransferMapStatics {
  engine::Ref<ManagerTransferMap> instance;
};

TransferMapStatics& Statics() {
  return engine::Runtime::Current().Statics<TransferMapStatics>();
}

}  // namespace

ManagerTransferMap* ManagerTransferMap::Instance() {
  return Statics().instance.Get();
}

void ManagerTransferMap::Awake() {
  if (!Statics().instance) Statics().instance = engine::Ref<ManagerTransferMap>(this);
}

void ManagerTransferMap::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

}  // namespace Kestrolane
