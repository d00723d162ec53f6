/*
 * Joins the content origin and start path once, in a static string that keeps the returned view
 * valid.
 */
#include "app_config.hpp"

#include <string>

namespace pocketbench {

std::string_view start_url() {
  static const std::string url =
      std::string(app_config.content_origin) + std::string(app_config.start_path);
  return url;
}

}  // namespace pocketbench
