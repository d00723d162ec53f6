/*
 * Looks up files in a sorted index over one block of compressed bytes and decodes them on request.
 * The constructor checks order and bounds once, and find and get rely on both without checking
 * again. Only spans are kept, so the index, its keys and the blob data must outlive the store.
 */
#include "content_store.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace pocketbench {

ContentStore::ContentStore(std::span<const StoreEntry> entries, std::span<const std::uint8_t> blob_data,
                           std::span<const std::string_view> script_digests)
    : entries_(entries), blob_data_(blob_data), script_digests_(script_digests) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const StoreEntry& entry = entries_[i];
    if (i > 0 && !(entries_[i - 1].key < entry.key)) {
      throw StoreError("store index is not sorted at " + std::string(entry.key));
    }
    // Subtracting after the offset test avoids a sum that could wrap around. With 100 bytes of
    // data, offset 90 and size 20 throw because 20 > 10.
    if (entry.offset > blob_data_.size() || entry.size > blob_data_.size() - entry.offset) {
      throw StoreError("store entry " + std::string(entry.key) + " lies outside the blob data");
    }
  }
}

const StoreEntry* ContentStore::find(std::string_view key) const {
  const auto position = std::lower_bound(entries_.begin(), entries_.end(), key,
                                         [](const StoreEntry& entry, std::string_view k) { return entry.key < k; });
  // lower_bound may land on the next larger key, so equality still has to be tested.
  return position != entries_.end() && position->key == key ? &*position : nullptr;
}

bool ContentStore::contains(std::string_view key) const { return find(key) != nullptr; }

std::optional<std::string> ContentStore::get(std::string_view key) const {
  const StoreEntry* entry = find(key);
  if (entry == nullptr) return std::nullopt;

  std::string decoded(entry->raw_size, '\0');
  std::size_t decoded_size = decoded.size();
  const auto result = BrotliDecoderDecompress(entry->size, blob_data_.data() + entry->offset, &decoded_size,
                                              reinterpret_cast<std::uint8_t*>(decoded.data()));
  // decoded_size goes in as the buffer's capacity and comes back as the bytes written, so a blob
  // that decodes to fewer bytes than the index states is caught here.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != entry->raw_size) {
    throw StoreError("failed to decompress " + std::string(key));
  }
  return decoded;
}

}  // namespace pocketbench
