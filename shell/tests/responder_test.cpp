// The responder answers exactly as serve_request does, whether on the calling thread or from a worker.

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "responder.hpp"
#include "test_store.hpp"

namespace pocketbench {
namespace {

// Low enough that files of a few thousand bytes count as large. The cache can hold core.wasm and
// data.gz together, 5000 + 2500 = 7500 bytes, which the sharing test relies on.
constexpr ResponderLimits limits{.large_file_bytes = 1000, .cache_bytes = 8000};

// Pads the lead to the given size with bytes that depend only on their position, so each run gets
// the same data. After an 8-byte lead the first filler byte is 8 * 7919 % 251 = 100. A lead longer
// than the size is returned whole.
std::string bytes_from(std::string_view lead, std::size_t size) {
  std::string bytes(lead);
  for (std::size_t i = bytes.size(); i < size; ++i) bytes += static_cast<char>((i * 7919) % 251);
  return bytes;
}

// The last two files sit on either side of large_file_bytes: 1000 bytes is already large, 999 is
// not. Being static, the store outlives each Responder built on it.
const testing::TestStore& engine_store() {
  static const testing::TestStore store({
      {"/index.html", "<html>home</html>"},
      {"/tools/page.html", "<html>page</html>"},
      {"/engines/core.wasm", bytes_from(std::string_view("\0asm\1\0\0\0", 8), 5000)},
      {"/engines/core.js", bytes_from("export default 1;//", 3000)},
      {"/engines/data.gz", bytes_from("\x1F\x8B", 2500)},
      {"/engines/at-threshold.bin", bytes_from("", 1000)},
      {"/engines/below-threshold.bin", bytes_from("", 999)},
  });
  return store;
}

// Log lines may come from worker threads.
struct CapturedLog {
  std::mutex mutex;
  std::vector<std::string> lines;
  Log log{LogLevel::error, [this](LogLevel, std::string_view text) {
            const std::lock_guard lock(mutex);
            lines.emplace_back(text);
          }};
};

// The response stays null until the reply has run. at_once tells whether it ran before answer()
// returned.
struct Answer {
  std::shared_ptr<const Response> response;
  bool at_once = false;
};

// Runs the default main context until `done` holds or the time is up.
void run_main_context(const std::function<bool()>& done, gint64 microseconds) {
  // The blocking iteration below sleeps until some source is ready. This timer wakes it every 20
  // ms so that `done` and the deadline are checked again even when nothing else happens; it is
  // removed at the end so it can't fire in later runs.
  const guint tick = g_timeout_add(20, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  const gint64 deadline = g_get_monotonic_time() + microseconds;
  while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
  g_source_remove(tick);
}

// Asks for each target in turn, then runs the default main context until every answer has come.
std::vector<Answer> ask(Responder& responder, const std::vector<std::string>& targets) {
  // Sized up front, so that replies can fill their slots in whatever order they come.
  std::vector<Answer> answers(targets.size());
  std::vector<bool> returned(targets.size(), false);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    responder.answer(targets[i], [&answers, &returned, i](std::shared_ptr<const Response> response) {
      // A reply run inside answer() still finds returned[i] false, which makes at_once true. One
      // run later from the main context finds it set.
      answers[i] = {std::move(response), !returned[i]};
    });
    returned[i] = true;
  }
  const auto all_answered = [&] {
    for (const Answer& answer : answers) {
      if (!answer.response) return false;
    }
    return true;
  };
  // After ten seconds a lost reply leaves its slot null, so the test can fail instead of hanging.
  run_main_context(all_answered, 10 * G_USEC_PER_SEC);
  return answers;
}

TEST(Responder, AnswersAsServeRequestDoesAndDecodesLargeFilesOffTheCallingThread) {
  const ContentStore& store = engine_store().store();
  const Log quiet(LogLevel::error, [](LogLevel, std::string_view) {});
  // One responder serves the whole table. Each large file is asked for only once, so none of them
  // can be answered at once from the cache.
  Responder responder(store, quiet, limits);
  struct Case {
    std::string target;
    bool large;
  };
  // What counts is the size of the file served: /missing.png gets the small home page and is
  // answered at once.
  const std::vector<Case> cases = {
      {"/", false},
      {"/tools/page", false},
      {"/missing.png", false},
      {"/engines/core.wasm", true},
      {"/engines/core.js?v=2", true},
      {"/engines/data.gz", true},
      {"/engines/at-threshold.bin", true},
      {"/engines/below-threshold.bin", false},
  };
  for (const Case& c : cases) {
    const std::vector<Answer> answers = ask(responder, {c.target});
    ASSERT_TRUE(answers[0].response) << c.target;
    const Response expected = serve_request(store, c.target, quiet);
    EXPECT_EQ(answers[0].response->status, expected.status) << c.target;
    EXPECT_EQ(answers[0].response->content_type, expected.content_type) << c.target;
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print thousands of binary bytes.
    EXPECT_TRUE(answers[0].response->body == expected.body) << c.target;
    EXPECT_EQ(answers[0].at_once, !c.large) << c.target;
  }
}

TEST(Responder, SharesOneDecodeAmongWaitingRequestsAndKeepsTheResult) {
  const Log quiet(LogLevel::error, [](LogLevel, std::string_view) {});
  Responder responder(engine_store().store(), quiet, limits);
  // The first two targets differ only in their query, so they share a decode only if waiting
  // requests are matched by file and not by raw target.
  const std::vector<Answer> first =
      ask(responder, {"/engines/core.wasm", "/engines/core.wasm?again", "/engines/data.gz"});
  ASSERT_TRUE(first[0].response && first[1].response && first[2].response);
  EXPECT_FALSE(first[0].at_once || first[1].at_once || first[2].at_once);
  // Compares pointers, not contents: two separate decodes would give equal bodies in different
  // objects.
  EXPECT_EQ(first[0].response, first[1].response) << "one decode for both requests";

  const std::vector<Answer> later = ask(responder, {"/engines/core.wasm", "/engines/data.gz"});
  EXPECT_TRUE(later[0].at_once && later[1].at_once);
  EXPECT_EQ(later[0].response, first[0].response);
  EXPECT_EQ(later[1].response, first[2].response);
}

TEST(Responder, KeepsNoMoreThanItsCapacity) {
  const Log quiet(LogLevel::error, [](LogLevel, std::string_view) {});
  // 5000 + 3000 = 8000 bytes is over this limit of 6000, so the two files can't be kept together.
  Responder responder(engine_store().store(), quiet, {.large_file_bytes = 1000, .cache_bytes = 6000});
  ask(responder, {"/engines/core.wasm"});  // 5000 bytes
  ask(responder, {"/engines/core.js"});    // 3000 bytes: core.wasm goes
  // The order matters: asking for core.wasm first would decode it again and push core.js out
  // before its check.
  EXPECT_TRUE(ask(responder, {"/engines/core.js"})[0].at_once);
  EXPECT_FALSE(ask(responder, {"/engines/core.wasm"})[0].at_once);
}

TEST(Responder, AnswersAFailedDecodeWithItsErrorAndDoesNotKeepIt) {
  const std::uint8_t garbage[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x11, 0x22, 0x33,
                                    0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB};
  // The blob has only 16 bytes, but the entry's unpacked size of 4000 is what makes it large and
  // sends it to a worker.
  const std::vector<StoreEntry> entries = {{"/broken.wasm", 0, sizeof garbage, 4000}};
  const ContentStore store(entries, garbage, {});
  CapturedLog captured;
  Responder responder(store, captured.log, limits);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::vector<Answer> answers = ask(responder, {"/broken.wasm"});
    ASSERT_TRUE(answers[0].response);
    EXPECT_FALSE(answers[0].at_once) << "attempt " << attempt << ": a failure is never kept";
    EXPECT_EQ(answers[0].response->status, 500);
    EXPECT_EQ(answers[0].response->body, "failed to decompress /broken.wasm");
  }
  const std::lock_guard lock(captured.mutex);
  // Two equal lines show that the second attempt decoded again and wasn't given a stored failure.
  EXPECT_EQ(captured.lines, std::vector<std::string>(2, "failed to decompress /broken.wasm"));
}

TEST(Responder, DropsWaitingRepliesWhenDestroyedAndNeverCallsThem) {
  const Log quiet(LogLevel::error, [](LogLevel, std::string_view) {});
  // The reply holds a copy of the token, so its use count shows whether the reply still exists.
  auto token = std::make_shared<int>(0);
  bool called = false;
  {
    Responder responder(engine_store().store(), quiet, limits);
    // Nothing runs the main context before the responder goes out of scope, so this request is
    // still waiting when it is destroyed.
    responder.answer("/engines/core.wasm", [token, &called](std::shared_ptr<const Response>) { called = true; });
  }
  EXPECT_EQ(token.use_count(), 1) << "the reply, and what it holds, is released with the responder";
  run_main_context([] { return false; }, G_USEC_PER_SEC / 2);  // time for the worker to finish
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace pocketbench
