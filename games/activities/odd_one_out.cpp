/*
 * Plays sets of pictures one after another until enough odd ones are found or no set is left.
 * openSets gathers and hides the sets, nextSet shows one and registers its taps, and onTap sends a
 * tap to missed() or found(). The derived game's found() then has to call solved() before
 * nextSet(), since shown is an index into left and both methods use it.
 */
#include "games/activities/odd_one_out.h"

#include "games/activities/contract.h"

namespace zunto {

namespace odd = activities::odd;

template <class Frame>
void OddEngine<Frame>::openSets(const Clip& holder)
{
    for (const Clip& child : holder.children())
        if (child.name().starts_with(odd::set))
            left.push_back(child.hide());
    if (rules.dealt)
        this->random.ShuffleArray(left);
    nextSet();
}

template <class Frame>
Clip OddEngine<Frame>::nextSet()
{
    if (left.empty())
        return {};
    // A dealt list is already shuffled, so its front is next. Otherwise an index is drawn: with
    // three sets left, from 0 to 2.
    shown = rules.dealt ? 0 : static_cast<std::size_t>(this->random.randomRange(0, static_cast<int>(left.size()) - 1));
    const Clip set = left[shown].show();
    std::vector<Clip> pictures = set.children();
    // The hint points at the odd picture and takes no tap.
    if (const Clip hint = set.find(odd::hint)) {
        hint.setVisible(hinting);
        std::erase(pictures, hint);
    }
    if (rules.dealt) {
        // Only the places are shuffled and then handed out one to a picture, so no two pictures
        // get the same one. The hint is already out of the list and stays put.
        std::vector<Point> places;
        for (const Clip& picture : pictures)
            places.push_back(picture.position());
        this->random.ShuffleArray(places);
        for (std::size_t k = 0; k < pictures.size(); ++k)
            pictures[k].moveTo(places[k]);
    }
    for (const Clip& picture : pictures)
        this->scope.onTap(picture, [this, picture] { onTap(picture); });
    return set;
}

template <class Frame>
void OddEngine<Frame>::onTap(const Clip& picture)
{
    if (rules.exact ? picture.name() != rules.odd : !picture.name().contains(rules.odd))
        return missed();
    hinting = false;
    // Taps go off before found(), which may take its time: OddOut shrinks the picture for 800 ms,
    // and another tap then would solve the set twice.
    for (const Clip& each : left[shown].children())
        this->scope.offTap(each);
    found(picture);
}

template <class Frame>
Clip OddEngine<Frame>::solved()
{
    // Copied out first, because the erase removes this element. Once it is gone, nextSet cannot
    // show the same set again.
    const Clip set = left[shown];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(shown));
    return set;
}

template class OddEngine<Activity>;
template class OddEngine<Twin>;

OddOneOut::OddOneOut(Stage& stage, std::string word) : OddEngine({.odd = odd::right}, stage, std::move(word)) {}

void OddOneOut::start()
{
    content = movie[activities::content];
    loopSound(oddOneOutTunes);
    setGame(content, 1.01, 1.01);
    openSets(content);
    if (const Clip finished = content.find(odd::finished))
        finished.hide();
}

void OddOneOut::found(const Clip& /*picture*/)
{
    if (soundArr.size() > 1)
        sounds.play(packSound(soundArr[1]));
    solved().hide();
    // With more answers asked for than there are sets, the last one solved leaves nothing to show.
    if (++count != totalObjs)
        return void(nextSet());
    if (const Clip finished = content.find(odd::finished))
        finished.show();
    complete({.silence = false, .word = 700ms, .endScreen = 2600ms});
}

OddOut::OddOut(Stage& stage, const TwinRules& rules)
    : OddEngine({.odd = odd::water::odd, .exact = true, .dealt = true}, stage, rules)
{
}

void OddOut::start()
{
    stars = openTwin()[odd::water::stars].gotoAndStop(1);
    openSets(mainAct);
}

void OddOut::missed()
{
    sounds.play(sound(twin.wrong));
}

void OddOut::found(const Clip& picture)
{
    // The picture's position is in its parent's space, so it passes through the root's space into
    // that of mainAct.
    stars.moveTo(mainAct.fromRoot(picture.parent().toRoot(picture.position())));
    // Back at frame 1, the stars are ready for the next set.
    scope.atFrame(stars, stars.frameCount(), [this] { stars.gotoAndStop(1); });
    stars.gotoAndPlay(1);
    sounds.play(sound(twin.voice));
    sounds.play(rightSound);
    scope.tween(picture, 800ms, {.to = {.scale = 0, .alpha = 0}, .onEnd = [this] {
                                     const Clip finished = solved();
                                     if (!nextSet())
                                         return confetti(); // The last set stays, without its odd one.
                                     finished.hide();
                                 }});
}

} // namespace zunto
