/*
 * Tells whether the machine is connected, times a ping and looks up names. Ping and LookUp return
 * a state at once and leave the blocking work to a detached thread. Pump later copies a finished
 * answer into that state, so the caller sees it change only during a pump and needs no lock. A
 * ping without an address skips all this and reports reachability at once.
 */
#include "platform/desktop/DesktopNetwork.h"

#include "platform/desktop/FileDescriptor.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>

#include <array>
#include <cerrno>
#include <future>
#include <thread>

namespace tarnvale {
namespace {

constexpr int kGiveUpMilliseconds = 10'000;
/// The address probed is usually a name server's.
constexpr const char* kProbePort = "53";

// Owns the list of addresses, which is null if the look-up failed. The error is a getaddrinfo code
// for gai_strerror, not an errno.
struct Resolved {
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> first{nullptr, freeaddrinfo};
    int error = 0;
};

Resolved Resolve(const std::string& name) {
    addrinfo hints{};
    // Without a socket type, getaddrinfo lists an address once for each type, and LookUpAndWait
    // would report it several times.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    Resolved resolved;
    resolved.error = getaddrinfo(name.c_str(), kProbePort, &hints, &list);
    resolved.first.reset(list);
    return resolved;
}

// False means that the time ran out or that poll failed. An error on the socket also ends the
// wait, so a refused connection is noticed at once.
bool Await(const FileDescriptor& link, short event) {
    pollfd waiting{link.Get(), event, 0};
    return poll(&waiting, 1, kGiveUpMilliseconds) > 0;
}

bool AnswersEcho(const FileDescriptor& link, const addrinfo& host) {
    // The kernel fills in the identifier and the checksum, and hands back only replies to this socket.
    std::array<unsigned char, sizeof(icmphdr)> packet{};
    // The first byte is the message type, and the IPv4 and IPv6 echo headers share one layout. The
    // other bytes stay zero.
    packet[0] = host.ai_family == AF_INET ? ICMP_ECHO : ICMP6_ECHO_REQUEST;
    return sendto(link.Get(), packet.data(), packet.size(), 0, host.ai_addr, host.ai_addrlen) > 0 &&
           Await(link, POLLIN) && recv(link.Get(), packet.data(), packet.size(), MSG_DONTWAIT) > 0;
}

bool AnswersConnection(const addrinfo& host) {
    const FileDescriptor link(socket(host.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // The socket does not block, so connect usually reports EINPROGRESS, and the real result is
    // read from SO_ERROR once the socket is writable. If the wait runs out, the error is still
    // EINPROGRESS and counts as no answer.
    int error = connect(link.Get(), host.ai_addr, host.ai_addrlen) == 0 ? 0 : errno;
    if (error == EINPROGRESS && Await(link, POLLOUT)) {
        socklen_t size = sizeof error;
        getsockopt(link.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
    }
    return error == 0 || error == ECONNREFUSED; // A refusal is an answer too.
}

Network::PingState PingAndWait(const std::string& address) {
    const Resolved resolved = Resolve(address);
    if (!resolved.first)
        return {};
    const addrinfo& host = *resolved.first;
    const int protocol = host.ai_family == AF_INET ? int{IPPROTO_ICMP} : int{IPPROTO_ICMPV6};
    // A datagram ICMP socket needs no root rights, but the system may refuse it; the ping then
    // falls back to TCP.
    const FileDescriptor echo(socket(host.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, protocol));

    // The clock starts after the look-up, so a slow name server does not count towards the round
    // trip.
    const auto start = std::chrono::steady_clock::now();
    const bool answered = echo.IsOpen() ? AnswersEcho(echo, host) : AnswersConnection(host);
    const std::chrono::duration<float, std::milli> roundTrip = std::chrono::steady_clock::now() - start;
    return {.done = answered, .milliseconds = roundTrip.count()};
}

Network::LookupState LookUpAndWait(const std::string& hostName) {
    const Resolved resolved = Resolve(hostName);
    // A failed look-up is done as well: it has an error text and no addresses.
    Network::LookupState state{.done = true, .error = resolved.error ? gai_strerror(resolved.error) : ""};
    for (const addrinfo* host = resolved.first.get(); host; host = host->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        // NI_NUMERICHOST writes the address in figures, with no second look-up for a name.
        if (getnameinfo(host->ai_addr, host->ai_addrlen, text.data(), text.size(), nullptr, 0,
                        NI_NUMERICHOST) == 0)
            state.addresses.emplace_back(text.data());
    }
    return state;
}

bool IsConnected(const ifaddrs& interface) {
    // An interface may have no address at all, and the pointer is then null.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
           !(interface.ifa_flags & IFF_LOOPBACK);
}

bool IsMobileModem(const ifaddrs& interface) {
    // Linux names mobile modems this way, as in "wwan0"; Wi-Fi names such as "wlan0" do not match.
    return std::string_view(interface.ifa_name).starts_with("ww");
}

} // namespace

Network::Reachability DesktopNetwork::CurrentReachability() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return Reachability::None;
    Reachability best = Reachability::None;
    // A local network beats a modem in whichever order they come: after "wwan0" the search goes
    // on, and after "eth0" it stops.
    for (const ifaddrs* each = interfaces; each && best != Reachability::LocalNetwork; each = each->ifa_next)
        if (IsConnected(*each))
            best = IsMobileModem(*each) ? Reachability::CarrierData : Reachability::LocalNetwork;
    freeifaddrs(interfaces);
    return best;
}

template <class State>
std::shared_ptr<const State> DesktopNetwork::InBackground(std::function<State()> work) {
    // Not std::async, whose future would hold up quitting until a hanging look-up ends.
    std::packaged_task<State()> task(std::move(work));
    auto state = std::make_shared<State>();
    // The future is shared because std::function needs a callable that can be copied. It must also
    // be taken before the task moves to its thread.
    pending.push_back([state, answer = task.get_future().share()] {
        if (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        *state = answer.get();
        return true;
    });
    std::thread(std::move(task)).detach();
    return state;
}

Network::Probe DesktopNetwork::Ping(const std::string& address) {
    if (address.empty())
        return std::make_shared<PingState>(PingState{.done = CurrentReachability() != Reachability::None});
    // The address is captured by value, since the thread may outlive this call.
    return InBackground<PingState>([address] { return PingAndWait(address); });
}

Network::Lookup DesktopNetwork::LookUp(const std::string& hostName) {
    return InBackground<LookupState>([hostName] { return LookUpAndWait(hostName); });
}

void DesktopNetwork::Pump(float) {
    // Each entry is called once per pump, and those that have handed over their answer are
    // removed.
    std::erase_if(pending, [](const auto& handOver) { return handOver(); });
}

} // namespace tarnvale
