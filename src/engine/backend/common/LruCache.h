#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine::backend {

// A bounded map that forgets the least recently used entries first. The bound is a count
// and a total cost (pixels for textures), so a few huge entries cannot hold the memory.
template <class V>
class LruCache {
 public:
  LruCache(size_t maxEntries, size_t maxCost) : maxEntries_(maxEntries), maxCost_(maxCost) {}

  // The entry, now the most recent one; nullptr if absent.
  V* Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->value;
  }

  // Adds or replaces an entry and evicts old ones beyond the bounds. The new entry stays,
  // even when it alone exceeds the cost bound.
  V& Insert(const std::string& key, V value, size_t cost) {
    if (auto it = index_.find(key); it != index_.end()) Erase(it);
    entries_.push_front(Entry{key, std::move(value), cost});
    index_[key] = entries_.begin();
    cost_ += cost;
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || cost_ > maxCost_)) {
      Erase(index_.find(entries_.back().key));
    }
    return entries_.front().value;
  }

  // Drops every entry whose value matches.
  template <class Pred>
  void EraseIf(Pred pred) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      auto next = std::next(it);
      if (pred(it->value)) Erase(index_.find(it->key));
      it = next;
    }
  }

  // Every entry, the most recent first.
  template <class Fn>
  void ForEach(Fn fn) const {
    for (const Entry& e : entries_) fn(e.key, e.value);
  }

  void Clear() {
    entries_.clear();
    index_.clear();
    cost_ = 0;
  }
  size_t size() const { return entries_.size(); }
  size_t cost() const { return cost_; }

 private:
  struct Entry {
    std::string key;
    V value;
    size_t cost;
  };
  using Iter = typename std::list<Entry>::iterator;

  void Erase(typename std::unordered_map<std::string, Iter>::iterator it) {
    cost_ -= it->second->cost;
    entries_.erase(it->second);
    index_.erase(it);
  }

  size_t maxEntries_;
  size_t maxCost_;
  size_t cost_ = 0;
  std::list<Entry> entries_;
  std::unordered_map<std::string, Iter> index_;
};

}  // namespace engine::backend
