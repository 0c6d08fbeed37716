/*
 * Runs an HTTP server on a thread of its own and answers GET requests from a map of pages that the
 * test fills. The handler and the test's calls share `State` under one mutex. The single condition
 * variable is notified both when a request comes and when a path is released, so it wakes
 * `awaitRequests` as well as the held requests.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace vostrel {

struct LoopbackServer::State {
    struct Page {
        std::string body;
        int status;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(guard);
        // The target keeps the query, while pages and holds go by the path alone: "/a?x=1" is
        // recorded whole but answered as "/a".
        requests.push_back(request.target);
        userAgent = request.get_header_value("User-Agent");
        // This comes before the wait, so that `awaitRequests` also sees a request that is being
        // held.
        changed.notify_all();
        // The wait gives up the mutex, so the test can still call `serve` and `release`. The page
        // is looked up afterwards, so one served during the hold is the one sent.
        changed.wait(lock, [&] { return !held.contains(request.path); });

        const Page page = pages.contains(request.path) ? pages.at(request.path) : Page{"Not Found", 404};
        response.status = page.status;
        response.set_content(page.body, "application/octet-stream");
        if (page.status / 100 == 3)
            response.set_header("Location", page.body);
    }

    std::mutex guard;
    std::condition_variable changed;
    std::map<std::string, Page> pages;
    std::set<std::string> held;
    std::vector<std::string> requests;
    std::string userAgent;

    httplib::Server server;
    // The port is bound as the state is built, so `server` must be declared before it. A negative
    // number means failure.
    int port = server.bind_to_any_port("127.0.0.1");
    // Declared last and so destroyed first: the thread is joined while the server, mutex and pages
    // still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    if (state_->port < 0)
        throw std::runtime_error("no port to listen on");
    // The handler is registered before the listening thread starts, and its pattern takes every
    // path.
    state_->server.Get(".*", std::bind_front(&State::answer, state_.get()));
    state_->listener = std::jthread([this] { state_->server.listen_after_bind(); });
    // A server that is not yet running would miss the call to stop.
    while (!state_->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->guard);
        // Held requests are let go before the stop, or their handlers would wait for ever and the
        // listener could not be joined.
        state_->held.clear();
        state_->changed.notify_all();
    }
    state_->server.stop();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(state_->guard);
    state_->pages[path] = {std::move(body), status};
}

void LoopbackServer::hold(const std::string& path) {
    const std::scoped_lock lock(state_->guard);
    state_->held.insert(path);
}

void LoopbackServer::release(const std::string& path) {
    const std::scoped_lock lock(state_->guard);
    state_->held.erase(path);
    state_->changed.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->guard);
    return state_->requests;
}

void LoopbackServer::awaitRequests(std::size_t count) const {
    std::unique_lock lock(state_->guard);
    // The count includes requests that came before this call, and there is no time limit.
    state_->changed.wait(lock, [&] { return state_->requests.size() >= count; });
}

std::string LoopbackServer::lastUserAgent() const {
    const std::scoped_lock lock(state_->guard);
    return state_->userAgent;
}

}  // namespace vostrel
