#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pocketbench {

enum class Mode { window, serve, automation, version, help };

struct Options {
  Mode mode = Mode::window;
  std::uint16_t port = 3210;
  std::optional<std::string> data_dir;      // where the web view keeps its storage
  std::optional<std::string> download_dir;  // automation only: downloads are saved here unasked
  std::vector<std::string> files;           // files to open, as given (window and automation)
};

class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Options parse_command_line(std::span<const std::string_view> arguments);

std::string help_text();

}  // namespace pocketbench
