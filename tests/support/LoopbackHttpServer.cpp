/*
 * Serves scripted HTTP answers from a background thread that the constructor starts once the
 * socket listens. That thread accepts a connection, reads one request, picks the response by
 * request target, records the request and replies, then accepts the next. The scripted responses
 * and the recorded requests are shared with the test's thread under one mutex.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace sdk::testing {
namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF,
  // which a signed char could give.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

size_t ContentLength(const std::string& headers) {
  std::string lower = Lower(headers);
  size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  // The searched text is 17 characters long, CR and LF included, and stoul skips the blank after
  // the colon, so "Content-Length: 12" gives 12.
  return std::stoul(lower.substr(at + 17));
}

void SendAll(int connection, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // MSG_NOSIGNAL turns a client that has hung up into an error return instead of a SIGPIPE that
    // would end the test process. A send may take only part of the text, hence the loop.
    ssize_t sent = ::send(connection, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (sent <= 0) return;
    done += static_cast<size_t>(sent);
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Response response) : _response(std::move(response)) {
  _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  // Port 0 lets the system choose, so getsockname has to read the real port back before Url can
  // use it.
  if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(_listener, 8) != 0 ||
      ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (_listener >= 0) ::close(_listener);
    throw std::runtime_error("cannot listen on the loopback address");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  ::shutdown(_listener, SHUT_RDWR);  // wakes the blocked accept
  // Join before closing: until the thread ends it may still use the listener and add to
  // _heldConnections, which has no lock.
  _thread.join();
  ::close(_listener);
  for (int connection : _heldConnections) ::close(connection);
}

void LoopbackHttpServer::SetResponse(const std::string& path, Response response) {
  std::lock_guard lock(_mutex);
  _responses[path] = std::move(response);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackHttpServer::Serve() {
  while (true) {
    int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    Handle(connection);
  }
}

void LoopbackHttpServer::Handle(int connection) {
  std::string received;
  char buffer[4096];
  size_t headerEnd = std::string::npos;
  size_t bodyLength = 0;
  // Reads until the blank line and the announced body are in: with headerEnd 50 and a body of 12,
  // until 66 bytes have come.
  while (headerEnd == std::string::npos || received.size() < headerEnd + 4 + bodyLength) {
    ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
    if (count <= 0) break;
    received.append(buffer, static_cast<size_t>(count));
    if (headerEnd == std::string::npos) {
      headerEnd = received.find("\r\n\r\n");
      if (headerEnd != std::string::npos) bodyLength = ContentLength(received.substr(0, headerEnd));
    }
  }
  if (headerEnd == std::string::npos) {
    ::close(connection);
    return;
  }
  Request request;
  std::string head = received.substr(0, headerEnd);
  size_t firstSpace = head.find(' ');
  size_t secondSpace = head.find(' ', firstSpace + 1);
  request.Method = head.substr(0, firstSpace);
  // For "GET /a.png HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
  // 4.
  request.Target = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  request.Headers = head;
  request.Body = received.substr(headerEnd + 4);
  Response response;
  {
    // Recorded before the reply goes out, so a client that has its answer finds its request in
    // Requests().
    std::lock_guard lock(_mutex);
    const auto scripted = _responses.find(request.Target);
    response = scripted != _responses.end() ? scripted->second : _response;
    _requests.push_back(std::move(request));
  }
  if (response.Silent) {
    _heldConnections.push_back(connection);
    return;
  }
  const std::string length =
      response.Unannounced ? "" : "Content-Length: " + std::to_string(response.Body.size()) + "\r\n";
  SendAll(connection, "HTTP/1.1 " + std::to_string(response.Status) + " Scripted\r\n" + length +
                          "Connection: close\r\n\r\n" + response.Body);
  ::close(connection);
}

}  // namespace sdk::testing
