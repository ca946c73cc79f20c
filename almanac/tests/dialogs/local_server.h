// A small HTTP server of the test's own on 127.0.0.1, at a free port the system picks.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvia_test {

struct TRequest {
  std::string Line;       // "GET /veltrane-update.txt HTTP/1.1"
  std::string UserAgent;
};

class TLocalServer {
 public:
  // The reply for a request line: a whole HTTP response, or empty to hold the connection unanswered.
  using TReply = std::function<std::string(const TRequest&)>;
  TLocalServer();
  ~TLocalServer();
  bool Start(TReply reply);
  int Port() const { return port_; }
  std::vector<TRequest> Requests();
  void Forget();

 private:
  void Serve();
  SOCKET listen_ = INVALID_SOCKET;
  int port_ = 0;
  TReply reply_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex m_;
  std::vector<TRequest> requests_;
  std::vector<SOCKET> held_;
};

// "HTTP/1.1 <status>" with the body, closing the connection.
std::string HttpResponse(int status, const std::string& body);
// A port on 127.0.0.1 where nothing listens (bound, then closed).
int ClosedPort();

}  // namespace orvia_test
