/*
 * Filters messages by a threshold and hands the rest to a sink. The threshold can come from the
 * POCKETBENCH_LOG variable.
 */
#include "log.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pocketbench {
namespace {

const char* level_name(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return "DEBUG";
    case LogLevel::info: return "INFO";
    case LogLevel::warn: return "WARN";
    case LogLevel::error: return "ERROR";
  }
  return "?";
}

}  // namespace

Log::Log(LogLevel threshold, Sink sink) : threshold_(threshold), sink_(std::move(sink)) {}

Log Log::from_environment() {
  const char* setting = std::getenv("POCKETBENCH_LOG");
  // getenv returns null for an unset variable, and a string_view must not be built from null.
  // Unset, empty or unrecognised settings all leave the threshold at warn.
  const std::string_view name = setting ? setting : "";
  LogLevel threshold = LogLevel::warn;
  if (name == "debug") threshold = LogLevel::debug;
  else if (name == "info") threshold = LogLevel::info;
  else if (name == "error") threshold = LogLevel::error;
  return Log(threshold);
}

void Log::write(LogLevel level, std::string_view message) const {
  if (level >= threshold_) sink_(level, message);
}

void Log::write_to_stderr(LogLevel level, std::string_view message) {
  // A string_view need not end in a zero byte, so the length is passed explicitly.
  std::fprintf(stderr, "[pocketbench %s] %.*s\n", level_name(level), static_cast<int>(message.size()),
               message.data());
}

}  // namespace pocketbench
