#pragma once

namespace engine {
class Transform;
}

namespace sharedvars {

// Who acts on whom, as raised on a ScriptableEventTransformTarget. Valid for the raise only.
struct TransformTarget {
  engine::Transform* instigator = nullptr;
  engine::Transform* target = nullptr;
};

}  // namespace sharedvars
