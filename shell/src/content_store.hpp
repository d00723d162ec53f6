#pragma once
// The read-only table of the site's files: exact lookup by key, one Brotli decode per request.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pocketbench {

struct StoreEntry {
  std::string_view key;   // "/index.html"
  std::size_t offset;     // of the compressed bytes within the blob data
  std::size_t size;       // compressed size
  std::size_t raw_size;   // size once decoded
};

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ContentStore {
 public:
  // Checks that the entries are sorted by key without repeats and lie within the blob data;
  // throws StoreError otherwise.
  ContentStore(std::span<const StoreEntry> entries, std::span<const std::uint8_t> blob_data,
               std::span<const std::string_view> script_digests);

  // The decoded bytes of the entry, or nothing when no entry has this key.
  // Throws StoreError when the entry's bytes do not decode.
  std::optional<std::string> get(std::string_view key) const;

  bool contains(std::string_view key) const;
  std::span<const StoreEntry> entries() const { return entries_; }
  std::span<const std::string_view> script_digests() const { return script_digests_; }

 private:
  const StoreEntry* find(std::string_view key) const;

  std::span<const StoreEntry> entries_;
  std::span<const std::uint8_t> blob_data_;
  std::span<const std::string_view> script_digests_;
};

}  // namespace pocketbench
