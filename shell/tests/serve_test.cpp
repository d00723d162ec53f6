/*
 * Runs the real HTTP server on a loopback port and talks to it over plain sockets, so the status
 * lines, headers and connection handling are checked as raw bytes. Each test gets its own server
 * on its own thread. Requests are written by hand, and a reply is whatever arrives until the
 * server closes.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "serve.hpp"
#include "test_store.hpp"

namespace pocketbench {
namespace {

class ServeTest : public ::testing::Test {
 protected:
  // run() occupies this thread until TearDown calls stop(); joining without stopping first would
  // wait forever. Tests connect without waiting for run(), so the port must accept connections
  // once the server is built.
  void SetUp() override { thread_ = std::thread([this] { server_.run(); }); }
  void TearDown() override {
    server_.stop();
    thread_.join();
  }

  int connect_to_server() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server_.port());
    EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
  }

  // Sends the raw request and reads until the server closes the connection.
  std::string exchange(const std::string& request) const {
    const int socket = connect_to_server();
    EXPECT_EQ(::send(socket, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    std::string reply;
    char buffer[4096];
    ssize_t received;
    while ((received = ::recv(socket, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, received);
    ::close(socket);
    // Returns only once the server has closed, so a request sent through here must lead to a
    // close, by asking for it or by being refused.
    return reply;
  }

  testing::TestStore site_{{{"/index.html", "<p>home</p>"}, {"/icon.png", testing::png_bytes}}};
  Log log_{LogLevel::error, [](LogLevel, std::string_view) {}};
  // Declared after site_ and log_, which it is built from, since members are built in order of
  // declaration. Port 0 lets the system pick a free port, read back through port().
  HttpServer server_{site_.store(), log_, 0};
  std::thread thread_;
};

TEST_F(ServeTest, AnswersWithTheResolverAndItsHeaders) {
  const std::string reply = exchange("GET /somewhere/unknown?x=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_TRUE(reply.starts_with("HTTP/1.1 200 OK\r\n")) << reply;
  EXPECT_NE(reply.find("Content-Type: text/html\r\n"), std::string::npos);
  // The 11 bytes of "<p>home</p>".
  EXPECT_NE(reply.find("Content-Length: 11\r\n"), std::string::npos);
  EXPECT_NE(reply.find("Access-Control-Allow-Origin: " + server_.origin() + "\r\n"), std::string::npos);
  EXPECT_EQ(reply.find("Content-Security-Policy"), std::string::npos);
  EXPECT_TRUE(reply.ends_with("\r\n\r\n<p>home</p>"));
}

TEST_F(ServeTest, HasNoOpenedFiles) {
  for (const char* target : {"/__opened/1/index.json", "/__opened/1/0", "/__opened"}) {
    const std::string reply = exchange(std::string("GET ") + target + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 404 Not Found\r\n")) << target << reply;
  }
}

TEST_F(ServeTest, KeepsTheConnectionOpenForSeveralRequests) {
  // All three requests go out in one send, so the server must find where each ends. Only the last
  // asks for a close.
  const std::string reply = exchange(
      "GET /icon.png HTTP/1.1\r\nHost: x\r\n\r\n"
      "HEAD / HTTP/1.1\r\nHost: x\r\n\r\n"
      "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_NE(reply.find("Content-Type: image/png"), std::string::npos);
  EXPECT_TRUE(reply.ends_with("<p>home</p>"));
  EXPECT_EQ(reply.find("<p>home</p>"), reply.rfind("<p>home</p>")) << "HEAD sends no body";
}

TEST_F(ServeTest, RefusesBadRequestsAndSurvivesHugeOnes) {
  EXPECT_TRUE(exchange("nonsense\r\n\r\n").starts_with("HTTP/1.1 400"));
  EXPECT_TRUE(exchange("POST / HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 405"));
  const std::string long_path(65536, 'a');
  EXPECT_TRUE(exchange("GET /" + long_path + " HTTP/1.1\r\nConnection: close\r\n\r\n").starts_with("HTTP/1.1 200"));
  // 2 MiB of path with no line end, so the refusal has to come before the request is complete.
  EXPECT_TRUE(exchange("GET /" + std::string(2 << 20, 'a')).starts_with("HTTP/1.1 431"));
  // HTTP/1.0 closes by default, so no Connection header is needed.
  EXPECT_TRUE(exchange("GET / HTTP/1.0\r\n\r\n").ends_with("<p>home</p>"));
}

}  // namespace
}  // namespace pocketbench
