#pragma once
// A real HTTP server on 127.0.0.1 for the client's tests: started on a free port, it records every request
// its routes get (before answering, so a client that has its answer finds the request recorded), and is
// stopped when it goes away. Routes are added before Start.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SeenRequest {
    std::string method;
    std::string target;  ///< path and query as sent
    httplib::Headers headers;
    std::string body;

    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
    bool HasHeader(const std::string& name) const { return headers.count(name) > 0; }
};

class LocalHttpServer {
  public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    ~LocalHttpServer() {
        Release();
        Stop();
    }

    void Get(const std::string& pattern, Handler handler) {
        server_.Get(pattern, Recording(std::move(handler)));
    }
    void Post(const std::string& pattern, Handler handler) {
        server_.Post(pattern, Recording(std::move(handler)));
    }
    /// A GET route that answers only after Release (or when the server goes away).
    void HeldGet(const std::string& pattern, Handler handler) {
        Get(pattern, [this, handler = std::move(handler)](const httplib::Request& request,
                                                          httplib::Response& response) {
            {
                std::unique_lock lock(holdMutex_);
                ++heldArrivals_;
                holdChanged_.notify_all();
                holdChanged_.wait(lock, [this] { return released_; });
            }
            handler(request, response);
        });
    }
    /// Blocks until `count` requests have reached held routes; false after 30 s without them.
    [[nodiscard]] bool WaitForHeld(int count) {
        std::unique_lock lock(holdMutex_);
        return holdChanged_.wait_for(lock, std::chrono::seconds(30), [&] { return heldArrivals_ >= count; });
    }
    /// Lets held routes answer, now and from now on.
    void Release() {
        std::lock_guard lock(holdMutex_);
        released_ = true;
        holdChanged_.notify_all();
    }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0) << "no free port on 127.0.0.1";
        // The socket listens from here on, so requests made before the accept loop starts wait in its
        // backlog.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    void Stop() {
        if (!thread_.joinable()) return;
        while (!server_.is_running())
            std::this_thread::yield();  // stop() before the loop began would be lost
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& path) const { return Url() + path; }

    /// The requests answered so far, in the order their answers were logged.
    std::vector<SeenRequest> Seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    size_t SeenCount() const {
        std::lock_guard lock(mutex_);
        return seen_.size();
    }

  private:
    httplib::Server::Handler Recording(Handler handler) {
        return [this, handler = std::move(handler)](const httplib::Request& request,
                                                    httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                seen_.push_back({request.method, request.target, request.headers, request.body});
            }
            handler(request, response);
        };
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    std::mutex holdMutex_;
    std::condition_variable holdChanged_;
    int heldArrivals_ = 0;
    bool released_ = false;
};
