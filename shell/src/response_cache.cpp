/*
 * Pairs a recency-ordered list with a map from key to list position, so a lookup needs no scan.
 * Each insertion or erasure updates both, along with the running byte total.
 */
#include "response_cache.hpp"

namespace pocketbench {

std::shared_ptr<const Response> ResponseCache::find(const std::string& key) {
  const auto found = positions_.find(key);
  if (found == positions_.end()) return nullptr;
  // splice moves the node without invalidating its iterator, so the position in the map stays
  // correct.
  entries_.splice(entries_.begin(), entries_, found->second);
  return found->second->second;
}

void ResponseCache::insert(const std::string& key, std::shared_ptr<const Response> response) {
  if (const auto found = positions_.find(key); found != positions_.end()) erase(found->second);
  const std::size_t size = response->body.size();
  // Past this test the eviction loop must end: an empty list counts zero bytes, and the body fits.
  if (size > capacity_bytes_) return;
  while (size_bytes_ + size > capacity_bytes_) erase(std::prev(entries_.end()));
  entries_.emplace_front(key, std::move(response));
  positions_[key] = entries_.begin();
  size_bytes_ += size;
}

void ResponseCache::erase(std::list<Entry>::iterator position) {
  size_bytes_ -= position->second->body.size();
  positions_.erase(position->first);
  entries_.erase(position);
}

}  // namespace pocketbench
