/*
 * Turns the argument list into an Options value, or throws CommandLineError with a message about
 * what was wrong. One pass over the arguments fills in the fields, and only then are the
 * combinations checked against the final mode, so a mode option may come before or after the
 * options that depend on it. Mode::window is both the default and the sign that no mode option has
 * been seen yet.
 */
#include "command_line.hpp"

#include <charconv>

namespace pocketbench {
namespace {

std::uint16_t parse_port(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit, so the end check is what rejects
  // "80x". 65535 passes, 65536 throws, and 0 is accepted.
  if (error != std::errc() || end != text.data() + text.size() || value > 65535) {
    throw CommandLineError("invalid port: " + std::string(text));
  }
  return static_cast<std::uint16_t>(value);
}

void set_mode(Options& options, Mode mode, std::string_view option) {
  // Repeating the same mode is harmless, but a different second one throws: in "--serve --version"
  // the mode is already serve when version arrives.
  if (options.mode != Mode::window && options.mode != mode) {
    throw CommandLineError(std::string(option) + " cannot be combined with the other mode given");
  }
  options.mode = mode;
}

}  // namespace

Options parse_command_line(std::span<const std::string_view> arguments) {
  Options options;
  bool port_given = false;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Anything that is not an option names a file; after "--" everything does.
    if (options_ended || argument == "-" || !argument.starts_with('-')) {
      options.files.emplace_back(argument);
      continue;
    }
    // Takes the next argument and moves the loop index past it, so it is not parsed again as an
    // option or a file. The value is used as it stands: "--data-dir --serve" names a folder called
    // "--serve" and leaves the mode alone.
    auto value = [&]() -> std::string_view {
      if (i + 1 >= arguments.size()) throw CommandLineError(std::string(argument) + " needs a value");
      return arguments[++i];
    };
    if (argument == "--serve") set_mode(options, Mode::serve, argument);
    else if (argument == "--automation") set_mode(options, Mode::automation, argument);
    else if (argument == "--version") set_mode(options, Mode::version, argument);
    else if (argument == "--help" || argument == "-h") set_mode(options, Mode::help, argument);
    else if (argument == "--port") options.port = parse_port(value()), port_given = true;
    else if (argument == "--data-dir") options.data_dir = std::string(value());
    else if (argument == "--download-dir") options.download_dir = std::string(value());
    else if (argument == "--") options_ended = true;
    else throw CommandLineError("unknown option: " + std::string(argument));
  }
  // The separate flag is needed because an explicit "--port 3210" leaves the same port value as
  // the default.
  if (port_given && options.mode != Mode::serve) throw CommandLineError("--port is only valid with --serve");
  if (options.download_dir && options.mode != Mode::automation) {
    throw CommandLineError("--download-dir is only valid with --automation");
  }
  if (options.data_dir && options.mode != Mode::window && options.mode != Mode::automation) {
    throw CommandLineError("--data-dir is only valid for the window");
  }
  if (!options.files.empty() && options.mode != Mode::window && options.mode != Mode::automation) {
    throw CommandLineError("files can only be opened in the window: " + options.files.front());
  }
  return options;
}

std::string help_text() {
  return "Usage: pocketbench [option] [FILE...]\n"
         "\n"
         "Opens the PocketBench window; with FILEs, on the list of the tools that take them. While the\n"
         "window is open, a second 'pocketbench FILE...' hands its files over to it.\n"
         "\n"
         "Options:\n"
         "  --serve             serve the site over HTTP on 127.0.0.1 instead of opening a window\n"
         "  --port N            the port for --serve (default 3210; 0 picks a free one)\n"
         "  --automation        accept WebDriver sessions from WebKitWebDriver\n"
         "  --data-dir DIR      keep the web view's storage in DIR instead of the user's data folder\n"
         "                      (with --automation, storage is temporary unless this is given)\n"
         "  --download-dir DIR  with --automation, save downloads to DIR without asking\n"
         "  --version           print the version and exit\n"
         "  --help              print this help and exit\n"
         "  --                  the arguments after it are files, even when they begin with '-'\n";
}

}  // namespace pocketbench
