#include "games/climbing/monkey_jump.h"

#include "games/climbing/contract.h"
#include "games/kit/draws.h"
#include "games/kit/words/letters.h"

#include <ranges>

namespace zunto {
namespace {

namespace parts = climbing::monkey;

constexpr Duration jumpTime = 1s;

/// Where a pool's decoys stand, counted from 1: two in each row.
constexpr std::array firstRowDecoys{7, 16};
constexpr std::array secondRowDecoys{21, 19};

/// The letters from "B" to "Y" other than the item's, in a shuffled order.
std::vector<int> decoyPool(Random& random, int PassLetter)
{
    std::vector<int> pool;
    for (const int at : std::views::iota(1, 25))
        if (at != PassLetter)
            pool.push_back(at);
    random.ShuffleArray(pool);
    return pool;
}

} // namespace

void MonkeyJump::start()
{
    if (!content.within(alphabetLetters.size()))
        return;
    PassLetter = int(content.index().value_or(0));
    setGame();
}

Clip MonkeyJump::stoneAt(int column, int row) const
{
    return activity_mc[parts::stone(column, row)];
}

Location MonkeyJump::letterVoice() const
{
    return packVoice(alphabetLetters[std::size_t(PassLetter)]);
}

void MonkeyJump::setGame()
{
    music.loop(packSound(parts::music));
    sounds.play(packSound(parts::instruction), [this] { sounds.play(letterVoice()); });

    activity_mc = fitCentred(movie[parts::scene], 1.05);
    mon = activity_mc[parts::monkey].gotoAndStop(1);
    ending.hide(activity_mc[parts::confetti]);

    const std::vector<int> wrongArr1 = decoyPool(random, PassLetter);
    const std::vector<int> wrongArr2 = decoyPool(random, PassLetter);
    random.ShuffleArray(optionArr);
    const auto write = [this](int column, int row, int letter) {
        stoneAt(column, row).field(parts::letter).setText(std::string{alphabetLetters[std::size_t(letter)]});
    };
    write(optionArr[0], 1, PassLetter);
    write(optionArr[1], 1, wrongArr1[firstRowDecoys[0] - 1]);
    write(optionArr[2], 1, wrongArr1[firstRowDecoys[1] - 1]);
    write(optionArr[0], 2, wrongArr2[secondRowDecoys[0] - 1]);
    write(optionArr[1], 2, PassLetter);
    write(optionArr[2], 2, wrongArr2[secondRowDecoys[1] - 1]);
    activity_mc.field(parts::line).setText("Jump On Letter " + std::string{alphabetLetters[std::size_t(PassLetter)]});
    addListeners(1);
}

void MonkeyJump::addListeners(int row)
{
    for (int column = 1; column <= 3; ++column)
        scope.onTap(stoneAt(column, row), [this, stone = stoneAt(column, row)] { onClick(stone); });
}

void MonkeyJump::onClick(const Clip& stone)
{
    for (int column = 1; column <= 3; ++column)
        scope.offTap(stoneAt(column, count + 1));
    sounds.play(commonSound("Sfx/Sfx pick"));
    const Point x1y1 = mon.position();
    mon.gotoAndStop(2);
    scope.tween(mon, jumpTime, {.to = {.position = stone.position()}, .onEnd = [=, this] { landed(stone, x1y1); }});
}

void MonkeyJump::landed(const Clip& stone, Point x1y1)
{
    // The name gives the column and the row.
    const int column = stone.name()[1] - '0';
    const int row = stone.name()[3] - '0';
    if (column != optionArr[std::size_t(row - 1)])
        return fall(row, x1y1);

    mon.gotoAndStop(1);
    sounds.play(letterVoice());
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    if (++count == 1)
        return addListeners(2);
    mon.gotoAndStop(2);
    scope.tween(mon, jumpTime,
                {.to = {.position = activity_mc[parts::food].position()}, .onEnd = [this] { crossed(); }});
}

/// Into the water, and back to where he jumped from, to try again.
void MonkeyJump::fall(int row, Point x1y1)
{
    const Clip fall = mon.gotoAndStop(parts::fall)[parts::fall];
    timelines.playOnce(fall, {{.label = parts::splash, .sound = commonSound("water/WaterDrop3")}}, [=, this] {
        mon.moveTo(x1y1).gotoAndStop(1);
        addListeners(row);
    });
}

void MonkeyJump::crossed()
{
    activity_mc[parts::food][parts::foodPicture].hide();
    timelines.playOnce(mon.gotoAndStop(parts::eating)[parts::eating], [this] { GameOver(); });
}

void MonkeyJump::GameOver()
{
    mon.gotoAndStop(1);
    sounds.play(commonVoice("Bravo!_Voxa"));
    ending.confetitycode(activity_mc[parts::confetti],
                         {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}});
}

} // namespace zunto
