#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Object.h"

namespace tarnvale {

class CameraController;
class GameManagerNew;
inline namespace Managers {
class GamePlayGuiNew;
class ParticleManager;
} // namespace Managers

/// The game scene while it is being built: where each feature puts its objects, and what all of them share.
struct GameScene {
    explicit GameScene(Object& root);

    Object& root;
    /// Components with no place of their own. They are created and updated before everything else.
    Object& managers;
    /// The world.
    Object& site;

    /// The canvas of the interface, and its layers from the bottom up. Each covers the whole window.
    Object& canvas;
    /// The main screen.
    Object& hud;
    /// What the tutorials and guides lay over the main screen.
    Object& guides;
    Object& panels;
    /// What opens over a panel: results, prompts, messages.
    Object& prompts;
    /// A canvas over all of that, for coins and gems in flight.
    Object& rewards;

    /// The two looks of barrels and cans all over the site.
    MaterialPtr normalMaterial;
    MaterialPtr goldenMaterial;
    /// Crude oil, wherever it flows or spurts.
    MaterialPtr oilMaterial;

    /// Each is there once its feature has been built.
    Ref<GameManagerNew> economy;
    Ref<CameraController> camera;
    Ref<ParticleManager> particles;
    Ref<GamePlayGuiNew> gui;
    /// The main screen's centred column within the safe area, to which `Ui::Places` refers.
    Ref<Object> column;
    /// Lines up the offers on its right edge, each made at `Places::kOffer`. Hidden while a panel is open.
    Ref<Object> bonuses;
    /// On the two counters: where flying coins and gems land.
    Ref<Object> moneyIcon;
    Ref<Object> gemIcon;

    /// The first component of that kind that has been built so far. Throws if there is none.
    template <class T>
    T& Find() const {
        const auto found = root.GetAll<T>();
        if (found.empty())
            ThrowEmptyHandle(typeid(T*));
        return *found.front();
    }
};

void BuildGameScene(Object& root);

} // namespace tarnvale
