#pragma once
// What the one window does with a navigation the page or the user starts.

#include <string_view>

#include "app_config.hpp"

namespace pocketbench {

enum class NavigationVerdict {
  allow,            // the web view goes on as it would
  open_in_browser,  // handed to the user's browser; the window stays where it is
  load_in_window,   // a new-window target within the site, loaded in the one window
  ignore,           // nothing happens
};

struct NavigationRequest {
  std::string_view uri;
  bool new_window;    // a target="_blank" link or window.open
  bool user_gesture;  // started by a click or key of the user's
};

bool is_content_uri(const AppConfig& config, std::string_view uri);

NavigationVerdict decide_navigation(const AppConfig& config, const NavigationRequest& request);

}  // namespace pocketbench
