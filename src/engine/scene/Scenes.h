#pragma once

#include "engine/core/Ambient.h"
#include "engine/scene/Object.h"

#include <map>
#include <optional>

namespace tarnvale {

/// The scenes that the game knows, the one that is playing, and the objects that outlast it.
/// A name may carry a folder: "Scenes/singletonScene" is "singletonScene".
class Scenes : public Ambient<Scenes> {
public:
    /// Fills a scene's root. Nothing in it is created until the scene takes over.
    using Builder = std::function<void(Object& root)>;
    enum class Activation { WhenReady, Held };

    Scenes();
    ~Scenes();

    void Register(std::string name, Builder builder);
    /// Replaces the playing scene at the start of the next frame.
    void Load(std::string_view name);
    /// Builds the scene in the next frame; it takes over in the frame after, or once it is allowed to.
    void LoadInBackground(std::string_view name, Activation activation = Activation::WhenReady);
    void AllowActivation();

    const std::string& ActiveName() const { return playing->name; }
    Object& Root() const { return *playing; }
    /// The parent of the objects that survive scene loads.
    Object& Survivors() const { return *survivors; }
    /// Calls `visit` on every object of the playing scene and every survivor, active or not.
    void Visit(const std::function<void(Object&)>& visit) const;
    Object* Find(std::string_view objectName) const;
    template <class T>
    T* Find() const {
        for (Object* root : {playing.get(), survivors.get()})
            if (const auto found = root->GetAll<T>(); !found.empty())
                return found.front();
        return nullptr;
    }

private:
    friend class Engine;

    struct PendingLoad {
        std::string name;
        bool inBackground;
        bool allowed;
        bool isBuilt;
        std::unique_ptr<Object> root;
    };

    void Request(std::string_view name, bool inBackground, bool allowed);
    void Advance();
    std::unique_ptr<Object> Build(const std::string& name);
    void SwitchOff();

    std::map<std::string, Builder, std::less<>> builders;
    std::unique_ptr<Object> survivors;
    std::unique_ptr<Object> playing;
    std::optional<PendingLoad> pending;
};

} // namespace tarnvale
