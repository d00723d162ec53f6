#pragma once
// The shell's fixed configuration, built into the executable.

#include <string_view>

namespace pocketbench {

struct WindowConfig {
  std::string_view label;
  std::string_view title;
  int width;
  int height;
  int min_width;
  int min_height;
  bool centred;
  bool resizable;
  bool decorated;
};

struct AppConfig {
  std::string_view identifier;
  std::string_view product_name;
  std::string_view version;
  std::string_view content_scheme;  // the custom scheme that serves the content store
  std::string_view content_origin;  // fixed: the web view keys local storage on it
  std::string_view start_path;      // "/" is answered with the store's "/index.html"
  WindowConfig main_window;
};

inline constexpr AppConfig app_config{
    .identifier = "com.pocketbench.desktop",
    .product_name = "PocketBench",
    .version = "0.1.0",
    .content_scheme = "pocketbench",
    .content_origin = "pocketbench://localhost",
    .start_path = "/",
    .main_window =
        {
            .label = "main",
            .title = "PocketBench - Free Online Tools",
            .width = 1280,
            .height = 800,
            .min_width = 800,
            .min_height = 600,
            .centred = true,
            .resizable = true,
            .decorated = true,
        },
};

// "pocketbench://localhost/": the home page at the root of the content origin
std::string_view start_url();

}  // namespace pocketbench
