#pragma once
// Decoded responses kept for the session, bounded by the total size of their bodies; the least
// recently used go first. Used from one thread only.

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "request.hpp"

namespace pocketbench {

class ResponseCache {
 public:
  explicit ResponseCache(std::size_t capacity_bytes) : capacity_bytes_(capacity_bytes) {}

  // The kept response, now the most recently used; null when there is none.
  std::shared_ptr<const Response> find(const std::string& key);

  // Keeps the response under the key (replacing any), evicting the least recently used until the
  // bodies fit. A body larger than the whole capacity is not kept.
  void insert(const std::string& key, std::shared_ptr<const Response> response);

  std::size_t size_bytes() const { return size_bytes_; }
  std::size_t count() const { return entries_.size(); }

 private:
  using Entry = std::pair<std::string, std::shared_ptr<const Response>>;

  void erase(std::list<Entry>::iterator position);

  std::size_t capacity_bytes_;
  std::size_t size_bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> positions_;
};

}  // namespace pocketbench
