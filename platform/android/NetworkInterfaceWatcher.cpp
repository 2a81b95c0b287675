/*
 * Listens on a netlink socket for link and address changes and calls a callback after each burst.
 * The constructor opens the socket and a stop event, then starts a thread running Loop, which
 * sleeps in poll until either becomes readable. The destructor signals the event, joins the thread
 * and only then closes both descriptors. If setup fails no thread is started and the object stays
 * idle.
 */
#include "platform/android/NetworkInterfaceWatcher.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/android/QroNetworkReachability.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace android {

NetworkInterfaceWatcher::NetworkInterfaceWatcher(std::function<void()> onChange)
    : onChange_(std::move(onChange)) {
    // Non-blocking, because Loop reads until nothing is left; a blocking socket would hang there
    // and never see the stop event.
    socket_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (socket_ >= 0) {
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        // Subscribes to link state and to IPv4 and IPv6 address changes; the kernel sends only the
        // groups named here.
        address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(socket_);
            socket_ = -1;
        }
    }
    if (socket_ < 0) {
        lang::Log::Warning(QroNetworkReachability::LogCategory,
                           std::string("Network changes are not watched: ") + std::strerror(errno));
        return;
    }
    stopEvent_ = ::eventfd(0, EFD_CLOEXEC);
    if (stopEvent_ < 0) {
        lang::Log::Warning(QroNetworkReachability::LogCategory,
                           std::string("Network changes are not watched: ") + std::strerror(errno));
        ::close(socket_);
        socket_ = -1;
        return;
    }
    // Started last, since Loop uses both descriptors without checking them.
    thread_ = std::thread([this] { Loop(); });
}

NetworkInterfaceWatcher::~NetworkInterfaceWatcher() {
    // Not joinable when setup failed, in which case there is nobody to wake.
    if (thread_.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(stopEvent_, &one, sizeof(one));
        // The thread may still be inside poll or the callback, so the descriptors must stay open
        // until it has ended. The callback must not destroy the watcher, as the thread would then
        // join itself.
        thread_.join();
    }
    if (stopEvent_ >= 0) ::close(stopEvent_);
    if (socket_ >= 0) ::close(socket_);
}

void NetworkInterfaceWatcher::Loop() {
    // The contents are thrown away: a message only says that something changed, so one cut off by
    // the buffer size does no harm.
    char buffer[8192];
    while (true) {
        // A timeout of -1 means the thread uses no processor time between changes.
        pollfd fds[2] = {{socket_, POLLIN, 0}, {stopEvent_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            lang::Log::Warning(QroNetworkReachability::LogCategory,
                               std::string("Network watching stopped: ") + std::strerror(errno));
            return;
        }
        // Looked at before the socket, so a stop wins over changes that are still waiting.
        if (fds[1].revents) return;
        if (fds[0].revents & (POLLERR | POLLHUP)) {
            lang::Log::Warning(QroNetworkReachability::LogCategory,
                               "Network watching stopped: the netlink socket failed.");
            return;
        }
        // One change often arrives as several messages; read them all, then look once.
        while (::recv(socket_, buffer, sizeof(buffer), 0) > 0) {
        }
        // An exception leaving a thread's function would end the whole process; here it is logged
        // and watching goes on.
        try {
            onChange_();
        } catch (...) {
            lang::Log::Error(
                QroNetworkReachability::LogCategory,
                "Network change not handled: " + lang::ExceptionMessage(std::current_exception()));
        }
    }
}

}  // namespace android
