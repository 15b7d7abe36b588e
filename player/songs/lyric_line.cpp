/*
 * Plays a song and turns the position of its sound channel into the line of text on show. Once the
 * sound has loaded, a check on each frame converts that position to half-second steps and shows
 * the line whose step has come. A line is drawn twice in opposite colours, and a mask sliding over
 * the second copy makes the sweep. The section variant reuses this, but can start part way in and
 * tears itself down at its end step.
 */
#include "player/songs/lyric_line.h"

#include "runtime/files/packs.h"

#include <algorithm>

namespace zunto {
namespace {

constexpr std::string_view Font1 = "Andika";
constexpr std::string_view previewSong = "brindoPreviewSong";
constexpr double lineHeight = 0.08;

int wholeSeconds(double seconds)
{
    // Fractions are dropped, so 12.9 gives 12. Negative values and NaN give 0, and the cap keeps
    // the cast within int.
    return seconds > 0 ? static_cast<int>(std::min(seconds, 1e6)) : 0;
}

} // namespace

GeneralLyricsDocClass::GeneralLyricsDocClass(Stage& stage)
    : Driver(stage, ScreenForm::Plain), _lyricsTextClip(scope.addToRoot(stage.makeClip())),
      _lyricsHightlightClip(scope.addToRoot(stage.makeClip())), maskMC(scope.addToRoot(stage.makeClip())),
      _lyricsText(stage.makeText({.fit = TextFit::Frame})), _lyricsHighlight(stage.makeText({.fit = TextFit::Frame}))
{
    _lyricsTextClip.setName("lyricsText").add(_lyricsText);
    _lyricsHightlightClip.setName("lyricsHighlight").add(_lyricsHighlight);
    maskMC.setName("mask_mc").drawRect({0, 0, 100, 100}, Colour::rgb(0)).hide();
    scalingheight(maskMC, lineHeight);
}

void GeneralLyricsDocClass::addLyrics(const std::string& songName, std::string_view lyricsString, int numTime,
                                      std::string rhymeType)
{
    _numTime = numTime;
    _rhymeType = std::move(rhymeType);
    const std::string file = songName + ".mp3";
    loadMusic(songName == previewSong ? inApp(file) : inPacks(file), lyricsString, {});
}

void GeneralLyricsDocClass::loadMusic(Location music, std::string_view lyricsString, Duration from)
{
    _lyricsSound = std::move(music);
    _lyricsArray = parseLyrics(lyricsString);
    musicStart = from;
    scope.loadSound(_lyricsSound, [this](Result<Duration> length) {
        if (!length)
            return;
        soundLength = stepAt(*length);
        scope.eachFrame([this] { chkLyrics(); });
        SoundLoaded();
    });
}

void GeneralLyricsDocClass::SoundLoaded()
{
    playAgain();
    // Each play has a new channel, so the restart goes through SoundLoaded to hook the end of that
    // one as well.
    if (_rhymeType == "BUTTON")
        _lyricsSoundChannel.onEnd([this] { SoundLoaded(); });
}

void GeneralLyricsDocClass::playAgain()
{
    lpos = 0;
    lyrics_pos = stepAt(musicStart); // At once, or the last step of the play before would be acted on twice.
    _lyricsSoundChannel.stop();
    _lyricsSoundChannel = scope.play(_lyricsSound, {.from = musicStart});
}

bool GeneralLyricsDocClass::isDue(std::size_t line) const
{
    // Only an exact match counts, so a line whose step has gone by is no longer due.
    return line < _lyricsArray.size() && _lyricsArray[line].step == lyrics_pos;
}

void GeneralLyricsDocClass::chkLyrics()
{
    lyrics_pos = stepAt(_lyricsSoundChannel.position());
    if (isDue(lpos)) {
        displayText();
        scope.after(1000ms, [this] { already_here = lyrics_skip = false; });
    }
    // Catches up when the line at lpos was held back until its step had passed. With steps 10, 14
    // and 20 and lpos at the second, step 20 moves lpos on and shows the third.
    if (isDue(lpos + 1)) {
        if (!lyrics_skip) {
            ++lpos;
            lyrics_skip = true;
        }
        displayText();
    }
}

void GeneralLyricsDocClass::write(const TextField& field, const Clip& container, const std::string& text,
                                  bool white) const
{
    field.setFormat(
        {.font = std::string{Font1}, .size = 48, .colour = Colour::rgb(white ? 0xFFFFFF : 0), .bold = true});
    field.setText(text);
    // The width follows from the text and the scale, so centring has to come last.
    scalingheight(container, lineHeight);
    placing(container, (W - container.width()) / 2, H - container.height());
}

void GeneralLyricsDocClass::displayText()
{
    if (already_here)
        return;
    already_here = true;
    const TimedLine& line = _lyricsArray[lpos++];
    write(_lyricsText, _lyricsTextClip, line.text, whiteBase);
    write(_lyricsHighlight, _lyricsHightlightClip, line.text, !whiteBase);

    _lyricsHightlightClip.setMask(maskMC);
    const double width = _lyricsTextClip.width();
    // The mask is 100 wide unscaled. For a text 400 wide at x 300, its scale becomes 4 and it
    // slides from -100 to 300.
    maskMC.setScale(width / 100, maskMC.scaleY()).moveTo(_lyricsTextClip.position() - Point{width, 0});
    scope.tween(maskMC, line.sweep,
                {.to = {.x = _lyricsTextClip.x()}, .ease = Ease::Linear, .onEnd = [this] { already_here = false; }});
}

void GeneralLyricsDocClassScene::addLyrics(const std::string& songName, std::string_view lyricsString,
                                           double songsPlayPos, double endPlayPos)
{
    endPos = wholeSeconds(endPlayPos);
    const std::string file = songName + ".mp3";
    loadMusic(songName.contains("_Purchase") ? inPacks(file) : inApp(file), lyricsString,
              1s * wholeSeconds(songsPlayPos));
}

void GeneralLyricsDocClassScene::SoundLoaded()
{
    playAgain();
    scope.eachFrame([this] { chkSongPos(); });
}

void GeneralLyricsDocClassScene::chkSongPos()
{
    // Steps are half seconds: an end of 45.9 counts as 45 and is reached at step 90.
    if (lyrics_pos < 2 * endPos)
        return;
    removeLyrics();
    stage.raise(events::goBackToMainSongPage);
}

} // namespace zunto
