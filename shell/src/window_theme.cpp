/*
 * Picks the starting theme from the remembered one or the desktop's settings, and maps a theme to
 * its name and background colour. These are pure functions: the caller gathers the settings and
 * passes them in.
 */
#include "window_theme.hpp"

#include <cstdio>

namespace pocketbench {
namespace {

// Folds ASCII letters only, so the result does not depend on the locale. "Adwaita-Dark" matches
// "-dark"; text shorter than the suffix, such as an unset variable, does not match.
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view end = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(end[i]) != lower(suffix[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<Theme> parse_theme(std::string_view text) {
  if (text == "light") return Theme::light;
  if (text == "dark") return Theme::dark;
  return std::nullopt;
}

std::string_view theme_name(Theme theme) { return theme == Theme::dark ? "dark" : "light"; }

RgbColour page_background(Theme theme) {
  return theme == Theme::dark ? RgbColour{0x07, 0x09, 0x1a} : RgbColour{0xf6, 0xf7, 0xfb};
}

std::string css_hex(RgbColour colour) {
  // Holds "#", six hex digits and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

bool system_prefers_dark(const SystemAppearance& appearance) {
  return appearance.prefer_dark_theme || ends_with_ignoring_case(appearance.gtk_theme_name, "-dark") ||
         ends_with_ignoring_case(appearance.gtk_theme_variable, ":dark");
}

Theme starting_theme(std::optional<Theme> last_shown, bool prefers_dark) {
  if (last_shown) return *last_shown;
  return prefers_dark ? Theme::dark : Theme::light;
}

}  // namespace pocketbench
