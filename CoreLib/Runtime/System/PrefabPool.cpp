/*
 * Lends instances from the front of a queue and takes them back at its end. Parenting and
 * activation each depend on their own policy flag, and the pool handler is told after both are
 * done, on the way out as well as on the way back.
 */
#include "CoreLib/Runtime/System/PrefabPool.h"

#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

void PrefabPool::Instantiate(bool applyPolicy) {
  ++_instCount;
  // The policy's parent is used for the copy even when autoParent is off.
  engine::Transform* parent = _policy.ParentTransform();
  engine::GameObject& copy =
      parent != nullptr ? engine::Instantiate(*_prefab, *parent) : engine::Instantiate(*_prefab);
  _queue.push_back(PrefabInst{_poolId, copy, copy.GetComponent<IKPoolHandler>(), nullptr});
  if (!applyPolicy) return;
  if (_policy.autoParent) copy.GetTransform().SetParent(parent, false);
  if (_policy.autoActive) copy.SetActive(false);
}

PrefabInst PrefabPool::Take(engine::Transform* newParent) {
  while (!_queue.empty() && !_queue.front().go) _queue.pop_front();
  // No policy here: the new parent and the activation follow at once below.
  if (_queue.empty()) Instantiate(false);
  PrefabInst inst = std::move(_queue.front());
  _queue.pop_front();
  engine::GameObject& object = *inst.go;
  if (_policy.autoParent) object.GetTransform().SetParent(newParent, false);
  if (_policy.autoActive) object.SetActive(true);
  if (IKPoolHandler* handler = inst.handler.Get()) handler->OnGet();
  return inst;
}

void PrefabPool::Return(PrefabInst inst) {
  engine::GameObject* object = inst.go.Get();
  // Destruction waits for the end of the frame, so a doomed object can still be reached here and
  // needs the second test.
  if (object == nullptr || object->IsMarkedForDestroy()) {
    engine::Runtime::Current().GetLog().Warning("Pooled object got destroyed!");
    return;
  }
  if (_policy.autoParent) object->GetTransform().SetParent(_policy.ParentTransform(), true);
  if (_policy.autoActive) object->SetActive(false);
  if (IKPoolHandler* handler = inst.handler.Get()) handler->OnReturn();
  _queue.push_back(std::move(inst));
}

void PrefabPool::Empty() {
  while (!_queue.empty()) {
    _queue.front().Destroy();
    _queue.pop_front();
  }
}

}  // namespace vn::corelib
