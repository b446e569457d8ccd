#pragma once
// A stand-in web server on 127.0.0.1 for the answers a real server does not give: malformed,
// oversized, slow, redirected elsewhere. It answers each request with what its handler says, in
// pieces with pauses between them where asked, on a thread of its own.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pv::test {

struct StandInRequest {
    std::string method;
    std::string path;
    std::string head;  // the request line and headers as received
    std::string body;
};

// Bytes sent after a pause.
struct Piece {
    std::string bytes;
    int pauseMs = 0;
};

// A whole HTTP/1.1 answer with this status, headers and body.
std::string httpAnswer(int status, const std::string& body, const std::string& headers = {});

class StandIn {
  public:
    using Handler = std::function<std::vector<Piece>(const StandInRequest&)>;
    explicit StandIn(Handler handler);
    ~StandIn();

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    std::vector<StandInRequest> requests() const;

  private:
    void serve();
    void answer(int client);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<StandInRequest> requests_;
    std::thread thread_;
};

}  // namespace pv::test
