#include "games/activities/odd_one_out.h"

#include "games/activities/contract.h"

namespace zunto {

namespace odd = activities::odd;

namespace {

/// "set_4" is the set of key "4": what lies between the first "_" and the next.
std::string keyOf(const Clip& set)
{
    const std::string& name = set.name();
    const std::size_t from = name.find('_');
    if (from == std::string::npos)
        return {};
    return name.substr(from + 1, name.find('_', from + 1) - from - 1);
}

} // namespace

void OddOneOut::start()
{
    content = movie[activities::content];
    loopSound(oddOneOutTunes);
    setGame(content, 1.01, 1.01);
    for (const Clip& set : content.childrenContaining(odd::set)) {
        numArr.push_back(keyOf(set));
        set.hide();
        // A wrong picture says nothing and changes nothing.
        for (const Clip& picture : set.childrenContaining(odd::right))
            scope.onTap(picture, [this](const PointerEvent&) { onClick(); });
    }
    findRandomNum();
    if (const Clip finished = content.find(odd::finished))
        finished.hide();
}

void OddOneOut::findRandomNum()
{
    // With more answers asked for than there are sets, the last one solved leaves nothing to show.
    if (numArr.empty())
        return;
    i = static_cast<std::size_t>(random.randomRange(0, static_cast<int>(numArr.size()) - 1));
    curMc = content[odd::setNamed(numArr[i])].show();
    curMc[odd::hint].setVisible(!_tap);
}

void OddOneOut::onClick()
{
    _tap = true;
    if (soundArr.size() > 1)
        sounds.play(packSound(soundArr[1]));
    ++count;
    numArr.erase(numArr.begin() + static_cast<std::ptrdiff_t>(i));
    curMc.hide();
    if (count != totalObjs)
        return findRandomNum();
    if (const Clip finished = content.find(odd::finished))
        finished.show();
    complete({.silence = false, .word = 700ms, .endScreen = 2600ms});
}

OddOut::OddOut(Stage& stage)
    : Twin(stage, {.pack = odd::water::pack,
                   .instruction = odd::water::instruction,
                   .music = TwinSound::ofPack(odd::water::music),
                   .right = TwinSound::common("Sfx/SfxWindChime4"),
                   .voice = TwinSound::common("zz_Games/turtle_Voxa"),
                   .praise = {}})
{
}

void OddOut::start()
{
    const Clip content = openTwin();
    stars = content[odd::water::stars].gotoAndStop(1);
    for (const Clip& child : content.children())
        if (child.name().starts_with(odd::set))
            sets.push_back(child.hide());
    random.ShuffleArray(sets);
    makeSetReady();
}

void OddOut::makeSetReady()
{
    const Clip set = sets.front().show();
    const std::vector<Clip> pictures = set.children();
    std::vector<Point> places;
    for (const Clip& picture : pictures)
        places.push_back(picture.position());
    random.ShuffleArray(places);
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        pictures[k].moveTo(places[k]);
        scope.onTap(pictures[k], [this, picture = pictures[k]] { onClick(picture); });
    }
}

void OddOut::onClick(const Clip& picture)
{
    if (picture.name() != odd::water::odd) {
        sounds.play(sound(twin.wrong));
        return;
    }
    stars.moveTo(mainAct.fromRoot(picture.parent().toRoot(picture.position())));
    scope.atFrame(stars, stars.frameCount(), [this] { stars.gotoAndStop(1); });
    stars.gotoAndPlay(1);
    sounds.play(sound(twin.voice));
    for (const Clip& each : sets.front().children())
        scope.offTap(each);
    sounds.play(rightSound);
    scope.tween(picture, 800ms, {.to = {.scale = 0, .alpha = 0}, .onEnd = [this] { TweenComplete(); }});
}

void OddOut::TweenComplete()
{
    const Clip finished = sets.front();
    sets.erase(sets.begin());
    if (sets.empty())
        return confetti(); // The last set stays, without its odd one.
    finished.hide();
    makeSetReady();
}

} // namespace zunto
