#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vostrel {

/// A web server on a free port of this machine. A path that it does not serve gets status 404 and a short text.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port"
    std::string address() const;

    /// Answers a path, whatever its query. With a status of 3xx, `body` is also where it redirects to.
    void serve(const std::string& path, std::string body, int status = 200);

    /// Keeps the requests for a path waiting until it is released or the server ends.
    void hold(const std::string& path);
    void release(const std::string& path);

    /// The path and query of each request so far, as they were sent.
    std::vector<std::string> requests() const;
    /// Returns when that many requests have come.
    void awaitRequests(std::size_t count) const;
    std::string lastUserAgent() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vostrel
