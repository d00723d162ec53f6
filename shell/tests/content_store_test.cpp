#include <gtest/gtest.h>

#include "content_store.hpp"
#include "test_store.hpp"

namespace pocketbench {
namespace {

TEST(ContentStore, StoresIdenticalFilesOnceAndRoundTrips) {
  const std::string large(200000, 'x');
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
  const std::vector<StoreEntry> outside = {{"/a", 2, 3, 1}};
  EXPECT_THROW(ContentStore(outside, blob, {}), StoreError);
}

TEST(ScriptDigest, IsTheQuotedBase64Sha256) {
  // SHA-256 of the empty string and of "abc", in standard Base64.
  EXPECT_EQ(pack::script_digest(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(pack::script_digest("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  EXPECT_EQ(pack::script_digest("abc").size(), 53u);
}

TEST(PackFiles, DigestsOnlyScriptsAndRefusesRepeatedKeys) {
  const auto packed = pack::pack_files({{"/a.js", "1"}, {"/b.mjs", "2"}, {"/c.css", "3"}, {"/d.js.map", "4"}});
  EXPECT_EQ(packed.script_digests.size(), 2u);
  EXPECT_THROW(pack::pack_files({{"/a", "1"}, {"/a", "2"}}), std::runtime_error);
}

}  // namespace
}  // namespace pocketbench
