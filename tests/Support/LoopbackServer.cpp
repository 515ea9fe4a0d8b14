#include "Support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Velkor {
namespace {

std::string ReadRequest(int client) {
    // A client that says nothing must not keep the server from stopping.
    const timeval patience{.tv_sec = 2};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        std::array<char, 1024> buffer;
        const ssize_t count = recv(client, buffer.data(), buffer.size(), 0);
        // Zero means the client closed and a negative count an error or a timeout; either way,
        // what has arrived is used.
        if (count <= 0)
            break;
        request.append(buffer.data(), count);
    }
    return request;
}

} // namespace

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on the loopback interface");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept fail, which ends Run. The descriptor is closed only after the join,
    // so the thread never uses a reused number.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_mutex);
    _replies[path] = std::move(reply);
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

int LoopbackServer::RequestCount() const {
    const std::scoped_lock lock(_mutex);
    return _requestCount;
}

LoopbackServer::Reply LoopbackServer::ReplyTo(const std::string& request) {
    // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives "/a". An
    // empty request gives an empty path, and still counts.
    const std::size_t start = request.find(' ') + 1;
    const std::scoped_lock lock(_mutex);
    ++_requestCount;
    const auto found = _replies.find(request.substr(start, request.find(' ', start) - start));
    return found != _replies.end() ? found->second : Reply{.status = 404};
}

void LoopbackServer::Run() {
    std::vector<int> unanswered;
    for (int client = 0; (client = accept(_listener, nullptr, nullptr)) >= 0;) {
        const Reply reply = ReplyTo(ReadRequest(client));
        // The socket is kept open, so the client sees neither an answer nor a close until the
        // server stops.
        if (reply.hangs) {
            unanswered.push_back(client);
            continue;
        }
        const std::string response = fmt::format("HTTP/1.1 {} \r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                                 reply.status, reply.body.size(), reply.headers, reply.body);
        // MSG_NOSIGNAL turns a client that has already gone into an error return, where SIGPIPE
        // would end the process.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }
    std::ranges::for_each(unanswered, close);
}

} // namespace Velkor
