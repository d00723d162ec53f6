#include "navigation_policy.hpp"

#include <string>

namespace pocketbench {
namespace {

bool is_external_uri(std::string_view uri) {
  return uri.starts_with("http:") || uri.starts_with("https:") || uri.starts_with("mailto:") ||
         uri.starts_with("tel:");
}

}  // namespace

bool is_content_uri(const AppConfig& config, std::string_view uri) {
  const std::string origin(config.content_origin);
  return uri == origin || uri.starts_with(origin + "/");
}

NavigationVerdict decide_navigation(const AppConfig& config, const NavigationRequest& request) {
  if (is_external_uri(request.uri)) {
    // Only the user opens their browser: a frame or script of a page (for example an iframe in a
    // rendered document) going to the web is stopped instead.
    return request.user_gesture ? NavigationVerdict::open_in_browser : NavigationVerdict::ignore;
  }
  // A file dropped outside a drop zone would replace the site, and the work on the page, with the file.
  if (request.uri.starts_with("file:")) return NavigationVerdict::ignore;
  if (request.new_window) {
    return is_content_uri(config, request.uri) ? NavigationVerdict::load_in_window : NavigationVerdict::ignore;
  }
  return NavigationVerdict::allow;
}

}  // namespace pocketbench
