#pragma once

namespace tarnvale::inline SDKBundle {

/// Is told when the player consents.
class GDPRHandler {
public:
    virtual void GrantGDPRConsent() = 0;

protected:
    ~GDPRHandler() = default;
};

/// The consent bundle's own record of the player's answer. The gate goes by the game's, in `Consent`.
class GDPRManager {
public:
    enum class GDPRState { CONSENTED, NONCONSENTED, UNKNOWN, NOTCONCERNED };

    explicit GDPRManager(GDPRHandler& handler);

    GDPRState userState = GDPRState::UNKNOWN;

    bool ShouldAskConsent() const {
        return userState != GDPRState::CONSENTED && userState != GDPRState::NOTCONCERNED;
    }
    void GrantConsent();

private:
    GDPRHandler& handler;
};

} // namespace tarnvale::inline SDKBundle
