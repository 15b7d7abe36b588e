/*
 * Turns the scene on show into laid-out layers and tappable clips. manageScene() scales and places
 * a layer, collects its children and calls the subclass hook, then sorts the collected clips by
 * name flag into the tap engine, which starts listening last. checkScene() has to run before it
 * for each new scene, since manageScene() only adds to the lists.
 */
#include "player/scenes/scene_driver.h"

#include <algorithm>

namespace zunto {
namespace {

struct Anchor {
    std::string_view flag;
    Point at; ///< 0 is the left or the top edge, and 1 the opposite one.
};

// The first that fits decides. In the corners' flags, T is the bottom of the screen and B its top.
constexpr Anchor anchors[]{{"_C", {0.5, 0.5}}, {"_TR", {1, 1}},   {"_BR", {1, 0}},   {"_TL", {0, 1}},
                           {"_BL", {0, 0}},    {"_TC", {0.5, 0}}, {"_BC", {0.5, 1}}, {"", {0.5, 0.5}}};

} // namespace

SceneDriver::SceneDriver(Stage& stage) : Driver(stage, ScreenForm::Plain), _tapClass(stage, W)
{
    scope.onClose([this] { _tapClass.close(); });
}

void SceneDriver::checkScene()
{
    _tapClass.removeTAPStuff();
    childClipArr.clear();
    lyricsClipArr.clear();
}

void SceneDriver::manageScene()
{
    for (const Clip& layer : _mClip.children()) {
        manageScale(layer);
        for (const Clip& clip : layer.children())
            if (!flagged(clip, "instance"))
                childClipArr.push_back(clip);
        layerLaidOut(layer);
    }
    categoriesAllClip();
}

void SceneDriver::manageScale(const Clip& layer) const
{
    const bool overflowing = flagged(layer, "_PROB");
    const double fraction = overflowing ? 1.2 : 1.01;
    // 1920 by 1080 gives 1.78, so layers go by width; 1024 by 768 gives 1.33, so they go by height
    // unless "_WIDE" is there without "_PROB".
    if (W / H > 1.5 || (!overflowing && flagged(layer, "_WIDE")))
        scalingwidth(layer, fraction);
    else
        scalingheight(layer, fraction);

    // The last anchor's empty flag is part of any name, so the search cannot run off the end.
    const Point at = std::ranges::find_if(anchors, [&](const Anchor& each) { return flagged(layer, each.flag); })->at;
    // With W at 1000 and a layer 200 wide, x becomes 100, 500 or 900 for the anchors 0, 0.5 and 1.
    placing(layer, at.x * W + (0.5 - at.x) * layer.width(), at.y * H + (0.5 - at.y) * layer.height());
}

void SceneDriver::categoriesAllClip()
{
    _tapClass.setAll();
    for (const Clip& clip : childClipArr) {
        if (flagged(clip, "_INNER"))
            _tapClass.innerClipSet(clip);
        else if (flagged(clip, "_SYNC"))
            _tapClass.syncClipSet(clip);
        else if (flagged(clip, "_LOOP"))
            _tapClass.loopClipSet(clip);
        else if (flagged(clip, "_TAP"))
            _tapClass.tapClipSet(clip);
        else if (flagged(clip, "_OS"))
            _tapClass.onlySoundClipSet(clip);
        else if (flagged(clip, "_DISABLE"))
            clip.setInput(Input::ChildrenOnly);
        // Outside the chain above, so that a clip can be armed for taps and listed for the song
        // too.
        if (flagged(clip, "_ONLYR"))
            lyricsClipArr.push_back(clip);
    }
    _tapClass.divideAllClips();
}

} // namespace zunto
