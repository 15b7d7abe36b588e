/*
 * Builds a cover and a panel from symbols of the host movie, and rewrites the panel's texts, bar
 * and buttons as a download goes from waiting through transfer to unpacking or a notice. open()
 * must come first, because the other steps act on the clips it makes. Cancel and OK both run the
 * one dismiss action.
 */
#include "player/download/progress_panel.h"

#include "runtime/screen_metrics.h"

#include <fmt/core.h>

namespace zunto {
namespace {

constexpr double percentageSize = 35;

} // namespace

ProgressPanel::ProgressPanel(Stage& stage, Look look, Action dismiss)
    : look(std::move(look)), dismiss(std::move(dismiss)), scope(stage, "progress panel")
{
}

void ProgressPanel::open(const PackInfo* pack)
{
    close();
    const auto& stage = scope.stage();
    const auto [W, H] = displaySettings(stage.info(), stage.size(), ScreenForm::Plain);

    const auto cover = scope.addToRoot(stage.makeSymbol(look.hostMovie, "cover")).scaleToWidth(W);
    // Width comes first; only a cover that is then too low is scaled by height, so that no strip
    // of the screen stays bare.
    if (cover.height() < H)
        cover.scaleToHeight(H);
    cover.moveTo({W / 2, H / 2});

    panel = scope.addToRoot(stage.makeSymbol(look.hostMovie, "MainProcBar"));
    panel.gotoAndStop(look.frame).scaleToHeight(1.01 * H);
    panel.moveTo({W / 2 - panel.width() / 2, H / 2});

    write("downloadingText1", pack ? text(Text::Pack) + " " + pack->downloadName : text(Text::Pack));
    write("downloadingText2", text(Text::Waiting));
    write("sizetext", pack ? pack->sizeText() : "");
    write("pertext", "0%", percentageSize);
    // procBar masks the filled bar, so its width decides how much shows; at 1 the bar starts
    // practically empty.
    panel["mainProcBar"].setMask(panel["procBar"].setWidth(1).hide());
    panel["star"].hide();
    panel["OkBtn"].hide();
    allowCancel(true);
}

void ProgressPanel::showProgress(int percentage)
{
    write("downloadingText2", text(Text::Transferring));
    write("pertext", fmt::format("{}%", percentage), percentageSize);
    // At 40 percent with a procBg 500 wide, the mask becomes 200 wide and the star's x lies 200
    // past the mask's.
    const auto fill = panel["procBar"].show().setWidth(percentage * panel["procBg"].width() / 100);
    panel["star"].show().setX(fill.x() + fill.width());
    allowCancel(percentage < 100);
}

void ProgressPanel::showUnpacking()
{
    write("downloadingText2", text(Text::Unpacking));
    allowCancel(false);
}

void ProgressPanel::showNotice()
{
    write("downloadingText1", text(Text::NoConnection));
    for (const auto* name :
         {"procBar", "procBg", "proBorder", "mainProcBar", "star", "pertext", "sizetext", "cancelBtn"})
        panel[name].hide();
    scope.onTap(panel["OkBtn"].show(), [this] { dismiss(); });
}

void ProgressPanel::close()
{
    scope.clear();
    panel = {};
}

std::string ProgressPanel::text(Text number) const
{
    const auto index = static_cast<std::size_t>(number);
    // With 28 texts the last index is 27, so Unpacking, number 28, yields an empty string instead
    // of a read past the end.
    return index < look.texts.size() ? look.texts[index] : "";
}

void ProgressPanel::write(std::string_view field, std::string words, double size) const
{
    look.fontLoader.initFont(panel.field(field), chooseFont(look.language), std::move(words), size,
                             Colour::rgb(0xFFFFFF));
}

void ProgressPanel::allowCancel(bool allowed)
{
    // The dimming and the tap listener change together, so a dimmed button does not answer.
    const auto button = panel["cancelBtn"].setAlpha(allowed ? 1 : 0.5);
    if (allowed)
        scope.onTap(button, [this] { dismiss(); });
    else
        scope.offTap(button);
}

} // namespace zunto
