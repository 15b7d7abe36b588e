/*
 * Builds up a scene's layer from back to front and makes its things dance at the times their word
 * is sung. Actors, bobbers and floaters wrap their art in an idle motion and pass it to thing,
 * which picks a clip to suit the timing and places it through toy. The count of things runs
 * through it all: it keeps the names in the layer apart and varies the idle motions.
 */
#include "content/songs/song_scene.h"

#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/movie/content_error.h"
#include "content/songs/toys.h"

#include <cmath>

namespace zunto::content {

Noise Noise::letterName(char letter)
{
    // std::toupper returns an int, which a plain {} would print as a number: "letter 65" for an a.
    return {fmt::format("letter {:c}", std::toupper(letter)), Sound::letterName(letter)};
}

Noise Noise::letterSound(char letter)
{
    return {fmt::format("sound {:c}", std::tolower(letter)), Sound::letterSound(letter)};
}

SongScene::SongScene(Pack& pack, Timing timing, const Art& backdrop, std::vector<SungWord> words)
    : pack(pack), timing(timing), words(std::move(words))
{
    layer.clipTo(rectangle(kit::sceneBox(songWidth))).place("scenery_DISABLE", backdrop);
}

std::string SongScene::cue(const Noise& noise)
{
    // The sound is stored under the same name that the label carries, so the two must change
    // together.
    pack.commonSound("xtra/" + noise.name, noise.sound);
    return "PS_18_" + noise.name;
}

std::vector<Duration> SongScene::timesOf(std::string_view word) const
{
    // A lone letter keeps its case; a word may open a sentence.
    const auto isWanted = [&](const std::string& sung) {
        // Asked for "the", this finds "The" as well, but "a" does not find "A". The wanted word
        // itself must begin with a small letter for that.
        return sung == word ||
               (word.size() > 1 && sung.substr(1) == word.substr(1) && std::tolower(sung[0]) == word[0]);
    };
    std::vector<Duration> times;
    for (const auto& [text, time] : words)
        if (isWanted(text))
            times.push_back(time);
    if (times.empty())
        throw ContentError{"the scene that opens with \"{}\" does not sing \"{}\"", words.front().text, word};
    return times;
}

SongScene& SongScene::toy(std::string_view flags, const Art& clip, Point at)
{
    layer.place(fmt::format("thing{}{}", ++things, flags), clip).at(at);
    return *this;
}

SongScene& SongScene::prop(const Art& art, Point at)
{
    layer.place(art).at(at).passThrough();
    return *this;
}

SongScene& SongScene::cuedProp(const Art& art, Point at, std::string_view word)
{
    // By frames the dance is part of the clip's own run, so a plain prop will do. By the music it
    // needs a name with flags, and its empty cue keeps it silent.
    if (timing == Timing::ByFrames)
        return prop(dancingAt(art, timesOf(word)), at);
    layer.place(fmt::format("prop{}_TAP_ONLYR_DIS", ++things), dancingOnCues(art, timesOf(word), ""))
        .at(at)
        .passThrough();
    return *this;
}

SongScene& SongScene::thing(const Art& art, Point at, const Noise& noise, std::string_view word)
{
    // A clip that dances on cues has its own jump for a tap, so it is not made tappable a second
    // time.
    if (!word.empty() && timing == Timing::ByTheMusic)
        return toy("_TAP_ONLYR", dancingOnCues(art, timesOf(word), cue(noise)), at);
    return toy("_TAP",
               kit::tappable(word.empty() ? art : dancingAt(art, timesOf(word)), kit::Reaction::Hop, cue(noise)), at);
}

SongScene& SongScene::actor(const Art& art, Point feet, const Noise& noise, std::string_view word)
{
    prop(kit::groundShadow(0.8 * art.bounds().width), feet);
    // The last number grows with the things already placed, 48 for the first and 58 for the third,
    // so that no two actors of a scene move alike.
    return thing(kit::wobbling(kit::breathing(art, 26), 2.5, 48 + 5 * things), feet, noise, word);
}

SongScene& SongScene::bobber(const Art& art, Point feet, const Noise& noise, std::string_view word)
{
    prop(kit::groundShadow(0.8 * art.bounds().width), feet);
    return thing(kit::floating(art, 7, 44 + 5 * things), feet, noise, word);
}

SongScene& SongScene::floater(const Art& art, Point at, const Noise& noise, std::string_view word)
{
    return thing(kit::floating(art, 9, 54 + 7 * things), at, noise, word);
}

SongScene& SongScene::sign(const Art& art, Point at, const Noise& noise)
{
    ClipBuilder clip;
    // The clip lasts two frames because the cue needs one after the resting frame.
    clip.label(1, "stop").label(2, "O" + cue(noise)).lasts(2).place(art);
    return toy("_OS", clip, at);
}

Art singer(kit::MascotPose pose, double height)
{
    ClipBuilder clip;
    clip.place(kit::mascot(pose)).scaled(height / 320);
    return clip;
}

} // namespace zunto::content
