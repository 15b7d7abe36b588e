/*
 * Runs a hop game as a loop: a round is dealt, the child's choice starts a crossing, and an
 * arrival calls won, which counts the round and goes to onward or summit. The optional parts of
 * the rules decide the kind of round. The round counter also picks the row of stones or the
 * platform in play, so work on the current platform has to be done before won raises it. A wrong
 * choice leaves the counter alone and offers the same round again. A gap is dealt first and
 * offered apart, once the scene is at rest.
 */
#include "games/climbing/hop_rounds.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/letters.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace zunto {
namespace {

/// As many of the list as there are from `first`, up to `count`.
std::vector<std::string_view> runOf(std::span<const std::string_view> list, std::size_t first, std::size_t count)
{
    // Both ends are clamped, so a start past the end gives an empty run and a late one a short
    // run: from a list of seven, first 6 and count 3 give one word.
    const auto from = list.begin() + std::ptrdiff_t(std::min(first, list.size()));
    return {from, from + std::ptrdiff_t(std::min(count, std::size_t(list.end() - from)))};
}

} // namespace

void HopRounds::start()
{
    if (roundRules.byLetter) {
        // An item that fails this test ends the start before the crossing begins; the index is
        // read only after it has passed.
        if (!content.within(alphabetLetters.size()))
            return;
        letterAt = int(*content.index());
        letter = alphabetLetters[std::size_t(letterAt)];
    }
    Crossing::start();
    if (roundRules.gap)
        offerGap();
    // The stretch's left edge meets the scene's right edge. With a scene 1000 wide centred at 500
    // and a stretch 600 wide, its centre goes to 500 + 500 + 300 = 1300.
    if (const auto& pan = roundRules.pan) {
        stretch = scalingheight(movie[pan->stretch], 1.01);
        placing(stretch, scene.x() + scene.width() / 2 + stretch.width() / 2, H / 2);
    }
    if (!roundRules.instruction.empty())
        sounds.play(packSound(roundRules.instruction), [this] {
            if (roundRules.byLetter)
                sounds.play(packVoice(letter));
        });
}

void HopRounds::setUp()
{
    // He is scaled first, as a stand without a bank is measured in his scaled height: on a screen
    // 1000 high, a height of 0.35 and an `at.y` of 0.3 put him at 1000 - 0.3 * 350 = 895.
    if (const auto& stand = roundRules.standing) {
        const double height = scalingheight(character, stand->height).height();
        if (stand->bank.empty()) {
            home = {stand->at.x * W, H - stand->at.y * height};
        } else {
            // The bank is measured in the scene's space but he moves in his parent's, so the point
            // goes through the root.
            const Clip bank = scene[stand->bank];
            const Point onBank = bank.position() + Point{stand->at.x * bank.width(), stand->at.y * bank.height()};
            home = character.parent().fromRoot(scene.toRoot(onBank));
        }
        character.moveTo(home);
    }
    // Platforms are placed by his height, so this has to follow the scaling above. The deal comes
    // last because it uses the tiles and the right columns laid here.
    if (roundRules.platforms)
        layPlatforms();
    if (roundRules.letterRows)
        layLetters();
    deal();
}

void HopRounds::deal()
{
    if (const auto& row = roundRules.gap) {
        // The run's first picture is limited so that its last still exists: 3 stones and 12
        // pictures allow starts from 1 to 10, the last run being 10, 11, 12.
        const int missing = random.randomRange(1, row->stones);
        std::vector<int> run(std::size_t(row->stones));
        std::iota(run.begin(), run.end(), random.randomRange(1, row->pictures - row->stones + 1));
        return dealGap(missing, std::move(run));
    }
    if (const auto& rows = roundRules.platforms) {
        // Words and voices are cut at the same place, so they stay paired. With 5 starts the first
        // is from 0 to 4, and three tiles then reach index 6 at most.
        const auto first = std::size_t(random.randomRange(0, rows->starts - 1));
        return offerOrder(runOf(rows->words, first, tiles().size()), runOf(rows->voices, first, tiles().size()));
    }
    if (const auto& rows = roundRules.letterRows) {
        if (round >= rows->rows)
            return;
        std::vector<Clip> stones;
        for (int column = 1; column <= rows->columns; ++column)
            stones.push_back(scene[rows->stone(column, round + 1)]);
        // Columns count from 1 and the vector from 0: with right columns 3, 1, 2, round 1 has its
        // right stone in column 1, at index 0.
        const Clip right = stones.at(std::size_t(rightColumns.at(std::size_t(round)) - 1));
        offerHops(std::move(stones), [right](const Clip& stone) { return stone == right; });
    }
}

void HopRounds::layLetters()
{
    const LetterRows& rows = *roundRules.letterRows;
    std::vector<int> others;
    // By default the pool holds 24 letters, or 23 when the item's own letter is among them and is
    // left out.
    std::ranges::copy_if(std::views::iota(rows.firstDecoy, rows.lastDecoy + 1), std::back_inserter(others),
                         [this](int at) { return at != letterAt; });
    std::vector<std::vector<int>> pools;
    for (int row = 0; row < rows.rows; ++row)
        pools.push_back(shuffled(random, others));
    // One shuffled list of columns serves all rows, row r taking entry r, so no two right stones
    // share a column. More rows than columns would make `at` throw below.
    rightColumns.resize(std::size_t(rows.columns));
    std::iota(rightColumns.begin(), rightColumns.end(), 1);
    random.ShuffleArray(rightColumns);
    for (std::size_t row = 0; row < pools.size(); ++row) {
        // The right column leads its row's list as the item's letter leads the letters, so equal
        // places pair up. With right columns 2, 3, 1 the second row's list is 3, 2, 1: column 3
        // gets the item's letter, columns 2 and 1 the decoys.
        std::vector<int> columns{rightColumns.at(row)};
        std::ranges::copy_if(rightColumns, std::back_inserter(columns), [&](int at) { return at != columns[0]; });
        std::vector<int> letters{letterAt};
        for (const int at : row < rows.decoysAt.size() ? rows.decoysAt[row] : std::vector<int>{})
            if (at >= 1 && std::size_t(at) <= pools[row].size())
                letters.push_back(pools[row][std::size_t(at - 1)]);
        for (std::size_t k = 0; k < columns.size() && k < letters.size(); ++k)
            scene[rows.stone(columns[k], int(row) + 1)]
                .field(rows.field)
                .setText(std::string{alphabetLetters[std::size_t(letters[k])]});
    }
    if (!rows.line.empty())
        scene.field(rows.line).setText(std::string{rows.lineText} + letter);
}

void HopRounds::summit()
{
    // The platform that waited for one more ordering goes, as it would peek in at the edge of a narrow screen, and
    // he comes down from the corner, where the one that he rode off has left him, to the ground where he began. That
    // one slides on out of sight meanwhile, rather than linger at the edge over the celebration.
    if (const auto& rows = roundRules.platforms) {
        level().hide();
        // No slide follows the last ordering to clear this flag on arrival, so it is cleared here.
        travelling = false;
        // The round has been counted already, so the platform he rode is the other one: after
        // three rounds `level()` is index 1 and the ridden one index 0.
        const Clip ridden = platforms[std::size_t(1 - round % 2)];
        // A right edge at 40 gives a shift of 41, which leaves the platform ending at -1.
        const double pastTheEdge = ridden.boundsIn(ridden.parent()).right() + 1;
        scope.tween(ridden, rows->onto.time, {.to = {.x = ridden.x() - pastTheEdge}});
        return hopTo(home, rows->onto, [this] {
            character.gotoAndStop(1);
            celebrate();
        });
    }
    if (roundRules.goal.empty())
        return celebrate();
    hopTo(scene[roundRules.goal].position(), [this] {
        scene[roundRules.goal][roundRules.goalTaken].hide();
        celebrate();
    });
}

void HopRounds::onward()
{
    // The other platform comes in with the next words, which can be put in order on the way.
    if (const auto& rows = roundRules.platforms) {
        // The round is already raised, so both the deal and `level()` mean the arriving platform.
        deal();
        return slideIn(level(), 0.6 * W, rows->slide);
    }
    if (!roundRules.pan)
        return deal();
    character.gotoAndStop(roundRules.pan->pose);
    scope.after(500ms, [this] {
        // Still true from an earlier pan, this flag would end the new one on its first frame, as
        // the scene starts out centred.
        cameRoundAlready = false;
        panning = scope.eachFrame([this] { panStep(); });
    });
}

void HopRounds::won()
{
    // Counting comes first, as the test and all that follows read the new value. Where tries
    // count, the test is made only on an arrival: a wrong fourth drop of four is followed by a
    // fifth, and 5 still passes.
    ++round;
    if (finished())
        return summit();
    onward();
}

void HopRounds::crossOver(std::vector<Point> stops, std::optional<Fall> fails, Action across)
{
    // Returning false ends the hops at the failing stop, so `across` is never reached; from there
    // the fall takes over.
    const auto landed = [this, fails = std::move(fails)](std::size_t stop) {
        if (!fails || stop != fails->at)
            return true;
        const Clip falling = fall(fails->back, fails->out);
        if (fails->falling)
            fails->falling(falling);
        return false;
    };
    hopAlong(std::move(stops), landed, std::move(across));
}

void HopRounds::offerHops(std::vector<Clip> choices, std::function<bool(const Clip&)> right)
{
    // The list comes by value, so offering `choicesOffered` again after a fall copies it before it
    // is assigned to itself.
    choicesOffered = std::move(choices);
    for (const Clip& choice : choicesOffered)
        scope.onTap(choice, [this, choice, right] {
            // All the choices go dead at the first tap, so a second cannot start another crossing
            // during the hop.
            for (const Clip& each : choicesOffered)
                scope.offTap(each);
            sounds.play(commonSound(roundRules.pickSound));
            std::optional<Fall> fails;
            // A single hop has only stop 0, the default for `at`. His position is taken before he
            // leaves, which brings him back to where he stood.
            if (!right(choice))
                fails = Fall{.back = character.position(), .out = [this, right] { offerHops(choicesOffered, right); }};
            crossOver({choice.position()}, std::move(fails), [this] {
                character.gotoAndStop(1);
                held();
            });
        });
}

void HopRounds::held()
{
    if (roundRules.byLetter)
        sounds.play(packVoice(letter));
    if (!roundRules.heldSound.empty())
        sounds.play(commonSound(roundRules.heldSound));
    won();
}

void HopRounds::layPlatforms()
{
    const Platforms& rows = *roundRules.platforms;
    // The pairs are index and x; the children's names count from 1, hence the `k + 1`.
    for (const auto& [k, x] : {std::pair{0UZ, W / 2}, {1UZ, 2 * W}}) {
        const Clip level = platforms[k] = movie.child(rows.platform, int(k) + 1).gotoAndStop(1);
        placing(scalingheight(level, rows.height), x, H - (character.height() + level.height()));
        platformTiles[k] = numberedChildren(level, rows.tile);
    }
}

void HopRounds::offerOrder(std::vector<std::string_view> words, std::vector<std::string_view> voices)
{
    // This is a reference, so the shuffle reorders the stored tiles, and with them which of two
    // overlapped tiles a drop prefers. The words are shuffled in a copy, as the rank needs their
    // true order.
    std::vector<Clip>& dealt = tiles();
    std::vector<std::string_view> muddled = words;
    random.ShuffleArray(dealt);
    random.ShuffleArray(muddled);
    for (std::size_t k = 0; k < muddled.size() && k < dealt.size(); ++k)
        wordOn(dealt[k]).setText(std::string{muddled[k]});
    // A tile is ranked by the text it shows; one whose text is not among the words ranks after
    // them all.
    const auto rank = [this, words = std::move(words)](const Clip& tile) {
        return int(std::ranges::find(words, wordOn(tile).text()) - words.begin());
    };
    offerSwaps(dealt, rank, [this, voices = std::move(voices)] {
        const Platforms& rows = *roundRules.platforms;
        // Everything here relies on the old round number. In round 0 it clears platform 0 and
        // parks platform 1 at 1.2 of the width; won then makes platform 1 current, and it slides
        // in from there.
        const auto ridden = [this] {
            for (const Clip& tile : tiles())
                wordOn(tile).setText("");
            platforms[std::size_t(1 - round % 2)].setX(1.2 * W);
            won();
        };
        hopSaying(
            leftToRight(tiles()), voices, [this, &rows, ridden] { rideOff(level(), rows.ride, ridden); }, rows.onto);
    });
}

void HopRounds::offerSwaps(const std::vector<Clip>& tiles, std::function<int(const Clip&)> rank, Action ordered)
{
    const auto inOrder = [tiles, rank] {
        // Sorting a copy keeps the tiles' own order for choosing a partner. The second test
        // refuses equal ranks, which sorting alone would accept: 0, 1, 1 is not in order.
        std::vector<Clip> byX = tiles;
        std::ranges::sort(byX, {}, &Clip::x);
        return std::ranges::is_sorted(byX, std::ranges::less{}, rank) &&
               std::ranges::adjacent_find(byX, {}, rank) == byX.end();
    };
    for (const Clip& tile : tiles)
        dragging.offer(tile, {.judge = [this, tiles, inOrder, ordered](const Clip& dropped) {
                           const auto partner = std::ranges::find_if(
                               tiles, [&](const Clip& other) { return other != dropped && other.overlaps(dropped); });
                           if (partner != tiles.end()) {
                               // The partner's place is read before the partner moves to where the
                               // dragged tile came from. A tile taken from 100 and dropped on one
                               // at 300 ends at 300, the other at 100.
                               dropped.moveTo(partner->position());
                               partner->moveTo(dragging.home());
                           } else {
                               dropped.moveTo(dragging.home());
                           }
                           if (inOrder()) {
                               for (const Clip& each : tiles)
                                   dragging.withdraw(each);
                               // An order completed while the platform is still coming in is kept
                               // until it stops, as the hops need tiles at rest.
                               if (sliding)
                                   onceArrived = ordered;
                               else
                                   ordered();
                           }
                           return Drop::Left;
                       }});
}

std::vector<Point> HopRounds::leftToRight(const std::vector<Clip>& clips)
{
    character.raise();
    std::vector<Point> places;
    for (const Clip& clip : clips)
        places.push_back(placeOf(clip));
    std::ranges::sort(places, {}, &Point::x);
    return places;
}

void HopRounds::slideIn(const Clip& clip, double x, Duration time)
{
    // It passes in front of what it meets on the way, and behind the character.
    clip.raise();
    character.raise();
    sliding = true;
    scope.tween(clip, time, {.to = {.x = x}, .onEnd = [this] {
                                 sliding = false;
                                 travelling = false;
                                 // The waiting action is taken out before it runs, so a later
                                 // arrival cannot run it again.
                                 if (const Action then = std::exchange(onceArrived, {}))
                                     then();
                             }});
}

void HopRounds::dealGap(int missing, std::vector<int> pictures)
{
    const GapRow& row = *roundRules.gap;
    // Showing each stone also brings back the one hidden in the round before; the new gap is
    // hidden only after this loop.
    for (int k = 1; k <= row.stones; ++k)
        stoneAt(k).gotoAndStop(1).show()[row.picture].gotoAndStop(pictures.at(std::size_t(k - 1)));
    missingAt = missing;
    missingStone = stoneAt(missing).hide();
    missingPicture = pictures.at(std::size_t(missing - 1));
    // Each draw leaves out what is already offered. If none is left, the missing picture is
    // repeated, so the loop still ends.
    std::vector<int> offered{missingPicture};
    while (int(offered.size()) < row.stones)
        offered.push_back(drawWhere(random, std::views::iota(1, row.pictures + 1), [&](int picture) {
                              return std::ranges::find(offered, picture) == offered.end();
                          }).value_or(missingPicture));
    layGap();
    for (std::size_t k = 0; k < gapPieces.size() && k < offered.size(); ++k)
        gapPieces[k].first.gotoAndStop(offered[k]);
}

void HopRounds::layGap()
{
    const GapRow& row = *roundRules.gap;
    // Homes are recorded only once, since later a piece may be standing in the gap.
    if (gapPieces.empty())
        for (int k = 1; k <= row.stones; ++k) {
            const Clip piece = scene.child(row.option, k);
            gapPieces.emplace_back(piece, piece.position());
        }
    for (const auto& [piece, home] : gapPieces)
        bringForward(piece.moveTo(home).show());
}

void HopRounds::bringForward(const Clip& piece) const
{
    // The order matters: the piece rises above everything, then the front water above the piece.
    piece.raise();
    scene[roundRules.gap->front].raise();
}

void HopRounds::offerGap()
{
    for (const auto& [piece, home] : gapPieces) {
        // A hidden piece is one that has sunk, so it goes home before it can be dragged again.
        if (!piece.visible())
            bringForward(piece.moveTo(home).show());
        dragging.offer(piece, {.onPickUp = [this](const Clip&) { sounds.play(commonSound(roundRules.pickSound)); },
                               .judge =
                                   [this](const Clip& piece) {
                                       // A drop outside the gap is not a try: the piece goes back
                                       // and the others stay on offer.
                                       if (!piece.overlaps(missingStone)) {
                                           sounds.play(commonSound(roundRules.missSound));
                                           bringForward(piece);
                                           return Drop::Returned;
                                       }
                                       piece.moveTo(missingStone.position());
                                       sounds.play(commonSound(roundRules.pickSound));
                                       piece.parent().addAt(piece, scene[roundRules.gap->behind].index());
                                       // With all pieces withdrawn, one try has one stone; they
                                       // are offered again after a sinking or a pan.
                                       for (const auto& [each, home] : gapPieces)
                                           dragging.withdraw(each);
                                       ++tries;
                                       acrossGap(piece);
                                       return Drop::Left;
                                   }});
    }
}

void HopRounds::acrossGap(const Clip& dropped)
{
    const GapRow& row = *roundRules.gap;
    std::optional<Fall> fails;
    // A loose stone's frame is its picture, so equal numbers mean the right stone. No `out` is
    // set, because `sink` makes the next offer when its timeline ends.
    if (dropped.frame() != missingPicture)
        fails = Fall{.at = std::size_t(missingAt - 1), .back = home, .falling = [this, dropped](const Clip& fall) {
                         timelines.atFrame(fall, roundRules.gap->sinkingFrame, [this, dropped] { sink(dropped); });
                     }};
    std::vector<Clip> stops;
    for (int k = 1; k <= row.stones; ++k)
        stops.push_back(stoneAt(k));
    stops.push_back(scene[row.farEnd]);
    // The stops are sorted by x, so the failing index fits only if the stones' numbers rise from
    // left to right: gap 2 is stop 1.
    crossOver(leftToRight(stops), std::move(fails), [this] { won(); });
}

void HopRounds::sink(const Clip& dropped)
{
    const GapRow& row = *roundRules.gap;
    // Frame 2 is set before the sinking child is looked up, as it belongs to that frame.
    const Clip sinking = missingStone.gotoAndStop(2).show()[row.sinking];
    sinking[row.rock].gotoAndStop(dropped.hide().frame());
    timelines.playOnce(sinking, [this] {
        // The same gap is restored, hidden and with its own picture, as the round has not been
        // won.
        missingStone.gotoAndStop(1).hide()[roundRules.gap->picture].gotoAndStop(missingPicture);
        offerGap();
    });
}

/// The scene and the stretch have their origins at their centres, and each is laid just right of the other as it
/// leaves the screen.
void HopRounds::panStep()
{
    const double speed = roundRules.pan->speed * W;
    const auto rightOf = [](const Clip& clip, const Clip& other) {
        clip.setX(other.x() + other.width() / 2 + clip.width() / 2);
    };
    // At this point the scene's right edge has reached the screen's left, so the new deal changes
    // its stones out of sight. With scene 1000 and stretch 600 wide, the stretch is then at 300
    // and the scene goes to 300 + 300 + 500 = 1100.
    if (scene.x() <= -scene.width() / 2) {
        deal();
        rightOf(scene, stretch);
        cameRoundAlready = true;
    }
    if (stretch.x() <= -stretch.width() / 2)
        rightOf(stretch, scene);
    // The flag tells the return from the start, when x is the same. Setting x removes the
    // overshoot of the last step, so pans do not drift.
    if (cameRoundAlready && scene.x() <= W / 2) {
        scene.setX(W / 2);
        panning.cancel();
        character.gotoAndStop(1);
        return offerGap();
    }
    scene.moveBy({-speed, 0});
    stretch.moveBy({-speed, 0});
    // With a width of 1000, speed 0.02 and follow 0.5, the scenery moves 20 a frame and he moves
    // 10, stopping at his home.
    character.setX(std::max(home.x, character.x() - roundRules.pan->follow * speed));
}

} // namespace zunto
