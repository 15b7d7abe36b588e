#include "games/puzzles/sort_adjective_game.h"

#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

using namespace puzzles::sorting;

const Location chime = commonSound("Sfx/SfxWindChime4");

constexpr Point beltAt{0.5, 0.625};
constexpr double beltHeight = 0.175;

/// The belt, the monster and the cards at the middle of the screen; the game deals, judges and ends by itself, and
/// the engine lays out, clicks, offers the cards to the boxes and keeps the praise above a card that is held.
const WordCardRules sortRules{
    .key = key,
    .instruction = instruction,
    .rightCount = 2,
    .fitted = {popup, background},
    .fitHeight = 1.01,
    .cornerBack = false,
    .victory = praise,
    .confetti = puzzles::sorting::confetti,
    .speaks = false,
    .silentMisses = true,
    .placed = {{.name = hand, .height = 0.2, .screen = {-1, -1}},
               {.name = puzzles::sorting::monster, .height = 0.6, .screen = beltAt},
               {.name = stand, .height = 0.15, .screen = beltAt},
               {.name = sliders[0], .height = beltHeight, .screen = beltAt},
               {.name = sliders[1], .height = beltHeight, .screen = beltAt, .own = {0.99999, 0}},
               {.name = nounCard, .height = 0.1, .screen = {2, beltAt.y - beltHeight / 2}},
               {.name = adjectiveCard, .height = 0.1, .screen = {2, beltAt.y - beltHeight / 2}},
               {.name = praise, .height = 1.01, .screen = {-1, -1}},
               {.name = puzzles::sorting::confetti, .height = 1.01, .screen = {-1, -1}},
               {.name = stars, .height = 0.15, .screen = {-1, 1}}},
    .onTop = {praise},
    .beckons = true};

} // namespace

SortAdjectiveGame::SortAdjectiveGame(Stage& stage) : WordCardGame(stage, sortRules) {}

Clip SortAdjectiveGame::box(bool ofNouns) const
{
    return movie[ofNouns == nounOnFirst ? boxes[0] : boxes[1]];
}

/// The boxes wait below the screen, on sides drawn at random; each pair's cards ride the belt.
void SortAdjectiveGame::setUp()
{
    movie[hand].setInput(Input::None);
    movie[popup].hide();
    const bool swapped = random.randomRange(0, 1) == 1;
    for (int k = 0; k < 2; ++k)
        placing(scalingheight(movie[boxes[std::size_t(k)]], 0.35), (k == 0) != swapped ? W / 3 : 2 * W / 3, 2 * H);
    belt.addRow({movie[sliders[0]], movie[sliders[1]]}, 0.03 * H);
    for (const char* card : {nounCard, adjectiveCard})
        belt.carry(movie[card].gotoAndStop(1), 0.03 * H);
}

/// Labels the boxes at random, and brings them up one after the other as the first pair rides in.
void SortAdjectiveGame::startGame()
{
    left = pairs;
    nounOnFirst = random.randomRange(1, 2) == 1;
    for (int k = 0; k < 2; ++k) {
        const Clip holder = movie[boxes[std::size_t(k)]][labelHolders[std::size_t(k)]][labelField];
        holder.field(word).setText((k == 0) == nounOnFirst ? nounLabel : adjectiveLabel);
    }
    // The noun box is asked first, so a card over both is judged there alone.
    round.targets = {{box(true), oneOf(dealtNouns)}, {box(false), oneOf(adjectiveWordList)}};
    const Clip first = movie[boxes[0]].gotoAndStop(1);
    const Clip second = movie[boxes[1]].gotoAndStop(1);
    scope.tween(first, 200ms, {.to = {.y = H}, .onEnd = [this, second] {
                                   scope.after(750ms, [this, second] { scope.tween(second, 200ms, {.to = {.y = H}}); });
                               }});
    showMonster(ideal);
    bringPair();
}

/// The next pair rides in on the belt, in an order drawn at random; the belt stops once both are on the screen.
void SortAdjectiveGame::bringPair()
{
    if (left-- <= 0)
        return finish();
    const bool nounFirst = random.randomRange(1, 2) == 1;
    movie[nounCard]
        .show()
        .setX(nounFirst ? 1.25 * W : 1.75 * W)
        .field(word)
        .setText(std::string{random.pick(dealtNouns)});
    movie[adjectiveCard]
        .show()
        .setX(nounFirst ? 1.75 * W : 1.25 * W)
        .field(word)
        .setText(std::string{random.pick(adjectiveWordList)});
    belt.start([this] {
        if (movie[nounCard].x() <= 0.75 * W && movie[adjectiveCard].x() <= 0.75 * W)
            offerPair();
    });
}

/// The first pair opens with the noun card alone, and a hand that shows where it goes.
void SortAdjectiveGame::offerPair()
{
    belt.stop();
    idle.cancel();
    showMonster(thinking);
    round.offer({movie[nounCard]});
    if (left != pairs - 1 || adjectiveOpen)
        return round.offer({movie[adjectiveCard]});
    const Clip card = movie[nounCard];
    const Clip nouns = box(true);
    hint.pressAndGlide(
        movie[hand].raise(), [card] { return card.position() - Point{0, card.height() / 2}; },
        [nouns] { return nouns.position() - Point{0, nouns.height() / 2}; }, 1000ms);
}

void SortAdjectiveGame::showMonster(const char* label)
{
    const Clip character = movie[puzzles::sorting::monster];
    character.gotoAndStop(label);
    if (label == ideal)
        idle = timelines.playOnce(character[ideal], [this] { showMonster(thinking); });
}

/// The first grab ends the hand's lesson and opens the first pair's adjective; the monster stops to think.
void SortAdjectiveGame::pickedUp(const Clip& card)
{
    hint.dismiss();
    if (!std::exchange(adjectiveOpen, true) && card.name() == nounCard)
        round.offer({movie[adjectiveCard]});
    if (movie[puzzles::sorting::monster].label() == ideal) {
        idle.cancel();
        showMonster(thinking);
    }
}

/// The card's word is said with a chime and a burst over its box, and the monster cheers.
void SortAdjectiveGame::filled(const Clip&, const CardTarget& target, const std::string& shown)
{
    showMonster(ideal);
    movie[puzzles::sorting::monster][ideal].gotoAndPlay(1);
    sounds.play(chime);
    sounds.play(packVoice(shown), [this] { pairSaid(); });
    const Clip burst = placing(movie[stars].raise(), target.clip.x(), target.clip.y() - target.clip.height());
    timelines.playOnce(burst, [this, burst] { placing(burst.stop(), -W, H); });
}

/// Once both words of a pair have been said, the pair is praised, and the next one comes or the game closes.
void SortAdjectiveGame::pairSaid()
{
    if (++said < 2)
        return;
    said = 0;
    const Clip cheer = placing(movie[praise], 0.5 * W, 0.5 * H).show().raise();
    timelines.playOnce(cheer, [this, cheer] { placing(cheer.stop(), -W, -H); });
    sounds.play(drawPraise(praiseVoices12));
    left > 0 ? bringPair() : close();
}

/// Confetti, the boxes going down and the monster's victory; then the game is over.
void SortAdjectiveGame::close()
{
    const Clip shower = placing(movie[puzzles::sorting::confetti], 0.5 * W, 0.5 * H).show();
    for (const char* each : boxes)
        scope.tween(movie[each], 1000ms, {.to = {.y = 2 * H}});
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    sounds.play(commonSound("emotions/Cheerkids1"));
    idle.cancel();
    const Clip character = movie[puzzles::sorting::monster];
    timelines.playOnce(character.gotoAndStop(victory)[victory]);
    timelines.playOnce(shower, [this, shower] {
        placing(shower.stop(), -W, -H);
        bringPair();
    });
}

} // namespace zunto
