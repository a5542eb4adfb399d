/*
 * Gives web tests a real HTTP peer without leaving the machine. The constructor listens on a free
 * port and starts Serve on a thread of its own, which takes a single client, answers it and
 * collects what it sent until it hangs up.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <string>

#include "engine/storage/file_io.h"

namespace engine {

/// Answers one request on this machine with fixed bytes, or with no bytes keeps it waiting.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left 0, so bind picks a free one and getsockname writes it back into address
    // for the URL.
    if (bind(socket_.Get(), generic, size) != 0 || listen(socket_.Get(), 1) != 0 ||
        getsockname(socket_.Get(), generic, &size) != 0) {
      throw std::runtime_error("Cannot listen on the loopback address");
    }
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    setenv("no_proxy", "127.0.0.1", 1);
    request_ = std::async(std::launch::async, [this, answer = std::move(answer)] { return Serve(answer); });
  }
  // Wakes a Serve still waiting in accept, which would otherwise hold up the destruction of
  // request_ for good.
  ~LoopbackServer() { shutdown(socket_.Get(), SHUT_RDWR); }

  const std::string& Url() const { return url_; }
  /// All that the client sent before it hung up.
  std::string Request() { return request_.get(); }

 private:
  std::string Serve(const std::string& answer) const {
    const FileDescriptor client(accept(socket_.Get(), nullptr, nullptr));
    std::string request;
    char block[4096];
    for (ssize_t count = 0; (count = read(client.Get(), block, sizeof block)) > 0;) {
      // The answer goes out once, after the first bytes arrive; closing only the writing side
      // marks its end while reading goes on.
      if (request.empty() && !answer.empty()) {
        send(client.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
        shutdown(client.Get(), SHUT_WR);
      }
      request.append(block, count);
    }
    return request;
  }

  FileDescriptor socket_{socket(AF_INET, SOCK_STREAM, 0)};
  std::string url_;
  // Declared last and so destroyed first: a future from std::async waits for its thread, which
  // still uses socket_.
  std::future<std::string> request_;
};

}  // namespace engine
