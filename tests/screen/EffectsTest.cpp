/*
 * Checks small effects that are added to an object and then run by themselves: tweens, lists that
 * take turns, switches tied to the host, billboards, a scrolling texture and flying coins. Three
 * bare objects are made anew for each test, with the host carrying most of the components and the
 * other two serving as targets or bystanders. Time is run to a moment when the effect has a known
 * state. Several tests also hide the host and show it again, since an effect has to stop and
 * restart cleanly with its object.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "screen/coins/CoinCollectionImpect.h"
#include "screen/coins/CoinsManager.h"
#include "screen/coins/MoneyMovement.h"
#include "screen/coins/Player.h"
#include "screen/effects/EnableDisable.h"
#include "screen/effects/EnableDisableObjs.h"
#include "screen/effects/GradualUiPopUp.h"
#include "screen/effects/InAppGradualShineyEffect.h"
#include "screen/effects/LookAtCamera.h"
#include "screen/effects/OffsetsMovement.h"
#include "screen/effects/OnEnableDisable.h"
#include "screen/effects/QuiverCustomAnimation.h"
#include "screen/effects/TextLookAt.h"
#include "screen/effects/TweenerScript.h"
#include "screen/effects/TweenerThingsScript.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

class EffectsTest : public EngineFixture {
protected:
    Object& host = Root().AddChild("host");
    Object& first = Root().AddChild("first");
    Object& second = Root().AddChild("second");
};

TEST_F(EffectsTest, ASeesawGoesBackAndForthWithoutEnd) {
    host.Add<TweenerScript>({.upScale = 10, .downScale = -5, .time = 1});
    // Each leg takes one second, so the checks fall right on the turning points at 1, 2, 3 and 4
    // s.
    for (const float height : {10.f, -5.f, 10.f, -5.f}) {
        RunFor(1);
        EXPECT_NEAR(host.LocalPosition().y, height, 1e-3f);
    }
}

TEST_F(EffectsTest, EndlessEffectsRestWhileHiddenAndComeBack) {
    Object& item = host.AddChild("item");
    host.Add<TweenerThingsScript>({.upScale = Vec3(2), .downScale = Vec3(1), .time = 1});
    host.Add<GradualUiPopUp>({.popUpTransforms = {item}, .duration = 1});
    const auto moves = [&] {
        // The host and its child are scaled by different components. Local scales are compared, so
        // the host's own growth can't pass for movement of the item.
        const Vec2 before{host.LocalScale().x, item.LocalScale().x};
        RunFor(0.3f);
        return std::array{host.LocalScale().x != before.x, item.LocalScale().x != before.y};
    };
    // The middle round proves that both rest while hidden, and the last that they start again
    // without being added anew.
    for (const bool isShown : {true, false, true}) {
        host.SetActive(isShown);
        EXPECT_EQ(moves(), (std::array{isShown, isShown}));
    }
}

TEST_F(EffectsTest, ATwinkleThatIsShownAgainStartsAfreshAndRunsAlone) {
    host.Add<QuiverCustomAnimation>({});
    const auto watch = [&] {
        std::vector<float> scales;
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            scales.push_back(host.LocalScale().x);
        }
        return scales;
    };
    const auto before = watch();
    host.SetActive(false).SetActive(true);
    // The frames must match one for one. A first run that was still going beside the new one, or a
    // start from a scale left halfway, would make the lists differ.
    EXPECT_EQ(watch(), before);
    EXPECT_EQ(std::ranges::max(before), 1);
}

TEST_F(EffectsTest, ListsPopAndShineInTurn) {
    auto& firstShine = first.Add<Shine>();
    auto& secondShine = second.Add<Shine>();
    host.Add<GradualUiPopUp>({.popUpTransforms = {first, second}, .duration = 1});
    host.Add<InAppGradualShineyEffect>({.effects = {firstShine, secondShine}, .duration = 1});
    // Half a second in, the checks fall in the middle of each one-second turn, well away from the
    // handover. The third round shows that the lists begin again with the first entry.
    RunFor(0.5f);
    for (const bool isFirstsTurn : {true, false, true}) {
        EXPECT_EQ(first.LocalScale().x > 1, isFirstsTurn);
        EXPECT_EQ(second.LocalScale().x > 1, !isFirstsTurn);
        EXPECT_EQ(firstShine.position > 0, isFirstsTurn);
        EXPECT_EQ(secondShine.position > 0, !isFirstsTurn);
        RunFor(1);
    }
}

TEST_F(EffectsTest, OtherObjectsAreSwitchedWithTheHost) {
    Object& hidden = Root().AddChild("hidden");
    Object& leftOff = Root().AddChild("leftOff");
    // The null entry stands for an empty slot in the list; it has to be skipped without keeping
    // the others from being switched.
    host.Add<EnableDisableObjs>({.ObjsTo_On = {first, nullptr}, .ObjsTo_Off = {second}});
    host.Add<EnableDisable>({.emptyObject = hidden});
    host.Add<OnEnableDisable>({.disableObjects = {leftOff}});
    const auto switches = [&] {
        return std::array{first.IsOn(), second.IsOn(), hidden.IsOn(), leftOff.IsOn()};
    };
    // No frame is stepped here or below, so the switching has to happen within Add and SetActive
    // themselves.
    EXPECT_EQ(switches(), (std::array{true, false, false, false}));
    host.SetActive(false);
    // The first three go to the opposite state, but what OnEnableDisable switched off stays off
    // when the host goes.
    EXPECT_EQ(switches(), (std::array{false, true, true, false}));
}

TEST_F(EffectsTest, BillboardsTurnToTheCameraOrWithIt) {
    host.SetPosition({30, 40, 0}).LookAt({30, 0, -40}).Add<Camera>();
    first.Add<LookAtCamera>();
    second.Add<TextLookAt>();
    Step();
    // From the origin the camera lies at (30, 40, 0), a distance of 50, which gives the direction
    // (0.6, 0.8, 0). The second object copies the camera's own direction instead of turning
    // towards it.
    EXPECT_LT(glm::distance(first.Forward(), Vec3(0.6f, 0.8f, 0)), 1e-4f);
    EXPECT_LT(glm::distance(second.Forward(), host.Forward()), 1e-4f);
}

TEST_F(EffectsTest, AScrollingTextureLeavesTheSharedMaterialAlone) {
    const MaterialPtr shared = MakeMaterial();
    const auto& mesh = host.Add<MeshRenderer>({.material = shared});
    host.Add<OffsetsMovement>({});
    RunFor(0.5f);
    // The offset runs at -0.8 a second, so half a second gives -0.4. The mesh has to hold a
    // material of its own by then, as the shared one must still read 0.
    EXPECT_NEAR(mesh.material->textureOffset.y, -0.4f, 1e-4f);
    EXPECT_EQ(shared->textureOffset.y, 0);
}

TEST_F(EffectsTest, ARowOfCoinsAndARisingCoinEndSwitchedOff) {
    first.SetPosition({9, 0, 0});
    const auto coin = [&](Object& fresh) -> CoinMoveToTarget& {
        // The coin is switched off before its component is added, so it doesn't set out until the
        // row switches it on.
        return fresh.SetActive(false).Add<CoinMoveToTarget>(
            {.targetPosition = first, .delay = 0.2f, .offset = kUp});
    };
    auto& row = host.Add<CoinCollectionImpect>({.coin = coin,
                                                .spawnPosition = host,
                                                .numberOfCoins = 3,
                                                .minDelayToActive = 0.1f,
                                                .maxDelayToActive = 0.2f});
    row.Spawn();
    row.isTrue = true;
    second.Add<MoneyMovement>({}).ShowCoinParticle();
    RunFor(1.2f);

    // A wrong count ends the test here, as the loop below would pass over an empty row without
    // checking anything.
    ASSERT_EQ(host.Children().size(), 3u);
    for (const auto& each : host.Children()) {
        // The goal is the target at (9, 0, 0) plus the offset of one up, and the comparison is
        // exact, so a coin has to be set on its goal and not merely come near it.
        EXPECT_EQ(each->Position(), Vec3(9, 1, 0));
        EXPECT_FALSE(each->IsOn());
    }
    EXPECT_FALSE(second.IsOn());
    EXPECT_LT(second.LocalPosition().y, 0);
}

TEST_F(EffectsTest, ACollectorCountsOnlyTheCoinsThatThePoolHas) {
    // Hands the new object back as it is, which is enough for both the coin and the floating
    // number.
    const auto plain = [](Object& fresh) -> Object& { return fresh; };
    auto& counter = second.Add<Text>({});
    second.Add<CoinsManager>({.coinUIText = counter,
                              .coin = plain,
                              .target = second,
                              .maxCoins = 5,
                              .minAnimDuration = 0.2f,
                              .maxAnimDuration = 0.5f});
    // The pick-up and the host's sensor both lie at the origin, so they touch from the start
    // without any movement.
    const Ref<Collider> pickUp = first.Add<Collider>({.tag = "coin"});
    host.Add<Collider>({.isSensor = true});
    host.Add<Player>({.number = plain});

    // Coins fly for at most 0.5 s, so all five have been counted by now, while the floating number
    // is still up; it is gone by 1.2 s.
    RunFor(0.7f);
    EXPECT_EQ(counter.text, "5");
    // The reference turns false once its collider is destroyed, which is how the test sees that
    // the coin was taken.
    EXPECT_FALSE(pickUp);
    EXPECT_TRUE(Root().Find("number"));
    RunFor(0.5f);
    EXPECT_FALSE(Root().Find("number"));
}

} // namespace
} // namespace tarnvale
