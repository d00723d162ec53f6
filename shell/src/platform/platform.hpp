#pragma once
// The window and web view behind one small interface; gtk_webkit.cpp is the Linux backend.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_context.hpp"

namespace pocketbench {

struct PlatformOptions {
  bool automation = false;
  std::optional<std::string> data_dir;      // default: the user's data folder (automation: temporary)
  std::optional<std::string> download_dir;  // automation: save downloads here without a dialog
  std::vector<std::string> files;           // files to open: shown in the window as its first batch
};

class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens the main window and runs the event loop until it is closed. Throws PlatformError when
// the window system or the web view cannot be started.
void run_application(const AppContext& context, const PlatformOptions& options);

}  // namespace pocketbench
