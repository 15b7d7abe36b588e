/*
 * Plays pictures in stretches, each tap moving one picture on. onTap starts a stretch or steps a
 * frame and sets a per-frame watch; watching ends the stretch at the next stop label or the last
 * frame, and calls allDone() once every picture is done.
 */
#include "games/activities/progress.h"

#include "games/activities/contract.h"
#include "games/kit/activities_common.h"
#include "runtime/movie/movie.h"

namespace zunto {

namespace progress = activities::progress;

template <class Frame>
void ProgressEngine<Frame>::openProgress(const Clip& holder, int count, std::optional<Location> sound, Clip arrow)
{
    tapSound = std::move(sound);
    hint = std::move(arrow);
    // Sized once, before the handlers capture references to the elements; growing the vector later
    // would leave those dangling. A negative count gives no pictures.
    pictures.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 1; i <= count; ++i) {
        Picture& picture = pictures[static_cast<std::size_t>(i - 1)];
        picture.clip = holder.child(progress::picture, i).gotoAndStop(1);
        this->scope.onTap(picture.clip, [this, &picture] { onTap(picture); });
    }
}

template <class Frame>
void ProgressEngine<Frame>::onTap(Picture& picture)
{
    if (picture.state != State::Waiting || picture.clip.atLastFrame())
        return;
    if (tapSound)
        this->sounds.play(*tapSound);
    if (hint)
        hint.gotoAndStop(1).hide();
    // With stop labels on frames 1 and 8 of 15, the first tap plays to 8 and the second to 15,
    // where the picture is done. State::Playing makes onTap ignore taps in between.
    if (picture.clip.label() == progress::stop) {
        tapStop(++tapStops);
        picture.clip.play();
        picture.state = State::Playing;
    } else {
        picture.clip.gotoAndStop(picture.clip.frame() + 1);
    }
    picture.watch = this->scope.eachFrame([this, &picture] { watching(picture); });
}

template <class Frame>
void ProgressEngine<Frame>::watching(Picture& picture)
{
    if (picture.clip.atLastFrame()) {
        picture.clip.stop();
        // Done is never left, so a picture adds to doneCount once.
        picture.state = State::Done;
        picture.watch.cancel();
        pictureDone(picture.clip);
        if (++doneCount == std::ssize(pictures))
            allDone();
    } else if (picture.clip.label() == progress::stop) {
        picture.clip.stop();
        picture.state = State::Waiting;
        picture.watch.cancel();
    }
}

template class ProgressEngine<Activity>;
template class ProgressEngine<Twin>;

void TapToProgress::start()
{
    const Clip content = movie[activities::content];
    std::optional<Location> tap;
    if (!soundArr.empty())
        tap = packSound(soundArr[0]);
    loopSound();
    scalingwidth(content, 1.01);
    // Centred across and set on the bottom edge: with W 1000 and a scaled width of 800, x is 100.
    // The scaling comes first because both sizes are read here.
    placing(content, (W - content.width()) / 2, H - content.height());
    // With no picture asked for, nothing takes a tap.
    if (totalObjs >= 1)
        finalTaps = content.child(progress::picture, totalObjs).labels().size();
    openProgress(content, totalObjs, tap, content[progress::hint]);
    ActivitiesCommon::hide(movie);
}

void TapToProgress::tapStop(int count)
{
    // Counts start at 1, so a finalTaps of 0 never matches.
    if (static_cast<std::size_t>(count) == finalTaps)
        buttons().hideBack();
}

void TapToProgress::allDone()
{
    complete();
}

} // namespace zunto
