/*
 * Checks the sums that machines pay, both as credited to the balance and as shown in rising texts.
 * The fixture creates the texts once after launch, and payments then take them in turn. The money
 * must be right even when a text is taken again before its last pop-up has ended.
 */
#include "production/machines/MachinesHandlerNew.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

class Payouts : public MainScreenFixture {
protected:
    void SetUp() override {
        Launch();
        ParticleManager::Instance->SpawnMachineTextParticles();
    }

    static void PayBarrel(MachineType type) {
        ParticleManager::Instance->ShowTextPopUpMachine(Vec3(0), type);
    }
    static std::vector<Text*> Shown() {
        std::vector<Text*> texts = Root().Find("payouts")->GetAll<Text>();
        // Texts that are not running are waiting to be used, so what remains is what the player
        // sees.
        std::erase_if(texts, [](const Text* text) { return !text->IsRunning(); });
        return texts;
    }
};

TEST_F(Payouts, StyleAndGoldMultiplyWhatIsCreditedAndShown) {
    Part().Add<MachinesHandlerNew>({}).landStyleCashBoost = 2;
    Game().currentEarningAmount = Money(120);
    PayBarrel(MachineType::LandMachine);
    PayBarrel(MachineType::WaterMachine);
    Game().IsGoldenActive = true;
    PayBarrel(MachineType::LandMachine);
    ParticleManager::Instance->ShowTextPopUp(Root(), Money(50));

    std::vector<std::string> texts;
    for (const Text* text : Shown())
        texts.push_back(text->text);
    // A barrel pays a tenth of 120, so 12; the land style doubles it to 24, and gold makes that 96
    // and turns 50 into 200. The texts come in the order GetAll finds them, not the order of
    // payment.
    EXPECT_EQ(texts, (std::vector<std::string>{"+200", "+24", "+12", "+96"}));
    EXPECT_EQ(Balance(), 332);
}

TEST_F(Payouts, PopUpsThatAreTakenAgainEarlyPayAllAndStayInSight) {
    for (int barrel = 0; barrel < 18; ++barrel) {
        PayBarrel(MachineType::LandMachine);
        RunFor(0.2f);
    }
    EXPECT_EQ(Balance(), 18 * 50);
    // A pop-up lasts about 1.5 s, so at one every 0.2 s more than three would be up at once. Three
    // texts are shared instead, each taken again after 0.6 s.
    ASSERT_EQ(Shown().size(), 3u);
    for (const Text* text : Shown())
        EXPECT_NEAR(text->Owner().Position().y, 1.2, 0.7);

    // The last pop-up is 1.4 s old after this run and 1.6 s old after the next, on either side of
    // its end.
    RunFor(1.2f);
    EXPECT_EQ(Shown().size(), 1u);
    RunFor(0.2f);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
} // namespace tarnvale
