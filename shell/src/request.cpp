/*
 * Turns a request target into a response read from the content store. serve_request cleans the
 * target with requested_path, builds a store key with path_to_key, then tries that key and its
 * fallbacks until one has content. Missing content and exceptions both end as a 500 plain-text
 * response. The order of cleaning matters: the query is cut before percent-decoding, so an encoded
 * "?" stays in the path, and UTF-8 is repaired after it, since decoding can produce invalid bytes.
 */
#include "request.hpp"

#include <array>
#include <exception>

#include "content_type.hpp"

namespace pocketbench {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool in_range(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The length of the valid UTF-8 sequence at `i`, or of its longest valid prefix as a negative number.
int utf8_sequence_length(std::string_view bytes, std::size_t i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  if (lead < 0x80) return 1;
  int length = 0;
  // Narrowing the second byte rules out overlong forms after E0 and F0, surrogates after ED and
  // values above U+10FFFF after F4. ED A0 80 therefore fails at its second byte and returns -1.
  unsigned char second_low = 0x80, second_high = 0xBF;
  if (in_range(lead, 0xC2, 0xDF)) length = 2;
  else if (lead == 0xE0) length = 3, second_low = 0xA0;
  else if (in_range(lead, 0xE1, 0xEC) || lead == 0xEE || lead == 0xEF) length = 3;
  else if (lead == 0xED) length = 3, second_high = 0x9F;
  else if (lead == 0xF0) length = 4, second_low = 0x90;
  else if (in_range(lead, 0xF1, 0xF3)) length = 4;
  else if (lead == 0xF4) length = 4, second_high = 0x8F;
  else return -1;

  for (int k = 1; k < length; ++k) {
    if (i + k >= bytes.size()) return -k;
    const auto byte = static_cast<unsigned char>(bytes[i + k]);
    const bool valid = k == 1 ? in_range(byte, second_low, second_high) : in_range(byte, 0x80, 0xBF);
    if (!valid) return -k;
  }
  return length;
}

std::string_view strip_one(std::string_view text, char c, bool at_end) {
  if (at_end && text.ends_with(c)) return text.substr(0, text.size() - 1);
  if (!at_end && text.starts_with(c)) return text.substr(1);
  return text;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound leaves room for both digits, so "%4" at the end stays as text. Decoded output is
    // not scanned again: "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string utf8_lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const int length = utf8_sequence_length(bytes, i);
    if (length > 0) {
      text.append(bytes.substr(i, static_cast<std::size_t>(length)));
      i += static_cast<std::size_t>(length);
    } else {
      text += replacement_character;
      // A negative length covers at least one byte, so the loop always advances. E2 82 41 returns
      // -2, which gives one replacement character and then "A".
      i += static_cast<std::size_t>(-length);
    }
  }
  return text;
}

std::string requested_path(std::string_view target) {
  target = target.substr(0, target.find_first_of("?#"));
  // This runs before decoding, so a trailing "%2F" is not dropped, while the leading slash is
  // stripped after decoding and may have been encoded.
  target = strip_one(target, '/', true);
  const std::string decoded = utf8_lossy(percent_decode(target));
  const std::string_view path = strip_one(decoded, '/', false);
  return path.empty() ? std::string("index.html") : std::string(path);
}

std::string path_to_key(std::string_view path) {
  std::string key;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
    const std::string_view component = path.substr(start, end - start);
    // ".." is kept as an ordinary component: "a//./../b" becomes "/a/../b".
    if (!component.empty() && component != ".") {
      key += '/';
      key += component;
    }
    start = end + 1;
  }
  return key.empty() ? "/" : key;
}

Response serve_request(const ContentStore& store, std::string_view target, const Log& log) {
  const std::string path = requested_path(target);
  const std::string key = path_to_key(path);
  try {
    std::optional<std::string> content = store.get(key);
    if (!content) {
      // For "docs" the lookups are "/docs", "/docs.html", "/docs/index.html" and finally
      // "/index.html", stopping at the first hit.
      const std::array<std::string, 3> fallbacks{key + ".html", key + "/index.html", "/index.html"};
      std::string_view tried = key;
      for (const std::string& fallback : fallbacks) {
        log.debug("asset " + std::string(tried) + " not found; trying " + fallback);
        content = store.get(fallback);
        if (content) break;
        tried = fallback;
      }
    }
    if (!content) {
      const std::string message = "asset not found: " + path;
      log.error(message);
      return {500, "text/plain", message};
    }
    // The type is chosen from the requested path, even when a fallback supplied the content.
    const std::string_view type = content_type_for(path, *content);
    return {200, std::string(type), std::move(*content)};
  } catch (const std::exception& error) {
    log.error(error.what());
    return {500, "text/plain", error.what()};
  }
}

}  // namespace pocketbench
