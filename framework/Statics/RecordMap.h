#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Velmorant::Statics {

// Records by id or key, enumerated in the order each id or key first arrived; replacing the record
// of a present id or key keeps its place.
template <class K, class T>
class RecordMap {
 public:
  using Entry = std::pair<K, std::shared_ptr<T>>;

  void Set(const K& key, std::shared_ptr<T> record) {
    const auto [slot, added] = _index.try_emplace(key, _entries.size());
    if (added)
      _entries.emplace_back(key, std::move(record));
    else
      _entries[slot->second].second = std::move(record);
  }

  template <class Lookup>
  std::shared_ptr<T> Find(const Lookup& key) const {
    const auto slot = _index.find(key);
    return slot == _index.end() ? nullptr : _entries[slot->second].second;
  }
  template <class Lookup>
  bool Contains(const Lookup& key) const {
    return _index.find(key) != _index.end();
  }

  size_t Size() const { return _entries.size(); }
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
  std::map<K, size_t, std::less<>> _index;
};

}  // namespace Velmorant::Statics
