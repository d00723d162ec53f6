#pragma once
// Request path -> response: resolution against the content store with its fallbacks, the
// content type and the status. Both the web view's scheme handler and --serve use this.

#include <string>
#include <string_view>

#include "content_store.hpp"
#include "log.hpp"

namespace pocketbench {

struct Response {
  int status;
  std::string content_type;
  std::string body;
};

// Steps before lookup: cut query and fragment, drop one trailing "/", percent-decode (invalid
// UTF-8 becomes U+FFFD), drop one leading "/"; an empty result is "index.html".
std::string requested_path(std::string_view target);

// "/"-joined components with "/" in front; "/" and "\" both separate, "" and "." are dropped.
std::string path_to_key(std::string_view path);

// Percent-decoding; a "%" not followed by two hex digits stays as it is.
std::string percent_decode(std::string_view text);

// Replaces each maximal invalid UTF-8 subsequence with U+FFFD.
std::string utf8_lossy(std::string_view bytes);

// `target` is the path within the content origin, with any query and fragment.
Response serve_request(const ContentStore& store, std::string_view target, const Log& log);

}  // namespace pocketbench
