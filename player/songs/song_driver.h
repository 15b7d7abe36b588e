#pragma once

#include "player/scenes/scene_driver.h"
#include "player/songs/lyric_line.h"

namespace zunto {

namespace events {
/// A song has started over, on a new channel.
inline constexpr std::string_view addSoundChannel = "addSoundChannel";
} // namespace events

/// Moves a song's movie from scene to scene in time with the music of its lyric line, and plays the song as often as
/// the line was told. For a section the line is given no song, so the scene stays. It never ends the item itself.
class GeneralDocClass final : public SceneDriver {
public:
    explicit GeneralDocClass(Stage& stage);
    ~GeneralDocClass() override { removeAllStuff(); } // While the lyric line is still there.

    /// Starts on the first scene or, for a section, on the one that the movie shows.
    void loadRhyme(const Clip& clip, bool boolCheckSingle = false);

    GeneralLyricsDocClass _lyricsClass;

private:
    void layerLaidOut(const Clip& layer) override;
    void getPositionToChangeScene(const std::string& layerName);
    void manageEnterFrame();
    void checkPlayOnLyrics(int step) const;
    void showScene(int frame);

    std::optional<double> _lyricsChanPos; ///< The step at which the scene gives way to the next.
    int playedTimes = 1;
};

} // namespace zunto
