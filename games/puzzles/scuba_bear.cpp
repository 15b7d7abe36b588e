#include "games/puzzles/scuba_bear.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/puzzles/contract.h"
#include "runtime/ports/device.h"
#include "runtime/ports/system.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace puzzles::scuba;

const Location tune = commonSound("instruments/Banjo1");
const Location cheer = commonSound("emotions/Cheerkids1");

Location completionOf(int panel)
{
    const auto found = std::ranges::find(voices, panel, &puzzles::scuba::Ending::panel);
    return found == voices.end() ? cheer : commonVoice(std::string{found->voice} + "_Voxa");
}

} // namespace

ScubaBear::ScubaBear(Stage& stage)
    : Game(stage, pack, ScreenForm::Plain), puzzle(scope, {.rightDrop = commonSound("xtra/Ding2"),
                                                           .wrongDrop = commonSound("xtra/Wrong3"),
                                                           .sparkle = [this](const Clip&) { return current()[stars]; }})
{
    // On the devices that keep running in the background, the ride leaves the whole application with the child.
    if (stage.info().armProcessor)
        scope.on(events::deactivate, [this] { this->stage.device().system.quit(); });
}

void ScubaBear::start()
{
    if (!content.row(titles))
        return;
    number = content.number();
    music.loop(tune);

    const Clip bg = scalingheight(movie[background], 1.0);
    placing(bg, 0, 0);
    for (std::size_t l = 0; l < layers.size(); ++l)
        layers[l] = numberedChildren(bg, puzzles::scuba::layers[l]);
    const Clip diver = scalingheight(movie[character], 0.6);
    placing(diver, diver.width() / 3, H / 2).gotoAndStop(1);
    movie[homeScreen].hide();
    const Clip button = scalingheight(movie[moveButton], 0.12).hide();
    placing(button, W - 10 - button.width() / 2, H - 10 - button.height() / 2);

    layOutPanels();
    rideOn = true;
    riding = scope.eachFrame([this] { ride(); });
}

void ScubaBear::layOutPanels()
{
    ring = {movie[home], movie.child(panel, number)};
    std::vector<Clip> others;
    for (int n = 1; n <= panels; ++n) {
        if (n != number)
            others.push_back(movie.child(panel, n));
    }
    for (const Clip& other : shuffled(random, others))
        ring.push_back(other);

    // The home panel and the puzzle fill every screen until the ride stops, so the rest never come into sight, and
    // are not drawn.
    double x = 0;
    for (std::size_t k = 0; const Clip& each : ring) {
        placing(scalingheight(each, 1.0), x, 0).setVisible(k++ < 2);
        x += each.width();
        each[border].hide();
        for (const Clip& outline : each.childrenContaining(outlineMark))
            outline.setAlpha(0.6);
        if (each == ring.front())
            continue;
        each[finale].gotoAndStop(1).hide();
        each[stars].gotoAndStop(1);
    }
}

void ScubaBear::ride()
{
    if (!rideOn)
        return;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        std::vector<Clip>& pieces = layers[l];
        for (const Clip& each : pieces)
            each.setX(each.x() - layerSteps[l]);
        if (pieces.front().x() + pieces.front().width() < 0) {
            const Clip& last = pieces.back();
            pieces.front().setX(last.x() + last.width());
            std::ranges::rotate(pieces, pieces.begin() + 1);
        }
    }
    for (const Clip& each : ring)
        each.setX(each.x() - 0.03 * H);
    const Clip leading = ring[currentPanel];
    if (currentPanel == 0 && leading.x() + leading.width() < 0.1 * leading.height() * (4.5 * W / H - 6)) {
        currentPanel = 1;
        rideOn = false;
        riding.cancel();
        movie[moveButton].hide();
        movie[character].gotoAndStop(2);
        setupActivity();
    }
}

void ScubaBear::setupActivity()
{
    const Clip at = current();
    at[finale].gotoAndStop(1).hide();
    at[stars].gotoAndStop(1);
    puzzle.dragAndDrop(PiecePuzzle::piecesOf(at, piece, piecesOf(number)), at[incomplete], [this] { complete(); });
    sounds.play(packSound(instruction));
}

void ScubaBear::complete()
{
    sounds.play(completionOf(number));
    levelText = "Zivaz Edur-" + std::string{titles[std::size_t(number - 1)]};
    stage.raise("Game Level Complete");
    current()[finale].show().gotoAndPlay(1);
    movie[character].gotoAndPlay(cheerFrom);
    watching = scope.eachFrame([this] { afterCompletion(); });
}

/// The cheer is seen to its end as often as it comes round; the end of the finished picture is acted on once.
void ScubaBear::afterCompletion()
{
    const Clip diver = movie[character];
    if (diver.atLastFrame())
        diver.gotoAndStop(1);
    const Clip picture = current()[finale];
    if (!picture.atLastFrame())
        return;
    watching.cancel();
    diver.gotoAndStop(1);
    if (std::ranges::find(heldAtTheEnd, number) != heldAtTheEnd.end())
        picture.stop();
    puzzle.withdraw();
    ending.confetitycode(movie[confetti],
                         {.confetti = {.sized = true, .raised = true}, .after = ending::SilenceAndEnd{}});
}

} // namespace zunto
