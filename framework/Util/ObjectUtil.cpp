/*
 * Places clones by local values and walks a hierarchy depth first to set its layer.
 */
#include "framework/Util/ObjectUtil.h"

namespace Velmorant::Util {

engine::GameObject* ObjectUtil::Instantiate(const engine::Template* original, engine::Transform* parent,
                                            engine::Vector3 pos, engine::Vector3 scale,
                                            engine::Quaternion rot) {
  if (original == nullptr) {
    Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
    return nullptr;
  }
  engine::GameObject& clone = engine::Instantiate(*original);
  engine::Transform& transform = clone.GetTransform();
  // Parenting comes before the local setters, so whatever SetParent leaves in position, scale or
  // rotation is overwritten by the arguments.
  if (parent != nullptr) transform.SetParent(parent, false);
  transform.SetLocalPosition(pos);
  transform.SetLocalScale(scale);
  transform.SetLocalRotation(rot);
  return &clone;
}

void ObjectUtil::ChangeLayerWithAllChilds(engine::GameObject* object, int32_t layer) {
  // Guards the outside caller; the recursion below passes addresses of references, and a childless
  // object ends it.
  if (object == nullptr) return;
  object->SetLayer(layer);
  engine::Transform& transform = object->GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i) {
    ChangeLayerWithAllChilds(&transform.GetChild(i).GetGameObject(), layer);
  }
}

}  // namespace Velmorant::Util
