#pragma once
// The request handler over HTTP/1.1 on 127.0.0.1 only, so that a browser, a test or a benchmark
// sees exactly what the web view sees.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "content_store.hpp"
#include "log.hpp"

namespace pocketbench {

class HttpServer {
 public:
  // Binds 127.0.0.1:port (0 picks a free port); throws std::system_error when it cannot.
  HttpServer(const ContentStore& store, const Log& log, std::uint16_t port);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string origin() const;

  // Accepts connections until stop() is called; each connection is served on its own thread.
  void run();
  void stop();

 private:
  void serve_connection(int socket) const;

  const ContentStore& store_;
  const Log& log_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
};

}  // namespace pocketbench
