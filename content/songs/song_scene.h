#pragma once

#include "content/kit/mascot.h"
#include "content/kit/scenery.h"
#include "content/kit/tappable.h"
#include "content/pack/pack.h"
#include "content/pictures/standing.h"

namespace zunto::content {

/// A scene is this wide, lies about the origin, and stands on the bottom of the screen. Every screen shows x from -410
/// to 410 and y from -100 down to the lyrics at 262.
inline constexpr double songWidth = 960;
/// A good y for the feet of whoever stands in front.
inline constexpr double songFloor = 245;

/// What a thing sounds like when it is tapped.
struct Noise {
    /// An effect of the library.
    Noise(const char* effect) : name(fmt::format("tap {}", effect)), sound(Sound::effect(effect)) {}
    Noise(std::string name, Sound sound) : name(std::move(name)), sound(std::move(sound)) {}

    static Noise word(std::string_view text) { return {fmt::format("say {}", text), Sound::word(text)}; }
    static Noise letterName(char letter);
    static Noise letterSound(char letter);

    std::string name;
    Sound sound;
};

/// One picture of a song, from the back to the front. A thing that is given a `word` dances whenever the scene's lines
/// sing that word; a word that they do not sing stops the build.
class SongScene {
public:
    /// What starts the dances.
    enum class Timing {
        ByTheMusic, ///< In a whole song, whose driver follows the music.
        ByFrames, ///< In a section, whose scene appears as its music starts.
    };
    struct SungWord {
        std::string text;
        Duration time; ///< From the start of the song, or of the section.
    };

    SongScene(Pack& pack, Timing timing, const Art& backdrop, std::vector<SungWord> words);

    /// Part of the picture, which taps go through.
    SongScene& prop(const Art& art, Point at = {});
    /// The same, but it dances.
    SongScene& cuedProp(const Art& art, Point at, std::string_view word);
    /// Something that hops when it is tapped.
    SongScene& thing(const Art& art, Point at, const Noise& noise, std::string_view word = {});
    /// Somebody who stands on a shadow and breathes.
    SongScene& actor(const Art& art, Point feet, const Noise& noise, std::string_view word = {});
    /// Somebody who stands on a shadow and bobs up and down: for one as large as a letter that fills the scene, whose
    /// breathing would have it drawn anew in every frame.
    SongScene& bobber(const Art& art, Point feet, const Noise& noise, std::string_view word = {});
    /// Somebody who floats.
    SongScene& floater(const Art& art, Point at, const Noise& noise, std::string_view word = {});
    /// Something that sounds when it is tapped, and keeps still.
    SongScene& sign(const Art& art, Point at, const Noise& noise);

    /// A clip from toys.h, under a name with its flags.
    SongScene& toy(std::string_view flags, const Art& clip, Point at);
    /// The frame label that plays a noise.
    std::string cue(const Noise& noise);

    ClipBuilder layer;

private:
    std::vector<Duration> timesOf(std::string_view word) const;

    Pack& pack;
    Timing timing;
    std::vector<SungWord> words;
    int things = 0;
};

/// The mascot, about that high.
Art singer(kit::MascotPose pose, double height = 250);

} // namespace zunto::content
