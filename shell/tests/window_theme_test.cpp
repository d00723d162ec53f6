/*
 * Ties the window's colours and theme choice to the site's stylesheet and the desktop's settings.
 * The expected backgrounds are read from tokens.css at run time, so changing a colour on one side
 * alone fails the test. The rest are tables of plain inputs and need no window.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "window_theme.hpp"

namespace pocketbench {
namespace {

// The value of --bg-primary in the block of the site's theme tokens that `selector` opens.
std::string site_background(const std::string& selector) {
  std::ifstream file(std::string(SITE_STYLES_DIR) + "/tokens.css");
  std::stringstream text;
  text << file.rdbuf();
  const std::string styles = text.str();
  // The " {" keeps ":root" from matching the longer selector :root[data-theme="light"]. An
  // unreadable file gives empty text and ends in the "no block" result, which equals no colour and
  // so shows up in the failed check.
  const std::size_t block = styles.find(selector + " {");
  if (block == std::string::npos) return "no block " + selector;
  // Stops at the first closing brace, so a value from a later block can't be taken for this one.
  const std::string body = styles.substr(block, styles.find('}', block) - block);
  std::smatch match;
  if (!std::regex_search(body, match, std::regex(R"(--bg-primary:\s*(#[0-9a-fA-F]{6});)"))) return "no --bg-primary";
  return match[1];
}

TEST(WindowTheme, ShowsThePagesOwnBackgroundForEachTheme) {
  EXPECT_EQ(css_hex(page_background(Theme::dark)), site_background(":root"));
  EXPECT_EQ(css_hex(page_background(Theme::light)), site_background(":root[data-theme=\"light\"]"));
  EXPECT_NE(page_background(Theme::dark), page_background(Theme::light));
}

TEST(WindowTheme, StartsInTheThemeLastShownElseTheSystems) {
  EXPECT_EQ(starting_theme(Theme::light, true), Theme::light);
  EXPECT_EQ(starting_theme(Theme::dark, false), Theme::dark);
  EXPECT_EQ(starting_theme(std::nullopt, true), Theme::dark);
  EXPECT_EQ(starting_theme(std::nullopt, false), Theme::light);

  EXPECT_EQ(parse_theme("dark"), Theme::dark);
  EXPECT_EQ(parse_theme("light"), Theme::light);
  // Only the exact names parse: case, spaces and line ends all count.
  for (const char* text : {"", "Dark", "dark\n", "system", "light "}) {
    EXPECT_EQ(parse_theme(text), std::nullopt) << text;
  }
  EXPECT_EQ(parse_theme(theme_name(Theme::dark)), Theme::dark);
  EXPECT_EQ(parse_theme(theme_name(Theme::light)), Theme::light);
}

TEST(WindowTheme, ReadsTheDesktopsDarkPreference) {
  struct Case {
    SystemAppearance appearance;
    bool dark;
  };
  // Each of the three settings is enough by itself. A theme name counts by its "-dark" ending in
  // either case, so "darkish" doesn't.
  const Case cases[] = {
      {{false, "Adwaita", ""}, false},
      {{true, "Adwaita", ""}, true},
      {{false, "Adwaita-dark", ""}, true},
      {{false, "Arc-Dark", ""}, true},
      {{false, "darkish", ""}, false},
      {{false, "Adwaita", "Adwaita:dark"}, true},
      {{false, "Adwaita", "Adwaita"}, false},
      {{false, "", ""}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(system_prefers_dark(c.appearance), c.dark)
        << c.appearance.prefer_dark_theme << " " << c.appearance.gtk_theme_name << " "
        << c.appearance.gtk_theme_variable;
  }
}

}  // namespace
}  // namespace pocketbench
