/*
 * Checks the cache's byte accounting and eviction order with tiny bodies, where a limit of 10
 * makes each sum easy to follow. Insertions and lookups both matter, because a successful find
 * also renews an entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "response_cache.hpp"

namespace pocketbench {
namespace {

std::shared_ptr<const Response> body_of(std::size_t size) {
  return std::make_shared<const Response>(Response{200, "application/wasm", std::string(size, 'x')});
}

TEST(ResponseCache, EvictsTheLeastRecentlyUsedToStayWithinItsCapacity) {
  ResponseCache cache(10);
  // Three bodies of 4 make 12 bytes, over the limit of 10, so the third insert must evict exactly
  // one.
  const auto a = body_of(4), b = body_of(4), c = body_of(4);
  cache.insert("a", a);
  cache.insert("b", b);
  EXPECT_EQ(cache.find("a"), a) << "a is now the most recently used";
  cache.insert("c", c);
  EXPECT_EQ(cache.find("b"), nullptr) << "b was used least recently";
  EXPECT_EQ(cache.find("a"), a);
  EXPECT_EQ(cache.find("c"), c);
  EXPECT_EQ(cache.size_bytes(), 8u);

  const auto whole = body_of(10);
  cache.insert("whole", whole);
  EXPECT_EQ(cache.count(), 1u) << "a body of exactly the capacity leaves room for nothing else";
  EXPECT_EQ(cache.find("whole"), whole);
  EXPECT_EQ(cache.size_bytes(), 10u);
}

TEST(ResponseCache, ReplacingAKeyCountsOnlyTheNewBody) {
  ResponseCache cache(10);
  cache.insert("a", body_of(4));
  const auto replacement = body_of(6);
  cache.insert("a", replacement);
  EXPECT_EQ(cache.find("a"), replacement);
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.size_bytes(), 6u);
  // 6 + 4 fills the limit exactly. Were the replaced 4 bytes still counted, the sum would be 14
  // and something would be evicted.
  cache.insert("b", body_of(4));
  EXPECT_EQ(cache.size_bytes(), 10u) << "the replaced body no longer takes room";
}

TEST(ResponseCache, DoesNotKeepABodyLargerThanItsCapacityNorEvictForIt) {
  ResponseCache cache(10);
  const auto a = body_of(4);
  cache.insert("a", a);
  // 11 bytes could never fit, so evicting "a" would gain nothing.
  cache.insert("huge", body_of(11));
  EXPECT_EQ(cache.find("huge"), nullptr);
  EXPECT_EQ(cache.find("a"), a);
  EXPECT_EQ(cache.size_bytes(), 4u);
}

}  // namespace
}  // namespace pocketbench
