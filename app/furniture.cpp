/*
 * Builds the buttons and covers and lays them over the current screen. Each is kept in a Piece,
 * whose scope holds the object together with its tap handler and whose clip tells whether it is
 * there. The buttons pass through addButton, which sizes them by the screen's height and wires the
 * tap; their callers then choose the place. A button normally replaces its predecessor, while the
 * covers and the stories' home button leave one that is already up.
 */
#include "app/furniture.h"

#include "app/host.h"

namespace zunto {
namespace {

constexpr double buttonHeight = 0.12;
constexpr Point margin{20, 17};
constexpr auto skipDelay = 1000ms;

Point topRight(Size screen)
{
    return {screen.width - margin.x, margin.y};
}

} // namespace

const Clip& Furniture::Piece::put(const Clip& object)
{
    // The old object goes first: clearing the scope after the addition would take the new one away
    // too.
    remove();
    return clip = scope.addToRoot(object);
}

void Furniture::Piece::remove()
{
    scope.clear();
    // Other methods test this clip to see whether the piece is up, so it must be emptied along
    // with the scope.
    clip = {};
}

Furniture::Furniture(stories_MainDoc& host)
    : host(host), homebtn(host.stage, "home button"), skipbtn(host.stage, "skip button"),
      settingsbtn(host.stage, "settings button"), downActAll(host.stage, "download-all button"),
      downActAllTxt(host.stage, "download-all label"), dialogCover(host.stage, "cover"),
      dialogLoadingCover(host.stage, "loading cover")
{
}

Clip Furniture::addButton(Piece& piece, std::string_view symbol, std::string name, Action onTap)
{
    const Clip button = piece.put(host.scalingheight(host.symbol(symbol), buttonHeight));
    button.setName(std::move(name));
    piece.scope.onTap(button.setInput(Input::Whole), std::move(onTap));
    return button;
}

void Furniture::addHomeButtonNew(Action onTap)
{
    addButton(homebtn, "btnhome", "actHome", std::move(onTap)).moveTo(margin);
}

void Furniture::addHomeButton(Action onTap)
{
    addBackButton(std::move(onTap));
}

Clip Furniture::addBackButton(Action onTap)
{
    return addButton(homebtn, "btnBack", "actHome", std::move(onTap)).moveTo(margin);
}

Clip Furniture::backButtonLook() const
{
    return host.scalingheight(host.symbol("btnBack"), buttonHeight).setName("actHome").moveTo(margin);
}

void Furniture::addQVHomeButton(Action onTap)
{
    const double inset = 0.02 * host.screen.height;
    // With a button already in the corner, the new action is dropped and the old one stays in
    // force.
    if (!homebtn.clip)
        addButton(homebtn, "btnhome", "homebtn", std::move(onTap)).moveTo({inset, inset});
}

double Furniture::cornerDepth() const
{
    // On a screen 500 high this is 17 + 60 = 77.
    return margin.y + buttonHeight * host.screen.height;
}

void Furniture::addSkipButton(Action onTap)
{
    const Clip button = addButton(skipbtn, "btnSkip", "actSkip", std::move(onTap)).hide();
    // The size is read after scaling. On a screen of 1000 by 500, a button of 60 by 60 lands at
    // (920, 423).
    button.moveTo(Point{host.screen.width - button.width(), host.screen.height - button.height()} - margin);
    skipShowing = skipbtn.scope.after(skipDelay, [button] { button.show(); });
}

void Furniture::hideSkipButton()
{
    // Without the cancel, a button hidden during its first second would still appear when the
    // delay ends.
    skipShowing.cancel();
    if (skipbtn.clip)
        skipbtn.clip.hide();
}

void Furniture::addSettingButton(Action onTap)
{
    // The host compares this name with "settingbutton" when new texts arrive, to decide whether to
    // rewrite the settings screen.
    host.btn_parent = "settingbutton";
    addButton(settingsbtn, "SettingButton", host.btn_parent, std::move(onTap)).moveTo(topRight(host.screen));
}

void Furniture::addDownloadAllButton(Action onTap)
{
    host.btn_parent = "downloadbutton";
    addButton(downActAll, "downloadAllNew", host.btn_parent, std::move(onTap)).moveTo(topRight(host.screen));

    // The label is added after the button and so lies above it; it takes no input, so that it does
    // not catch the button's taps.
    const Clip label = downActAllTxt.put(host.symbol("downTxt")).setInput(Input::None);
    host.language.write(label.field("txtDownAll"), Text::DownloadAll, 18, 0xffffff);
    host.scalingheight(label, buttonHeight).moveTo(topRight(host.screen));
}

void Furniture::showDownloadAllButton(bool shown) const
{
    // Testing the button covers the label too, since both are put up and removed together.
    if (!downActAll.clip)
        return;
    downActAll.clip.setVisible(shown);
    downActAllTxt.clip.setVisible(shown);
}

void Furniture::removeDownloadAllButton()
{
    downActAll.remove();
    downActAllTxt.remove();
}

Clip Furniture::addCover()
{
    // An existing cover is left as it is, even one that addEvenCover put up with its aspect kept.
    if (!dialogCover.clip)
        addEvenCover().setWidth(host.screen.width).setHeight(host.screen.height);
    return dialogCover.clip;
}

Clip Furniture::addEvenCover()
{
    if (dialogCover.clip)
        return dialogCover.clip;
    const Clip cover = dialogCover.put(host.symbol("cover").setName("dialogCover")).moveTo(host.centre());
    // The cover is fitted to the width, then to the height if it falls short, so it fills the
    // screen both ways. On 1000 by 600, a cover twice as wide as high first gets 1000 by 500, then
    // 1200 by 600.
    if (host.scalingwidth(cover, 1).height() < host.screen.height)
        host.scalingheight(cover, 1);
    return cover;
}

void Furniture::addLoadingCover()
{
    if (dialogLoadingCover.clip)
        return;
    const Clip cover = host.symbol("loadingCover").setName("dialogLoadingCover");
    host.language.write(cover.field("loadTxt"), Text::Loading, 55, 0xaf0011);
    host.fitCentred(dialogLoadingCover.put(cover), 1.01);
}

} // namespace zunto
