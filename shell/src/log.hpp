#pragma once
// Leveled log lines to a sink (standard error by default). The threshold comes from the
// POCKETBENCH_LOG environment variable: debug, info, warn or error (default warn).

#include <functional>
#include <string_view>

namespace pocketbench {

enum class LogLevel { debug, info, warn, error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit Log(LogLevel threshold, Sink sink = write_to_stderr);
  static Log from_environment();

  void write(LogLevel level, std::string_view message) const;
  void debug(std::string_view message) const { write(LogLevel::debug, message); }
  void info(std::string_view message) const { write(LogLevel::info, message); }
  void error(std::string_view message) const { write(LogLevel::error, message); }

  static void write_to_stderr(LogLevel level, std::string_view message);

 private:
  LogLevel threshold_;
  Sink sink_;
};

}  // namespace pocketbench
