// Start-up: parse the command line, build the context on a start-up thread with an 8 MiB stack
// while the main thread waits, then open the window (or serve over HTTP) until the end.

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app_context.hpp"
#include "command_line.hpp"
#include "platform/platform.hpp"
#include "serve.hpp"

namespace {

using namespace pocketbench;

// Failures reported through fatal() end with this status; a bad command line ends with 2 and a
// failed HTTP server with 1.
constexpr int fatal_exit_status = 101;
constexpr std::size_t startup_stack_size = 8 * 1024 * 1024;

[[noreturn]] void fatal(const std::string& message) {
  std::cerr << message << "\n";
  std::exit(fatal_exit_status);
}

// Shared between the two threads through a pointer. After the join, either context holds the
// result, or it is empty and error holds the exception's text.
struct ContextCreation {
  std::optional<AppContext> context;
  std::string error;
};

// Runs on the start-up thread. Exceptions are turned into text here, because one that left a
// thread's start function would end the process through std::terminate.
void* create_context(void* data) {
  pthread_setname_np(pthread_self(), "create-context");
  auto* creation = static_cast<ContextCreation*>(data);
  try {
    creation->context.emplace(build_app_context());
  } catch (const std::exception& error) {
    creation->error = error.what();
  }
  return nullptr;
}

// The thread writes into creation, which lives in this frame, so the join has to come before the
// result is read or the function returns.
AppContext create_context_on_startup_thread() {
  ContextCreation creation;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_t thread;
  // When the stack size is refused, the thread is not created: && stops at the first failure.
  const bool started = pthread_attr_setstacksize(&attributes, startup_stack_size) == 0 &&
                       pthread_create(&thread, &attributes, create_context, &creation) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) fatal("unable to create thread with 8MiB stack");
  pthread_join(thread, nullptr);
  if (!creation.context) {
    fatal("PocketBench: the generated application context panicked during creation: " + creation.error);
  }
  return std::move(*creation.context);
}

int serve(const AppContext& context, std::uint16_t port) {
  try {
    HttpServer server(context.store, context.log, port);
    // std::endl flushes, so a program reading the output through a pipe sees the address before
    // run() is entered.
    std::cout << "Serving PocketBench on " << server.origin() << "/" << std::endl;
    server.run();
  } catch (const std::exception& error) {
    std::cerr << "pocketbench: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  Options options;
  try {
    options = parse_command_line(arguments);
  } catch (const CommandLineError& error) {
    std::cerr << "pocketbench: " << error.what() << "\nTry 'pocketbench --help' for the options.\n";
    return 2;
  }

  // Help and version return before the context is built, so neither pays for the start-up thread.
  switch (options.mode) {
    case Mode::help:
      std::cout << help_text();
      return 0;
    case Mode::version:
      std::cout << app_config.product_name << " " << app_config.version << "\n";
      return 0;
    case Mode::serve:
      return serve(create_context_on_startup_thread(), options.port);
    case Mode::window:
    case Mode::automation:
      break;
  }

  // The shell keeps a reference to this context, so it has to live until run_application returns.
  const AppContext context = create_context_on_startup_thread();
  try {
    run_application(context, {.automation = options.mode == Mode::automation,
                              .data_dir = options.data_dir,
                              .download_dir = options.download_dir,
                              .files = options.files});
  } catch (const std::exception& error) {
    fatal(std::string("PocketBench: an error occurred while running the application: ") + error.what());
  }
  return 0;
}
