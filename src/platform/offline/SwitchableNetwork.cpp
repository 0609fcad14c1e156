/*
 * Answers pings by elapsed time and lookups from a table, both during Pump. The caller gets a
 * shared result that is filled in later; for a ping only a weak hold is kept, so dropping the
 * result abandons it.
 */
#include "platform/offline/SwitchableNetwork.h"

namespace tarnvale {

Network::Probe SwitchableNetwork::Ping(const std::string& address) {
    pingedAddresses.push_back(address);
    auto state = std::make_shared<PingState>();
    pings.push_back({state});
    return state;
}

Network::Lookup SwitchableNetwork::LookUp(const std::string& hostName) {
    auto state = std::make_shared<LookupState>();
    lookups.Post([this, state, hostName] {
        // Reachability and the table are consulted at the pump, not when the lookup was requested.
        if (reachability != Reachability::None && hosts.contains(hostName))
            *state = {.done = true, .addresses = hosts.at(hostName)};
        else
            *state = {.done = true, .error = "Unknown host"};
    });
    return state;
}

void SwitchableNetwork::Pump(float unscaledSeconds) {
    for (PendingPing& ping : pings) {
        // Time adds up while offline too, so an overdue ping is answered at the first pump after
        // the network returns.
        ping.seconds += unscaledSeconds;
        const auto state = ping.state.lock();
        if (state && reachability != Reachability::None && ping.seconds >= pingSeconds) {
            *state = {.done = true, .milliseconds = pingSeconds * 1000};
            // Letting go makes an answered ping count as expired, so the erase below removes it
            // together with the abandoned ones.
            ping.state.reset();
        }
    }
    std::erase_if(pings, [](const PendingPing& ping) { return ping.state.expired(); });
    lookups.Pump();
}

} // namespace tarnvale
