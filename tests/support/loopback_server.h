// Runs an HTTP server on a free port of loopback for as long as it lives. For the test programs that link
// cpp-httplib.
#pragma once

#include <httplib.h>

#include <thread>

namespace lumbrel {

class Serving {
public:
    explicit Serving(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1")),
          server_(server),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { server_.stop(); }

    const int port;

private:
    httplib::Server& server_;
    const std::jthread thread_;
};

}  // namespace lumbrel
