#include "games/puzzles/column_labeling_adjective_game.h"

#include "games/kit/draws.h"
#include "games/puzzles/contract.h"

namespace zunto {
namespace {

using namespace puzzles::columns;

const Location miss = commonSound("emotions/UhohLady1");

} // namespace

ColumnLabelingAdjectiveGame::ColumnLabelingAdjectiveGame(Stage& stage)
    : Game(stage, key), round(scope, {.pickUp = commonSound("Sfx/Sfx pick"),
                                      .onRight = [this](const Clip&, const CardTarget& target,
                                                        const std::string& word) { onRight(target, word); },
                                      .onMiss = [this](const Clip&, const CardTarget*) { sounds.play(miss); }})
{
}

Clip ColumnLabelingAdjectiveGame::scene() const
{
    return movie[puzzles::columns::scene];
}

Clip ColumnLabelingAdjectiveGame::tray() const
{
    return movie[puzzles::columns::tray];
}

void ColumnLabelingAdjectiveGame::start()
{
    fitCentred(scene(), 1.01);
    scene()[victory].gotoAndStop(1).hide();
    ending.hide(scene()[confetti]);
    sounds.play(packSound(instruction));
    music.loop(packSound(puzzles::columns::music));
    startGame();
}

void ColumnLabelingAdjectiveGame::startGame()
{
    const int shown = random.randomRange(1, scenes);
    scene().gotoAndStop(shown);
    const Clip pallete = scalingheight(tray(), 0.22);
    placing(pallete, W / 2, 1.5 * H);

    cards.clear();
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& row = adjectives[std::size_t(shown - 1)][k];
        words[k] = shuffled(random, std::vector<std::string_view>(row.begin(), row.end()));
    }
    for (const Clip& child : pallete.children()) {
        if (child.name().contains(cardMark))
            cards.push_back(child.gotoAndStop(1).show());
        else if (child.name().contains(shownMark))
            child.show();
    }
    round.targets.clear();
    for (std::size_t k = 0; k < 2; ++k) {
        const Clip animal = scene()[animals[k]];
        slots[k] = animal.childrenContaining(slotMark);
        for (const Clip& slot : slots[k])
            slot.gotoAndStop(1).hide();
        round.targets.push_back({animal, oneOf(words[k])});
    }
    cards = shuffled(random, cards);
    for (std::size_t k = 0; k < cards.size(); ++k)
        cardText(cards[k]).setText(std::string{words[k % 2][k / 2]});
    round.offer(cards);
    traySlide = scope.tween(pallete, 1000ms, {.to = {.y = H - 0.01 * pallete.height()}});
}

void ColumnLabelingAdjectiveGame::onRight(const CardTarget& target, const std::string& word)
{
    const std::size_t animal = target.clip == scene()[animals[0]] ? 0 : 1;
    const auto at = std::ranges::find(words[animal], word) - words[animal].begin();
    const Clip slot = slots[animal][std::size_t(at)].show().gotoAndStop(2);
    slot.field(puzzles::columns::word).setText(word);
    if (++AgainCall < 2 * perAnimal)
        return;
    ++GameOverNum;
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    timelines.playOnce(scene()[victory], [this] { EndVictoryAnim(); });
}

void ColumnLabelingAdjectiveGame::EndVictoryAnim()
{
    scene()[victory].gotoAndStop(1).hide();
    if (GameOverNum < rounds) {
        AgainCall = 0;
        return startGame();
    }
    round.withdrawAll();
    traySlide = scope.tween(tray(), 1000ms, {.to = {.y = 1.5 * H}});
    ending.confetitycode(scene()[confetti], {.ground = ending::Dimmed{}});
}

} // namespace zunto
