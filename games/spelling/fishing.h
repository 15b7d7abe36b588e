#pragma once

#include "games/kit/game.h"
#include "games/kit/words/word_list.h"

#include <cmath>

namespace zunto {

/// What the fish carry, and how a catch is judged.
enum class Asking {
    /// The fish carry the words of the game, which are asked for one at a time: the prompt shows the word and the
    /// instruction leads to it. Only the first fish on the hook is judged, and a wrong one flashes the screen.
    EachInTurn,
    /// A round deals one right word among decoys, which is never shown, and whichever fish on the hook is right wins.
    /// A catch sends the others off for good and bursts stars over the screen; each wrong fish says so.
    OneAmongDecoys,
};

/// Where the fish start.
enum class Shoal {
    Rows, ///< Anywhere across, each a little lower than the one before.
    Spaced, ///< Low in the sea, each two fish widths from the one before where the screen has room.
};

struct FishingRules {
    const char* pack;
    double fishHeight; ///< As a share of the screen's height.
    bool tails; ///< Each fish has a `tail` that turns with its `body`.
    Shoal shoal;
    Asking asking;
    WordList words; ///< The right words.
    WordList decoys = {};
    int rounds = 1;
    std::size_t fishInPlay = 3;
    std::string_view instruction;
    /// The wrong, whistle and cheering sounds are the pack's; otherwise they are common sounds, by folder.
    bool ownSounds = true;
    std::string_view wrong;
    std::string_view whistle;
    std::vector<std::string_view> cheers; ///< As the finale begins.
    bool praise = false; ///< A praise voice joins the cheers.
    std::string_view landing = {}; ///< The sound each time the cheer lands on its frames with the label `landing`.
    int lives = 0; ///< The wrong catches that lose the game, which then can be played again; 0 if it cannot be lost.
    /// The first round shows how: the panel comes down, and a hand points at the hook while it bobs. The
    /// instruction comes again while the child plays.
    bool teaches = false;
    bool cornerBack = false; ///< The host's back button goes to the corner.
};

/// Fishing from a boat: fish swim to and fro below it, each with a word; the child drags the hook onto one and lets
/// go. The hook travels back to rest, and a fish that is caught is pulled aboard by the one in the boat. A game is
/// a number of rounds, each of which deals the fish anew.
///
/// The movie holds `bg` and `bg1`, the `boat` with the rod's tip `pnt1` and the hook `pnt2`, the fish (`fish1` and
/// so on, with `body` and `txt`), the animated boat `aniBoat`, `lose`, `ani` and `wrongScreen`. Everything moves by
/// frames, at the application's frame rate.
class FishingGame : public Game {
public:
    FishingGame(Stage& stage, const FishingRules& rules) : Game(stage, rules.pack), rules(rules) {}

private:
    enum class Swim { Swimming, Tapped, Fleeing, Leaving };
    struct Fish {
        Clip clip;
        double speed = 0;
        Swim swim = Swim::Swimming;
    };

    void start() override;
    /// The layout that every game and round starts from. The host's back button stays where it is.
    void layOut();
    void onBegin();
    void newRound();
    /// The boat and its moments at the start of a round: the hook glints, the pull waits at its start, and the
    /// finale and the lose screen are out of sight.
    void readyTheBoat();
    /// The words of a round's fish, in the order of play.
    std::vector<std::string_view> deal();
    void askWord();
    /// Puts every fish away, and brings the first into play with these words.
    void enterPlay(const std::vector<std::string_view>& words);
    Point placeOf(std::size_t k);
    void armHook();
    void disarmHook();
    /// Starts the frame handler that swims the fish and draws the line, and takes the hook's rest from where it is.
    void watch(Point lineFrom);
    void stopWatching();

    void Tutorial1();
    void tweenDown();
    void tweenUp();
    void tutorialTimer();
    void RepeatSound();

    void onDragDown();
    void release();
    /// Judges a release over the fish that the hook overlaps, in the order of play.
    void onUp(const std::vector<std::size_t>& overlapping);
    void missed(const std::vector<std::size_t>& overlapping);
    void arrive();
    void onRest();
    void onEnter();
    void swim(Fish& fish) const;
    void fn_hook(std::size_t fish);
    void face(const Fish& fish, double direction) const;
    static double facing(const Fish& fish);
    void drawLine() const;

    /// The fish is caught: it goes above the screen and hangs on the hook, which can no longer be taken.
    void caught(std::size_t fish);
    /// The fish darts off the way it faces, and swims back from beyond the edge, unless it is told to stay away.
    void flee(std::size_t fish, bool comesBack = true);
    /// The one in the boat pulls the fish that hangs on the hook aboard.
    void pull();
    void goToNext();
    void callCrySound();
    void onReply();
    /// The finale: the one in the boat cheers while `ani` plays once, and then the game ends.
    void celebrate();

    /// A whole number of steps above `min`, so that with fractional bounds it can pass `max` by less than one.
    double randomRange(double min, double max) { return min + std::floor(random.uniform() * (max - min + 1)); }
    Location sound(std::string_view name) const { return rules.ownSounds ? packSound(name) : commonSound(name); }
    /// The hook's fish is handed from the boat to the animation of the pull.
    Clip aniMonster() const;

    const FishingRules rules;
    Clip boat, hook;
    std::vector<Fish> inPlay;
    std::vector<std::string> labels;
    std::vector<std::string_view> unasked; ///< The right words, shuffled, the next first.
    std::vector<std::string_view> asked; ///< This round's, in the order they are asked.
    std::size_t caughtCount = 0; ///< This round's.
    int round = 0;
    int wrongCatches = 0;
    bool pullPending = false;
    bool gameOverPending = false;
    bool firstTimeGame = true;
    bool tutorialShown = false;
    double adjustment = 0; ///< The boat's height as the movie gives it, before it is scaled.
    double yy = 0; ///< The hook's rest height, one end of its bob.
    std::vector<double> placedX;
    Point lineStart;
    Point rest; ///< Of the hook, in the boat's space.
    Point offset; ///< From the hook to its rest, at the release.
    bool returning = false;
    int look = 1; ///< Of the fish last caught.
    Channel instruction;
    Subscription enter;
    Subscription drag;
    Subscription tmr; ///< The pending repeat of the instruction.
    Tween bob;
    Subscription handFollows;
    Subscription boing;
};

extern const FishingRules sightWordFishing;
extern const FishingRules verbFishing;

} // namespace zunto
