#include <gtest/gtest.h>

#include "navigation_policy.hpp"

namespace pocketbench {
namespace {

struct NavigationCase {
  NavigationRequest request;
  NavigationVerdict verdict;
};

TEST(NavigationPolicy, KeepsTheWindowOnTheSite) {
  using enum NavigationVerdict;
  const NavigationCase cases[] = {
      {{"pocketbench://localhost/text-tools/case-converter", false, true}, allow},
      {{"pocketbench://localhost/", false, false}, allow},
      {{"about:srcdoc", false, false}, allow},
      {{"blob:pocketbench://localhost/1b2c", false, true}, allow},
      // The user's own clicks on links that leave the site open the browser, in either kind of target.
      {{"https://example.com/", false, true}, open_in_browser},
      {{"http://example.com/", true, true}, open_in_browser},
      {{"mailto:someone@example.com", false, true}, open_in_browser},
      {{"tel:+100", true, true}, open_in_browser},
      // The same targets reached by a page's frame or script do not.
      {{"https://example.com/", false, false}, ignore},
      {{"https://example.com/", true, false}, ignore},
      // A file dropped on the window.
      {{"file:///home/user/report.pdf", false, true}, ignore},
      {{"file:///home/user/report.pdf", true, true}, ignore},
      // New-window targets: within the site they load in the one window; nothing else opens a window.
      {{"pocketbench://localhost/search", true, true}, load_in_window},
      {{"pocketbench://localhostile/", true, true}, ignore},
      {{"blob:pocketbench://localhost/1b2c", true, true}, ignore},
  };
  for (const auto& [request, verdict] : cases) {
    EXPECT_EQ(decide_navigation(app_config, request), verdict) << request.uri << " new window " << request.new_window
                                                               << " gesture " << request.user_gesture;
  }
}

TEST(NavigationPolicy, KnowsTheContentOrigin) {
  EXPECT_TRUE(is_content_uri(app_config, "pocketbench://localhost"));
  EXPECT_TRUE(is_content_uri(app_config, "pocketbench://localhost/contact"));
  EXPECT_FALSE(is_content_uri(app_config, "pocketbench://localhost.example/"));
  EXPECT_FALSE(is_content_uri(app_config, "https://localhost/"));
}

}  // namespace
}  // namespace pocketbench
