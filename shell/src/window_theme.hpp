#pragma once
// The colour the window shows before the page's first frame. The page draws its own background
// for its theme; the window and the web view show the same colour from the first frame, so that
// start-up never flashes a colour the page does not have.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pocketbench {

enum class Theme { light, dark };

struct RgbColour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// "light" or "dark", as the page names its themes; anything else is no theme.
std::optional<Theme> parse_theme(std::string_view text);
std::string_view theme_name(Theme theme);

// The page's background in each theme (its --bg-primary token).
RgbColour page_background(Theme theme);
std::string css_hex(RgbColour colour);  // "#07091a"

// What the desktop says about dark themes: GTK's prefer-dark setting, its theme name, and the
// GTK_THEME variable (empty when unset). The web view reports a dark colour scheme to the page
// under the same conditions.
struct SystemAppearance {
  bool prefer_dark_theme = false;
  std::string_view gtk_theme_name;
  std::string_view gtk_theme_variable;
};
bool system_prefers_dark(const SystemAppearance& appearance);

// The page starts in the theme the user last saw (the shell remembers it), else in the system's.
Theme starting_theme(std::optional<Theme> last_shown, bool prefers_dark);

}  // namespace pocketbench
