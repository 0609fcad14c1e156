#include "scenes/tutorial/AfterTutorial.h"

#include "scenes/ui/Widgets.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "screen/tutorial/GameTutorialNew.h"

namespace tarnvale {
namespace {

class AfterTutorial : public Component {
public:
    explicit AfterTutorial(Object& hidden) : hidden(hidden) {}

    void LateUpdate() override {
        if (GameTutorialLatest::Instance || GameTutorialNew::Instance)
            return;
        hidden->SetActive(true);
        SetEnabled(false);
    }

private:
    Ref<Object> hidden;
};

} // namespace

Object& AddShownAfterTutorial(Object& parent) {
    Object& group = Ui::AddGroup(parent, "after the tutorial").SetActive(false);
    parent.Add<AfterTutorial>(group);
    return group;
}

} // namespace tarnvale
