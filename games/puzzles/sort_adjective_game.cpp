#include "games/puzzles/sort_adjective_game.h"

#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

using namespace puzzles::sorting;

const Location chime = commonSound("Sfx/SfxWindChime4");

/// The game deals, judges and ends by itself; the engine lays out, clicks, and offers the cards to the boxes.
const WordCardRules sortRules{.key = key,
                              .instruction = instruction,
                              .rightCount = 2,
                              .fitted = {popup, background},
                              .fitHeight = 1.01,
                              .cornerBack = false,
                              .victory = praise,
                              .confetti = puzzles::sorting::confetti,
                              .speaks = false,
                              .silentMisses = true};

} // namespace

SortAdjectiveGame::SortAdjectiveGame(Stage& stage) : WordCardGame(stage, sortRules) {}

Clip SortAdjectiveGame::nounBox() const
{
    return movie[nounOnFirst ? boxes[0] : boxes[1]];
}

Clip SortAdjectiveGame::adjectiveBox() const
{
    return movie[nounOnFirst ? boxes[1] : boxes[0]];
}

/// The belt, the monster and the cards at the middle of the screen, and the boxes below it.
void SortAdjectiveGame::setUp()
{
    const Clip tapHand = scalingheight(movie[hand], 0.2).show();
    tapHand.setInput(Input::None);
    movie[popup].hide();

    const Point beltAt{0.5 * W, 0.625 * H};
    placing(scalingheight(movie[puzzles::sorting::monster], 0.6), beltAt.x, beltAt.y).gotoAndStop(1);
    placing(scalingheight(movie[stand], 0.15), beltAt.x, beltAt.y);
    const Clip first = placing(scalingheight(movie[sliders[0]], 0.175), beltAt.x, beltAt.y);
    placing(scalingheight(movie[sliders[1]], 0.175), first.x() + 0.99999 * first.width(), beltAt.y);

    for (const char* card : {nounCard, adjectiveCard})
        scalingheight(movie[card], 0.1).gotoAndStop(1).setY(first.y() - first.height() / 2);

    const bool swapped = random.randomRange(0, 1) == 1;
    for (int k = 0; k < 2; ++k) {
        const Clip box = scalingheight(movie[boxes[std::size_t(k)]], 0.35);
        placing(box, (k == 0) != swapped ? W / 3 : 2 * W / 3, 2 * H);
    }
    for (const char* whole : {praise, puzzles::sorting::confetti})
        scalingheight(movie[whole], 1.01);
    scalingheight(movie[stars], 0.15);
}

void SortAdjectiveGame::startGame()
{
    counter = 0;
    act_count = pairs;
    getText();
    getObject();
    const Clip first = movie[boxes[0]].gotoAndStop(1);
    const Clip second = movie[boxes[1]].gotoAndStop(1);
    scope.tween(first, 200ms, {.to = {.y = H}, .onEnd = [this, first, second] {
                                   first.gotoAndStop(1);
                                   scope.after(750ms, [this, second] {
                                       scope.tween(second, 200ms,
                                                   {.to = {.y = H}, .onEnd = [second] { second.gotoAndStop(1); }});
                                   });
                               }});
    showMonster(ideal);
    belt = scope.eachFrame([this] { onEnterFrame(); });
}

void SortAdjectiveGame::getText()
{
    nounOnFirst = random.randomRange(1, 2) == 1;
    for (int k = 0; k < 2; ++k) {
        const Clip holder = movie[boxes[std::size_t(k)]][labelHolders[std::size_t(k)]][labelField];
        holder.field(word).setText((k == 0) == nounOnFirst ? nounLabel : adjectiveLabel);
    }
    // The noun box is asked first, so a card over both is judged there alone.
    round.targets = {{nounBox(), oneOf(dealtNouns)}, {adjectiveBox(), oneOf(adjectiveWordList)}};
}

void SortAdjectiveGame::getObject()
{
    if (act_count <= 0) {
        belt.cancel();
        return finish();
    }
    --act_count;
    const Clip noun = movie[nounCard].show();
    const Clip adjective = movie[adjectiveCard].show();
    const bool nounFirst = random.randomRange(1, 2) == 1;
    noun.setX(nounFirst ? 1.25 * W : 1.75 * W);
    adjective.setX(nounFirst ? 1.75 * W : 1.25 * W);
    noun.field(word).setText(std::string{dealtNouns[std::size_t(random.randomRange(0, int(dealtNouns.size()) - 1))]});
    adjective.field(word).setText(
        std::string{adjectiveWordList[std::size_t(random.randomRange(0, int(adjectiveWordList.size()) - 1))]});
}

void SortAdjectiveGame::onEnterFrame()
{
    const Clip noun = movie[nounCard];
    const Clip adjective = movie[adjectiveCard];
    const Clip first = movie[sliders[0]];
    const Clip second = movie[sliders[1]];
    for (const Clip& each : {first, second, noun, adjective})
        each.setX(each.x() - 0.03 * H);
    if (first.x() <= -first.width() / 2)
        first.setX(second.x() + 0.9999 * first.width());
    if (second.x() <= -second.width() / 2)
        second.setX(first.x() + 0.9999 * first.width());
    if (noun.x() > 0.75 * W || adjective.x() > 0.75 * W)
        return;
    idle.cancel();
    showMonster(thinking);
    belt.cancel();
    startDragging();
}

void SortAdjectiveGame::showMonster(const char* label)
{
    const Clip character = movie[puzzles::sorting::monster];
    character.gotoAndStop(label);
    if (label != ideal)
        return;
    idle = timelines.playOnce(character[ideal], [this] { showMonster(thinking); });
}

void SortAdjectiveGame::startDragging()
{
    round.offer({movie[nounCard]});
    if (act_count != pairs - 1 || adjectiveOpen)
        round.offer({movie[adjectiveCard]});
    if (act_count == pairs - 1 && !adjectiveOpen)
        getTutorial();
}

void SortAdjectiveGame::getTutorial()
{
    const Clip tapHand = movie[hand].raise();
    const Clip card = movie[nounCard];
    placing(tapHand, card.x(), card.y() - card.height() / 2);
    handPress = timelines.playOnce(tapHand, [this] { tweenTapHand(); });
}

void SortAdjectiveGame::tweenTapHand()
{
    const Clip box = nounBox();
    handGlide =
        scope.tween(movie[hand], 1000ms,
                    {.to = {.x = box.x(), .y = box.y() - box.height() / 2}, .onEnd = [this] { getTutorial(); }});
}

void SortAdjectiveGame::pickedUp(const Clip& card)
{
    handPress.cancel();
    handGlide.kill();
    movie[hand].stop().hide();
    if (!adjectiveOpen) {
        adjectiveOpen = true;
        if (card.name() == nounCard)
            round.offer({movie[adjectiveCard]});
    }
    if (movie[puzzles::sorting::monster].label() == ideal) {
        idle.cancel();
        showMonster(thinking);
    }
    const Clip box = (card.name() == nounCard ? nounBox() : adjectiveBox()).gotoAndPlay(2);
    boxLoop = scope.eachFrame([box] {
        if (box.atLastFrame())
            box.gotoAndPlay(2);
    });
}

void SortAdjectiveGame::released(const Clip&)
{
    boxLoop.cancel();
    for (const char* box : boxes)
        movie[box].gotoAndStop(1);
}

void SortAdjectiveGame::filled(const Clip&, const CardTarget& target, const std::string& shown)
{
    showMonster(ideal);
    movie[puzzles::sorting::monster][ideal].gotoAndPlay(1);
    sounds.play(chime);
    sounds.play(packVoice(shown), [this] { onSndComplete(); });
    const Clip burst = movie[stars].raise();
    const Clip box = target.clip;
    placing(burst, box.x(), box.y() - box.height());
    timelines.playOnce(burst, [this, burst] { placing(burst.stop(), -W, H); });
}

void SortAdjectiveGame::onSndComplete()
{
    if (++counter < 2)
        return;
    counter = 0;
    const Clip cheer = placing(movie[praise], 0.5 * W, 0.5 * H).show();
    timelines.playOnce(cheer, [this, cheer] { placing(cheer.stop(), -W, -H); });
    sounds.play(drawPraise(praiseVoices12));
    if (act_count > 0) {
        belt = scope.eachFrame([this] { onEnterFrame(); });
        return getObject();
    }
    close();
}

void SortAdjectiveGame::close()
{
    const Clip shower = placing(movie[puzzles::sorting::confetti], 0.5 * W, 0.5 * H).show();
    for (const char* box : boxes)
        scope.tween(movie[box], 1000ms, {.to = {.y = 2 * H}});
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    sounds.play(commonSound("emotions/Cheerkids1"));
    idle.cancel();
    const Clip character = movie[puzzles::sorting::monster];
    character.gotoAndStop(victory);
    timelines.playOnce(character[victory]);
    timelines.playOnce(shower, [this, shower] {
        placing(shower.stop(), -W, -H);
        getObject();
    });
}

} // namespace zunto
