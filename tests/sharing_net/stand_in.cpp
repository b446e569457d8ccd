/*
 * Plays a web server on loopback with plain sockets and one thread. The constructor opens the
 * listener and starts the thread, which takes connections one after another, reads one request
 * from each, records it, and sends the pieces the handler returns before closing. The handler runs
 * on that thread, so what it shares with the test needs its own protection. The recorded requests
 * are guarded by mutex_, and stop_ ends the waits when the object is destroyed.
 */
#include "sharing_net/stand_in.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace pv::test {

namespace {

// Reading stops at this size, so a client cannot fill the memory of the test.
constexpr std::size_t kMaxRequest = 4 * 1024 * 1024;

// Codes not listed, such as 301, get a filler word; clients go by the number.
const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 207:
            return "Multi-Status";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

// Each line in headers must end with CRLF itself, as in "Location: /dav/\r\n", because the blank
// line that ends the head follows directly.
std::string httpAnswer(int status, const std::string& body, const std::string& headers) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
           "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nContent-Type: application/xml; charset=utf-8\r\nConnection: close\r\n" + headers +
           "\r\n" + body;
}

// On failure port_ stays 0 and no thread starts, so tests check port() first.
StandIn::StandIn(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
}

// The thread is joined before the listener closes, so it never polls a closed descriptor.
StandIn::~StandIn() {
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        ::close(listener_);
}

std::string StandIn::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<StandInRequest> StandIn::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void StandIn::serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms limit lets the loop notice stop_ while nobody connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        answer(client);
        ::close(client);
    }
}

void StandIn::answer(int client) {
    std::string in;
    std::size_t headEnd = std::string::npos;
    std::size_t want = 0;
    char buf[65536];
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!stop_ && std::chrono::steady_clock::now() < until && in.size() < kMaxRequest) {
        // With the head ending at 100 and a Content-Length of 20, the request is whole at 100 + 4
        // + 20 = 124 bytes.
        if (headEnd != std::string::npos && in.size() >= headEnd + 4 + want)
            break;
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        in.append(buf, static_cast<std::size_t>(n));
        // Searches all bytes so far, so a separator split between two reads is found.
        if (headEnd == std::string::npos && (headEnd = in.find("\r\n\r\n")) != std::string::npos) {
            // Header names are case-insensitive.
            std::string lower = in.substr(0, headEnd);
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const std::size_t cl = lower.find("content-length:");
            if (cl != std::string::npos)
                want = std::stoul(lower.substr(cl + 15));
        }
    }
    if (headEnd == std::string::npos)
        return;
    StandInRequest r;
    r.head = in.substr(0, headEnd);
    r.body = in.substr(headEnd + 4);
    // For "PROPFIND /list/ HTTP/1.1" the spaces are at 8 and 15, so the path is the 15 - 8 - 1 = 6
    // characters from 9.
    const std::size_t sp1 = r.head.find(' ');
    const std::size_t sp2 = r.head.find(' ', sp1 + 1);
    r.method = r.head.substr(0, sp1);
    r.path = r.head.substr(sp1 + 1, sp2 - sp1 - 1);
    {
        // Recorded before the handler runs, so a test can see a request whose answer is still
        // pending.
        const std::lock_guard lock(mutex_);
        requests_.push_back(r);
    }
    for (const Piece& piece : handler_(r)) {
        // Short steps let the destructor cut a long pause short.
        for (int waited = 0; waited < piece.pauseMs && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (stop_)
            return;
        std::size_t sent = 0;
        while (sent < piece.bytes.size()) {
            // MSG_NOSIGNAL turns a closed connection into an error here; SIGPIPE would end the
            // test program.
            const ssize_t n =
                ::send(client, piece.bytes.data() + sent, piece.bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }
}

}  // namespace pv::test
