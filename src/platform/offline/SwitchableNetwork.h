#pragma once

#include "platform/CallQueue.h"
#include "platform/Network.h"

#include <map>

namespace tarnvale {

/// A network that is as good or as bad as it is told to be.
class SwitchableNetwork : public Network {
public:
    Reachability reachability = Reachability::LocalNetwork;
    /// How long a ping takes. None is answered while there is no reachability.
    float pingSeconds = 0.02f;
    /// The addresses of each name that can be looked up.
    std::map<std::string, std::vector<std::string>> hosts;
    std::vector<std::string> pingedAddresses;

    void SetOnline(bool online) { reachability = online ? Reachability::LocalNetwork : Reachability::None; }

    Reachability CurrentReachability() const override { return reachability; }
    Probe Ping(const std::string& address) override;
    Lookup LookUp(const std::string& hostName) override;
    void Pump(float unscaledSeconds) override;

private:
    struct PendingPing {
        std::weak_ptr<PingState> state;
        float seconds = 0;
    };

    std::vector<PendingPing> pings;
    CallQueue lookups;
};

} // namespace tarnvale
