/*
 * Walks a path down from a transform and logs an error when a lookup cannot proceed.
 */
#include "framework/UI/UIv2/UIComponentUtil.h"

#include "engine/core/Runtime.h"

namespace Velmorant::UIv2 {

engine::Transform* UIComponentUtil::FindChild(engine::Transform* self, std::string_view path) {
  if (self == nullptr) {
    engine::Runtime::Current().GetLog().Error(
        "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
    return nullptr;
  }
  // A path that matches nothing is not logged here; FindComponent, which calls Find itself, does
  // log it.
  return self->Find(path);
}

void UIComponentUtil::NotFound(const std::string& typeName, std::string_view path) {
  engine::Runtime::Current().GetLog().Error("[UIv2.UIComponentUtil.FindComponent<" + typeName +
                                            ">] 오브젝트를 찾지 못했습니다. path: " + std::string(path));
}

}  // namespace Velmorant::UIv2
