#pragma once
// Files the user opens with the application (on its command line, or handed over by a second
// `pocketbench FILE...`). Each set of files is a batch, numbered from 1 within the process, that the
// page reads through the content origin:
//   /__opened/<batch>/index.json  {"files":[{"name","size","type","url"} or {"name","error"}, ...]}
//   /__opened/<batch>/<index>     the bytes of that file, streamed from disk
// A request only ever selects a file by its batch and index: no path in a request is opened.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pocketbench {

struct OpenedFile {
  std::string path;         // as the user gave it, in the file system's encoding
  std::string name;         // the file's name for display, valid UTF-8
  std::uint64_t size = 0;
  std::string type;         // MIME type guessed from the first bytes and the name
  std::string error;        // a plain message when the file cannot be opened; empty otherwise
};

// Looks at one file the user named: reads at most its first few kilobytes.
OpenedFile inspect_opened_file(const std::string& path);

// The batch's index as JSON, with the files in the order given.
std::string opened_files_index_json(int batch, std::span<const OpenedFile> files);

// True for a requested path (as `requested_path` gives it) under "__opened/".
inline bool is_opened_files_path(std::string_view requested_path) {
  return requested_path == "__opened" || requested_path.starts_with("__opened/");
}

// An open file descriptor, closed on destruction unless released.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int get() const { return fd_; }
  int release();
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

struct OpenedFilesAnswer {
  int status = 404;
  std::string content_type = "text/plain";
  std::string body = "not found";  // the index, or a message; empty when `file` is set
  FileDescriptor file;             // when open: stream `file_size` bytes from it
  std::uint64_t file_size = 0;
};

class OpenedFiles {
 public:
  // Inspects the files and records them as the next batch; returns its number (1, 2, ...).
  int add_batch(std::span<const std::string> paths);

  // Answers a requested path under "__opened/"; anything that does not name an existing batch's
  // index or one of its readable files is a 404.
  OpenedFilesAnswer answer(std::string_view requested_path) const;

 private:
  std::vector<std::vector<OpenedFile>> batches_;
};

}  // namespace pocketbench
