#pragma once
// Everything the running shell reads: configuration, content store, window icon and log.
// Built once on the start-up thread, then only read.

#include <cstdint>
#include <span>

#include "app_config.hpp"
#include "content_store.hpp"
#include "log.hpp"

namespace pocketbench {

struct AppContext {
  const AppConfig& config;
  ContentStore store;
  std::span<const std::uint8_t> window_icon_rgba;
  Log log;
};

// Throws when the embedded data is inconsistent.
AppContext build_app_context();

}  // namespace pocketbench
