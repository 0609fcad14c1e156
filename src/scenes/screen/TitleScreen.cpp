/*
 * Builds the backdrop on a canvas of its own: a sky across all of it, then rays, logo, picture and
 * sparkles inside a safe area group. Both objects go back to the caller, which can add its own
 * parts to either.
 */
#include "scenes/screen/TitleScreen.h"

#include "engine/ui/Canvas.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Widgets.h"
#include "screen/safearea/CanvasHelper.h"

namespace tarnvale {

using namespace Ui;

TitleScreen AddTitleScreen(Object& parent, int sortOrder) {
    Object& canvas = Canvas::MakeOnScreen(parent, "title", sortOrder);
    Image& sky = AddBox(canvas, Stretch(), Palette::kSea);
    sky.gradient = 0.28f;
    sky.blocksPointer = true;
    Object& safeArea = AddGroup(canvas, "safe area");
    // The helper gets the group's rectangle and not the canvas's, so the sky still reaches the
    // window's edges.
    canvas.Add<Scripts::CanvasHelper>({.safeAreaTransform = safeArea.Get<UiRect>()});

    AddRays(safeArea, At({0, 60}, {1900, 1900}), kWhite.WithAlpha(0.3f));
    AddPicture(safeArea, At({0, 620}, {960, 330}), "logo");
    Object& picture = AddGroup(safeArea, "diorama", At({0, 10}, {960, 840}));
    AddBob(AddPicture(picture, Stretch(), "loading-picture").Owner(), 22, 3);
    AddSparkles(safeArea, {{-450, 400, 70}, {470, 380, 90}, {-470, -380, 84}, {440, -420, 60}});
    return {canvas, safeArea};
}

} // namespace tarnvale
