/*
 * Tests the content store and the packer that builds it. Small sites are packed in memory and read
 * back, hand-made indexes are given to the store's constructor, and a cache folder on disk is
 * altered between packing runs to see which blobs are reused. The cache test is one sequence: each
 * step starts from the folder the step before left behind.
 */
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content_store.hpp"
#include "test_store.hpp"

namespace pocketbench {
namespace {

TEST(ContentStore, StoresIdenticalFilesOnceAndRoundTrips) {
  const std::string large(200000, 'x');
  // Starts with the two bytes that mark gzip data, followed by a byte pattern that repeats every
  // 251 bytes. The store must return it unchanged, still in its gzip-like form.
  std::string gzip_like = "\x1F\x8B";
  for (int i = 0; i < 100000; ++i) gzip_like += static_cast<char>((i * 7919) % 251);
  const testing::TestStore store({
      {"/a.txt", "same bytes"},
      {"/deep/b.txt", "same bytes"},
      {"/c.bin", std::string("\0\1\2\3", 4)},
      {"/empty", ""},
      {"/large", large},
      {"/data.gz", gzip_like},
  });
  // Six files but five blobs, because /a.txt and /deep/b.txt have the same bytes.
  EXPECT_EQ(store.blob_count(), 5u);
  EXPECT_EQ(store.store().get("/data.gz"), gzip_like);
  EXPECT_EQ(store.store().get("/a.txt"), "same bytes");
  EXPECT_EQ(store.store().get("/deep/b.txt"), "same bytes");
  EXPECT_EQ(store.store().get("/c.bin"), std::string("\0\1\2\3", 4));
  EXPECT_EQ(store.store().get("/empty"), "");
  EXPECT_EQ(store.store().get("/large"), large);
  EXPECT_EQ(store.store().get("/A.txt"), std::nullopt) << "keys are case-sensitive";
  EXPECT_EQ(store.store().get("/deep"), std::nullopt);
}

TEST(ContentStore, RejectsAnInconsistentIndex) {
  const std::uint8_t blob[4] = {};
  const std::vector<StoreEntry> unsorted = {{"/b", 0, 1, 1}, {"/a", 0, 1, 1}};
  EXPECT_THROW(ContentStore(unsorted, blob, {}), StoreError);
  const std::vector<StoreEntry> repeated = {{"/a", 0, 1, 1}, {"/a", 0, 1, 1}};
  EXPECT_THROW(ContentStore(repeated, blob, {}), StoreError);
  // The range starts at 2 and is 3 long, so it would end at 5, past the 4-byte blob.
  const std::vector<StoreEntry> outside = {{"/a", 2, 3, 1}};
  EXPECT_THROW(ContentStore(outside, blob, {}), StoreError);
}

TEST(ScriptDigest, IsTheQuotedBase64Sha256) {
  // SHA-256 of the empty string and of "abc", in standard Base64.
  EXPECT_EQ(pack::script_digest(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(pack::script_digest("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  // 32 digest bytes make 44 Base64 characters; "sha256-" adds 7 and the two quotes 2, giving 53.
  EXPECT_EQ(pack::script_digest("abc").size(), 53u);
}

TEST(PackFiles, DigestsOnlyScriptsAndRefusesRepeatedKeys) {
  // Only /a.js and /b.mjs count as scripts. /d.js.map contains ".js" but does not end with it.
  const auto packed = pack::pack_files({{"/a.js", "1"}, {"/b.mjs", "2"}, {"/c.css", "3"}, {"/d.js.map", "4"}});
  EXPECT_EQ(packed.script_digests.size(), 2u);
  EXPECT_THROW(pack::pack_files({{"/a", "1"}, {"/a", "2"}}), std::runtime_error);
}

// A blob compressed at Brotli's lowest quality: valid, but not what the packer itself would make.
std::string quick_blob(std::string_view bytes) {
  // The encoder needs room for the worst case; it then sets size to the length really written, and
  // the string is cut to that.
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  std::size_t size = out.size();
  BrotliEncoderCompress(BROTLI_MIN_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                        reinterpret_cast<const uint8_t*>(bytes.data()), &size, reinterpret_cast<uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the next packing run reads it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PackFiles, KeepsBlobsBetweenBuildsAndUsesOnlyThoseThatDecodeToTheContent) {
  const auto cache = std::filesystem::path(::testing::TempDir()) / "pack-cache-test";
  // Clears what an interrupted earlier run may have left, which would upset the file counts below.
  std::filesystem::remove_all(cache);
  const std::string page(4000, 'p');
  const std::string script = "console.log('kept');";

  const auto first = pack::pack_files({{"/page.html", page}, {"/app.js", script}}, cache);
  // Lists the folder afresh on each call, so it shows the state after the latest packing run.
  const auto kept = [&] {
    std::vector<std::filesystem::path> paths;
    for (const auto& item : std::filesystem::directory_iterator(cache)) paths.push_back(item.path());
    std::sort(paths.begin(), paths.end());
    return paths;
  };
  ASSERT_EQ(kept().size(), 2u);

  // A kept blob that decodes to the content is used as it is, however it was compressed...
  std::filesystem::path page_entry;
  for (const auto& path : kept()) {
    std::ifstream in(path, std::ios::binary);
    std::string blob((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Finds the page's cache file by its content, so the test does not depend on how cache files
    // are named.
    if (blob == pack::compress(page)) page_entry = path;
  }
  ASSERT_FALSE(page_entry.empty());
  write_bytes(page_entry, quick_blob(page));
  // Blobs are expected in key order, /app.js before /page.html, though the files are passed the
  // other way round. The quick blob differs from the packer's own output, so finding it in the
  // result proves that it was reused.
  const std::vector<std::string> expected = {pack::compress(script), quick_blob(page)};
  EXPECT_EQ(pack::pack_files({{"/page.html", page}, {"/app.js", script}}, cache).blobs, expected);

  // ...a damaged or foreign one is compressed afresh and replaced.
  write_bytes(page_entry, quick_blob("something else"));
  // The planted blob is valid Brotli for other content, so decoding without an error is not
  // enough: the decoded bytes must be compared with the page.
  const auto repaired = pack::pack_files({{"/page.html", page}, {"/app.js", script}}, cache);
  EXPECT_EQ(repaired.blobs, first.blobs);

  // Blobs of contents that left the site are removed.
  pack::pack_files({{"/app.js", script}}, cache);
  EXPECT_EQ(kept().size(), 1u);
  std::filesystem::remove_all(cache);
}

}  // namespace
}  // namespace pocketbench
