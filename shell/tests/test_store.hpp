#pragma once
// A content store built in memory from a handful of files, for tests.

#include <string>
#include <vector>

#include "content_store.hpp"
#include "store_packing.hpp"

namespace pocketbench::testing {

class TestStore {
 public:
  explicit TestStore(std::vector<pack::SiteFile> files);
  TestStore(const TestStore&) = delete;  // the store views the members
  TestStore& operator=(const TestStore&) = delete;
  const ContentStore& store() const { return store_; }
  std::size_t blob_count() const { return packed_.blobs.size(); }

 private:
  pack::PackedStore packed_;  // owns the keys the entries view
  std::string blob_data_;
  std::vector<StoreEntry> entries_;
  ContentStore store_;
};

inline const std::string png_bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

}  // namespace pocketbench::testing
