#include "player/songs/lyric_line.h"
#include "player/stories/story_reader.h"
#include "runtime/movie/movie.h"
#include "tests/fuzz/targets/fuzz_target.h"
#include "tests/fuzz/targets/rig.h"

namespace zunto {
namespace {

/// Text that follows a sound, on an empty stage.
class TimedTextTarget : public FuzzTarget {
protected:
    TimedTextTarget()
    {
        rig.host->gotoScene(Scene::LoadSwf);
        rig.device.audio.standInLength = 2s;
        // At 4 frames a second the 6 s of a story cost about 24 frames, and the 5 s of a song
        // about 20.
        rig.device.stage.setFrameRate(4);
    }

    FuzzRig rig;
};

/// Has the first story of a data file read aloud, over two pages.
class StoryTarget final : public TimedTextTarget {
public:
    bool take(std::string_view bytes) override
    {
        const StoryDictionary stories = readStoryData(bytes);
        // Has to come before stories.begin()-> below, which an empty dictionary does not allow.
        if (stories.empty())
            return false;
        Stage& stage = rig.device.stage;
        const Movie pages{.root = std::make_shared<const Symbol>(Timeline{.frames = 2, .actions = {{.frame = 1}}})};
        StoriesLyricsClass reader{stage, rig.host->movie};
        reader.allowSound = true;
        reader.InitSettings(stories, stage.instantiate(std::make_shared<const Movie>(pages)), stories.begin()->first);
        rig.device.run(6s);
        rig.draw();
        return true;
    }
};

/// Sings along with a song's lyric string.
class LyricsTarget final : public TimedTextTarget {
public:
    bool take(std::string_view bytes) override
    {
        rig.device.audio.standInLength = 4s;
        GeneralLyricsDocClass line{rig.device.stage};
        line.addLyrics("song", bytes, 1, "BUTTON");
        rig.device.run(5s);
        rig.draw();
        return true;
    }
};

} // namespace

std::unique_ptr<FuzzTarget> makeStoryTarget()
{
    return std::make_unique<StoryTarget>();
}

std::unique_ptr<FuzzTarget> makeLyricsTarget()
{
    return std::make_unique<LyricsTarget>();
}

} // namespace zunto
