#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// A debug dump of an object tree in the content-file notation: each object's instance id as its
// id, its name, tag, layer, active flag and local placement, its components with their registered
// fields (a component of an unregistered type shows as "(unregistered)"), and its children.
class ObjectDump {
 public:
  static nlohmann::ordered_json Of(GameObject& object);
};

}  // namespace engine
