// The store compiled into the executable holds exactly the site's export folder.

#include <gtest/gtest.h>

#include <set>

#include "embedded_site.hpp"
#include "store_packing.hpp"

namespace pocketbench {
namespace {

// Compares the store with the export folder on disk in both directions: equal counts rule out
// extra entries, and looking up each file's key rules out missing ones.
TEST(EmbeddedStore, RoundTripsEveryExportFileByteForByte) {
  const ContentStore store = embedded::content_store();
  const auto files = pack::read_site_files(SITE_EXPORT_DIR);
  // An empty folder would let the loop below pass without checking anything.
  ASSERT_FALSE(files.empty());
  ASSERT_EQ(store.entries().size(), files.size());

  std::set<std::string> distinct_contents;
  std::size_t script_count = 0;
  for (const auto& file : files) {
    const auto content = store.get(file.key);
    ASSERT_TRUE(content.has_value()) << file.key;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files; the key is
    // enough to find the culprit.
    EXPECT_TRUE(*content == file.bytes) << file.key;
    distinct_contents.insert(file.bytes);
    if (file.key.ends_with(".js") || file.key.ends_with(".mjs")) ++script_count;
  }
  EXPECT_EQ(embedded::blob_count, distinct_contents.size()) << "identical files are stored once";
  EXPECT_EQ(store.script_digests().size(), script_count);
}

TEST(EmbeddedStore, HoldsTheSitesFixedPages) {
  const ContentStore store = embedded::content_store();
  for (const char* key : {"/index.html", "/404.html", "/text-tools.html", "/text-tools/case-converter.html",
                          "/icon.png", "/logo.png"}) {
    EXPECT_TRUE(store.contains(key)) << key;
  }
  // A 32 by 32 pixel icon at four bytes a pixel, 4096 bytes in all.
  EXPECT_EQ(embedded::window_icon_rgba().size(), 32u * 32u * 4u);
}

}  // namespace
}  // namespace pocketbench
