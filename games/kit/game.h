#pragma once

#include "games/kit/content_key.h"
#include "games/kit/ending.h"
#include "games/kit/host_buttons.h"
#include "games/kit/sounds.h"
#include "games/kit/timelines.h"
#include "games/kit/words/activity_music.h"
#include "games/kit/words/word_list.h"
#include "runtime/driver.h"

namespace zunto {

/// What all games stand on, whichever way the host starts them. A game derives from Game, Activity or Tracing.
class GameDriver : public Driver {
public:
    /// The host hands over its buttons before it starts the game. They must outlast the game.
    void attach(HostButtons& buttons) { hostButtons = &buttons; }

protected:
    /// `pack` names the pack that holds the game's own sounds, without "_Purchase".
    GameDriver(Stage& stage, std::string_view pack, ScreenForm form);

    /// Sets the game up and starts play. The movie is loaded and on the display.
    virtual void start() = 0;

    Location packSound(std::string_view name) const { return soundOfPack(packName, name); }
    /// The pack's recording of a word, which is named "<word>_Voxa".
    Location packVoice(std::string_view word) const { return packSound(std::string{word} + "_Voxa"); }
    /// One of the praise voices, drawn now.
    Location drawPraise(WordList voices) { return commonVoice(random.pick(voices)); }
    /// The tear-down stops every sound of the application, the host's too, but those that have been let out to
    /// play on (`Channel::playOut`).
    /// For what must pause while the child is away, on those devices alone that keep running in the background.
    void pauseWhileAway(Action handleDeactivate, Action handleActivate);
    /// The host's buttons. A game never looks for them on the display.
    HostButtons& buttons() const { return *hostButtons; }
    /// Makes the host's back button 0.12 H high, and puts it 0.01 H from the top left corner.
    void cornerBackButton() const { placing(scalingheight(buttons().back(), 0.12), 0.01 * H, 0.01 * H); }
    /// A back button of the game's own, over the host's, which runs the action in place of the host's back. It
    /// belongs to the scope.
    Clip addOwnBackButton(Action onTap);

    Clip movie; ///< The root of the item's movie.
    Sounds sounds{scope};
    Track music{scope};
    Timelines timelines{scope};
    Ending ending{*this};

private:
    friend Ending;

    NoHostButtons standalone{stage};
    HostButtons* hostButtons = &standalone;
    std::string packName;
    bool hasBeenAway = false;
};

/// A game, a deck of flash cards or a picture dictionary.
class Game : public GameDriver {
public:
    void setHome(Clip movieRoot, int number);

protected:
    Game(Stage& stage, std::string_view pack, ScreenForm form = ScreenForm::FullScreen) : GameDriver(stage, pack, form)
    {
    }

    /// What follows the "_" in the item's name. Where it picks nothing and the game has no rule for that, `start`
    /// returns without starting play, and the host's back and skip buttons still work.
    ContentKey content;
};

/// How an activity template goes from its last answer to its end screen. The times count from that answer.
struct Finish {
    bool silence = true; ///< Every sound stops at once; otherwise only the music, if `musicOnly`.
    bool musicOnly = false;
    Duration word = 0ms; ///< When the word is spoken.
    Duration endScreen = 2400ms;
    bool silenceAgain = true; ///< Every sound stops again as the end screen opens.
};

/// An activity template: the catalog gives its word, its count and its sounds. They come from the phonics pack.
class Activity : public GameDriver {
public:
    void loadGame(Clip movieRoot, int count, std::vector<std::string> soundNames);

protected:
    Activity(Stage& stage, std::string word, ScreenForm form = ScreenForm::Plain);

    /// Fits the content clip, whose origin is its top left corner, to cover the screen, and puts the end screen away.
    void setGame(const Clip& content, double widthShare = 1, double heightShare = 1.01) const;
    /// Loops one of the tunes, drawn now. With a delay it starts that much later, unless the activity is complete
    /// by then.
    void loopSound(WordList tunes = bgWords, Duration delay = 0ms);
    /// The activity is done: silence, the word, and after a while the end screen. Only the first call counts.
    void complete(Finish finish = {});
    bool isComplete() const { return completed; }
    /// Shows the end screen, which raises the end event.
    void playFinalAnimation();

    std::string phonicsStr; ///< The item's word.
    int totalObjs = 0; ///< What it counts is the template's own.
    std::vector<std::string> soundArr;

private:
    void ftnGameOver(bool silence);

    bool completed = false;
    Subscription musicStart;
};

/// The tracing of a letter.
class Tracing : public GameDriver {
public:
    void setHome(Clip movieRoot, int letterNumber);

    bool _gameOver = false; ///< The letter has been completed. An item that ends without it returns to the catalog.

protected:
    Tracing(Stage& stage, std::string_view pack) : GameDriver(stage, pack, ScreenForm::Plain) {}

    ContentKey content; ///< The letter, from 1.
};

} // namespace zunto
