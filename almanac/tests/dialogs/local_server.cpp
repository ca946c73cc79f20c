#include "local_server.h"

#include <ws2tcpip.h>

namespace orvia_test {

namespace {

struct TWinsock {
  TWinsock() {
    WSADATA d;
    WSAStartup(MAKEWORD(2, 2), &d);
  }
};

SOCKET Bound(int& port) {
  static TWinsock winsock;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return s;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  int len = sizeof a;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    closesocket(s);
    return INVALID_SOCKET;
  }
  port = ntohs(a.sin_port);
  return s;
}

std::string Header(const std::string& head, const char* name) {
  size_t p = head.find(std::string("\r\n") + name + ":");
  if (p == std::string::npos) return std::string();
  p += 3 + std::char_traits<char>::length(name);
  while (p < head.size() && head[p] == ' ') ++p;
  return head.substr(p, head.find("\r\n", p) - p);
}

}  // namespace

TLocalServer::TLocalServer() = default;

TLocalServer::~TLocalServer() {
  stop_ = true;
  if (listen_ != INVALID_SOCKET) closesocket(listen_);
  if (thread_.joinable()) thread_.join();
  for (SOCKET s : held_) closesocket(s);
}

bool TLocalServer::Start(TReply reply) {
  reply_ = std::move(reply);
  listen_ = Bound(port_);
  if (listen_ == INVALID_SOCKET || listen(listen_, 8) != 0) return false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

std::vector<TRequest> TLocalServer::Requests() {
  std::lock_guard<std::mutex> l(m_);
  return requests_;
}

void TLocalServer::Forget() {
  std::lock_guard<std::mutex> l(m_);
  requests_.clear();
}

void TLocalServer::Serve() {
  while (!stop_) {
    SOCKET c = accept(listen_, nullptr, nullptr);
    if (c == INVALID_SOCKET) break;
    std::string head;
    char buf[2048];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
      int n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, n);
    }
    TRequest r{head.substr(0, head.find("\r\n")), Header(head, "User-Agent")};
    {
      std::lock_guard<std::mutex> l(m_);
      requests_.push_back(r);
    }
    std::string out = reply_ ? reply_(r) : std::string();
    if (out.empty()) {
      held_.push_back(c);  // never answered; closed when the server goes
      continue;
    }
    size_t sent = 0;
    while (sent < out.size()) {
      int n = send(c, out.data() + sent, static_cast<int>(out.size() - sent), 0);
      if (n <= 0) break;
      sent += n;
    }
    shutdown(c, SD_SEND);
    closesocket(c);
  }
}

std::string HttpResponse(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

int ClosedPort() {
  int port = 0;
  SOCKET s = Bound(port);
  if (s != INVALID_SOCKET) closesocket(s);
  return port;
}

}  // namespace orvia_test
