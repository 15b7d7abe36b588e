#pragma once

#include "games/kit/game.h"
#include "games/kit/words/praise.h"

namespace zunto {

/// A sound that a twin names in its own code: one of the common sounds, or one of its own pack's.
struct TwinSound {
    enum class From { Common, Pack };

    /// "folder/file" among the common sounds, without ".mp3".
    static constexpr TwinSound common(std::string_view name) { return {From::Common, name}; }
    /// A file of the pack's music folder, without ".mp3".
    static constexpr TwinSound ofPack(std::string_view name) { return {From::Pack, name}; }

    From from = From::Common;
    std::string_view name; ///< None when empty: it is never heard.
};

/// Where a twin's confetti lies, and how it is shown.
enum class TwinConfetti {
    Root, ///< On the movie root, as the movie leaves it; at the end it is made to fill the screen and raised.
    Content, ///< In the content clip, beside the dimmer `blackScreen`: both put away, and the dimmer shown first.
};

/// The choices in which the twins differ. A twin of the category games runs the play of an activity template,
/// with sounds that it names itself, an instruction of its own pack, and a praise voice and confetti at the end.
struct TwinRules {
    std::string_view pack; ///< Without "_Purchase".
    std::string_view instruction; ///< In the pack's music folder, heard once at the start; none when empty.
    TwinSound music = TwinSound::common("y_activities/Rhyme 4 BG");
    // The fixed sound list.
    TwinSound right;
    TwinSound wrong = TwinSound::common("y_activities/Wrong");
    TwinSound voice; ///< Of the character, whose picture the child plays with.
    /// The praise voices, of which one is drawn when the twin is made; none when empty.
    WordList praise = praiseVoices7;
    ScreenForm form = ScreenForm::FullScreen;
    std::string_view content = "mainAct";
    /// The content clip is made so high a share of the screen, with its origin in the middle; 0 leaves it to the twin.
    double contentHeight = 1.01;
    TwinConfetti confetti = TwinConfetti::Root;
    bool cornerBack = false; ///< The host's back button is made small and put in the top left corner.
    /// A frame label "PS_folder/file" on a held thing names a common sound; otherwise the label holds its ".mp3".
    bool labelsWithoutExtension = false;
};

/// The frame of the twins. A twin calls `openTwin` first thing in `start`, and `celebrate` when the child has won.
class Twin : public Game {
protected:
    Twin(Stage& stage, TwinRules rules);

    /// The music and the instruction start, the back button and the confetti are put in their places, and the
    /// content clip is fitted. Returns the content clip.
    Clip openTwin();
    Location sound(TwinSound sound) const;
    /// A frame label of the thing that the child holds, on the frame where it stands, which contains "PS_", makes
    /// the common sound that it names the right sound, for it and for every later one. Returns whether it did.
    bool takeSoundLabel(const Clip& held);
    /// The praise voice, if the twin has one.
    void praise();
    /// The confetti in the twin's form, then the end event. An end that is still to come gives way to it, so that
    /// the twin ends once, through the confetti.
    void confetti();
    /// After the delay, all sounds stop and the end event is raised, unless the confetti has begun by then.
    void endAfter(Duration delay);
    /// After the delay, the praise voice and the confetti. Only the first call counts.
    void celebrate(Duration delay = 0ms);
    /// Whether the child has won, and the end has begun.
    bool won() const { return hasWon; }

    const TwinRules twin;
    Clip mainAct; ///< The content clip.
    Location rightSound; ///< The right sound in force.

private:
    Clip confity() const;

    std::optional<Location> praiseVoice;
    bool hasWon = false;
    Subscription pendingEnd;
};

} // namespace zunto
