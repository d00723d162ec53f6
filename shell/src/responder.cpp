/*
 * Answers requests at once when the file is small or its response is cached, and otherwise decodes
 * it on a GTask worker thread. Requests for a path already being decoded join its waiting list and
 * share one response. The cache, the waiting map and the closed flag have no lock, so answer, the
 * completion callback and the destructor must run on the same thread.
 */
#include "responder.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "response_cache.hpp"

namespace pocketbench {

// Only `store` and `log` are read on worker threads; neither changes after construction.
struct Responder::State {
  State(ContentStore store, Log log, ResponderLimits limits)
      : store(store), log(std::move(log)), limits(limits), cache(limits.cache_bytes) {}

  const ContentStore store;
  const Log log;
  const ResponderLimits limits;
  ResponseCache cache;
  std::unordered_map<std::string, std::vector<Reply>> waiting;  // by requested path, while decoding
  bool closed = false;
};

namespace {

struct DecodeJob {
  std::shared_ptr<Responder::State> state;
  std::string target;
  std::string path;
  std::shared_ptr<const Response> response;
};

// The binary search needs the entries sorted by key. Only the exact key counts, so a path that
// resolves through a fallback is not large and is served inline.
bool is_large(const ContentStore& store, const std::string& path, std::size_t threshold) {
  const std::string key = path_to_key(path);
  const auto entries = store.entries();
  const auto position = std::lower_bound(entries.begin(), entries.end(), key,
                                         [](const StoreEntry& entry, const std::string& k) { return entry.key < k; });
  return position != entries.end() && position->key == key && position->raw_size >= threshold;
}

void decode_on_worker(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* job = static_cast<DecodeJob*>(data);
  job->response = std::make_shared<const Response>(serve_request(job->state->store, job->target, job->state->log));
  g_task_return_boolean(task, TRUE);
}

void on_decoded(GObject*, GAsyncResult* result, gpointer) {
  const auto* job = static_cast<const DecodeJob*>(g_task_get_task_data(G_TASK(result)));
  Responder::State& state = *job->state;
  // The job's shared pointer keeps the state alive after the Responder is gone; the flag then
  // stops late results from being cached or delivered.
  if (state.closed) return;
  // Taking the list out of the map first lets a reply call answer again without disturbing this
  // loop.
  auto waiting = state.waiting.extract(job->path);
  // Failures are not cached, so a later request decodes again.
  if (job->response->status == 200) state.cache.insert(job->path, job->response);
  if (waiting.empty()) return;
  for (const Responder::Reply& reply : waiting.mapped()) reply(job->response);
}

}  // namespace

Responder::Responder(ContentStore store, Log log, ResponderLimits limits)
    : state_(std::make_shared<State>(store, std::move(log), limits)) {}

Responder::~Responder() {
  state_->closed = true;
  state_->waiting.clear();
}

void Responder::answer(std::string_view target, Reply reply) {
  State& state = *state_;
  std::string path = requested_path(target);
  if (!is_large(state.store, path, state.limits.large_file_bytes)) {
    reply(std::make_shared<const Response>(serve_request(state.store, target, state.log)));
    return;
  }
  if (auto kept = state.cache.find(path)) {
    reply(std::move(kept));
    return;
  }
  // Only the first request for a path starts a job; its target serves the later ones too, as they
  // differ at most in parts that requested_path removes.
  auto [waiting, first] = state.waiting.try_emplace(path);
  waiting->second.push_back(std::move(reply));
  if (!first) return;

  auto* job = new DecodeJob{state_, std::string(target), std::move(path), nullptr};
  GTask* task = g_task_new(nullptr, nullptr, on_decoded, nullptr);
  g_task_set_task_data(task, job, [](gpointer data) { delete static_cast<DecodeJob*>(data); });
  g_task_run_in_thread(task, decode_on_worker);
  // The running task holds its own reference until the callback is done, and the job is deleted
  // with the task.
  g_object_unref(task);
}

}  // namespace pocketbench
