/*
 * Packs files in memory and lays a ContentStore over the result.
 */
#include "test_store.hpp"

namespace pocketbench::testing {

TestStore::TestStore(std::vector<pack::SiteFile> files)
    : packed_(pack::pack_files(std::move(files))), blob_data_(pack::blob_file_contents(packed_)), store_({}, {}, {}) {
  const std::vector<std::size_t> offsets = pack::blob_offsets(packed_);
  for (const auto& entry : packed_.entries) {
    entries_.push_back(
        {entry.key, offsets[entry.blob_index], packed_.blobs[entry.blob_index].size(), entry.raw_size});
  }
  // Comes last because the store views entries_, whose storage could move while entries are still
  // being added.
  store_ = ContentStore(entries_, {reinterpret_cast<const std::uint8_t*>(blob_data_.data()), blob_data_.size()}, {});
}

}  // namespace pocketbench::testing
