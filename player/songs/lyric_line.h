#pragma once

#include "player/songs/lyric_timing.h"
#include "runtime/driver.h"

namespace zunto {

/// Plays a song's music, and shows the line that is being sung at the bottom of the screen, with a highlight that
/// sweeps across it. If the music cannot be loaded, nothing plays and nothing shows.
class GeneralLyricsDocClass : public Driver {
public:
    /// Puts the empty line on top of the display root.
    explicit GeneralLyricsDocClass(Stage& stage);

    /// Loads the music, named without ".mp3", and then plays it.
    void addLyrics(const std::string& songName, std::string_view lyricsString, int numTime, std::string rhymeType);
    void removeLyrics() { removeAllStuff(); }

    /// Plays the music from its start on a new channel, and the lines from the first.
    void playAgain();
    /// For the lines shown from now on: white with a black highlight, or the other way round.
    void setWhiteBase(bool white) { whiteBase = white; }

    /// The music's position and its length, in half-second steps. Unset until it has loaded.
    std::optional<int> lyrics_pos;
    std::optional<int> soundLength;
    Channel _lyricsSoundChannel; ///< Until then, one that never completes.
    int _numTime = 0;
    std::string _rhymeType;

protected:
    void loadMusic(Location music, std::string_view lyricsString, Duration from);
    virtual void SoundLoaded();

private:
    void chkLyrics();
    bool isDue(std::size_t line) const;
    void displayText();
    void write(const TextField& field, const Clip& container, const std::string& text, bool white) const;

    Clip _lyricsTextClip;
    Clip _lyricsHightlightClip;
    Clip maskMC;
    TextField _lyricsText;
    TextField _lyricsHighlight;
    bool whiteBase = false;

    Location _lyricsSound;
    Duration musicStart{};
    std::vector<TimedLine> _lyricsArray;
    std::size_t lpos = 0; ///< The next line to show.
    bool already_here = false; ///< A line has just been shown, and no other may replace it yet.
    bool lyrics_skip = false; ///< A line has just been passed over, and no other may be.
};

/// The line of a song's section. It plays a stretch of the music, and then ends the item.
class GeneralLyricsDocClassScene final : public GeneralLyricsDocClass {
public:
    using GeneralLyricsDocClass::GeneralLyricsDocClass;

    /// The stretch is given in seconds, of which only whole ones count.
    void addLyrics(const std::string& songName, std::string_view lyricsString, double songsPlayPos, double endPlayPos);

private:
    void SoundLoaded() override;
    void chkSongPos();

    int endPos = 0;
};

} // namespace zunto
