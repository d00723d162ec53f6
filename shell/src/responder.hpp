#pragma once
// Answers the web view's content requests. Small files are decoded and answered at once. A large
// file is decoded on a worker thread, so the thread that asks never waits on its Brotli decode, and
// is then kept for the session in a bounded cache; requests for it that arrive meanwhile share the
// one decode. The answers are serve_request's, byte for byte.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "content_store.hpp"
#include "log.hpp"
#include "request.hpp"

namespace pocketbench {

struct ResponderLimits {
  std::size_t large_file_bytes;  // decoded size from which a file is decoded on a worker and kept
  std::size_t cache_bytes;       // bound on the total size of the files kept
};

class Responder {
 public:
  using Reply = std::function<void(std::shared_ptr<const Response>)>;

  // `log` may be written from worker threads.
  Responder(ContentStore store, Log log, ResponderLimits limits);
  ~Responder();  // replies still waiting for a worker are dropped without being called
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;

  // `target` is the path within the content origin, with any query. Small and kept files are
  // answered before this returns; any other large file later, from the thread-default main context
  // of the calling thread, which must keep running.
  void answer(std::string_view target, Reply reply);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace pocketbench
