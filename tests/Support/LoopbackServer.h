#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Velkor {

/// A web server on a free local port, for as long as it lives. A path without a reply gives 404.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Extra lines, each ending in "\r\n".
        std::string headers;
        /// Takes the request and never answers.
        bool hangs = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Gives the address at which it is served. The path begins with a slash.
    std::string Serve(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    int RequestCount() const;

private:
    void Run();
    Reply ReplyTo(const std::string& request);

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    int _requestCount = 0;
    std::thread _thread;
};

} // namespace Velkor
