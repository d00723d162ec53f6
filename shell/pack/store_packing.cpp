#include "store_packing.hpp"

#include <brotli/decode.h>
#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace pocketbench::pack {
namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream contents;
  contents << in.rdbuf();
  return std::move(contents).str();
}

bool is_script_key(std::string_view key) {
  return key.ends_with(".js") || key.ends_with(".mjs");
}

std::string hex_sha256(std::string_view bytes) {
  gchar* hex =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string result = hex;
  g_free(hex);
  return result;
}

bool decodes_to(const std::string& blob, const std::string& content) {
  std::string decoded(content.size(), '\0');
  std::size_t decoded_size = decoded.size();
  const auto result = BrotliDecoderDecompress(blob.size(), reinterpret_cast<const uint8_t*>(blob.data()),
                                              &decoded_size, reinterpret_cast<uint8_t*>(decoded.data()));
  return result == BROTLI_DECODER_RESULT_SUCCESS && decoded_size == content.size() && decoded == content;
}

// The content's blob from the cache folder when one there decodes to it; else compressed and kept.
std::string cached_compress(const std::string& content, const std::filesystem::path& cache_dir, const std::string& name) {
  const auto kept = cache_dir / name;
  std::error_code missing;
  if (std::filesystem::is_regular_file(kept, missing)) {
    std::string blob = read_file(kept);
    if (decodes_to(blob, content)) return blob;
  }
  std::string blob = compress(content);
  // Written beside and renamed, so an interrupted build never leaves a partial blob under the name.
  const auto partial = cache_dir / (name + ".partial");
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << blob;
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, kept);
  return blob;
}

// Removes every file of the cache folder that is not one of the blobs just used.
void prune_cache(const std::filesystem::path& cache_dir, const std::set<std::string>& used_names) {
  for (const auto& item : std::filesystem::directory_iterator(cache_dir)) {
    if (!used_names.contains(item.path().filename().string())) std::filesystem::remove(item.path());
  }
}

// Compresses every distinct content on all cores: quality 11 is slow.
std::vector<std::string> compress_all(const std::vector<const std::string*>& contents,
                                      const std::optional<std::filesystem::path>& cache_dir) {
  std::vector<std::string> names;
  if (cache_dir) {
    std::filesystem::create_directories(*cache_dir);
    for (const std::string* content : contents) names.push_back(hex_sha256(*content) + ".br");
  }
  std::vector<std::string> compressed(contents.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < contents.size(); i = next++) {
      compressed[i] = cache_dir ? cached_compress(*contents[i], *cache_dir, names[i]) : compress(*contents[i]);
    }
  };
  const unsigned thread_count = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> threads;
  for (unsigned t = 0; t < thread_count; ++t) threads.emplace_back(worker);
  threads.clear();
  if (cache_dir) prune_cache(*cache_dir, {names.begin(), names.end()});
  return compressed;
}

// Octal escapes keep any byte of a key safe inside a C++ string literal.
std::string cpp_string_literal(std::string_view text) {
  std::string literal = "\"";
  for (const unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      literal += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\%03o", c);
      literal += escaped;
    }
  }
  return literal + "\"";
}

// Gzip data (the OCR engine's language files) does not shrink further; Brotli's top quality would
// spend seconds per megabyte finding that out on every build.
bool already_compressed(std::string_view bytes) { return bytes.starts_with("\x1F\x8B"); }

}  // namespace

std::string compress(std::string_view bytes) {
  std::size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
  if (size == 0) size = bytes.size() + 1024;
  std::string out(size, '\0');
  const int quality = already_compressed(bytes) ? BROTLI_MIN_QUALITY : BROTLI_MAX_QUALITY;
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    throw std::runtime_error("Brotli compression failed");
  }
  out.resize(size);
  return out;
}

std::string script_digest(std::string_view bytes) {
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
  guint8 digest[32];
  gsize digest_size = sizeof digest;
  g_checksum_get_digest(checksum, digest, &digest_size);
  g_checksum_free(checksum);
  gchar* base64 = g_base64_encode(digest, digest_size);
  std::string result = std::string("'sha256-") + base64 + "'";
  g_free(base64);
  return result;
}

std::vector<SiteFile> read_site_files(const std::filesystem::path& export_dir) {
  if (!std::filesystem::is_directory(export_dir)) {
    throw std::runtime_error("export folder not found: " + export_dir.string());
  }
  std::vector<SiteFile> files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(export_dir)) {
    if (!item.is_regular_file()) continue;
    const auto relative = std::filesystem::relative(item.path(), export_dir).generic_string();
    files.push_back({"/" + relative, read_file(item.path())});
  }
  return files;
}

PackedStore pack_files(std::vector<SiteFile> files, const std::optional<std::filesystem::path>& cache_dir) {
  std::sort(files.begin(), files.end(), [](const SiteFile& a, const SiteFile& b) { return a.key < b.key; });
  for (std::size_t i = 1; i < files.size(); ++i) {
    if (files[i].key == files[i - 1].key) throw std::runtime_error("duplicate key " + files[i].key);
  }

  PackedStore store;
  std::map<std::string_view, std::size_t> blob_of_content;
  std::vector<const std::string*> distinct_contents;
  for (const SiteFile& file : files) {
    const auto [position, inserted] = blob_of_content.try_emplace(file.bytes, distinct_contents.size());
    if (inserted) distinct_contents.push_back(&file.bytes);
    store.entries.push_back({file.key, position->second, file.bytes.size()});
    if (is_script_key(file.key)) store.script_digests.push_back(script_digest(file.bytes));
  }
  store.blobs = compress_all(distinct_contents, cache_dir);
  return store;
}

std::string blob_file_contents(const PackedStore& store) {
  std::string contents;
  for (const std::string& blob : store.blobs) contents += blob;
  return contents;
}

std::vector<std::size_t> blob_offsets(const PackedStore& store) {
  std::vector<std::size_t> offsets;
  std::size_t offset = 0;
  for (const std::string& blob : store.blobs) {
    offsets.push_back(offset);
    offset += blob.size();
  }
  return offsets;
}

std::string index_source(const PackedStore& store) {
  const std::vector<std::size_t> offsets = blob_offsets(store);

  std::ostringstream source;
  source << "// Generated by pocketbench-pack from the site's export folder. Do not edit.\n"
         << "#include \"embedded_site.hpp\"\n\n"
         << "namespace pocketbench::embedded {\nnamespace {\n";
  if (!store.entries.empty()) {
    source << "constexpr StoreEntry entries[] = {\n";
    for (const PackedEntry& entry : store.entries) {
      source << "    {" << cpp_string_literal(entry.key) << ", " << offsets[entry.blob_index] << "u, "
             << store.blobs[entry.blob_index].size() << "u, " << entry.raw_size << "u},\n";
    }
    source << "};\n";
  }
  if (!store.script_digests.empty()) {
    source << "constexpr std::string_view digests[] = {\n";
    for (const std::string& digest : store.script_digests) source << "    " << cpp_string_literal(digest) << ",\n";
    source << "};\n";
  }
  source << "}  // namespace\n\n"
         << "const std::span<const StoreEntry> store_entries{" << (store.entries.empty() ? "" : "entries") << "};\n"
         << "const std::span<const std::string_view> script_digests{"
         << (store.script_digests.empty() ? "" : "digests") << "};\n"
         << "const std::size_t blob_count = " << store.blobs.size() << "u;\n"
         << "}  // namespace pocketbench::embedded\n";
  return source.str();
}

}  // namespace pocketbench::pack
