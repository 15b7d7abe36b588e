/*
 * Runs games in which pictures are dragged onto targets, and judges, counts and answers each drop.
 * start() sets the board and calls layOutPictures(), which offers the pictures or begins to bring
 * them. A press then goes to onDown() and a drop to onUp(), which asks targetOf() for a taker,
 * calls onTaken() and, once collected() holds, onComplete(). The end is read from the baskets'
 * frames or from the count allDone, so baskets and copies must be at rest before the first drop.
 * The derived games replace single steps of this path.
 */
#include "games/activities/collect_activity.h"

#include "games/kit/hint.h"
#include "games/kit/names.h"

#include <charconv>

namespace zunto {

template <class Frame>
Clip Collecting<Frame>::basketOf(const Clip& picture) const
{
    const std::string_view name = picture.name();
    const std::size_t from =
        name.find(activities::collect::basket) + std::string_view{activities::collect::basket}.size();
    // Parsing stops at the first character that is no digit, so "container12t3" gives 12. With no
    // digit after the prefix the number stays 0.
    int basket = 0;
    std::from_chars(name.data() + from, name.data() + name.size(), basket);
    return board.child(activities::collect::basket, basket);
}

template <class Frame>
std::vector<Clip> Collecting<Frame>::picturesNamed(std::string_view partOfName) const
{
    std::vector<Clip> pictures = board.childrenContaining(partOfName);
    std::erase(pictures, board.childAt(0));
    return pictures;
}

template <class Frame>
std::vector<Clip> Collecting<Frame>::copiesIn(const Clip& target, std::string_view partOfName)
{
    std::vector<Clip> found = target.childrenContaining(partOfName);
    std::erase(found, target.childAt(0));
    return found;
}

template <class Frame>
void Collecting<Frame>::offer(const Clip& picture)
{
    dragging.offer(picture, {.onPickUp =
                                 [this](const Clip& held) {
                                     // The frame is set before onDown(), because an override may
                                     // read the picture on it, as the twin does for its sound
                                     // label.
                                     if (const int frame = heldFrames().up)
                                         held.gotoAndStop(frame);
                                     onDown(held);
                                 },
                             .judge =
                                 [this](const Clip& held) {
                                     // The frame changes before onUp() tests the overlap, so the
                                     // picture is judged in the look in which it is let go.
                                     if (const int frame = heldFrames().down)
                                         held.gotoAndStop(frame);
                                     return onUp(held);
                                 }});
}

template <class Frame>
void Collecting<Frame>::onDown(const Clip& picture)
{
    if (const auto sound = heldSound(picture))
        corrSnd.loop(*sound);
    if (!hint().empty())
        Hint::dismiss(board, hint());
}

template <class Frame>
Clip Collecting<Frame>::targetOf(const Clip& picture) const
{
    // Only the picture's own basket is tested: a drop over another one gives an empty clip, and
    // onUp() returns the picture.
    const Clip basket = basketOf(picture);
    return picture.overlaps(basket) ? basket : Clip{};
}

template <class Frame>
Drop Collecting<Frame>::onUp(const Clip& picture)
{
    corrSnd.stop();
    const Clip target = targetOf(picture);
    if (!target) {
        onReturned(picture);
        return Drop::Returned;
    }
    picture.hide();
    // Counted before collected() is asked, which may compare this number with the copies or with
    // `totalObjs`.
    ++allDone;
    onTaken(picture, target);
    if (collected())
        onComplete();
    return Drop::Taken;
}

template <class Frame>
void Collecting<Frame>::onTaken(const Clip& picture, const Clip& target)
{
    if (!holdsCopies) {
        // Here the frame is the basket's own count: a basket of four frames starts on 1 and is
        // full after three pictures.
        target.gotoAndStop(target.frame() + 1);
    } else {
        for (const Clip& copy : copiesOf(picture, target)) {
            copy.show();
            if (progress)
                copy.gotoAndPlay(1);
        }
        stepDue = true;
        // One subscription watches all the copies, so a later picture does not start another.
        if (progress && !stepping.active())
            stepping = this->scope.eachFrame([this] { stepProgress(); });
    }
    if (const Clip burst = stars()) {
        // The stars may lie in another clip than the target, as on a twin's movie root.
        const Point centre = target.position() + Point{target.width(), target.height()} / 2;
        const Clip space = target.parent();
        // The centre is measured in the target's parent. For a burst that lies elsewhere it is
        // taken up to the root and down into the burst's own parent.
        this->timelines.burst(burst, burst.parent() == space ? centre : burst.parent().fromRoot(space.toRoot(centre)));
    }
}

template <class Frame>
std::vector<Clip> Collecting<Frame>::copiesOf(const Clip& picture, const Clip& target) const
{
    return {target[picture.name()]};
}

template <class Frame>
void Collecting<Frame>::holdCopies(const std::vector<Clip>& held, const Clip& progressClip)
{
    holdsCopies = true;
    progress = progressClip;
    for (const Clip& copy : held) {
        copy.hide();
        if (progress) {
            copy.gotoAndStop(1);
            progress.gotoAndStop(1);
        }
    }
    // Appended, because a game with several baskets calls this once for each. collected() waits
    // for the total: baskets with 3 and 2 copies need 5 pictures.
    copies.insert(copies.end(), held.begin(), held.end());
}

template <class Frame>
void Collecting<Frame>::stepProgress()
{
    bool halfway = false;
    std::vector<Clip> watched = copies;
    // A copy that is the topmost child of its target is left to play on unwatched.
    if (!watched.empty()) {
        const Clip holder = watched.back().parent();
        if (watched.back() == holder.childAt(holder.childCount() - 1))
            watched.pop_back();
    }
    for (const Clip& copy : watched) {
        if (copy.atLastFrame())
            copy.stop();
        // The division drops the remainder: of 9 frames the fifth is the first past the half, of
        // 10 the sixth.
        if (copy.frame() > copy.frameCount() / 2)
            halfway = true;
    }
    // Without stepDue the progress would move again on each frame that a copy spends past its
    // half. The minimum holds it on its last frame.
    if (stepDue && halfway) {
        progress.gotoAndStop(std::min(progress.frame() + 1, progress.frameCount()));
        stepDue = false;
    }
}

template <class Frame>
bool Collecting<Frame>::collected() const
{
    if (holdsCopies)
        return allDone == static_cast<int>(copies.size());
    for (int basket = 1; basket <= baskets(); ++basket)
        if (!board.child(activities::collect::basket, basket).atLastFrame())
            return false;
    return true;
}

// The member templates are defined only in this source, and the header declares these two
// instantiations extern. Another frame type needs its own line here and there, or its users will
// not link.
template class Collecting<Activity>;
template class Collecting<Twin>;

void CollectActivity::start()
{
    // The board comes first, since setGame() and layOutPictures() work on it.
    board = movie[contentName];
    startMusic();
    setGame(board);
    layOutPictures();
}

void CollectActivity::restBaskets() const
{
    for (int basket = 1; basket <= totalObjs; ++basket)
        board.child(activities::collect::basket, basket).gotoAndStop(1);
    board[activities::burst].gotoAndStop(1).hide();
}

std::optional<Location> CollectActivity::heldSound(const Clip& picture) const
{
    if (held == Held::Word)
        return packSound(wordOf(picture));
    if (soundArr.size() > 1)
        return packSound(soundArr[1]);
    return {};
}

void CollectObjects::layOutPictures()
{
    restBaskets();
    // The "t" at the end of picturesOf() keeps basket 1 from claiming the pictures of basket 12:
    // "container12t1" does not contain "container1t".
    for (int basket = 1; basket <= totalObjs; ++basket)
        for (const Clip& picture : board.childrenContaining(picturesOf(basket)))
            offer(picture.gotoAndStop(1));
}

void CollectMovingObjects::layOutPictures()
{
    restBaskets();
    if (totalObjs < 1)
        return;
    // Two of the basket's children do not count as pictures, so five children mean three pictures.
    // The first picture is not hidden below, because bringPicture() starts with it.
    noChild = board.child(activities::collect::basket, 1).childCount() - 2;
    for (int number = 2; number <= noChild; ++number)
        board.child(picturesOf(1), number).gotoAndStop(1).hide();
    bringPicture();
}

void CollectMovingObjects::bringPicture()
{
    const Clip picture = board.child(picturesOf(1), objDone);
    timelines.playOnce(board[activities::collect::box]);
    // The picture is offered only in the callback, so it cannot be dragged before that. It is
    // captured by value because objDone may have moved on.
    timelines.playOnce(picture, [this, picture] { offer(picture); });
}

Drop CollectMovingObjects::onUp(const Clip& picture)
{
    const Drop drop = CollectActivity::onUp(picture);
    // The number rises only after a taken picture, so a returned one stays on offer. With three
    // pictures the third drop makes it 4, and no more are brought.
    if (drop == Drop::Taken && ++objDone <= noChild)
        bringPicture();
    if (drop == Drop::Returned && soundArr.size() > 2)
        sounds.play(inApp(soundArr[2]));
    return drop;
}

void CollectAllObjectsInOne::startMusic()
{
    loopSound(bgWords, 1500ms);
}

void CollectAllObjectsInOne::layOutPictures()
{
    namespace all = activities::all_in_one;
    container = board[all::container];
    for (const Clip& picture : picturesNamed(activities::picture))
        offer(picture.gotoAndStop(1));
    // The progress clip may be absent; the copies are then simply shown, without being played or
    // watched.
    holdCopies(copiesIn(container, all::copy), container.find(all::progress));
    if (const Clip real = board.find(all::reveal))
        real.gotoAndStop(1).hide();
    container[all::stars].gotoAndStop(1).hide();
}

Clip CollectAllObjectsInOne::targetOf(const Clip& picture) const
{
    // Decoys are offered like the other pictures and refused only here, so they can be picked up
    // but never count.
    const bool right = !picture.name().contains(activities::all_in_one::decoy);
    return right && picture.overlaps(container) ? container : Clip{};
}

std::vector<Clip> CollectAllObjectsInOne::copiesOf(const Clip& picture, const Clip& /*target*/) const
{
    std::vector<Clip> found = copiesIn(container, activities::all_in_one::copy);
    // The copy's name holds the whole name of its picture: "cat_obj1" finds "cat_obj1Copy".
    std::erase_if(found, [&](const Clip& copy) { return !copy.name().contains(picture.name()); });
    return found;
}

void CollectAllObjectsInOne::onTaken(const Clip& picture, const Clip& target)
{
    CollectActivity::onTaken(picture, target);
    // stars() is empty for this game, so the base bursts nothing and the container's own stars
    // play where they lie.
    timelines.playAndHide(container[activities::all_in_one::stars]);
}

void CollectAllObjectsInOne::onComplete()
{
    if (const Clip real = board.find(activities::all_in_one::reveal)) {
        container.hide();
        timelines.playOnce(real);
    }
    if (const Clip other = board.find(activities::all_in_one::other))
        other.hide();
    complete();
}

void OneToOne::layOutPictures()
{
    for (const Clip& picture : picturesNamed(activities::picture))
        offer(picture.gotoAndStop(1));
    // Frame 1 marks a slot as free, which targetOf() relies on.
    for (const Clip& slot : picturesNamed(activities::collect::basket))
        slot.gotoAndStop(1);
    board[activities::burst].gotoAndStop(1).hide();
}

Clip OneToOne::targetOf(const Clip& picture) const
{
    if (picture.name().contains(activities::one_to_one::decoy))
        return {};
    for (int m = 1; m <= totalObjs; ++m) {
        const Clip slot = board.child(activities::one_to_one::slot, m);
        // The base onTaken() moves a filled slot to frame 2, so it is passed over. A picture lying
        // over slots 1 and 2 goes to 2 if 1 is filled.
        if (picture.overlaps(slot) && slot.frame() == 1)
            return slot;
    }
    return {};
}

} // namespace zunto
