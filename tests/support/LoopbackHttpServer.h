/*
 * Serves a fixed map of pages over real sockets, one connection at a time. The constructor binds,
 * listens and starts a worker thread, which loops in ServeOne: read the request head, look up its
 * path, reply and close. The destructor shuts the listener down, which makes accept fail and ends
 * the loop. The pages are const and the count is atomic, so the test and the worker share them
 * without a lock.
 */
#pragma once

#include "platform/desktop/FileDescriptor.h"
#include "support/ScopedVariable.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace tarnvale {

/// A real HTTP server on a free port of 127.0.0.1. A path that it has no page for is a 404.
/// Once it is gone, its addresses are refused.
class LoopbackHttpServer {
public:
    struct Page {
        std::string body{};
        int status = 200;
        /// Where a redirect leads.
        std::string location{};
        /// Never answers, and serves nothing else until the client hangs up.
        bool stalls = false;
    };
    using Pages = std::map<std::string, Page>;

    explicit LoopbackHttpServer(Pages served) : pages(std::move(served)) {
        // The port is left at 0, which asks the system for a free one; getsockname then tells
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* general = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener.Get(), general, size) != 0 || listen(listener.Get(), SOMAXCONN) != 0 ||
            getsockname(listener.Get(), general, &size) != 0)
            throw std::runtime_error("Cannot listen on the loopback interface");
        port = ntohs(address.sin_port);
        worker = std::jthread([this] {
            while (ServeOne()) {
            }
        });
    }
    // Only wakes the worker; the jthread member joins it afterwards. A client held by a stalling
    // page has to hang up first, or the join waits for it.
    ~LoopbackHttpServer() { shutdown(listener.Get(), SHUT_RDWR); }

    std::string Url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}{}", port, path);
    }
    int RequestCount() const { return requestCount; }

private:
    bool ServeOne() {
        const FileDescriptor client(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        std::string request;
        char letter = 0;
        // Stops at the blank line after the headers. A request body is not read.
        while (!request.ends_with("\r\n\r\n") && recv(client.Get(), &letter, 1, 0) == 1)
            request += letter;
        // A client that left without a word is no reason to stop, but a failed accept is.
        if (request.empty())
            return client.IsOpen();
        // Counted before the lookup, so a 404 and a stalled request count too.
        ++requestCount;

        // For "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives "/a".
        const std::size_t pathStart = request.find(' ') + 1;
        const auto found = pages.find(request.substr(pathStart, request.find(' ', pathStart) - pathStart));
        const Page page = found == pages.end() ? Page{.body = "Not found", .status = 404} : found->second;
        if (page.stalls) {
            recv(client.Get(), &letter, 1, 0);
            return true;
        }
        const std::string reply =
            fmt::format("HTTP/1.1 {} -\r\nLocation: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                        page.status, page.location, page.body.size(), page.body);
        // If the client has gone, the flag turns a signal that would end the test program into a
        // plain error.
        send(client.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
        return true;
    }

    const Pages pages;
    // Keeps clients that honour this variable from sending loopback requests to a proxy.
    const ScopedVariable noProxy{"no_proxy", "127.0.0.1"};
    const FileDescriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int port = 0;
    std::atomic<int> requestCount = 0;
    // Declared last, so it is joined before the members that ServeOne uses are destroyed.
    std::jthread worker;
};

} // namespace tarnvale
