/*
 * Pins the application's fixed settings and the rules of its command line. The command-line tests
 * go through the parse helper and check the resulting mode, options and file list, or that
 * CommandLineError is thrown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app_config.hpp"
#include "command_line.hpp"

namespace pocketbench {
namespace {

TEST(AppConfig, HoldsTheFixedApplicationAndWindowSettings) {
  EXPECT_EQ(app_config.identifier, "com.pocketbench.desktop");
  EXPECT_EQ(app_config.product_name, "PocketBench");
  EXPECT_EQ(app_config.version, "0.1.0");
  const WindowConfig& window = app_config.main_window;
  EXPECT_EQ(window.label, "main");
  EXPECT_EQ(window.title, "PocketBench - Free Online Tools");
  EXPECT_EQ(window.width, 1280);
  EXPECT_EQ(window.height, 800);
  EXPECT_EQ(window.min_width, 800);
  EXPECT_EQ(window.min_height, 600);
  EXPECT_TRUE(window.centred);
  EXPECT_TRUE(window.resizable);
  EXPECT_EQ(start_url(), "pocketbench://localhost/");
}

// Taking a vector by value lets the tests write the arguments as a brace list.
Options parse(std::vector<std::string_view> arguments) { return parse_command_line(arguments); }

TEST(CommandLine, ParsesModesAndOptions) {
  EXPECT_EQ(parse({}).mode, Mode::window);
  EXPECT_EQ(parse({"--version"}).mode, Mode::version);
  EXPECT_EQ(parse({"--help"}).mode, Mode::help);
  // Port 0 must be accepted as given and not be taken for a missing port, which yields 3210.
  const Options serve = parse({"--serve", "--port", "0"});
  EXPECT_EQ(serve.mode, Mode::serve);
  EXPECT_EQ(serve.port, 0);
  EXPECT_EQ(parse({"--serve"}).port, 3210);
  const Options automation = parse({"--automation", "--data-dir", "/tmp/x", "--download-dir", "/tmp/d"});
  EXPECT_EQ(automation.mode, Mode::automation);
  EXPECT_EQ(automation.data_dir, "/tmp/x");
  EXPECT_EQ(automation.download_dir, "/tmp/d");
}

TEST(CommandLine, TakesFilesToOpenInTheWindowAndUnderAutomation) {
  // A lone "-" counts as a file name, and files may stand between options. After "--" everything
  // is a file, even "--serve" and "-b", so the mode stays window.
  const Options window = parse({"a.pdf", "--data-dir", "/tmp/x", "my file.png", "-", "--", "--serve", "-b"});
  EXPECT_EQ(window.mode, Mode::window);
  EXPECT_EQ(window.data_dir, "/tmp/x");
  EXPECT_EQ(window.files, (std::vector<std::string>{"a.pdf", "my file.png", "-", "--serve", "-b"}));
  // Without its dashes "serve" is an ordinary file name.
  const Options automation = parse({"--automation", "/tmp/a.pdf", "serve"});
  EXPECT_EQ(automation.mode, Mode::automation);
  EXPECT_EQ(automation.files, (std::vector<std::string>{"/tmp/a.pdf", "serve"}));
  EXPECT_TRUE(parse({"--automation"}).files.empty());
}

TEST(CommandLine, RejectsWhatItDoesNotKnow) {
  // Covers unknown options, a missing value, ports that are out of range (65535 is the largest) or
  // not wholly digits, options given in a mode that does not take them, two modes at once, and
  // files alongside a mode that opens none.
  const std::vector<std::vector<std::string_view>> bad = {
      {"--bogus"},         {"-x"},             {"--serve", "--port"},        {"--serve", "--port", "65536"},
      {"--serve", "--port", "-1"}, {"--serve", "--port", "80x"}, {"--port", "80"}, {"--serve", "--automation"},
      {"--download-dir", "/tmp"},  {"--serve", "--data-dir", "/tmp"}, {"--serve", "a.pdf"},
      {"a.pdf", "--version"},      {"--help", "a.pdf"},
  };
  for (const auto& arguments : bad) {
    EXPECT_THROW(parse(arguments), CommandLineError) << (arguments.empty() ? "" : arguments[0]);
  }
}

}  // namespace
}  // namespace pocketbench
