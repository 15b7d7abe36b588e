#pragma once

#include "runtime/scope.h"

#include <set>

namespace zunto {

/// Plays the sounds that frame labels name.
class TapSoundClass {
public:
    explicit TapSoundClass(Stage& stage) : channels(stage, "tap sounds") {}

    void loadAndPlaySound(std::string_view label);
    void muteAll() { channels.clear(); }
    void removeAllSoundInstance() { channels.close(); }

private:
    Scope channels;
};

/// Makes the clips of a song's or a story's scene answer taps. What each does is written into the movie, as flags in
/// the clips' names and labels on their frames; docs/songs-and-stories.md lists them.
class TAPDocClass {
public:
    /// A clip that runs off to the left comes back from beyond `screenWidth`.
    TAPDocClass(Stage& stage, double screenWidth);

    /// Forgets every clip.
    void setAll();
    void innerClipSet(const Clip& clip);
    void tapClipSet(const Clip& clip);
    void loopClipSet(const Clip& clip);
    void syncClipSet(const Clip& clip);
    void onlySoundClipSet(const Clip& clip);
    /// Starts listening on the clips that have been set.
    void divideAllClips();

    /// The pass that is due on every frame. It skips clips that have left the display.
    void manageAndStop();
    /// Ends the wait of a left/right clip, and silences the tap sounds.
    void removeTAPStuff();
    /// For good.
    void close();

    TapSoundClass tapSound;

private:
    /// A left/right clip that plays a side once its clock shows that side.
    struct SideWait {
        Clip rightleftClip;
        Clip syncInnerChild;
        std::string rightleftName;
    };

    void tapPlay(const Clip& clip);
    void checkInnerNameAndPlay(const Clip& clip);
    void armLoop(const Clip& clip);
    void syncPlay(const Clip& clip, const Clip& touched);
    void onlySoundPlay(const Clip& clip);

    void tapClipStop(const Clip& clip);
    void runClips(const Clip& clip) const;
    void loopClipStop(const Clip& clip);
    void syncClipStop(const Clip& clip);
    void osClipStop(const Clip& clip);
    void setLEFTRIGHTClip();
    void getAllClipLabels(const std::string& trigger);
    void hold(const Clip& inner);

    Scope listeners;
    double screenWidth;
    std::vector<Clip> innerClipArr;
    std::vector<Clip> tapClipArr;
    std::vector<Clip> loopClipArr;
    std::vector<Clip> syncClipArr;
    std::vector<Clip> osClipArr;
    std::set<std::string> dic; ///< The names of the clips that wait to be released.
    std::optional<SideWait> wait;
};

/// Whether the clip's name holds the flag anywhere. An empty handle has no flags.
bool flagged(const Clip& clip, std::string_view flag);

} // namespace zunto
