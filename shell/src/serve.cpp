/*
 * Accepts connections on the loopback address and hands each to a detached thread, which loops
 * over the requests arriving on its socket. For each one it gathers bytes up to the blank line,
 * parses the head, then refuses the request or passes its path to serve_request and writes the
 * answer back. The constructor already binds and listens, so the port and origin are known before
 * run() is entered. The store and log are held by reference and must outlive the server.
 */
#include "serve.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "opened_files.hpp"
#include "request.hpp"

namespace pocketbench {
namespace {

// This is 1,048,576 bytes. The size is tested before each receive, so a buffer can pass it by up
// to one 16,384-byte chunk.
constexpr std::size_t max_header_bytes = 1 << 20;

struct HttpRequest {
  std::string method;
  std::string target;
  bool keep_alive = true;
};

// send may accept only part of the data, so the view shrinks by what was taken until nothing is
// left. MSG_NOSIGNAL makes a closed peer an error return here; otherwise SIGPIPE could end the
// whole process.
bool send_all(int socket, std::string_view data) {
  while (!data.empty()) {
    const ssize_t sent = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values other than EOF, which a plain char above 127 can be,
  // hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Parses the request line and the headers that matter; returns false on a malformed head.
bool parse_head(std::string_view head, HttpRequest& request) {
  // The caller cuts the head before its blank line, so a request without headers has no line break
  // at all; substr then takes the whole head and the header loop is skipped.
  const std::size_t line_end = head.find("\r\n");
  const std::string_view request_line = head.substr(0, line_end);
  const std::size_t first_space = request_line.find(' ');
  // Splitting at the first and last space keeps a target containing spaces whole: "GET /a b
  // HTTP/1.1" gives the target "/a b". With a single space there is no version, and the head is
  // refused.
  const std::size_t last_space = request_line.rfind(' ');
  if (first_space == std::string_view::npos || last_space == first_space) return false;
  request.method = std::string(request_line.substr(0, first_space));
  request.target = std::string(request_line.substr(first_space + 1, last_space - first_space - 1));
  const std::string_view version = request_line.substr(last_space + 1);
  if (!version.starts_with("HTTP/1.")) return false;
  // HTTP/1.1 connections persist by default and HTTP/1.0 ones do not; a Connection header below
  // can override either.
  request.keep_alive = version != "HTTP/1.0";

  std::string_view rest = line_end == std::string_view::npos ? "" : head.substr(line_end + 2);
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? "" : rest.substr(end + 2);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    if (lower_case(line.substr(0, colon)) == "connection") {
      const std::string value = lower_case(line.substr(colon + 1));
      if (value.find("close") != std::string::npos) request.keep_alive = false;
      if (value.find("keep-alive") != std::string::npos) request.keep_alive = true;
    }
  }
  return !request.target.empty();
}

std::string reason_phrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 431: return "Request Header Fields Too Large";
    default: return "Internal Server Error";
  }
}

std::string response_head(int status, std::string_view content_type, std::size_t length, std::string_view origin,
                          bool keep_alive) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason_phrase(status) + "\r\n";
  head += "Content-Type: " + std::string(content_type) + "\r\n";
  head += "Content-Length: " + std::to_string(length) + "\r\n";
  head += "Access-Control-Allow-Origin: " + std::string(origin) + "\r\n";
  head += "Cache-Control: no-store\r\n";
  head += keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  return head;
}

}  // namespace

HttpServer::HttpServer(const ContentStore& store, const Log& log, std::uint16_t port) : store_(store), log_(log) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::system_error(errno, std::generic_category(), "socket");
  const int enable = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &enable, sizeof enable);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 || ::listen(listener_, 128) < 0) {
    // close may overwrite errno, so the cause of the failure is saved first. The destructor does
    // not run when a constructor throws, so the socket has to be closed here.
    const int error = errno;
    ::close(listener_);
    throw std::system_error(error, std::generic_category(), "cannot listen on 127.0.0.1:" + std::to_string(port));
  }
  // With port 0 the system picks the port at bind, so the real number is read back from the
  // socket.
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

HttpServer::~HttpServer() {
  stop();
  ::close(listener_);
}

std::string HttpServer::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

void HttpServer::stop() {
  // Only the first call shuts the listener down, so the destructor can call this again. On Linux
  // the shutdown wakes a blocked accept4; the flag is set before it, so run() leaves its loop
  // without logging an error.
  if (!stopping_.exchange(true)) ::shutdown(listener_, SHUT_RDWR);
}

void HttpServer::run() {
  while (!stopping_) {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (stopping_) break;
      log_.error(std::string("accept failed: ") + std::strerror(errno));
      continue;
    }
    // Sends small replies at once instead of letting them wait for acknowledgement of earlier
    // data.
    const int enable = 1;
    ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &enable, sizeof enable);
    std::thread([this, connection] {
      serve_connection(connection);
      ::close(connection);
    }).detach();
  }
}

void HttpServer::serve_connection(int socket) const {
  // Lives across requests: a receive may bring the start of the next request, which the next round
  // finds here before it reads the socket again.
  std::string buffer;
  char chunk[16384];
  const std::string origin_header = origin();
  for (;;) {
    std::size_t head_end;
    while ((head_end = buffer.find("\r\n\r\n")) == std::string::npos) {
      if (buffer.size() > max_header_bytes) {
        const std::string body = "request head too large";
        send_all(socket, response_head(431, "text/plain", body.size(), origin_header, false) + body);
        return;
      }
      const ssize_t received = ::recv(socket, chunk, sizeof chunk, 0);
      if (received < 0 && errno == EINTR) continue;
      if (received <= 0) return;
      buffer.append(chunk, static_cast<std::size_t>(received));
    }
    HttpRequest request;
    const bool well_formed = parse_head(std::string_view(buffer).substr(0, head_end), request);
    // Removes the head and its four-byte terminator. The request holds its own copies of the
    // method and target, so they survive this.
    buffer.erase(0, head_end + 4);

    if (!well_formed) {
      const std::string body = "bad request";
      send_all(socket, response_head(400, "text/plain", body.size(), origin_header, false) + body);
      return;
    }
    if (request.method != "GET" && request.method != "HEAD") {
      const std::string body = "method not allowed";
      send_all(socket, response_head(405, "text/plain", body.size(), origin_header, false) + body);
      return;
    }
    // Absolute-form targets ("http://host/path") carry the origin; the handler wants the path.
    std::string_view target = request.target;
    if (target.starts_with("http://")) {
      const std::size_t path_start = target.find('/', 7);
      target = path_start == std::string_view::npos ? "/" : target.substr(path_start);
    }
    // Opened files exist only in the window; here their paths are not found.
    const Response response = is_opened_files_path(requested_path(target))
                                  ? Response{404, "text/plain", "not found"}
                                  : serve_request(store_, target, log_);
    std::string reply = response_head(response.status, response.content_type, response.body.size(), origin_header,
                                      request.keep_alive);
    // A HEAD reply still states the length of the body that GET would send, but leaves the body
    // out.
    if (request.method == "GET") reply += response.body;
    if (!send_all(socket, reply) || !request.keep_alive) return;
  }
}

}  // namespace pocketbench
