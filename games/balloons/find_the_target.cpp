/*
 * Runs a round in which the player finds the right pieces among decoys, steered by a HuntRules
 * table. start() opens the content, lays out the movie and calls setUp(); offer() then stores the
 * pieces and listens to them, and answer() judges a piece and either refuses or pops it. The
 * vectors pieces and carries run in parallel, so one index k names a piece and its letter. A pop
 * reports its end through a callback, and when no pop is left running TargetHunt::settled()
 * decides whether to celebrate. Delays, tweens and watches go through scope and timelines, and
 * their callbacks use this object's state.
 */
#include "games/balloons/find_the_target.h"

#include "games/balloons/contract.h"
#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/letters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

namespace zunto {
namespace {

/// Long enough for a picture as large as the screen to be painted ahead, a few rows in each frame.
constexpr Duration paintedAhead = 1500ms;

} // namespace

// Gives the name of the voice clip for a letter, or nullopt when the content matches no row of the
// alphabet.
std::optional<std::string> letterVoiceOf(ContentKey key)
{
    // The zed number is tested ahead of the alphabet lookup, because it has a voice clip of its
    // own.
    if (key.number() == ContentKey::zed)
        return "ZED_voxa";
    if (const auto letter = key.row(alphabetLetters))
        return std::string{*letter} + "_Voxa";
    return std::nullopt;
}

// Lists the letters from first to last for random drawing. With halfEnds the inner letters are
// entered twice, so 1 to 4 gives 1, 2, 2, 3, 3, 4 and the ends are half as likely as the rest. The
// list is empty when first is greater than last.
std::vector<int> letterPool(int first, int last, bool halfEnds)
{
    std::vector<int> letters;
    for (int letter = first; letter <= last; ++letter) {
        letters.push_back(letter);
        if (halfEnds && letter != first && letter != last)
            letters.push_back(letter);
    }
    return letters;
}

// Follows the names down from the piece, one child at a time. An empty path gives the piece
// itself, so a rule that names no inner part acts on the whole piece.
Clip partOf(const Clip& piece, const PartPath& path)
{
    Clip part = piece;
    for (const char* name : path)
        part = part[name];
    return part;
}

// With usual 5, grow 0.2 and shrink 0.02, four pieces get 1.2, five get 1 and seven get 0.96. The
// two slopes meet at 1 when n equals usual.
double sizeFor(int n, int usual, double grow, double shrink)
{
    return n <= usual ? 1 + grow * (usual - n) : 1 - shrink * (n - usual);
}

// Gives the target to a random choice of places and fills the others from the pool. Decoys may
// repeat and may equal the target, so more than the asked number can turn out right;
// TargetHunt::deal() therefore counts the matches in the finished deal.
std::vector<int> dealWithFreeDecoys(Random& random, int slots, int target, int rights, std::span<const int> decoys)
{
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    std::vector<int> places(std::size_t(std::max(slots, 0)));
    std::iota(places.begin(), places.end(), 0);
    const std::vector<int> chosen = randomSubsetOfArray(random, places, 0, slots - 1, rights);

    std::vector<int> letters;
    for (const int place : places) {
        const bool right = std::ranges::find(chosen, place) != chosen.end();
        // An empty pool leaves nothing to draw from, so the place gets the target.
        letters.push_back(right || decoys.empty() ? target : random.pick(decoys));
    }
    return letters;
}

// Starts from the copies of the target and adds letters not yet in the list. With at least one
// copy present, the same test also keeps the target from being drawn as a decoy.
std::vector<int> dealWithDistinctDecoys(Random& random, int target, int rights, int decoys, std::span<const int> pool)
{
    std::vector<int> letters(std::size_t(std::max(rights, 0)), target);
    for (int k = 0; k < decoys; ++k) {
        const auto decoy =
            drawWhere(random, pool, [&](int letter) { return std::ranges::find(letters, letter) == letters.end(); });
        // When the pool has no unused letter left, the deal ends early and holds fewer letters
        // than were asked for.
        if (!decoy)
            break;
        letters.push_back(*decoy);
    }
    // The copies of the target stand first until here, so without the shuffle the right pieces
    // would be the leading ones.
    random.ShuffleArray(letters);
    return letters;
}

// Begins a round. A given number of finds replaces the count of matching letters, which suits
// rounds where the target changes as they go. Clearing ended lets settled() report again.
void TargetHunt::deal(std::span<const int> letters, int right, std::optional<int> finds)
{
    target = right;
    toFind = finds.value_or(int(std::ranges::count(letters, right)));
    ended = false;
}

// Counts the find without ending the round, so that the last piece can finish its pop before
// settled() is asked. The count stops at 0.
void TargetHunt::found()
{
    if (toFind > 0)
        --toFind;
}

void TargetHunt::settled()
{
    if (toFind > 0 || ended)
        return;
    // Set before the callback, so that a callback which deals a new round finds its own reset of
    // ended left intact.
    ended = true;
    if (onAllFound)
        onAllFound();
}

// The base class is initialised before the members, so pack and form are read from the parameter
// before it is moved into rules.
FindTheTarget::FindTheTarget(Stage& stage, HuntRules huntRules)
    : Game(stage, huntRules.pack, huntRules.form), rules(std::move(huntRules))
{
    hunt.onAllFound = [this] { celebrate(); };
}

void FindTheTarget::start()
{
    // Content that open() refuses leaves the movie untouched and setUp() uncalled.
    if (!open())
        return;
    // The frame is chosen before the lookups below, so that they see the movie on the frame it is
    // played on.
    if (rules.frame != 0)
        movie.gotoAndStop(rules.frame == frameOfContent ? content.number() : rules.frame);
    if (rules.backdrop)
        scene = fitCentred(movie[rules.backdrop], 1.01);
    // x and y are shares of the screen, so 0.5 and 0.1 stand for the middle, a tenth of the way
    // down.
    for (const Placed& placed : rules.layout)
        placing(scalingheight(movie[placed.name], placed.height), placed.x * W, placed.y * H);
    // With a backdrop, the confetti, watcher, cover, hidden clips and cheerer are looked up inside
    // it. The wrong mark, boxes and burst are looked up in the movie itself.
    const Clip holder = scene ? scene : movie;
    if (rules.confettiInScene)
        confetti = holder[balloons::confetti];
    if (rules.watcher.name)
        character = holder[rules.watcher.name];
    if (rules.cover)
        cover = holder[rules.cover].hide();
    if (rules.wrongMark)
        movie[rules.wrongMark].hide();
    for (const char* name : rules.hidden)
        holder[name].hide();
    if (const auto& boxes = rules.boxes) {
        for (const Clip& box : movie.childrenContaining(boxes->name)) {
            box.field(boxes->text).setText("");
            box[boxes->text].setAlpha(1);
            allBoxes.push_back(box.show());
        }
    }
    if (rules.cheerer)
        holder[rules.cheerer->name].gotoAndStop(1).hide()[rules.cheerer->cheer].gotoAndStop(1);
    // The shared burst is sized once and waits hidden on its first frame; burstAt() moves it to
    // where it is needed.
    if (rules.burst && rules.burstHeight)
        placing(scalingheight(movie[rules.burst].gotoAndStop(1), *rules.burstHeight), W / 2, H / 2).hide();
    if (rules.question)
        ask(rules.banner ? movie[rules.banner] : holder);
    for (const PartPath& part : rules.showContent)
        partOf(movie, part).gotoAndStop(content.number());
    if (rules.shines)
        partOf(movie, *rules.shines).gotoAndStop(1);
    if (rules.backInCorner)
        cornerBackButton();
    // The sound is cut at once by the tear-down that follows; the handler goes with the scope.
    if (rules.backSound)
        scope.onTap(buttons().back(), [this, sound = commonSound(rules.backSound)] { sounds.play(sound); });
    // Runs after the layout, so scene, character, cover and allBoxes are already filled in for the
    // game's own set-up.
    setUp();
    if (rules.startSound)
        sounds.play(commonSound(rules.startSound));
    if (const Clip shown = confetti ? confetti : movie.find(balloons::confetti))
        ending.hide(shown);
    readyDimmer();
}

/// The dimmer that the celebration shows waits at its size, unseen and untouched, so that it is painted ahead of the
/// frame in which it comes.
void FindTheTarget::readyDimmer()
{
    // A table with another kind of ground leaves the dimmer alone, and then putAway stays empty.
    const auto* dimmed = std::get_if<ending::Dimmed>(&rules.confetti.ground);
    const Clip shown = confetti ? confetti : movie.find(balloons::confetti);
    if (!dimmed || !shown)
        return;
    dimmer = shown.parent().find(contract::dimmer);
    if (!dimmer)
        return;
    if (dimmed->dimmer.sized)
        fitCentred(dimmer, 1.01);
    // The input mode is read before it is switched off, so that putAway can give back what the
    // clip had.
    const Input input = dimmer.input();
    dimmer.setAlpha(0).setInput(Input::None).show();
    putAway = [this, input] { dimmer.hide().setAlpha(1).setInput(input); };
    // The exchange empties putAway before running it, which tells showConfetti() that the dimmer
    // has already been put away.
    paintingAhead = scope.after(paintedAhead, [this] { std::exchange(putAway, {})(); });
}

bool FindTheTarget::open()
{
    // The zed content passes only where the table allows it, even when its number is outside the
    // range of targets.
    const bool zed = rules.zed && content.number() == ContentKey::zed;
    if (rules.targets > 0 && !content.within(rules.targets) && !zed)
        return false;
    // The cap keeps the zed content, which may lie past the end, on a valid row: with 26 targets
    // the highest result is 25. Games without targets get 0.
    target = rules.targets > 0 ? int(std::min(*content.index(), rules.targets - 1)) : 0;
    if (rules.musicOnLoad)
        music.loopOnceLoaded(packSound(rules.music));
    else
        music.loop(packSound(rules.music));
    std::vector<Location> asked;
    if (rules.ask)
        asked.push_back(packSound(rules.ask));
    // A closing part brings the letter's voice with it, so the three are heard as one sentence
    // with the letter in the middle.
    if (rules.askEnd)
        asked.insert(asked.end(), {letterVoice(), packSound(rules.askEnd)});
    sounds.playInTurn(std::move(asked));
    return true;
}

Location FindTheTarget::letterVoice() const
{
    return packSound(letterVoiceOf(content).value_or(""));
}

// The lookup is checked, so an index outside the alphabet throws instead of reading past it; a
// negative one becomes a huge size and throws too.
std::string FindTheTarget::letterText(int shown) const
{
    return std::string{alphabetLetters.at(std::size_t(shown))};
}

// In the distinct case the decoys are drawn first and the target gets what is left: 8 slots with 3
// decoys make 5 targets. The slots must outnumber the largest possible count of decoys, or the
// target may not appear.
std::vector<int> FindTheTarget::dealLetters(int slots)
{
    const LetterDeal& deal = rules.deal;
    const std::vector<int> pool = letterPool(deal.first, deal.last, deal.halfEnds);
    if (!deal.distinct)
        return dealWithFreeDecoys(random, slots, target, deal.rights, pool);
    const int decoys = random.randomRange(deal.distinct->first, deal.distinct->second);
    return dealWithDistinctDecoys(random, target, slots - decoys, decoys, pool);
}

// The wording comes from the table at run time, so fmt parses it here, and a malformed placeholder
// shows up as an exception when the question is asked.
void FindTheTarget::ask(const Clip& holder) const
{
    holder.field(rules.questionField).setText(fmt::format(fmt::runtime(rules.question), letterText(target)));
}

// Takes a given count first, then one drawn from the table's range, and otherwise uses the whole
// set. The result holds just the pieces in play.
std::vector<Clip> FindTheTarget::numberedPieces(std::optional<int> count)
{
    const Numbered& numbered = rules.numbered;
    std::vector<Clip> all = numberedChildren(numbered.inScene ? scene : movie, numbered.name);
    if (!count && numbered.drawn)
        count = random.randomRange(numbered.drawn->first, numbered.drawn->second);
    // Keeps the count between 0 and the number of clips present, so asking for 9 of 7 gives 7.
    const std::size_t n = std::min(all.size(), std::size_t(std::max(count.value_or(int(all.size())), 0)));
    // Spare pieces are parked far off the screen, so they can be neither seen nor reached.
    for (std::size_t k = n; k < all.size(); ++k)
        all[k].moveTo({10000, 10000});
    all.resize(n);
    const double factor = numbered.drawn ? sizeFor(int(n), numbered.usual, numbered.grow, numbered.shrink) : 1;
    for (const Clip& piece : all) {
        piece.show().gotoAndStop(numbered.ofContent ? content.number() : random.randomRange(1, numbered.colours));
        if (numbered.height)
            scalingheight(piece, *numbered.height);
        // The factor multiplies the scale left by scalingheight(). In the other order, fitting the
        // height would wipe the factor out.
        piece.setScale(piece.scaleX() * factor, piece.scaleY() * factor);
    }
    return all;
}

// Stops at the shorter of the two lists, so pieces without a letter keep the text they have.
void FindTheTarget::showLetters(std::span<const Clip> shown, std::span<const int> carried) const
{
    for (std::size_t k = 0; k < shown.size() && k < carried.size(); ++k)
        partOf(shown[k], rules.letterIn).field(rules.letterField).setText(letterText(carried[k]));
}

Clip FindTheTarget::tinted(const Clip& piece) const
{
    return partOf(piece, rules.flashed);
}

// The character is back on its first frame before the next step runs, so whatever follows can
// start a new mood from rest.
void FindTheTarget::enter(Action then)
{
    character.gotoAndStop(rules.watcher.intro);
    timelines.playOnce(character[rules.watcher.intro], [this, then = std::move(then)] {
        character.gotoAndStop(1);
        then();
    });
}

// The upper row takes the extra piece of an odd number, and the lower row stands half a step to
// the right. Seven pieces give a spacing of 0.2 W: four at 0.2, 0.4, 0.6 and 0.8 of the width,
// then three at 0.3, 0.5 and 0.7. Eight give 0.1875 W, with the lower row ending at 0.85.
void FindTheTarget::standInTwoRows(std::span<const Clip> row, const Clip& within, double upper, double lower) const
{
    const int n = int(row.size());
    const int k = (n + 1) / 2;
    const double spacing = (n % 2 == 0 ? 0.75 : 0.8) * W / k;
    for (int i = 0; i < n; ++i) {
        const bool top = i < k;
        row[std::size_t(i)].moveTo(
            within.fromRoot({0.1 * W + (top ? i + 0.5 : i - k + 1) * spacing, (top ? upper : lower) * H}));
    }
}

// Centres each piece in an equal share of its line, so three pieces stand at 1/6, 1/2 and 5/6 of
// the width. Pieces beyond the sum of the counts are parked off the screen.
void FindTheTarget::spreadInRows(std::span<const Clip> row, std::span<const int> counts,
                                 std::span<const double> heights) const
{
    std::size_t k = 0;
    for (std::size_t line = 0; line < counts.size() && line < heights.size(); ++line) {
        for (int i = 0; i < counts[line] && k < row.size(); ++i, ++k)
            placing(row[k], W * (2 * i + 1) / (2 * counts[line]), heights[line] * H);
    }
    for (; k < row.size(); ++k)
        row[k].moveTo({10000, 10000});
}

// Needs a curtain in the rules. The spoken instruction is kept in a member so that heldUp() and
// answer() can cut it short.
void FindTheTarget::openCurtain(Action then)
{
    const Curtain& curtain = *rules.curtain;
    const Clip cover = movie[curtain.name].raise().show().gotoAndStop(curtain.frame);
    timelines.playOnce(cover[curtain.opens], [this, cover, then = std::move(then)] {
        if (rules.curtain->says)
            instruction = sounds.play(packSound(rules.curtain->says));
        cover.hide();
        then();
    });
}

// Places the pieces from right to left at even steps, three of them at 3/4, 1/2 and 1/4 of the
// width. Heights are in tenths of the screen, so 4 means 0.4 H.
void FindTheTarget::standInRow(std::span<const Clip> row, std::span<const int> heights,
                               const std::function<Clip(const Clip&)>& area, const Clip& clear)
{
    const int n = int(row.size());
    for (int i = 0; i < n; ++i) {
        const Clip& piece = row[std::size_t(i)];
        piece.setX(W - W * (i + 1) / (n + 1));
        // Tries a height by moving the piece there, because the overlap can be measured only in
        // place. The first piece is accepted without a test; the later ones must keep off their
        // right-hand neighbour and off the area to be left clear.
        const auto clears = [&](int tenths) {
            piece.setY(H * tenths / 10);
            return i == 0 || (!area(piece).overlaps(area(row[std::size_t(i - 1)])) && !area(piece).overlaps(clear));
        };
        // The trials have moved the piece, so the chosen height is set once more. If no height
        // passes, one is picked at random and an overlap is accepted.
        piece.setY(H * drawWhere(random, heights, clears).value_or(random.pick(heights)) / 10);
    }
}

void FindTheTarget::offer(std::vector<Clip> offered, std::vector<int> carried, Clip onto, std::optional<int> finds)
{
    pieces = std::move(offered);
    carries = std::move(carried);
    // Pieces given without a letter carry the target and so count as right. This comes before
    // hunt.deal(), which counts the matches.
    carries.resize(pieces.size(), target);
    goal = std::move(onto);
    if (rules.fills && goal)
        for (const Clip& inside : goal.childrenContaining(rules.fills))
            inside.gotoAndStop(content.number());
    // A number passed in goes before the one in the table, and without either the hunt counts the
    // matching pieces.
    hunt.deal(carries, target, finds ? finds : rules.finds);
    popping = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (rules.ownBurst)
            pieces[k].childAt(0).gotoAndStop(1);
        listen(k);
    }
}

// inOrder must not be empty, as its first letter becomes the target. The aim is set before offer()
// because that fills missing letters with the target. The finds are the length of the order, three
// for a word of three letters, since a count of the first letter alone would end the round too
// soon.
void FindTheTarget::offerInOrder(std::vector<Clip> offered, std::vector<int> carried, std::vector<int> inOrder)
{
    order = std::move(inOrder);
    due = 0;
    aim(order.front());
    offer(std::move(offered), std::move(carried), {}, int(order.size()));
}

// Handlers hold the index, not the clip, so an answer looks up the piece and its letter together.
// sendNext() calls this again for a flyer whose handler was removed by a right answer.
void FindTheTarget::listen(std::size_t k)
{
    const Clip& piece = pieces.at(k);
    const auto answered = [this, k](const PointerEvent& event) { answer(k, event.position); };
    switch (rules.gesture) {
    case Gesture::Tap: scope.onTap(piece, answered); break;
    case Gesture::Press: scope.onPress(piece, answered); break;
    case Gesture::Drag:
        dragging.offer(piece, {.onPickUp =
                                   [this, k](const Clip& held) {
                                       hint.dismiss();
                                       heldUp(k);
                                       pickedUp(held);
                                   },
                               .judge =
                                   [this, k](const Clip& held) {
                                       // A piece dropped away from the goal just goes back; it is
                                       // not judged and does not count as a miss.
                                       if (!held.overlaps(goal))
                                           return Drop::Returned;
                                       return answer(k, held.toRoot()) ? Drop::Taken : Drop::Returned;
                                   }});
        break;
    }
}

void FindTheTarget::refuse(const Clip& piece, int carried)
{
    // A letter that the word does not use leaves for good. One that belongs to the word but is not
    // due yet falls through to the shake, because it is still needed.
    if (rules.decoysFlyOff && std::ranges::find(order, carried) == order.end()) {
        scope.offTap(piece);
        scope.tween(piece.raise(), 2s, {.to = {.y = -W}, .ease = Ease::Linear});
        return;
    }
    if (!rules.wrongShakes)
        return;
    // Answers are ignored for the 200 ms of the shake. A second shake begun in between would read
    // the displaced x as the resting place and leave the piece there.
    answering = false;
    const double x = piece.x();
    scope.tween(piece, 100ms, {.to = {.x = x + piece.width() / 4}, .ease = Ease::Linear, .onEnd = [this, piece, x] {
                                   scope.tween(piece, 100ms, {.to = {.x = x}, .ease = Ease::Linear, .onEnd = [this] {
                                                                  answering = true;
                                                              }});
                               }});
}

void FindTheTarget::heldUp(std::size_t k)
{
    if (rules.pickUp)
        sounds.play(commonSound(rules.pickUp));
    if (rules.cutsTalk) {
        // Earlier talk is stopped before the word of this piece starts, so the two are not heard
        // together.
        instruction.stop();
        missed.stop();
        pieceWord.stop();
    }
    if (rules.pieceWords.size() > std::size_t(carries.at(k)))
        pieceWord = sounds.play(packVoice(rules.pieceWords[std::size_t(carries[k])]));
}

// target here and the one inside hunt must stay equal: the first chooses texts and default
// letters, the second judges answers.
void FindTheTarget::aim(int next)
{
    target = next;
    hunt.aim(next);
}

/// Tests whether the piece was right.
bool FindTheTarget::answer(std::size_t k, Point at)
{
    const Clip piece = pieces[k];
    // Late answers and answers given during a shake have no effect, not even on the hint.
    if (hunt.over() || !answering)
        return false;
    hint.dismiss();
    if (rules.cutsTalk) { // A right answer lets the word of its piece play out.
        instruction.stop();
        (hunt.isRight(carries[k]) ? missed : pieceWord).stop();
    }
    // A wrong answer leaves the count of finds alone and keeps the piece's handler, unless
    // refuse() sends the piece away. In the drag game the false result makes the piece return.
    if (!hunt.isRight(carries[k])) {
        if (rules.miss)
            missed = sounds.play(commonSound(rules.miss));
        if (rules.wrongMark)
            timelines.burst(scalingheight(movie[rules.wrongMark], rules.wrongMarkHeight).raise(), movie.fromRoot(at));
        react(rules.watcher.sulking);
        if (rules.flash)
            flashWrong(piece);
        refuse(piece, carries[k]);
        if (rules.wrongGoesWith)
            goWith(piece, partOf(piece, *rules.wrongGoesWith));
        miss(piece, at);
        return false;
    }
    // The handler goes at once, so a second press during the pop cannot count the same piece
    // twice.
    if (rules.gesture != Gesture::Drag)
        scope.off(piece, rules.gesture == Gesture::Press ? Pointer::Press : Pointer::Tap);
    if (rules.find)
        sounds.play(commonSound(rules.find));
    if (!rules.findsDrawn.empty()) {
        // Avoids the sound used last, so two finds in a row do not sound the same.
        lastFind = drawOtherThan(random, 0, int(rules.findsDrawn.size()) - 1, lastFind);
        sounds.play(commonSound(rules.findsDrawn.at(std::size_t(lastFind))));
    }
    if (rules.spoken)
        sounds.play(letterVoice());
    if (const auto word = content.row(rules.words))
        sounds.play(packVoice(*word));
    // Counted before the pop, because some pops finish inside the call and settled() must then see
    // the new count.
    hunt.found();
    react(rules.watcher.pleased);
    // Once nothing is left to find, the remaining pieces can no longer be dragged while the last
    // pop plays.
    if (rules.gesture == Gesture::Drag && hunt.left() == 0) {
        for (const Clip& each : pieces)
            dragging.withdraw(each);
    }
    // Counts the pops still running and is raised before pop(), which may call back at once. With
    // two running, the first to end brings it to 1 and the second to 0, and only then can the
    // round settle.
    ++popping;
    pop(piece, [this] {
        // In an ordered game the target moves on when the pop has ended, not at the answer. The
        // check keeps due on the last place once the order is used up.
        if (!order.empty() && due + 1 < order.size()) {
            aim(order.at(++due));
            nowDue(due);
        }
        if (--popping == 0)
            hunt.settled();
    });
    return true;
}

void FindTheTarget::react(const Mood& mood)
{
    // With again off, a mood that is already showing runs on instead of starting over.
    if (!character || !mood.label || (!mood.again && character.label() == mood.label))
        return;
    character.gotoAndStop(mood.label);
    if (mood.sound)
        sounds.play(commonSound(mood.sound));
    std::vector<Cue> cues;
    if (mood.cue)
        cues.push_back({mood.cue, commonSound(mood.cueSound)});
    if (mood.covers)
        cover.show();
    timelines.playOnce(character[mood.label], std::move(cues), [this, covers = mood.covers] {
        character.gotoAndStop(1);
        // The cover stays when the round is over, since the celebration shows it as well.
        if (covers && !hunt.over())
            cover.hide();
    });
}

/// Red, clear, red again and clear: each flash runs to its end, whatever answers come in between, and a clear clears
/// every piece answered wrongly so far.
void FindTheTarget::flashWrong(const Clip& piece)
{
    if (std::ranges::find(flashed, piece) == flashed.end())
        flashed.push_back(piece);
    const auto clear = [this] {
        for (const Clip& wrong : flashed)
            tinted(wrong).setTint({});
    };
    // Counted from the wrong answer, the tint comes at 0 ms, clears at 100, comes again at 300 and
    // clears at 500.
    tinted(piece).setTint(*rules.flash);
    scope.after(100ms, [this, clear] {
        clear();
        scope.after(200ms, [this, clear] {
            tinted(flashed.back()).setTint(*rules.flash);
            scope.after(200ms, clear);
        });
    });
}

void FindTheTarget::goWith(const Clip& piece, const Clip& part)
{
    // Hides the piece on the frame before the last of its part and rewinds the part for later use.
    // A part with a single frame has no such frame, so nothing is watched and the piece stays.
    if (part.frameCount() >= 2)
        timelines.atFrame(part, part.frameCount() - 1, [piece, part] {
            piece.hide();
            part.gotoAndStop(1);
        });
}

// One clip serves several pops, so a new one cuts off the one before. The earlier callback is then
// run early, as otherwise its pop would never be counted off and the round could not settle.
void FindTheTarget::playShared(const Clip& clip, Action done, Action after)
{
    if (sharedDone)
        std::exchange(sharedDone, {})();
    sharedDone = std::move(done);
    sharedRun = timelines.playOnce(clip, [this, after = std::move(after)] {
        if (after)
            after();
        std::exchange(sharedDone, {})();
    });
}

// Takes a point in root coordinates and converts it for the movie. The burst is rewound and hidden
// before done runs.
void FindTheTarget::burstAt(Point at, Action done)
{
    const Clip burst = movie[rules.burst].moveTo(movie.fromRoot(at)).raise();
    playShared(burst, std::move(done), [burst] { burst.gotoAndStop(1).hide(); });
}

// Picks the first kind of pop that the rules name. Each path must lead to one call of done, at
// once or later, because answer() counts running pops by it.
void FindTheTarget::pop(const Clip& piece, Action done)
{
    if (rules.spelling)
        return popLetter(piece, std::move(done));
    if (rules.stream && rules.stream->carrying)
        return drop(piece, *rules.stream->carrying, std::move(done));
    if (rules.popsInHolder)
        return popInHolder(piece, std::move(done));
    if (rules.ownBurst)
        return burstOwn(piece, *rules.ownBurst, std::move(done));
    piece.hide();
    if (rules.fills) {
        // The goal's frame shows how much has been put in, so it moves on by one for a find. The
        // clips inside are set again afterwards so that those on the new frame show the content
        // too.
        goal.gotoAndStop(goal.frame() + 1);
        for (const Clip& inside : goal.childrenContaining(rules.fills))
            inside.gotoAndStop(content.number());
    }
    if (rules.burst)
        burstAt((rules.fills ? goal : piece).toRoot(), std::move(done));
    else
        done();
}

/// The piece's balloon bursts and it falls. Its pop may wait for a run to end, so that the ending comes only then.
void FindTheTarget::drop(const Clip& piece, const Carrying& carrying, Action done)
{
    piece.gotoAndStop(carrying.falling);
    if (carrying.fall) {
        const Clip fall = piece[carrying.fall];
        // Starts the fall on the frame before the last, 9 of 10; the lower limit of 1 covers a
        // clip with a single frame.
        fall.gotoAndPlay(std::max(1, fall.frameCount() - 1));
    }
    piece[carrying.burst].gotoAndPlay(1);
    // The callback waits in landing until carry() sees a runner leave with nothing left to find.
    if (carrying.overOnARun)
        landing.push_back(std::move(done));
    else
        done();
}

/// Shown, the pop stays on its last frame while the holder goes back to its first, hidden.
void FindTheTarget::popInHolder(const Clip& piece, Action done)
{
    const Clip holder = piece.parent().gotoAndStop(rules.popsInHolder);
    timelines.playOnce(holder[rules.popsInHolder], [holder, done = std::move(done)] {
        holder.gotoAndStop(1).hide();
        done();
    });
}

void FindTheTarget::burstOwn(const Clip& piece, const OwnBurst& own, Action done)
{
    const Clip burst = piece.childAt(0);
    burst[own.shows].gotoAndStop(content.number());
    burst.setScale(own.scale).gotoAndPlay(1);
    // Waits for one exact frame, for example 17 when the burst has 20 and stops 3 before the end,
    // so stopsBeforeEnd must be smaller than the number of frames.
    scope.when([burst, own] { return burst.frame() == burst.frameCount() - own.stopsBeforeEnd; },
               [this, piece, burst, own, done = std::move(done)] {
                   burst.stop();
                   scope.tween(piece, own.shrink, {.to = {.scale = 0}});
                   // The pop counts as over when the shrinking starts, so the ending does not wait
                   // for it.
                   done();
               });
}

void FindTheTarget::stream(std::vector<Clip> flyers)
{
    lanes.emplace(scope, random, Size{W, H}, rules.stream->lanes(Size{W, H}));
    // The lanes take the flyers before the vector is moved into offer(). The empty list of letters
    // makes them all carry the target.
    for (const Clip& flyer : flyers)
        lanes->add(flyer);
    offer(std::move(flyers), {});
    const Duration every = rules.stream->every;
    // The timer is dropped while the player is away and starts a full interval on return, so no
    // flyers are sent in the meantime.
    pauseWhileAway([this] { sending.cancel(); },
                   [this, every] { sending = scope.every(every, [this] { sendNext(); }); });
    sending = scope.every(every, [this] { sendNext(); });
    if (const auto& carrying = rules.stream->carrying)
        carried = scope.eachFrame([this, carrying = *carrying] { carry(carrying); });
}

/// The next piece in turn, whatever it was doing, starts again from the bottom.
void FindTheTarget::sendNext()
{
    // Also guards the remainder below, which would divide by zero with no pieces.
    if (pieces.empty())
        return;
    // Wraps round, so with three pieces the one after index 2 is index 0.
    sent = (sent + 1) % pieces.size();
    const Clip flyer = pieces[sent];
    lanes->recall(flyer);
    lanes->sendInTurn(flyer, [this](const Clip& each) {
        // Half of the sendings mirror the flyer against its present direction, so one mirrored
        // before may turn back.
        if (rules.stream->flips && random.randomRange(0, 1) == 0)
            each.setScale(-each.scaleX(), each.scaleY());
        each.raise();
        // The front is raised after the flyer, so the flyer passes behind it.
        if (rules.stream->front)
            movie[rules.stream->front].raise();
        each.show();
        if (rules.stream->carrying)
            each.gotoAndStop(rules.stream->carrying->rising);
        listen(sent);
    });
}

// Moves the pieces by one frame. A piece goes from rising to falling when it is answered, to
// running at the ground, and back to rising when its run ends. The frame label itself is the
// state, so there is no other record to keep in step.
void FindTheTarget::carry(const Carrying& carrying)
{
    for (const Clip& piece : pieces) {
        if (piece.frame() != carrying.rising) {
            // A burst that has reached its last frame is put back to its first, ready for the next
            // find.
            if (const Clip burst = piece[carrying.burst]; burst.atLastFrame())
                burst.gotoAndStop(1);
        }
        if (piece.frame() == carrying.rising) {
            if (piece.y() > -piece.height())
                piece.setY(piece.y() - carrying.up * H);
            else
                piece.hide();
        } else if (piece.frame() == carrying.falling) {
            // The frame of landing sets the piece on the ground and still adds one step down, so
            // with 0.97 and 0.0199 it runs at 0.9899 of the height.
            if (piece.y() > carrying.ground * H) {
                piece.setY(carrying.ground * H);
                piece.gotoAndStop(carrying.running);
            }
            piece.setY(piece.y() + carrying.down * H);
        } else if (piece.frame() == carrying.running && piece[carrying.runner].atLastFrame()) {
            piece.hide().setX(-W);
            piece.gotoAndStop(carrying.rising);
            ranOff(piece);
            // The held pops are released together once nothing is left to find. Taking the list
            // out first means that each callback runs once, even if one of them adds to landing.
            if (carrying.overOnARun && hunt.left() == 0)
                for (const Action& over : std::exchange(landing, {}))
                    over();
        }
    }
}

void FindTheTarget::riseFromBelow(std::span<const Clip> rising, Duration length, Action then)
{
    for (const Clip& piece : rising) {
        // The resting height is noted before the piece is moved below the screen, as that is where
        // the tween brings it back to.
        const double rest = piece.y();
        piece.setY(piece.parent().fromRoot({0, H}).y + piece.height());
        scope.tween(piece, length, {.to = {.y = rest}});
    }
    if (then)
        scope.after(length, std::move(then));
}

/// The cheer starts as the character sets off, and it sinks from where it is once the cheer is over.
void FindTheTarget::cheer()
{
    const Clip who = (scene ? scene : movie)[rules.cheerer->name];
    const Clip cheering = who[rules.cheerer->cheer];
    const Point risen = who.fromRoot({W / 2, H - cheering.height() / 6});
    cheering.moveTo({risen.x, who.fromRoot({0, H}).y + who.height()});
    who.show();
    cheering.gotoAndPlay(1);
    // The confetti starts when the rise is over, while the cheer may still be playing; the sinking
    // waits for the cheer's own last frame.
    scope.tween(cheering, rules.cheerer->rise, {.to = {.y = risen.y}, .onEnd = [this] { showConfetti(); }});
    scope.when([cheering] { return cheering.atLastFrame(); },
               [this, who, cheering] {
                   cheering.gotoAndStop(1);
                   scope.tween(cheering, rules.cheerer->sink,
                               {.to = {.position = who.fromRoot({W / 2, 1.5 * H + who.height()})}});
                   scope.after(rules.cheerer->sink, [who] { who.hide(); });
               });
}

void FindTheTarget::celebrate()
{
    // A spelled word goes to wordSpelled() and skips the endings below.
    if (rules.spelling)
        return wordSpelled();
    // No more flyers are sent or moved from here on; both calls come before the choice of ending
    // so that each of the endings below gets a still screen.
    sending.cancel();
    carried.cancel();
    if (rules.shines)
        partOf(movie, *rules.shines).gotoAndStop(2);
    if (rules.cheerer)
        return cheer();
    if (rules.goalFliesOff)
        return flyOff(*rules.goalFliesOff);
    showConfetti();
}

void FindTheTarget::flyOff(Duration flight)
{
    if (!rules.praise.empty())
        sounds.play(drawPraise(rules.praise));
    scope.tween(goal.raise(), flight, {.to = {.y = -goal.height() / 2}, .onEnd = [this] {
                                           // Ends whatever other movement the goal still has
                                           // before the pieces are hidden and the confetti starts.
                                           scope.killTweens(goal);
                                           for (const Clip& piece : pieces)
                                               piece.hide();
                                           for (const char* sound : rules.flownOff)
                                               sounds.play(commonSound(sound));
                                           confettiOfItsOwn(movie[balloons::confetti], true);
                                       }});
}

void FindTheTarget::showConfetti()
{
    if (putAway) { // A round won so soon finds the dimmer still unseen.
        // The timer is cancelled first, since it would otherwise call putAway after it has been
        // emptied. The dimmer gets its alpha and input back before the ending shows it.
        paintingAhead.cancel();
        std::exchange(putAway, {})();
    }
    if (cover)
        cover.show();
    if (!rules.praise.empty())
        sounds.play(drawPraise(rules.praise));
    ending.confetitycode(confetti ? confetti : movie[balloons::confetti], rules.confetti);
}

void FindTheTarget::nowDue(std::size_t place)
{
    // Frame 2 and a visible border mark the box whose letter is due. The alpha is set because
    // clearBoxes() fades the border out.
    if (rules.boxes)
        wordBoxes.at(place).gotoAndStop(2)[rules.boxes->border].setAlpha(1);
}

// Makes the row of boxes ready for a word, undoing what the last word left behind. wordBoxes then
// holds the boxes in use, in the order of the letters, and the spare ones are hidden.
void FindTheTarget::layBoxes(std::size_t letters)
{
    const Boxes& boxes = *rules.boxes;
    wordBoxes.clear();
    for (const Clip& box : allBoxes) {
        // Fades and moves of the last word may still be running and would undo the reset.
        scope.killTweens(box);
        scalingheight(box.gotoAndStop(2), boxes.height).field(boxes.text).setText("");
        box[boxes.text].setAlpha(1);
    }
    const double wide = allBoxes.front().width();
    const double L = double(letters);
    for (std::size_t i = 0; i < allBoxes.size(); ++i) {
        const Clip& box = allBoxes[i];
        if (i >= letters) {
            box.hide();
            continue;
        }
        wordBoxes.push_back(box.gotoAndStop(1).show());
        // The row is centred with gaps of a fifth of a box. Three boxes 100 wide on a screen of
        // 960 take 340, so they start at 310 and their centres are 360, 480 and 600.
        placing(box, (W - (1.2 * L - 0.2) * wide) / 2 + wide / 2 + 1.2 * double(i) * wide, boxes.at * H);
    }
}

void FindTheTarget::flyIntoBox(const Clip& piece, char letter, Action done)
{
    // The box is fixed at the start of the flight, as due moves on once done has run. Its position
    // is used unconverted, so the piece and the box must share the same coordinates.
    const Clip box = wordBoxes.at(due);
    scope.tween(piece, rules.boxes->flight,
                {.to = {.position = box.position()},
                 .ease = Ease::Linear,
                 .onEnd = [this, piece, box, letter, done = std::move(done)] {
                     piece.hide();
                     box.gotoAndStop(1).field(rules.boxes->text).setText(std::string(1, letter));
                     done();
                 }});
}

// Reads one letter at a tick and the whole word at the tick after the last. For a word of three
// letters that makes four ticks, and the first comes after one interval, not at once.
void FindTheTarget::readOut(std::string word, Action spoken)
{
    reading = 0;
    readingOut = scope.every(rules.boxes->readEvery,
                             [this, word = std::move(word), spoken = std::move(spoken)] { readNext(word, spoken); });
}

void FindTheTarget::readNext(const std::string& word, const Action& spoken)
{
    const auto upper = [](char letter) {
        // The cast matters because toupper() is undefined for negative values, which a plain char
        // may hold.
        return std::string(1, char(std::toupper(static_cast<unsigned char>(letter))));
    };
    if (reading < wordBoxes.size()) {
        const Clip box = wordBoxes.at(reading).gotoAndStop(2);
        // The word must have at least as many letters as there are boxes, as the checked access
        // throws past its end.
        box.field(rules.boxes->text).setText(std::string(1, word.at(reading)));
        spokenLetter = sounds.play(packSound(upper(word.at(reading))));
        scope.tween(box, 500ms, {.to = {.y = rules.boxes->dropTo * H}, .ease = Ease::BounceOut});
        ++reading;
        return;
    }
    // The watch that holds them ends here.
    const Action then = spoken;
    const std::string whole = word; // NOLINT(performance-unnecessary-copy-initialization): it outlives the watch.
    readingOut.cancel();
    // The boxes swell to 1.2 times their size and then shrink by 0.83, which brings them to 0.996,
    // close to where they began.
    for (const Clip& box : wordBoxes)
        zoom(box, 1.2, [this, box] { zoom(box, 0.83); });
    spokenLetter.stop();
    sounds.play(packSound(whole), then);
}

// The factor applies to the scale at the time of the call, so two zooms in a row multiply.
void FindTheTarget::zoom(const Clip& clip, double by, Action then)
{
    scope.tween(clip, 500ms,
                {.to = {.scaleX = clip.scaleX() * by, .scaleY = clip.scaleY() * by},
                 .ease = Ease::Linear,
                 .onEnd = std::move(then)});
}

// Fades the texts and borders while the boxes go back to their resting height. The texts stay in
// place until layBoxes() empties them and restores their alpha.
void FindTheTarget::clearBoxes()
{
    for (const Clip& box : wordBoxes) {
        scope.tween(box[rules.boxes->text], 500ms, {.to = {.alpha = 0}, .ease = Ease::Linear});
        scope.tween(box[rules.boxes->border], 500ms, {.to = {.alpha = 0}, .ease = Ease::Linear});
        scope.tween(box, 500ms, {.to = {.y = rules.boxes->at * H}, .ease = Ease::Linear});
    }
}

// Plays the confetti clip by itself and finishes the game at its end, first cutting the sounds
// still playing if silence is asked for.
void FindTheTarget::confettiOfItsOwn(const Clip& confity, bool silence)
{
    confity.show().gotoAndPlay(1);
    timelines.atEnd(confity, [this, confity, silence] {
        if (silence)
            sounds.stopAll();
        confity.hide().gotoAndStop(1);
        finish();
    });
}

} // namespace zunto
