#pragma once
// Turns the site's export folder into the content store's parts: Brotli-compressed blobs with
// identical files stored once, a key index sorted for exact lookup, and the script digests.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pocketbench::pack {

struct SiteFile {
  std::string key;    // "/text-tools/case-converter.html"
  std::string bytes;  // the file's raw contents
};

struct PackedEntry {
  std::string key;
  std::size_t blob_index;
  std::size_t raw_size;
};

struct PackedStore {
  std::vector<std::string> blobs;           // Brotli-compressed, each distinct content once
  std::vector<PackedEntry> entries;         // sorted by key
  std::vector<std::string> script_digests;  // one per .js/.mjs file, in key order
};

std::string compress(std::string_view bytes);

// "'sha256-<standard Base64 of the SHA-256 digest>'"
std::string script_digest(std::string_view bytes);

// Every regular file below the folder, keyed by "/" + its relative path with "/" separators.
std::vector<SiteFile> read_site_files(const std::filesystem::path& export_dir);

// With a cache folder, each distinct content's blob is kept there between builds under the content's
// SHA-256, so a rebuild compresses only what changed; a kept blob is used only when it decodes to the
// content, and blobs of contents no longer in the site are removed.
PackedStore pack_files(std::vector<SiteFile> files, const std::optional<std::filesystem::path>& cache_dir = {});

// Where each blob starts once the blobs are laid end to end, in blob order.
std::vector<std::size_t> blob_offsets(const PackedStore& store);

// The blobs laid end to end, in blob order: the file the executable embeds.
std::string blob_file_contents(const PackedStore& store);

// C++ source that defines the embedded index over that blob file.
std::string index_source(const PackedStore& store);

}  // namespace pocketbench::pack
