#include "games/climbing/hop_rounds.h"

#include "games/kit/words/letters.h"

#include <algorithm>

namespace zunto {

void HopRounds::start()
{
    if (roundRules.byLetter) {
        if (!content.within(alphabetLetters.size()))
            return;
        letterAt = int(*content.index());
        letter = alphabetLetters[std::size_t(letterAt)];
    }
    Crossing::start();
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

void HopRounds::summit()
{
    if (roundRules.goal.empty())
        return celebrate();
    hopTo(scene[roundRules.goal].position(), [this] {
        scene[roundRules.goal][roundRules.goalTaken].hide();
        celebrate();
    });
}

void HopRounds::onward()
{
    if (!roundRules.pan)
        return deal();
    character.gotoAndStop(roundRules.pan->pose);
    scope.after(500ms, [this] {
        cameRoundAlready = false;
        panning = scope.eachFrame([this] { panStep(); });
    });
}

void HopRounds::won()
{
    ++round;
    if (finished())
        return summit();
    onward();
}

void HopRounds::crossOver(std::vector<Point> stops, std::optional<Fall> fails, Action across)
{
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
    choicesOffered = std::move(choices);
    for (const Clip& choice : choicesOffered)
        scope.onTap(choice, [this, choice, right] {
            for (const Clip& each : choicesOffered)
                scope.offTap(each);
            sounds.play(commonSound(roundRules.pickSound));
            std::optional<Fall> fails;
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

void HopRounds::offerOrder(std::vector<Clip>& tiles, std::vector<std::string_view> words,
                           std::function<TextField(const Clip&)> field, Action ordered)
{
    std::vector<std::string_view> dealt = words;
    random.ShuffleArray(tiles);
    random.ShuffleArray(dealt);
    for (std::size_t k = 0; k < dealt.size() && k < tiles.size(); ++k)
        field(tiles[k]).setText(std::string{dealt[k]});
    const auto rank = [words = std::move(words), field](const Clip& tile) {
        return int(std::ranges::find(words, field(tile).text()) - words.begin());
    };
    offerSwaps(tiles, rank, std::move(ordered));
}

void HopRounds::offerSwaps(const std::vector<Clip>& tiles, std::function<int(const Clip&)> rank, Action ordered)
{
    const auto inOrder = [tiles, rank] {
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
                               dropped.moveTo(partner->position());
                               partner->moveTo(dragging.home());
                           } else {
                               dropped.moveTo(dragging.home());
                           }
                           if (inOrder()) {
                               for (const Clip& each : tiles)
                                   dragging.withdraw(each);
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
                                 if (const Action then = std::exchange(onceArrived, {}))
                                     then();
                             }});
}

void HopRounds::layGap(const std::vector<Clip>& pieces, const Gap& to, std::function<void(const Clip&)> filled)
{
    if (gapPieces.empty())
        for (const Clip& piece : pieces)
            gapPieces.emplace_back(piece, piece.position());
    gap = to;
    onFilled = std::move(filled);
    for (const auto& [piece, home] : gapPieces)
        bringForward(piece.moveTo(home).show());
}

void HopRounds::bringForward(const Clip& piece) const
{
    piece.raise();
    if (gap.front)
        gap.front.raise();
}

void HopRounds::offerGap()
{
    for (const auto& [piece, home] : gapPieces) {
        if (!piece.visible())
            bringForward(piece.moveTo(home).show());
        dragging.offer(piece, {.onPickUp = [this](const Clip&) { sounds.play(commonSound(roundRules.pickSound)); },
                               .judge =
                                   [this](const Clip& piece) {
                                       if (!piece.overlaps(gap.place)) {
                                           sounds.play(commonSound(roundRules.missSound));
                                           bringForward(piece);
                                           return Drop::Returned;
                                       }
                                       piece.moveTo(gap.place.position());
                                       sounds.play(commonSound(roundRules.pickSound));
                                       if (gap.behind)
                                           piece.parent().addAt(piece, gap.behind.index());
                                       for (const auto& [each, home] : gapPieces)
                                           dragging.withdraw(each);
                                       ++tries;
                                       onFilled(piece);
                                       return Drop::Left;
                                   }});
    }
}

/// The scene and the stretch have their origins at their centres, and each is laid just right of the other as it
/// leaves the screen.
void HopRounds::panStep()
{
    const double speed = roundRules.pan->speed * W;
    const auto rightOf = [](const Clip& clip, const Clip& other) {
        clip.setX(other.x() + other.width() / 2 + clip.width() / 2);
    };
    if (scene.x() <= -scene.width() / 2) {
        deal();
        rightOf(scene, stretch);
        cameRoundAlready = true;
    }
    if (stretch.x() <= -stretch.width() / 2)
        rightOf(stretch, scene);
    if (cameRoundAlready && scene.x() <= W / 2) {
        scene.setX(W / 2);
        panning.cancel();
        character.gotoAndStop(1);
        return offerGap();
    }
    scene.moveBy({-speed, 0});
    stretch.moveBy({-speed, 0});
    character.setX(std::max(home.x, character.x() - roundRules.pan->follow * speed));
}

} // namespace zunto
