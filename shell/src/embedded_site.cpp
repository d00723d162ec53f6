/*
 * Wraps the linked-in store blob and icon bytes in spans, without copying them. Each end symbol
 * marks the address just past the last byte, so a start and end pair gives the length.
 */
#include "embedded_site.hpp"

extern "C" {
extern const std::uint8_t pocketbench_store_blob_start[];
extern const std::uint8_t pocketbench_store_blob_end[];
extern const std::uint8_t pocketbench_window_icon_start[];
extern const std::uint8_t pocketbench_window_icon_end[];
}

namespace pocketbench::embedded {

ContentStore content_store() {
  return ContentStore(store_entries, {pocketbench_store_blob_start, pocketbench_store_blob_end}, script_digests);
}

std::span<const std::uint8_t> window_icon_rgba() {
  return {pocketbench_window_icon_start, pocketbench_window_icon_end};
}

}  // namespace pocketbench::embedded
