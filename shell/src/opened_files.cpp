/*
 * Turns the paths a user names into numbered batches and answers the page's requests for them.
 * Adding a batch opens each file once to read its size, guess its type from the first 4096 bytes
 * and record a message when it cannot be read. Answering parses the batch and index out of the
 * requested path, looks up the recorded path and opens that file afresh. Both go through the same
 * opening routine, so pipes, devices and folders are refused alike. Batches are only appended,
 * which keeps the numbers already handed out valid.
 */
#include "opened_files.hpp"

#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>

namespace pocketbench {
namespace {

constexpr std::string_view opened_prefix = "__opened/";
constexpr std::size_t sniffed_bytes = 4096;

// Either error is set and the file is of no use, or error is empty and file holds an open
// descriptor.
struct OpenedForReading {
  FileDescriptor file;
  std::uint64_t size = 0;
  std::string error;
};

OpenedForReading refused(std::string error) {
  OpenedForReading opened;
  opened.error = std::move(error);
  return opened;
}

std::string message_for_error(int code) {
  switch (code) {
    case ENOENT:
    case ENOTDIR:
      return "No such file";
    case EACCES:
    case EPERM:
      return "This file cannot be read (permission denied)";
    default: {
      std::string reason = g_strerror(code);
      // Lower-cases an ASCII capital only, so "Input/output error" reads "(input/output error)"
      // inside the sentence, and a translated message that starts with a multi-byte letter is left
      // alone.
      if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
      return "This file cannot be read (" + reason + ")";
    }
  }
}

std::string message_for_kind(mode_t mode) {
  if (S_ISDIR(mode)) return "This is a folder, not a file";
  if (!S_ISREG(mode)) return "This is not a regular file";
  return "";
}

// Opens a regular file for reading. Never blocks on a pipe or a device: those are refused by their
// kind, checked on the opened descriptor as well, since the path may change between the two looks.
OpenedForReading open_for_reading(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return refused(message_for_error(errno));
  if (std::string kind = message_for_kind(status.st_mode); !kind.empty()) return refused(kind);

  OpenedForReading opened;
  // O_NONBLOCK keeps the open from waiting for a writer if the path has become a pipe since the
  // first look; O_NOCTTY keeps a terminal from becoming the controlling one.
  opened.file = FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  const int fd = opened.file.get();
  if (fd < 0) return refused(message_for_error(errno));
  if (::fstat(fd, &status) != 0) return refused(message_for_error(errno));
  if (std::string kind = message_for_kind(status.st_mode); !kind.empty()) return refused(kind);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  opened.size = static_cast<std::uint64_t>(status.st_size);
  return opened;
}

// The result is for display only: bytes that cannot be shown as UTF-8 are replaced, so it may not
// lead back to the file.
std::string display_name(const std::string& path) {
  gchar* name = g_filename_display_basename(path.c_str());
  std::string text = name;
  g_free(name);
  return text;
}

// An empty file is typed by its name alone: its (missing) content says nothing.
std::string guess_type(const std::string& path, std::string_view head) {
  gboolean uncertain = FALSE;
  const auto* data = head.empty() ? nullptr : reinterpret_cast<const guchar*>(head.data());
  gchar* content_type = g_content_type_guess(path.c_str(), data, head.size(), &uncertain);
  gchar* mime_type = content_type ? g_content_type_get_mime_type(content_type) : nullptr;
  std::string type = mime_type ? mime_type : "application/octet-stream";
  g_free(mime_type);
  g_free(content_type);
  return type;
}

std::string json_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

// A decimal number without sign or leading zeros.
std::optional<std::size_t> parse_number(std::string_view text) {
  // Nine digits at most, so the value fits an int (999999999). "0" and "10" pass, "01" does not,
  // which gives each number a single spelling.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" is caught by comparing the
  // end.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

OpenedFile inspect_opened_file(const std::string& path) {
  OpenedFile file;
  file.path = path;
  file.name = display_name(path);
  OpenedForReading opened = open_for_reading(path);
  if (!opened.error.empty()) {
    // A file that cannot be opened still keeps its name, so that the index can show it with its
    // message.
    file.error = std::move(opened.error);
    return file;
  }
  std::string head(sniffed_bytes, '\0');
  ssize_t count;
  do {
    count = ::read(opened.file.get(), head.data(), head.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    file.error = message_for_error(errno);
    return file;
  }
  head.resize(static_cast<std::size_t>(count));
  file.size = opened.size;
  file.type = guess_type(path, head);
  return file;
}

std::string opened_files_index_json(int batch, std::span<const OpenedFile> files) {
  std::string json = "{\"files\":[";
  for (std::size_t i = 0; i < files.size(); ++i) {
    const OpenedFile& file = files[i];
    if (i > 0) json += ',';
    json += "{\"name\":" + json_string(file.name);
    if (!file.error.empty()) {
      json += ",\"error\":" + json_string(file.error) + "}";
      continue;
    }
    json += ",\"size\":" + std::to_string(file.size) + ",\"type\":" + json_string(file.type) + ",\"url\":" +
            json_string("/__opened/" + std::to_string(batch) + "/" + std::to_string(i)) + "}";
  }
  return json + "]}";
}

int OpenedFiles::add_batch(std::span<const std::string> paths) {
  std::vector<OpenedFile> files;
  files.reserve(paths.size());
  // Unreadable files are added too, so an index in the batch matches the position in paths.
  for (const std::string& path : paths) files.push_back(inspect_opened_file(path));
  batches_.push_back(std::move(files));
  // Numbers are one-based: the first batch gives 1 and is kept at batches_[0].
  return static_cast<int>(batches_.size());
}

OpenedFilesAnswer OpenedFiles::answer(std::string_view requested_path) const {
  if (!requested_path.starts_with(opened_prefix)) return {};
  const std::string_view rest = requested_path.substr(opened_prefix.size());
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return {};
  const std::optional<std::size_t> batch = parse_number(rest.substr(0, slash));
  // Zero is refused before the subtraction below, which would wrap around.
  if (!batch || *batch == 0 || *batch > batches_.size()) return {};
  const std::vector<OpenedFile>& files = batches_[*batch - 1];

  const std::string_view item = rest.substr(slash + 1);
  OpenedFilesAnswer answer;
  if (item == "index.json") {
    answer.status = 200;
    answer.content_type = "application/json";
    answer.body = opened_files_index_json(static_cast<int>(*batch), files);
    return answer;
  }
  const std::optional<std::size_t> index = parse_number(item);
  if (!index || *index >= files.size() || !files[*index].error.empty()) return {};
  const OpenedFile& file = files[*index];
  // Opened again for each request, so the bytes and size are those of now and not of the
  // inspection; a file that has vanished since gives a 404 with its message.
  OpenedForReading opened = open_for_reading(file.path);
  if (!opened.error.empty()) {
    answer.body = opened.error;
    return answer;
  }
  answer.status = 200;
  answer.content_type = file.type;
  answer.body.clear();
  answer.file = std::move(opened.file);
  answer.file_size = opened.size;
  return answer;
}

}  // namespace pocketbench
