/*
 * Steers and reads the Playhead that a node has if it is a timeline. The calls that move or start
 * and stop it meet in the first goTo, with labels turned into frame numbers beforehand. A node
 * without a playhead ignores them and reads as a single stopped frame without labels.
 */
#include "runtime/clip.h"
#include "runtime/display/playhead.h"

#include <algorithm>

// The timeline of a Clip.
namespace zunto {
namespace {

/// Takes the handle by value, since the frame's script may drop the caller's.
void goTo(Clip clip, int frame, bool play)
{
    if (Playhead* head = clip.node().playhead.get())
        head->goTo(frame, play);
}

void goTo(const Clip& clip, std::string_view name, bool play)
{
    const auto& labels = clip.labels();
    // The first label of that name counts. An unknown name ends here, so neither the frame nor the
    // playing state changes.
    if (const auto label = std::ranges::find(labels, name, &Label::name); label != labels.end())
        goTo(clip, label->frame, play);
}

} // namespace

int Clip::frame() const
{
    return node().playhead ? node().playhead->frame : 1;
}

int Clip::frameCount() const
{
    return node().playhead ? node().playhead->timeline.frames : 1;
}

bool Clip::playing() const
{
    return node().playhead && node().playhead->playing;
}

const Clip& Clip::play() const
{
    // Goes to the present frame again, with only the play flag telling it from stop().
    return gotoAndPlay(frame());
}

const Clip& Clip::stop() const
{
    return gotoAndStop(frame());
}

const Clip& Clip::gotoAndStop(int frame) const
{
    goTo(*this, frame, false);
    return *this;
}

const Clip& Clip::gotoAndStop(std::string_view label) const
{
    goTo(*this, label, false);
    return *this;
}

const Clip& Clip::gotoAndPlay(int frame) const
{
    goTo(*this, frame, true);
    return *this;
}

const Clip& Clip::gotoAndPlay(std::string_view label) const
{
    goTo(*this, label, true);
    return *this;
}

const std::vector<Label>& Clip::labels() const
{
    // Static, so the returned reference stays valid for clips that have no timeline.
    static const std::vector<Label> none;
    return node().playhead ? node().playhead->timeline.labels : none;
}

std::string_view Clip::label() const
{
    const auto found = std::ranges::find(labels(), frame(), &Label::frame);
    return found == labels().end() ? std::string_view{} : found->name;
}

std::string_view Clip::sectionLabel() const
{
    // Finds the first label after this frame and steps back one, which relies on labels sorted by
    // frame. With labels at 1, 10 and 20, frame 15 finds 20 and returns the name at 10. Before the
    // first label the result is empty.
    const auto after = std::ranges::upper_bound(labels(), frame(), {}, &Label::frame);
    return after == labels().begin() ? std::string_view{} : (after - 1)->name;
}

} // namespace zunto
