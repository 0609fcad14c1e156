/*
 * Checks how the quality level falls when frame rate reports stay slow or memory runs low. The
 * chooser and its frame counter share one object, and a handler on the counter lets the tests
 * advance by reports instead of seconds.
 */
#include "engine/graphics/Quality.h"
#include "engine/core/LowMemory.h"
#include "services/quality/AutoQualityChooser.h"
#include "services/quality/MemoryManager.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

class QualityTest : public EngineFixture {
protected:
    void SetUp() override {
        Object& chooser = Root().AddChild("chooser");
        counter = chooser.Add<FrameRateCounter>();
        chooser.Add<AutoQualityChooser::AutoQualityChooser>({});
        Root().AddChild("memory").Add<MemoryManager>();
        counter->onReport.Add(*counter, [this] { ++reports; });
    }

    void Report(float framesPerSecond, int times) {
        // Steps frames of the wanted length until the counter has reported that many more times;
        // the goal is fixed before the first step.
        for (const int last = reports + times; reports < last;)
            Step(1 / framesPerSecond);
    }

    static int Level() { return Quality::Current().Level(); }

    Ref<FrameRateCounter> counter;
    int reports = 0;
};

TEST_F(QualityTest, PlayStartsThirdFromTheTopAndEachLowMemorySignalTakesAStep) {
    Step();
    // The level is read before each signal, and the repeated 0 shows that it stops there.
    for (const int expected : {3, 2, 1, 0, 0}) {
        EXPECT_EQ(Level(), expected);
        onLowMemory.Raise();
    }
}

TEST_F(QualityTest, ASecondMemoryManagerStillTakesItsStepsDownAndGoes) {
    Step();
    Root().AddChild("again").Add<MemoryManager>();
    Step();
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Root().Find("again"), nullptr);
}

TEST_F(QualityTest, SixSlowReportsTakeAStepUnlessOthersMakeUpForThem) {
    Report(18, 5);
    EXPECT_EQ(Level(), 3);
    Report(18, 1);
    EXPECT_EQ(Level(), 2);

    Report(18, 5);
    Report(22, 1); // Starts the count afresh.
    Report(30, 2); // Each allows one more slow report.
    // The two fast reports took the count from 0 to -2, so seven slow ones bring it to 5 and the
    // eighth reaches the six that cost a level.
    Report(18, 7);
    EXPECT_EQ(Level(), 2);
    Report(18, 1);
    EXPECT_EQ(Level(), 1);
}

TEST_F(QualityTest, ALevelSetFromElsewhereIsLeftAlone) {
    Step();
    Quality::Current().SetLevel(5);
    // Twenty slow reports would otherwise be enough for three steps down.
    Report(10, 20);
    EXPECT_EQ(Level(), 5);
}

} // namespace
} // namespace tarnvale
