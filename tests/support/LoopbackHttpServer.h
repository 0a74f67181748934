#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk::testing {

// A tiny HTTP/1.1 server on 127.0.0.1 at a port the system picks, answering each request with the
// scripted response of its path, or the server's own response for other paths, one connection at a
// time, on its own thread. A silent server reads the
// request and never answers, to let a client time out.
class LoopbackHttpServer {
 public:
  struct Response {
    int Status = 200;
    std::string Body;
    bool Silent = false;
    // Sends no Content-Length: the body ends where the server closes the connection.
    bool Unannounced = false;
  };
  struct Request {
    std::string Method;
    std::string Target;
    std::string Headers;
    std::string Body;
  };

  explicit LoopbackHttpServer(Response response);
  ~LoopbackHttpServer();

  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // The response to requests for `path` (the request target, such as "/a.png") from now on.
  void SetResponse(const std::string& path, Response response);

  std::string Url(const std::string& path) const;
  std::vector<Request> Requests() const;

 private:
  void Serve();
  void Handle(int connection);

  Response _response;
  std::map<std::string, Response> _responses;  // by path; guarded by _mutex
  int _listener = -1;
  int _port = 0;
  std::vector<int> _heldConnections;  // silent mode; closed on destruction
  mutable std::mutex _mutex;
  std::vector<Request> _requests;
  std::thread _thread;
};

}  // namespace sdk::testing
