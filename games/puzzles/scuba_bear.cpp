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

const PicturePuzzleRules scubaRules{
    .pack = pack,
    .music = commonSound("instruments/Banjo1"),
    .instruction = instruction,
    .pictures = panels,
    .piecesOf = piecesOf,
    .pieces = {.rightDrop = commonSound("xtra/Ding2"),
               .wrongDrop = commonSound("xtra/Wrong3"),
               .sparkle = [](const Clip& piece) { return piece.parent()[stars]; }},
    .placed = {{.name = background, .height = 1.0},
               {.name = character, .height = 0.6, .screen = {0, 0.5}, .own = {1.0 / 3, 0}},
               {.name = moveButton, .height = 0.12, .screen = {1, 1}, .own = {-0.5, -0.5}, .points = {-10, -10}}},
    .confetti = confetti,
    .celebration = {.confetti = {.sized = true, .raised = true}, .after = ending::SilenceAndEnd{}},
    .picture = panel,
    .numbered = true,
    .finished = finale,
    .finishSeen = true,
    .heldAtTheEnd = {heldAtTheEnd.begin(), heldAtTheEnd.end()}};

} // namespace

ScubaBear::ScubaBear(Stage& stage) : PicturePuzzle(stage, scubaRules)
{
    // On the devices that keep running in the background, the ride leaves the whole application with the child.
    if (stage.info().armProcessor)
        scope.on(events::deactivate, [this] { this->stage.device().system.quit(); });
}

void ScubaBear::setUp()
{
    movie[character].gotoAndStop(1);
    movie[homeScreen].hide();
    movie[moveButton].hide();
    for (std::size_t l = 0; l < layers.size(); ++l)
        ride.addRow(numberedChildren(movie[background], layers[l]), layerSteps[l]);
    // The home panel and the puzzle fill every screen until the ride stops, so the rest never come into sight, and
    // are not drawn.
    double x = 0;
    for (std::size_t k = 0; const Clip& each : panelsInTurn()) {
        placing(scalingheight(each, 1.0), x, 0).setVisible(k++ < 2);
        x += each.width();
        each[border].hide();
        for (const Clip& outline : each.childrenContaining(outlineMark))
            outline.setAlpha(0.6);
        ride.carry(each, 0.03 * H);
        if (each != movie[home])
            each[finale].gotoAndStop(1).hide();
    }
}

/// The home panel, the puzzle's, and the others in a shuffled order.
std::vector<Clip> ScubaBear::panelsInTurn()
{
    std::vector<Clip> others;
    for (int n = 1; n <= panels; ++n) {
        if (n != number)
            others.push_back(movie.child(panel, n));
    }
    std::vector<Clip> ring{movie[home], picture()};
    std::ranges::copy(shuffled(random, others), std::back_inserter(ring));
    return ring;
}

void ScubaBear::begin()
{
    ride.start([this] { arrive(); });
}

/// The ride stops once the home panel has gone past a mark that depends on the screen's shape.
void ScubaBear::arrive()
{
    const Clip leading = movie[home];
    if (leading.x() + leading.width() >= 0.1 * leading.height() * (4.5 * W / H - 6))
        return;
    ride.stop();
    movie[character].gotoAndStop(2);
    offerPieces();
}

Location ScubaBear::completion() const
{
    const auto found = std::ranges::find(voices, number, &puzzles::scuba::Ending::panel);
    return found == voices.end() ? commonSound("emotions/Cheerkids1")
                                 : commonVoice(std::string{found->voice} + "_Voxa");
}

/// The diver cheers, and rests once its cheer is over or the finished picture has been seen.
void ScubaBear::celebrate(Action done)
{
    levelText = "Zivaz Edur-" + std::string{titles[std::size_t(number - 1)]};
    stage.raise("Game Level Complete");
    const Clip diver = movie[character].gotoAndPlay(cheerFrom);
    cheering = scope.eachFrame([diver] {
        if (diver.atLastFrame())
            diver.gotoAndStop(1);
    });
    PicturePuzzle::celebrate([this, diver, done = std::move(done)] {
        cheering.cancel();
        diver.gotoAndStop(1);
        done();
    });
}

} // namespace zunto
