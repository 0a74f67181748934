#pragma once

#include <string>

namespace sharedvars {

// A shared data asset: a name, which is what callers look it up by (names may repeat), and a
// unique text id, which is what it is saved under. Assets live for the whole run.
class ScriptableAsset {
 public:
  ScriptableAsset(const ScriptableAsset&) = delete;
  ScriptableAsset& operator=(const ScriptableAsset&) = delete;
  virtual ~ScriptableAsset() = default;

  const std::string& Name() const { return _name; }
  const std::string& Id() const { return _id; }

 protected:
  ScriptableAsset(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id)) {}

 private:
  std::string _name;
  std::string _id;
};

}  // namespace sharedvars
