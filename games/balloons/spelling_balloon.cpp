#include "games/balloons/spelling_balloon.h"

#include "games/balloons/contract.h"
#include "games/kit/draws.h"
#include "games/kit/words/praise.h"
#include "games/kit/words/spelling.h"

#include <algorithm>
#include <cctype>

namespace zunto {
namespace {

namespace parts = balloons::spellingBalloon;

/// The word with two letters that are not in it, and not the same.
std::string withDecoys(Random& random, std::string_view plain)
{
    std::string entry{plain};
    for (int decoy = 0; decoy < 2; ++decoy) {
        std::vector<char> free;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            if (entry.find(letter) == std::string::npos)
                free.push_back(letter);
        entry += random.pick(free);
    }
    return entry;
}

std::string upper(char letter)
{
    return std::string(1, char(std::toupper(static_cast<unsigned char>(letter))));
}

Clip letterField(const Clip& balloon)
{
    return balloon[parts::holder];
}

Clip skinOf(const Clip& balloon)
{
    return balloon[parts::holder][parts::skin];
}

} // namespace

void spellingballoon::setUp()
{
    // Three-letter words for the first level, four-letter words for any other number.
    const bool short3 = content.number() == 1;
    const std::vector<std::string_view> drawn =
        short3 ? randomSubsetOfArray(random, spellingWordList3, 24, 46, parts::words)
               : randomSubsetOfArray(random, spellingWordList4, 0, 23, parts::words);
    for (const std::string_view plain : drawn)
        allWords.push_back(withDecoys(random, plain));
    for (const char* cover : {parts::endScreen, parts::levelComplete, parts::wordComplete})
        fitCentred(movie[cover], 1.01).hide();
    movie[parts::levelComplete].gotoAndStop(1);
    movie[parts::wordComplete].gotoAndStop(1);
    movie[parts::hand].gotoAndStop(1).setInput(Input::None);
    for (const Clip& balloon : movie.childrenContaining(parts::balloon)) {
        skinOf(balloon.hide().gotoAndStop(1)).show();
        balloonAry.push_back(scalingheight(balloon, 0.3));
    }
    sounds.play(packSound(parts::instruction), [this] { announce(); });
    nextWord();
}

void spellingballoon::nextWord()
{
    const double wb = balloonAry.front().width();
    for (std::size_t i = 0; i < balloonAry.size(); ++i) {
        const Clip& balloon = balloonAry[i];
        balloon.moveTo({W / 6 + double(i) * wb, H + balloon.height()});
        skinOf(balloon).show();
    }
    random.ShuffleArray(allWords);
    word = allWords.front();
    const std::size_t n = word.size();
    const std::size_t L = n - 2;
    mainWord = word.substr(0, L);

    const Clip cloud = scalingheight(movie[parts::cloud].gotoAndStop(mainWord), 0.22);
    placing(cloud, W + cloud.width(), 0.19 * H);
    movie[parts::burst].gotoAndStop(1);

    layBoxes(mainWord.size());

    std::string letters = word;
    random.ShuffleArray(letters);
    const double x0 = (W - double(n) * wb / 1.5) / 2;
    std::vector<int> carried;
    for (std::size_t i = 0; i < balloonAry.size(); ++i) {
        const Clip& balloon = balloonAry[i];
        if (i >= n) {
            balloon.hide();
            continue;
        }
        carried.push_back(letters[i] - 'a');
        scalingheight(balloon, 0.29).gotoAndPlay(1).show();
        letterField(balloon).field(parts::letter).setText(std::string(1, letters[i]));
        scope.tween(balloon, 1s,
                    {.to = {.x = x0 + double(i) * wb / 1.3, .y = i % 2 == 0 ? H / 1.5 : H / 1.2},
                     .ease = Ease::Linear,
                     .onEnd = [this] { gotoReady(); }});
    }
    scope.tween(cloud, 2500ms, {.to = {.x = W / 2}, .ease = Ease::BounceOut, .onEnd = [this] { gotoReady(); }});
    movie[parts::burst].hide();
    answering = false;
    std::vector<int> order;
    for (const char letter : mainWord)
        order.push_back(letter - 'a');
    offerInOrder({balloonAry.begin(), balloonAry.begin() + std::ptrdiff_t(n)}, carried, order);
}

/// Later words are announced once the balloons have come up.
void spellingballoon::gotoReady()
{
    ++playCount;
    if (!firstWord && playCount == int(word.size()) - 1)
        announce();
}

void spellingballoon::announce()
{
    firstWord = false;
    sounds.play(packSound(mainWord), [this] {
        answering = true;
        nowDue(0);
    });
}

/// The letter is spoken, and its balloon flies into its box.
void spellingballoon::pop(const Clip& balloon, Action done)
{
    const char letter = mainWord.at(placeDue());
    sounds.play(packSound(upper(letter)));
    sounds.play(packSound(parts::pop));
    movie[parts::hand].gotoAndStop(1).hide().moveTo({2 * W, H / 2});
    const Clip blast = movie[parts::burst].moveTo(balloon.position()).show();
    if (!blast.playing())
        blast.gotoAndPlay(1);
    timelines.atEnd(blast, [blast] { blast.hide().gotoAndStop(1); });
    answering = false;
    skinOf(balloon.raise()).hide();
    flyIntoBox(balloon, letter, [this, done = std::move(done)] {
        answering = true;
        done();
    });
}

void spellingballoon::miss(const Clip& /*balloon*/, Point /*at*/)
{
    sounds.play(packSound(parts::wrong));
}

/// The word is spelled: the balloons fly off, and the boxes read it out; the cloud comes down as the last drops,
/// and swells with them.
void spellingballoon::celebrate()
{
    answering = false;
    for (const Clip& each : balloonAry)
        scope.tween(each, 1s, {.to = {.y = -2 * H}, .ease = Ease::Linear});
    const Clip cloud = movie[parts::cloud];
    const auto every = rules.boxes->readEvery;
    scope.after(every * int(mainWord.size()),
                [this, cloud] { scope.tween(cloud, 1s, {.to = {.y = 0.3 * H}, .ease = Ease::Linear}); });
    scope.after(every * int(mainWord.size() + 1),
                [this, cloud] { zoom(cloud, 1.3, [this, cloud] { zoom(cloud, 0.7); }); });
    readOut(mainWord, [this] { victoryAnim(); });
}

void spellingballoon::victoryAnim()
{
    if (allWords.size() <= 1)
        return onSoundComplete();
    sounds.play(packSound(parts::star));
    timelines.playOnce(movie[parts::wordComplete], [this] {
        movie[parts::wordComplete].gotoAndStop(1).hide();
        scope.tween(movie[parts::cloud], 1s,
                    {.to = {.x = -W / 2}, .ease = Ease::Linear, .onEnd = [this] { onSoundComplete(); }});
        clearBoxes();
    });
}

void spellingballoon::onSoundComplete()
{
    scope.killTweens(movie[parts::cloud]);
    allWords.erase(allWords.begin());
    playCount = 0;
    if (!allWords.empty())
        return nextWord();

    const std::string_view praise = random.pick(spellingPraiseWords);
    movie[parts::endScreen].field(parts::endText).setText(std::string{praise});
    sounds.play(packSound(praise));
    sounds.play(packSound(parts::cheer));
    const Clip level = movie[parts::levelComplete].show().gotoAndStop(random.randomRange(1, 2));
    timelines.atEnd(level[balloons::confetti], [level] { level.hide(); });
    confettiOfItsOwn(level[balloons::confetti], false);
}

} // namespace zunto
