/*
 * Assembles the shell's context from the embedded data, throwing if the home page is absent or the
 * icon has the wrong size.
 */
#include "app_context.hpp"

#include <stdexcept>

#include "embedded_site.hpp"

namespace pocketbench {

AppContext build_app_context() {
  ContentStore store = embedded::content_store();
  if (!store.contains("/index.html")) throw std::runtime_error("the content store has no /index.html");
  const auto icon = embedded::window_icon_rgba();
  // Four bytes per pixel, so exactly 4096 bytes.
  if (icon.size() != 32 * 32 * 4) throw std::runtime_error("the window icon is not 32 x 32 RGBA");
  return AppContext{app_config, store, icon, Log::from_environment()};
}

}  // namespace pocketbench
