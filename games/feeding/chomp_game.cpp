#include "games/feeding/chomp_game.h"

#include "games/kit/draws.h"
#include "games/kit/words/praise.h"

#include <ranges>

namespace zunto {

using namespace feeding;

namespace {

constexpr double boardShare = 0.98; ///< Of W, at the most.

} // namespace

std::optional<int> ChompGame::pictureNumber() const
{
    const int number = content.number();
    if (number < rules.firstPicture || number >= rules.firstPicture + std::ssize(rules.puzzles))
        return std::nullopt;
    return number;
}

Location ChompGame::titleVoice(const Puzzle& puzzle) const
{
    return rules.titlesInPack ? packVoice(puzzle.word) : commonVoice(puzzle.title);
}

ChompGame::Setting ChompGame::settingOf(int number) const
{
    if (!rules.activity.empty()) {
        const Clip activity = movie.child(rules.activity, number);
        return {activity, PiecePuzzle::piecesOf(activity, activityPieceStem), activity[incomplete],
                activity[activityWhole], activity};
    }
    const Clip container = movie[rules.container];
    return {container, PiecePuzzle::piecesOf(container, pieceStem(number)), container.child(incomplete, number),
            container.child(whole, number), movie[monsters].child(monster, number / rules.perMonster)};
}

void ChompGame::start()
{
    const Clip bg = scalingheight(movie[background], 1.01);
    placing(bg, W / 2 - bg.width() / 2, 0);
    if (!rules.activity.empty()) {
        for (int j = rules.firstPicture; j < rules.firstPicture + std::ssize(rules.puzzles); ++j) {
            const Clip activity = scalingheight(movie.child(rules.activity, j).hide(), 1.0);
            placing(activity, (W - activity.width()) / 2, 0);
        }
    } else {
        resetMonsters();
        for (int j = rules.firstPicture; j < rules.firstPicture + std::ssize(rules.puzzles); ++j) {
            const Setting setting = settingOf(j);
            PiecePuzzle::hide(setting.pieces, setting.incomplete);
            setting.whole.hide();
        }
        const Clip table = scalingheight(movie[feeding::table], rules.tableHeight);
        placing(table, W / 2, H - table.height() / 2 + rules.tableDrop + table.height() * rules.tableSink).hide();
        const Clip container = scalingheight(movie[rules.container], rules.containerHeight);
        // On a narrow screen the board keeps clear of the sides, so that no outline or piece lies off the screen.
        if (container.width() > boardShare * W)
            scalingwidth(container, boardShare);
        placing(container, W / 2, H - container.height() / 2);
        fitCentred(movie[monsters], 1.0);
    }
    if (!rules.celebration.empty())
        placing(scalingheight(movie[rules.celebration], 1.01), W / 2, H / 2).gotoAndStop(1).hide();
    // The dimmer takes the size that the confetti will give it while it is still out of sight, so that it is not
    // painted afresh in the very frame in which it comes over the scene.
    if (const Clip dimmer = movie.find(contract::dimmer))
        fitCentred(dimmer, 1.01);
    const auto instruct = [this] {
        if (!rules.instruction.empty())
            sounds.play(packSound(rules.instruction));
    };
    if (rules.instructionFirst)
        instruct();
    music.loop(packSound(rules.music));
    if (!rules.instructionFirst)
        instruct();
    if (rules.rounds > 1) {
        const auto numbers = std::views::iota(rules.firstPicture, rules.firstPicture + int(rules.puzzles.size()));
        totalObjs = shuffled(random, std::vector(numbers.begin(), numbers.end()));
    } else if (const auto number = pictureNumber()) {
        totalObjs = {*number};
    }
    if (!totalObjs.empty())
        startGame();
}

void ChompGame::resetMonsters() const
{
    for (int k = 0; k < monsterCount; ++k)
        MonsterRig::reset(movie[monsters].child(monster, k).hide());
}

void ChompGame::startGame()
{
    picture = totalObjs[std::size_t(adder) % totalObjs.size()];
    sndTitle = titleVoice(rules.puzzles[std::size_t(picture - rules.firstPicture)]);
    shown = settingOf(picture);
    if (!rules.activity.empty()) {
        MonsterRig::reset(shown.container.show());
        shown.whole.gotoAndStop(1).hide();
    } else {
        movie[homeScreen].hide();
        movie[table].show();
    }
    objNum = int(shown.pieces.size());
    realfruit = shown.whole;
    puzzle.dragAndDrop(shown.pieces, shown.incomplete, [this] { showPicture(); });
}

void ChompGame::showPicture()
{
    realfruit.gotoAndStop(1).show();
    sounds.play(sndTitle);
    scope.after(rules.pause, [this] { fn_delay(); });
}

/// The pause is over, and the monster pops up.
void ChompGame::fn_delay()
{
    if (rules.whistles)
        sounds.play(commonSound("whistle/WhistleShort11"));
    rig.popUp(shown.monster, [this] { checkPoppingAnimationComplete(); });
}

void ChompGame::checkPoppingAnimationComplete()
{
    if (rules.finale == ChompRules::Finale::WhileHungry)
        return cheerTheHungryMonster();
    if (rules.finale == ChompRules::Finale::AfterRounds)
        return rig.retreat(retreatCues(), [this] { checkRetreatAnimationComplete(); });
    rig.awaitFood(realfruit, {.pupils = objNum - 1, .turns = rules.foodTurns}, [this] { eat(); });
}

/// The picture stays where it is, out of reach, and the dimmer and the confetti come over the waiting monster.
void ChompGame::cheerTheHungryMonster()
{
    rig.beHungry();
    celebrate();
}

/// The monster has gone without eating: the picture goes too, and the next round or the confetti comes.
void ChompGame::checkRetreatAnimationComplete()
{
    realfruit.hide();
    if (++adder >= rules.rounds)
        return ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
    puzzle.putBack();
    resetMonsters();
    startGame();
}

void ChompGame::eat()
{
    if (rules.chewOnLanding)
        sounds.play(commonSound("eating/Chew1"));
    std::vector<Cue> cues{{firstCue, commonSound("eating/Chew1")}};
    if (!rules.burp.empty())
        cues.push_back({secondCue, commonSound(rules.burp)});
    auto then = [this] { checkEatingAnimationComplete(); };
    if (!rules.activity.empty()) // Its eating shows its own fruit and juice.
        return rig.eat(0, "", std::move(cues), std::move(then));
    if (!rules.foodsOfGroup)
        return rig.eat(picture, juice, std::move(cues), std::move(then));
    rig.eat(groupSlot(), contract::numbered(splash, groupSlot()), std::move(cues), std::move(then), rules.perMonster);
}

std::vector<Cue> ChompGame::retreatCues() const
{
    if (!rules.whistles)
        return {};
    std::vector<Cue> cues{{firstCue, commonSound("whistle/Whistle2")}};
    if (const std::string_view farewell = rules.farewells[std::size_t(monsterNumber())]; !farewell.empty())
        cues.push_back({secondCue, commonSound(farewell)});
    return cues;
}

void ChompGame::checkEatingAnimationComplete()
{
    if (rules.finale != ChompRules::Finale::WithRetreat)
        return rig.retreat(retreatCues(), [this] { celebrate(); });
    // The confetti and the retreat begin together, and whichever is over first ends the game.
    ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
    rig.retreat(retreatCues(), [this] { finish(); });
}

/// The confetti bursts over the dimmed scene, or the game's own clip plays once.
void ChompGame::celebrate()
{
    if (rules.finale == ChompRules::Finale::OwnClip) {
        sounds.play(drawPraise(rewardSndArray));
        buttons().back().hide();
        ending.cheer();
        timelines.playOnce(movie[rules.celebration], [this] {
            movie[rules.celebration].stop().hide();
            finish();
        });
        return;
    }
    ending.confetitycode(movie[confetti], {.ground = ending::DimmerAsItIs{{.sized = true, .raised = true}},
                                           .confetti = {.sized = true, .raised = true}});
}

} // namespace zunto
