#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace tarnvale {

/// One state of an animator. Times within it are fractions, from 0 to 1.
struct Clip {
    struct Cue {
        float at;
        std::function<void()> call;
    };

    std::string name;
    float seconds = 1;
    bool loops = false;
    /// Puts the moving parts where they are at that time.
    std::function<void(float)> pose = {};
    /// In rising order.
    std::vector<Cue> events = {};
    /// The state that follows a clip that does not loop. With none, it holds its last pose.
    std::string next = {};
};

/// Leaves a state (any, if `from` is empty) while a parameter has a value.
struct Transition {
    std::string from;
    std::string to;
    std::string parameter;
    bool value = true;
};

/// Plays clips, firing every event that it passes, several cycles in a frame if need be. It starts in
/// the first state added, and returns there when its object is switched off. Disabling it only halts it.
class Animator : public Component {
public:
    float speed = 1;

    Animator& AddState(Clip clip);
    Animator& AddTransition(Transition transition);

    /// Changes to a state; the one that is playing goes on. An unknown name throws.
    void Play(std::string_view name);
    /// Plays a state from its beginning.
    void Restart(std::string_view name);
    const std::string& State() const;
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    void OnEnable() override;
    void Animate() override;
    void OnDisable() override;

private:
    std::size_t IndexOf(std::string_view name) const;
    void Enter(std::size_t index);
    void FollowTransitions();
    float PlayOn(float seconds);
    void Pose() const;

    std::vector<Clip> clips;
    std::vector<Transition> transitions;
    std::map<std::string, bool, std::less<>> parameters;
    std::size_t current = 0;
    std::size_t nextEvent = 0;
    float time = 0;
    bool finished = false;
};

} // namespace tarnvale
