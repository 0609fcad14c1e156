#pragma once

#include "platform/Network.h"

#include <functional>

namespace tarnvale {

/// The machine's real network. Pings and look-ups run on threads of their own, which nobody waits for.
class DesktopNetwork : public Network {
public:
    Reachability CurrentReachability() const override;
    /// By ICMP, or by a TCP connection where the system does not allow that.
    Probe Ping(const std::string& address) override;
    Lookup LookUp(const std::string& hostName) override;
    void Pump(float unscaledSeconds) override;

private:
    template <class State>
    std::shared_ptr<const State> InBackground(std::function<State()> work);

    /// Each hands over its answer if it has come, and then returns true.
    std::vector<std::function<bool()>> pending;
};

} // namespace tarnvale
