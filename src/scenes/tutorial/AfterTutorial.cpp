/*
 * Holds a callback back until neither tutorial has an instance, by asking in each late update.
 */
#include "scenes/tutorial/AfterTutorial.h"

#include "scenes/ui/Widgets.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "screen/tutorial/GameTutorialNew.h"

namespace tarnvale {
namespace {

class AfterTutorial : public Component {
public:
    explicit AfterTutorial(std::function<void()> then) : then(std::move(then)) {}

    void LateUpdate() override {
        if (GameTutorialLatest::Instance || GameTutorialNew::Instance)
            return;
        then();
        // Makes the call happen once. Left on, the component would repeat it every frame.
        SetEnabled(false);
    }

private:
    std::function<void()> then;
};

} // namespace

void CallAfterTutorial(Object& host, std::function<void()> then) {
    host.Add<AfterTutorial>(std::move(then));
}

Object& AddShownAfterTutorial(Object& parent) {
    Object& group = Ui::AddGroup(parent, "after the tutorial").SetActive(false);
    // The parent does the waiting, because the group is inactive and would get no updates.
    CallAfterTutorial(parent, [&group] { group.SetActive(true); });
    return group;
}

} // namespace tarnvale
