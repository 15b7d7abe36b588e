/*
 * Steps a movie through its scenes by the position that the lyric line publishes. Laying out a
 * scene reads layer names for the text colour and the step at which the scene ends. The check on
 * each frame compares that step with the music, moves on, starts labelled clips and, at the end of
 * the music, begins the next round.
 */
#include "player/songs/song_driver.h"

#include "runtime/base/pieces.h"
#include "runtime/movie/movie.h"

namespace zunto {

GeneralDocClass::GeneralDocClass(Stage& stage) : SceneDriver(stage), _lyricsClass(stage)
{
    scope.onClose([this] { _lyricsClass.removeLyrics(); });
}

void GeneralDocClass::loadRhyme(const Clip& clip, bool boolCheckSingle)
{
    _mClip = clip;
    showScene(boolCheckSingle ? clip.frame() : 1);
    scope.eachFrame([this] { manageEnterFrame(); });
}

void GeneralDocClass::showScene(int frame)
{
    _mClip.gotoAndStop(frame);
    checkScene();
    manageScene();
}

void GeneralDocClass::layerLaidOut(const Clip& layer)
{
    _lyricsClass.setWhiteBase(flagged(layer, "_WB"));
    if (flagged(layer, "scene") && _lyricsClass._rhymeType == "CONTINUE" && !_mClip.atLastFrame())
        getPositionToChangeScene(layer.name());
}

void GeneralDocClass::getPositionToChangeScene(const std::string& layerName)
{
    const std::size_t mark = layerName.rfind('_');
    // The number after the last underscore is the step: a name ending in _24 changes the scene 12
    // s into the music, and a bare underscore at once.
    if (mark == std::string::npos)
        _lyricsChanPos.reset();
    else
        _lyricsChanPos = layerName.ends_with('_') ? 0 : numberIn(layerName.substr(mark + 1));
}

void GeneralDocClass::manageEnterFrame()
{
    if (const std::optional<int> step = _lyricsClass.lyrics_pos) {
        if (!_mClip.atLastFrame() && _lyricsChanPos && *step >= *_lyricsChanPos && step < _lyricsClass.soundLength)
            showScene(_mClip.frame() + 1);
        checkPlayOnLyrics(*step);
        // playedTimes counts the play under way, so with _numTime at 3 this restarts twice.
        if (step == _lyricsClass.soundLength && _lyricsClass._numTime > playedTimes && _mClip.atLastFrame()) {
            _lyricsClass.playAgain();
            stage.raise(events::addSoundChannel);
            showScene(1);
            ++playedTimes;
        }
    }
    _tapClass.manageAndStop();
}

void GeneralDocClass::checkPlayOnLyrics(int step) const
{
    for (const Clip& clip : lyricsClipArr)
        for (const Label& label : clip.labels())
            if (numberIn(label.name) == step)
                clip.gotoAndPlay(label.frame);
}

} // namespace zunto
