#include "test_store.hpp"

namespace pocketbench::testing {
namespace {

pack::PackedStore packed_with_stable_keys(std::vector<pack::SiteFile> files, std::vector<std::string>& keys) {
  pack::PackedStore packed = pack::pack_files(std::move(files));
  for (const auto& entry : packed.entries) keys.push_back(entry.key);
  return packed;
}

}  // namespace

TestStore::TestStore(std::vector<pack::SiteFile> files)
    : store_({}, {}, {}) {
  const pack::PackedStore packed = packed_with_stable_keys(std::move(files), keys_);
  std::vector<std::size_t> offsets;
  for (const std::string& blob : packed.blobs) {
    offsets.push_back(blob_data_.size());
    blob_data_ += blob;
  }
  for (std::size_t i = 0; i < packed.entries.size(); ++i) {
    const auto& entry = packed.entries[i];
    entries_.push_back({keys_[i], offsets[entry.blob_index], packed.blobs[entry.blob_index].size(), entry.raw_size});
  }
  blob_count_ = packed.blobs.size();
  store_ = ContentStore(entries_, {reinterpret_cast<const std::uint8_t*>(blob_data_.data()), blob_data_.size()}, {});
}

}  // namespace pocketbench::testing
