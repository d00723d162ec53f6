/*
 * Checks how a raw request target becomes a status, body and content type by calling serve_request
 * directly on in-memory stores, with no socket involved. The fallback and type cases share one
 * site whose files are chosen to collide or mislead, while the two failure tests build small
 * stores of their own. Captured log lines show which fallbacks were tried, which the response
 * alone can't tell. The last test takes the steps from target to store key, requested_path and
 * then path_to_key, one at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "request.hpp"
#include "test_store.hpp"

namespace pocketbench {
namespace {

using testing::png_bytes;
using testing::TestStore;

// The sink holds a pointer to this object, so a CapturedLog has to stay where it was built. It
// takes no lock and so suits only calls that log on the calling thread.
struct CapturedLog {
  std::vector<std::pair<LogLevel, std::string>> lines;
  Log log{LogLevel::debug, [this](LogLevel level, std::string_view text) { lines.emplace_back(level, text); }};
};

// Built on the first call and shared afterwards. /drawing.svg and /mislabelled.txt hold PNG bytes,
// so that extension and signature disagree. The wasm body is given its length, 8, because it
// starts with a NUL and a plain literal would come out empty.
const TestStore& site_store() {
  static const TestStore store({
      {"/index.html", "<html>home</html>"},
      {"/404.html", "<html>not found</html>"},
      {"/text-tools.html", "<html>text tools</html>"},
      {"/text-tools/case-converter.html", "<html>case converter</html>"},
      {"/text-tools/case-converter.txt", "payload"},
      {"/pdf.worker.min.mjs", "export {}"},
      {"/icon.png", png_bytes},
      {"/logo.png", png_bytes},
      {"/assets/app.js.map", "{\"version\":3}"},
      {"/assets/app.css", "body{}"},
      {"/drawing.svg", png_bytes},
      {"/mislabelled.txt", png_bytes},
      {"/engines/core.wasm", std::string("\0asm\1\0\0\0", 8)},
      {"/data.json", "{}"},
      {"/caf\xC3\xA9.html", "<html>cafe</html>"},
  });
  return store;
}

// Holds no status, since every target in the table is answered with 200.
struct ResolutionCase {
  std::string target;
  std::string body;
  std::string content_type;
};

TEST(ServeRequest, ResolvesPathsWithFallbacksAndTypes) {
  // Query and fragment are cut off before the lookup, whichever comes first.
  // /text%2dtools/case%2Dconverter decodes to /text-tools/case-converter, misses as it stands, and
  // is found once .html is added.
  const std::vector<ResolutionCase> cases = {
      {"/", "<html>home</html>", "text/html"},
      {"", "<html>home</html>", "text/html"},
      {"/text-tools", "<html>text tools</html>", "text/html"},
      {"/text-tools/", "<html>text tools</html>", "text/html"},
      {"/text-tools/case-converter", "<html>case converter</html>", "text/html"},
      {"/text-tools/case-converter.txt?_rsc=abc#top", "payload", "text/plain"},
      {"/text-tools/case-converter#section?x", "<html>case converter</html>", "text/html"},
      {"/pdf.worker.min.mjs", "export {}", "text/javascript"},
      {"/icon.png", png_bytes, "image/png"},
      {"/logo.png", png_bytes, "image/png"},
      {"/assets/app.js.map", "{\"version\":3}", "text/html"},
      {"/assets/app.css", "body{}", "text/css"},
      {"/data.json", "{}", "application/json"},
      {"/engines/core.wasm", std::string("\0asm\1\0\0\0", 8), "application/wasm"},
      // Signature first, except for ".svg" which always takes the extension's type.
      {"/drawing.svg", png_bytes, "image/svg+xml"},
      {"/mislabelled.txt", png_bytes, "image/png"},
      // Unknown pages at any depth get the home page, typed from the requested path.
      {"/no-such-page", "<html>home</html>", "text/html"},
      {"/a/b/c/d/e.css", "<html>home</html>", "text/css"},
      {"/text-tools/no-such-tool", "<html>home</html>", "text/html"},
      // Percent-decoding, separators and dot components.
      {"/text%2Dtools", "<html>text tools</html>", "text/html"},
      {"/text%2dtools/case%2Dconverter", "<html>case converter</html>", "text/html"},
      {"/caf%C3%A9", "<html>cafe</html>", "text/html"},
      {"/text-tools\\case-converter", "<html>case converter</html>", "text/html"},
      {"//./text-tools//./case-converter", "<html>case converter</html>", "text/html"},
      {"/text-tools/%2e/case-converter", "<html>case converter</html>", "text/html"},
      // ".." stays a component, so it can only fall through to the home page.
      {"/a/../index.html", "<html>home</html>", "text/html"},
      {"/../../../etc/passwd", "<html>home</html>", "text/html"},
      {"/%2e%2e/%2e%2e/etc/passwd", "<html>home</html>", "text/html"},
      {"/..\\..\\index.html", "<html>home</html>", "text/html"},
      // Broken percent-encoding and bytes that are not UTF-8.
      {"/%", "<html>home</html>", "text/html"},
      {"/%zz%4", "<html>home</html>", "text/html"},
      {"/%FF%FE", "<html>home</html>", "text/html"},
      {"/%00", "<html>home</html>", "text/html"},
      {"/" + std::string(65536, 'a'), "<html>home</html>", "text/html"},
  };
  for (const auto& [target, body, content_type] : cases) {
    // Cut to 80 characters because the last target is 65537 characters long.
    SCOPED_TRACE(target.substr(0, 80));
    CapturedLog captured;
    const Response response = serve_request(site_store().store(), target, captured.log);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.content_type, content_type);
  }
}

TEST(ServeRequest, LogsEachFallbackTaken) {
  CapturedLog captured;
  serve_request(site_store().store(), "/a/../index.html", captured.log);
  // The miss on the key itself logs nothing. The three lines are the tries that follow: .html
  // added, /index.html added, then the home page.
  ASSERT_EQ(captured.lines.size(), 3u);
  for (const auto& [level, line] : captured.lines) {
    EXPECT_EQ(level, LogLevel::debug);
    EXPECT_NE(line.find("/a/../index.html"), std::string::npos) << line;
  }
  EXPECT_NE(captured.lines[0].second.find("/a/../index.html.html"), std::string::npos);
  EXPECT_NE(captured.lines[1].second.find("/a/../index.html/index.html"), std::string::npos);
  EXPECT_NE(captured.lines[2].second.find("trying /index.html"), std::string::npos);

  CapturedLog direct;
  // /text-tools misses, /text-tools.html is found, and the search ends there, so the later
  // fallbacks leave no line.
  serve_request(site_store().store(), "/text-tools", direct.log);
  EXPECT_EQ(direct.lines.size(), 1u) << "one fallback: the .html file";
}

TEST(ServeRequest, MissingEntryWithoutHomePageIsStatus500) {
  // With no /index.html in the store, even the last fallback misses.
  const TestStore store(std::vector<pack::SiteFile>{{"/other.html", "x"}});
  CapturedLog captured;
  const Response response = serve_request(store.store(), "/missing/page?q=1", captured.log);
  EXPECT_EQ(response.status, 500);
  // The message names the decoded path, without its leading slash or the query.
  EXPECT_EQ(response.body, "asset not found: missing/page");
  ASSERT_FALSE(captured.lines.empty());
  EXPECT_EQ(captured.lines.back(), std::make_pair(LogLevel::error, std::string("asset not found: missing/page")));
}

TEST(ServeRequest, UndecodableBlobIsStatus500AndLaterRequestsStillWork) {
  const std::string garbage = "this is not brotli data at all";
  const std::string good_blob = pack::compress("fine");
  const std::string blob_data = garbage + good_blob;
  // Fields are key, offset, packed size and unpacked size. The garbage takes the first 30 bytes of
  // the blob data, so /good.txt starts at offset 30 and unpacks to the 4 bytes of "fine".
  const std::vector<StoreEntry> entries = {
      {"/good.txt", garbage.size(), good_blob.size(), 4},
      {"/index.html", 0, garbage.size(), 100},
  };
  // The store only views the entries and blob data, so both must outlive it.
  const ContentStore store(entries, {reinterpret_cast<const std::uint8_t*>(blob_data.data()), blob_data.size()}, {});
  CapturedLog captured;
  const Response broken = serve_request(store, "/", captured.log);
  EXPECT_EQ(broken.status, 500);
  EXPECT_EQ(broken.body, "failed to decompress /index.html");
  // Uses the same store again, to show that the failed decode left nothing behind that affects
  // another entry.
  const Response good = serve_request(store, "/good.txt", captured.log);
  EXPECT_EQ(good.status, 200);
  EXPECT_EQ(good.body, "fine");
}

TEST(RequestPath, DecodesAndSplitsLikeTheResolver) {
  // A cut-off UTF-8 sequence becomes one U+FFFD: the three bytes of %F0%9F%98 give a single mark
  // before the x. %ED%A0%80 encodes a surrogate, which UTF-8 forbids, and gives one mark per byte.
  // Escapes that aren't two hex digits stay as written.
  const std::vector<std::pair<std::string, std::string>> paths = {
      {"", "index.html"},
      {"/", "index.html"},
      {"//", "index.html"},
      {"/a/b/", "a/b"},
      {"/a%2Fb", "a/b"},
      {"/%E2%82%AC", "\xE2\x82\xAC"},
      {"/%C3", "\xEF\xBF\xBD"},
      {"/%F0%9F%98x", "\xEF\xBF\xBDx"},
      {"/%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"/%G1%", "%G1%"},
  };
  for (const auto& [target, expected] : paths) {
    EXPECT_EQ(requested_path(target), expected) << target;
  }
  // Backslashes count as separators, and empty and "." components are dropped, so "./." leaves
  // just "/". A ".." is kept as an ordinary name and never climbs.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"index.html", "/index.html"},
      {"a\\b/./c//d", "/a/b/c/d"},
      {"a/../b", "/a/../b"},
      {"./.", "/"},
  };
  for (const auto& [path, key] : keys) {
    EXPECT_EQ(path_to_key(path), key) << path;
  }
}

}  // namespace
}  // namespace pocketbench
