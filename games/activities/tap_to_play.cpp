#include "games/activities/tap_to_play.h"

#include "games/activities/contract.h"
#include "games/kit/names.h"

namespace zunto {

namespace play = activities::play;

void TapToPlay::start()
{
    loopSound(bgWords, 1500ms);
    content = movie[activities::content];
    setGame(content, 1.01, 1.01);
    producer = content.find(play::producer);
    pictures = content.childrenContaining(play::picture);
    for (const Clip& picture : pictures)
        scope.onTap(picture.gotoAndStop(1), [this, picture] { onTap(picture); });
    if (const Clip finale = content.find(play::finished))
        finale.gotoAndStop(1).hide();
    target = content.find(play::target);
    if (target)
        target.gotoAndStop(1);
}

void TapToPlay::onTap(const Clip& picture)
{
    if (producer && !std::exchange(gateOpen, false))
        return;
    if (const Clip arrow = content.find(play::hint))
        arrow.hide();
    lastTapped = picture;
    if (picture.name().contains(play::decoy)) {
        // A decoy says the letter that its name begins with.
        sounds.play(packSound(picture.name().substr(0, 1)));
        gateOpen = true;
        return;
    }
    ++done;
    sounds.play(packSound(wordOf(picture)));
    picture.play();
    if (producer)
        producer.hide();
    scope.offTap(picture);
    // The last right tap ends tapping at once, so that nothing tapped later can hold the end up.
    if (done == totalObjs)
        stopTaps();
    if (!passing.active())
        passing = scope.eachFrame([this] { pass(); });
}

void TapToPlay::stopTaps()
{
    for (const Clip& picture : pictures)
        scope.offTap(picture);
}

void TapToPlay::pass()
{
    bool ending = false;
    if (done == totalObjs) {
        buttons().hideBack();
        if (lastTapped.atLastFrame()) {
            lastTapped.stop();
            if (const Clip finale = content.find(play::finished))
                finale.show().gotoAndPlay(1);
            ending = true;
        }
    }
    for (const Clip& picture : pictures) {
        if (!picture.atLastFrame())
            continue;
        picture.gotoAndStop(picture.frameCount() - 1);
        gateOpen = true;
        if (producer) {
            picture.hide();
            producer.play().show();
        }
        if (target)
            target.play();
    }
    if (target && target.atLastFrame())
        target.gotoAndStop(1);
    for (const Clip& picture : pictures)
        if (const std::string_view label = picture.label(); label.contains("PS_"))
            sounds.play(packSound(label.substr(3)));
    if (!ending)
        return;
    passing.cancel();
    complete({.endScreen = 2500ms});
}

} // namespace zunto
