#pragma once
// The content store and window icon compiled into this executable.

#include <cstddef>
#include <span>
#include <string_view>

#include "content_store.hpp"

namespace pocketbench::embedded {

// Defined in the index source that the packer generates.
extern const std::span<const StoreEntry> store_entries;
extern const std::span<const std::string_view> script_digests;
extern const std::size_t blob_count;

ContentStore content_store();

// 32 x 32 RGBA, rows top to bottom.
std::span<const std::uint8_t> window_icon_rgba();

}  // namespace pocketbench::embedded
