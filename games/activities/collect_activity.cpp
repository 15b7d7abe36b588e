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
void Collecting<Frame>::offer(const Clip& picture)
{
    dragging.offer(picture, {.onPickUp = [this](const Clip& held) { onDown(held); },
                             .judge = [this](const Clip& held) { return onUp(held); }});
}

template <class Frame>
void Collecting<Frame>::onDown(const Clip& picture)
{
    if (const auto sound = heldSound(picture))
        corrSnd.loop(*sound);
    Hint::dismiss(board, activities::collect::hint);
}

template <class Frame>
Drop Collecting<Frame>::onUp(const Clip& picture)
{
    corrSnd.stop();
    const Clip target = targetOf(picture);
    if (!target)
        return Drop::Returned;
    picture.hide();
    ++allDone;
    onTaken(picture, target);
    if (collected())
        onComplete();
    return Drop::Taken;
}

template <class Frame>
void Collecting<Frame>::onTaken(const Clip& /*picture*/, const Clip& target)
{
    target.gotoAndStop(target.frame() + 1);
    this->timelines.burst(board[activities::burst], target.position() + Point{target.width(), target.height()} / 2);
}

template <class Frame>
bool Collecting<Frame>::collected() const
{
    for (int basket = 1; basket <= baskets(); ++basket)
        if (!board.child(activities::collect::basket, basket).atLastFrame())
            return false;
    return true;
}

template class Collecting<Activity>;
template class Collecting<Twin>;

void CollectActivity::start()
{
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

std::optional<Location> CollectActivity::heldSound(const Clip& /*picture*/) const
{
    if (soundArr.size() > 1)
        return packSound(soundArr[1]);
    return {};
}

void CollectObjects::layOutPictures()
{
    restBaskets();
    for (int basket = 1; basket <= totalObjs; ++basket)
        for (const Clip& picture : board.childrenContaining(picturesOf(basket)))
            offer(picture.gotoAndStop(1));
}

void CollectObjects::onDown(const Clip& picture)
{
    CollectActivity::onDown(picture.gotoAndStop(2));
}

Clip CollectObjects::targetOf(const Clip& picture) const
{
    const Clip basket = basketOf(picture);
    return picture.overlaps(basket) ? basket : Clip{};
}

Drop CollectObjects::onUp(const Clip& picture)
{
    return CollectActivity::onUp(picture.gotoAndStop(1));
}

void CollectMovingObjects::layOutPictures()
{
    restBaskets();
    if (totalObjs < 1)
        return;
    noChild = board.child(activities::collect::basket, 1).childCount() - 2;
    for (int number = 2; number <= noChild; ++number)
        board.child(picturesOf(1), number).gotoAndStop(1).hide();
    bringPicture();
}

void CollectMovingObjects::bringPicture()
{
    const Clip picture = board.child(picturesOf(1), objDone);
    timelines.playOnce(board[activities::collect::box]);
    timelines.playOnce(picture, [this, picture] { offer(picture); });
}

Clip CollectMovingObjects::targetOf(const Clip& picture) const
{
    const Clip basket = board.child(activities::collect::basket, 1);
    return picture.overlaps(basket) ? basket : Clip{};
}

Drop CollectMovingObjects::onUp(const Clip& picture)
{
    const Drop drop = CollectActivity::onUp(picture);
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
    using namespace activities::all_in_one;
    container = board[activities::all_in_one::container];
    progress = container.find(activities::all_in_one::progress);
    for (const Clip& picture : picturesNamed(activities::picture))
        offer(picture.gotoAndStop(1));
    for (const Clip& copy : copies()) {
        copy.hide();
        if (progress) {
            copy.gotoAndStop(1);
            progress.gotoAndStop(1);
        }
    }
    if (const Clip real = board.find(reveal))
        real.gotoAndStop(1).hide();
    container[stars].gotoAndStop(1).hide();
}

std::vector<Clip> CollectAllObjectsInOne::copies() const
{
    std::vector<Clip> found = container.childrenContaining(activities::all_in_one::copy);
    std::erase(found, container.childAt(0));
    return found;
}

std::optional<Location> CollectAllObjectsInOne::heldSound(const Clip& picture) const
{
    return packSound(wordOf(picture));
}

void CollectAllObjectsInOne::onDown(const Clip& picture)
{
    CollectActivity::onDown(picture.gotoAndStop(2));
}

Clip CollectAllObjectsInOne::targetOf(const Clip& picture) const
{
    const bool right = !picture.name().contains(activities::all_in_one::decoy);
    return right && picture.overlaps(container) ? container : Clip{};
}

void CollectAllObjectsInOne::onTaken(const Clip& picture, const Clip& /*target*/)
{
    correct = true;
    for (const Clip& copy : copies()) {
        if (!copy.name().contains(picture.name()))
            continue;
        copy.show();
        if (progress)
            copy.gotoAndPlay(1);
    }
    timelines.playAndHide(container[activities::all_in_one::stars]);
    if (!stepping.active())
        stepping = scope.eachFrame([this] { enterFrame(); });
}

void CollectAllObjectsInOne::enterFrame()
{
    if (!progress)
        return;
    bool halfway = false;
    std::vector<Clip> shown = copies();
    if (!shown.empty() && shown.back() == container.childAt(container.childCount() - 1))
        shown.pop_back();
    for (const Clip& copy : shown) {
        if (copy.atLastFrame())
            copy.stop();
        if (copy.frame() > copy.frameCount() / 2)
            halfway = true;
    }
    if (correct && halfway) {
        progress.gotoAndStop(std::min(progress.frame() + 1, progress.frameCount()));
        correct = false;
    }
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
    for (const Clip& slot : picturesNamed(activities::collect::basket))
        slot.gotoAndStop(1);
    board[activities::burst].gotoAndStop(1).hide();
}

std::optional<Location> OneToOne::heldSound(const Clip& picture) const
{
    return packSound(wordOf(picture));
}

Clip OneToOne::targetOf(const Clip& picture) const
{
    if (picture.name().contains(activities::one_to_one::decoy))
        return {};
    for (int m = 1; m <= totalObjs; ++m) {
        const Clip slot = board.child(activities::one_to_one::slot, m);
        if (picture.overlaps(slot) && slot.frame() == 1)
            return slot;
    }
    return {};
}

Drop OneToOne::onUp(const Clip& picture)
{
    return CollectActivity::onUp(picture.gotoAndStop(1));
}

} // namespace zunto
