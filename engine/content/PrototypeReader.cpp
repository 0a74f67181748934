/*
 * Parses content text into a Prototype in two phases. The first walks the JSON, appending objects
 * in pre-order, reading field values into inert components and noting each file-local id.
 * References are set aside during this walk and resolved after it, when the ids of the whole file
 * are known. Failures go through ReadContext, whose current place is updated along the way so that
 * a message can say where the fault is.
 */
#include "engine/content/PrototypeReader.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/FieldReader.h"
#include "engine/core/Behaviour.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// What a file-local id names: an object, or one of its components.
struct Place {
  size_t object = 0;
  // -1 when the id names the object itself.
  int32_t component = -1;
};

// A component's references, kept until the whole file is read.
struct WaitingRefs {
  // Indices, not pointers, because both vectors may still grow and move their elements before the
  // references are resolved.
  size_t object = 0;
  size_t component = 0;
  // Kept so that a fault found while resolving is still reported at the component that holds the
  // reference.
  std::string place;
  std::vector<PendingRef> refs;
};

class Reader {
 public:
  Reader(ReadContext& context, Prototype& prototype) : _context(context), _prototype(prototype) {}

  void ReadDocument(const Json& root) {
    if (!root.is_object()) _context.Fail({}, "expected an object with \"assets\" and \"objects\"");
    for (const auto& [key, value] : root.items()) {
      if (key != "assets" && key != "objects") _context.Fail(key, "unknown field");
    }
    // Assets are read first wherever the key stands in the file, so the table is filled before any
    // component field is read.
    if (const auto assets = root.find("assets"); assets != root.end()) ReadAssets(*assets);
    if (const auto objects = root.find("objects"); objects != root.end()) {
      if (!objects->is_array()) _context.Fail("objects", "expected a list of objects");
      for (const Json& entry : *objects) ReadObject(entry, -1, {});
    }
    Resolve();
  }

 private:
  void ReadAssets(const Json& assets) {
    _context.SetPlace("asset table");
    if (!assets.is_array()) _context.Fail("assets", "expected a list of {\"id\", \"path\"}");
    for (const Json& entry : assets) {
      // Size 2 together with both keys present leaves no room for an extra member.
      const bool ok = entry.is_object() && entry.size() == 2 && entry.contains("id") &&
                      entry["id"].is_number_integer() && entry.contains("path") && entry["path"].is_string();
      if (!ok) _context.Fail("assets", "expected {\"id\": integer, \"path\": text}, got " + entry.dump());
      const int64_t id = entry["id"].get<int64_t>();
      ClaimId(id);
      _assetIds.insert(id);
      _context.AddAsset(id, entry["path"].get<std::string>());
    }
  }

  void ReadObject(const Json& entry, int32_t parent, const std::string& parentPath) {
    if (!entry.is_object()) {
      // An entry that is not an object has no name to report, so the message points at its parent.
      _context.SetPlace(parentPath.empty() ? std::string() : "object '" + parentPath + "'");
      _context.Fail(parentPath.empty() ? "objects" : "children", "expected an object, got " + entry.dump());
    }
    // The name is taken ahead of the other fields because their error messages need the path:
    // "Slot" under "Shelf" gives "Shelf/Slot". The fallback matches the default in ObjectHeader.
    const std::string name = entry.contains("name") && entry["name"].is_string()
                                 ? entry["name"].get<std::string>()
                                 : std::string("GameObject");
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    _context.SetPlace("object '" + path + "'");

    ObjectHeader values;
    FieldReader reader(entry, _context);
    // These members are handled below, not by VisitFields, so they are passed to the reader before
    // it refuses unknown ones.
    for (const char* member : {"id", "components", "children"}) reader.Pass(member);
    values.VisitFields(reader);
    reader.RefuseUnknown();

    const size_t index = _prototype.objects.size();
    // This reference may dangle once a child is appended to the same vector, so it is not used
    // after the recursion starts; the code below goes by index.
    ObjectPrototype& object = _prototype.objects.emplace_back();
    static_cast<ObjectHeader&>(object) = std::move(values);
    object.parent = parent;
    if (const auto id = entry.find("id"); id != entry.end()) ClaimId(ReadId(*id), Place{index, -1});

    // Appending the object before descending into its children is what gives pre-order and lets
    // each child store a valid parent index.
    if (const auto components = entry.find("components"); components != entry.end()) {
      if (!components->is_array()) _context.Fail("components", "expected a list of components");
      for (const Json& component : *components) ReadComponent(component, index, path);
    }
    if (const auto children = entry.find("children"); children != entry.end()) {
      if (!children->is_array()) _context.Fail("children", "expected a list of objects");
      for (const Json& child : *children) ReadObject(child, static_cast<int32_t>(index), path);
    }
  }

  void ReadComponent(const Json& entry, size_t object, const std::string& path) {
    const std::string objectPlace = "object '" + path + "'";
    _context.SetPlace(objectPlace);
    if (!entry.is_object()) _context.Fail("components", "expected an object, got " + entry.dump());
    const auto typeName = entry.find("type");
    if (typeName == entry.end() || !typeName->is_string())
      _context.Fail("type", "expected a component type name");
    const ComponentType* type = ComponentTypes::Current().Find(typeName->get<std::string>());
    if (type == nullptr)
      _context.Fail("type", "unknown component type '" + typeName->get<std::string>() + "'");

    const std::string place = objectPlace + ", component '" + type->name + "'";
    _context.SetPlace(place);
    for (const auto& [key, value] : entry.items()) {
      if (key != "id" && key != "type" && key != "enabled" && key != "fields")
        _context.Fail(key, "unknown field");
    }

    ComponentPrototype component;
    component.type = type;
    // The instance serves three ends: it receives the field values, shows by its dynamic type
    // whether it can be disabled, and later tells whether a reference can hold this type.
    component.values = type->makeInert();
    if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
      if (!enabled->is_boolean()) _context.Fail("enabled", "expected true or false, got " + enabled->dump());
      component.enabled = enabled->get<bool>();
      if (!component.enabled && dynamic_cast<Behaviour*>(component.values.get()) == nullptr) {
        _context.Fail("enabled", "only behaviours can be disabled");
      }
    }

    // The component is not in the list yet, so the current size is the index it will get: with two
    // already there, it becomes 2.
    WaitingRefs waiting{object, _prototype.objects[object].components.size(), place, {}};
    if (const auto fields = entry.find("fields"); fields != entry.end()) {
      if (!fields->is_object()) _context.Fail("fields", "expected an object of field values");
      // References met during the read are collected in this component's own list; the pointer is
      // cleared afterwards because the list is local and is moved away below.
      _context.SetRefs(&waiting.refs);
      type->read(*component.values, *fields, _context);
      _context.SetRefs(nullptr);
    }
    const auto componentIndex = static_cast<int32_t>(waiting.component);
    if (const auto id = entry.find("id"); id != entry.end())
      ClaimId(ReadId(*id), Place{object, componentIndex});
    _prototype.objects[object].components.push_back(std::move(component));
    if (!waiting.refs.empty()) _waiting.push_back(std::move(waiting));
  }

  int64_t ReadId(const Json& id) const {
    if (!id.is_number_integer()) _context.Fail("id", "expected an integer, got " + id.dump());
    return id.get<int64_t>();
  }

  // Assets, objects and components share one id space, so an asset 5 and an object 5 in the same
  // file clash. Assets are claimed without a place, which keeps them out of the map that
  // references are looked up in.
  void ClaimId(int64_t id, std::optional<Place> place = std::nullopt) {
    if (!_claimed.insert(id).second)
      _context.Fail("id", "id " + std::to_string(id) + " is used twice in the file");
    if (place) _places.emplace(id, *place);
  }

  // Every reference of the file names an object or a component the field can hold.
  void Resolve() {
    for (WaitingRefs& waiting : _waiting) {
      _context.SetPlace(waiting.place);
      ComponentPrototype& owner = _prototype.objects[waiting.object].components[waiting.component];
      for (const PendingRef& ref : waiting.refs) {
        owner.refs.push_back(ResolveOne(ref));
      }
    }
  }

  // Turns a target id into an object index and a component index, or fails. The result keeps
  // component -1 when the field wants an object.
  ResolvedRef ResolveOne(const PendingRef& ref) const {
    const std::string id = "id " + std::to_string(ref.target);
    const auto found = _places.find(ref.target);
    if (found == _places.end()) {
      // An asset id gets its own message, since the id does exist in the file but cannot be the
      // target of an object or component reference.
      if (_assetIds.contains(ref.target))
        _context.Fail(ref.name, id + " is an asset, not an object or component");
      _context.Fail(ref.name, "dangling reference: " + id + " names nothing in this file");
    }
    const Place place = found->second;
    ResolvedRef resolved{ref.field, ref.element, ref.nested, place.object, -1};
    if (ref.wantsObject) {
      if (place.component >= 0) _context.Fail(ref.name, id + " is a component, the field holds an object");
      return resolved;
    }
    const auto& components = _prototype.objects[place.object].components;
    if (place.component >= 0) {
      const ComponentPrototype& target = components[static_cast<size_t>(place.component)];
      // The test runs on the inert instance, as no live component exists while reading.
      if (!ref.acceptsComponent(*target.values)) {
        _context.Fail(ref.name, id + " is a '" + target.type->name + "', which the field cannot hold");
      }
      resolved.component = place.component;
      return resolved;
    }
    // An object named for a component reference stands for its first component of the right type.
    for (size_t i = 0; i < components.size(); ++i) {
      // File order decides between several matches: if components 1 and 3 both fit, 1 is taken. To
      // reach 3, the file must name that component's own id.
      if (ref.acceptsComponent(*components[i].values)) {
        resolved.component = static_cast<int32_t>(i);
        return resolved;
      }
    }
    // Fail does not return, so this path needs no return value.
    _context.Fail(ref.name, id + " is an object without a component the field can hold");
  }

  ReadContext& _context;
  Prototype& _prototype;
  std::set<int64_t> _claimed;
  std::set<int64_t> _assetIds;
  std::map<int64_t, Place> _places;
  std::vector<WaitingRefs> _waiting;
};

}  // namespace

// The prototype is owned here while the reader fills it through a reference, so a thrown fault
// discards the half-read result. The caller gets it as const, and just after all references are
// resolved.
std::unique_ptr<const Prototype> PrototypeReader::Read(std::string_view text, ReadContext& context) {
  auto prototype = std::make_unique<Prototype>();
  prototype->file = context.File();
  Reader(context, *prototype).ReadDocument(context.Parse(text));
  return prototype;
}

}  // namespace engine
