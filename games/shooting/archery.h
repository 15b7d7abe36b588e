#pragma once

#include "games/kit/game.h"
#include "games/kit/words/word_list.h"
#include "games/shooting/contract.h"

namespace zunto {

/// How the child sends the arrow.
enum class Aim {
    Drag, ///< Draws the bow back from the archer, and lets go.
    Tap, ///< Taps a bubble, and the archer shoots at it at full pull.
};

/// A sound of an archery game: one of the common sounds or of the pack by its name, or what the turn says.
struct ArcherySound {
    enum class Kind {
        Common, ///< `name` is a folder and a name among the common sounds.
        Pack, ///< `name` is a sound of the pack.
        Wanted, ///< The recording of the text that is asked for.
        Touched, ///< The recording of the text on the bubble that the arrow met.
        Praise, ///< One of the rules' praise voices, drawn each time.
    };
    Kind kind;
    const char* name = "";
};

/// What the archery games differ by.
struct ArcheryRules {
    const char* pack;
    double questionHeight; ///< Of H.
    Aim aim;
    const char* music;
    const char* instruction;
    const char* banner; ///< The question's text, "{}" standing for what is asked.
    const char* recording = "{}_Voxa"; ///< The pack's name for the recording of a text.
    int hitsToWin = 3;
    /// The instruction, then the recording of what is asked, at each turn; otherwise only at the start.
    bool askEachTurn = false;
    /// A touch stops the instruction and the recording of what is asked, and speaks its text on their channel.
    bool touchCutsAsk = false;
    std::vector<ArcherySound> touched; ///< When the arrow meets a bubble.
    std::vector<ArcherySound> touchedRight; ///< Then, where it is the right one.
    std::vector<ArcherySound> landedRight; ///< When a right flight is over.
    std::vector<ArcherySound> landedWrong;
    WordList praise = {};
    int pointsForAHit = 0; ///< Where set, the score shows them.
    /// After the last hit: the confetti of the kit, with these sounds first; otherwise the archer's success, with
    /// them, and the end once it has played.
    std::optional<Confetti> confetti = {};
    std::vector<ArcherySound> won = {};
};

/// An archer at the lower left shoots an arrow along a parabola at three bubbles at the right edge. The first bubble
/// that the arrow's head touches decides the shot: right when it carries the wanted text, wrong otherwise, also when
/// it touches none. After a right shot its bubble goes away; after a wrong one every bubble is whole again with its
/// text, and the child shoots again. The turns, their sounds and the end go by `ArcheryRules`; what the texts are is
/// the game's (`deal`).
class Archery : public Game {
public:
    Archery(Stage& stage, const ArcheryRules& rules) : Game(stage, rules.pack), rules(rules) {}

protected:
    /// Reads the content number, before anything is laid out. Without a thing to ask for, nothing starts.
    virtual bool setUp() { return true; }
    /// A turn: sets `wanted`, and gives the texts of the bubbles in their order, or nothing where they stay as they
    /// are. `hits` counts the right shots so far.
    virtual std::vector<std::string> deal() = 0;
    /// The arrow has met a bubble with that text: by default the rules' sounds.
    virtual void onTouch(std::string_view text, bool right);
    /// The flight is over, and `hits` counts a right shot already: by default the rules' sounds, and the score.
    virtual void onLanding(bool right);

    /// The rules' sounds, in order.
    void play(const std::vector<ArcherySound>& played, std::string_view touchedText = {});

    Clip player;
    std::string wanted;
    int hits = 0;

private:
    void start() override;
    /// The background, the archer, the banner and the back button; the dots, hidden; the bubbles, on their frame 1
    /// in their slots.
    void layOut();
    /// A turn of the game's, with its banner; the instruction where the rules say.
    void nextTurn();
    void askAloud();
    Location recording(std::string_view text) const;
    /// Every bubble in its slot and whole, the texts written on them in their order, the archer idle, and the child
    /// may shoot.
    void ask(std::vector<std::string> texts);
    /// The child may shoot again.
    void listen();
    void afterRight();
    void finale();
    void toSlots() const;
    Point arrowAt(double c) const;
    double headingAt(double c) const;
    void pressed(Point at);
    void dragged(Point at);
    void letGo();
    void tapped(const Clip& bubble);
    /// The table's angle for the bubble, or, where that shot would not meet the bubble on this screen, one that does.
    double angleFor(const Clip& bubble);
    /// The bubble that a flight at that angle would touch first, if any. The arrow is left hidden at the bow.
    Clip wouldTouch(double angle);
    /// Flies the arrow from the bow with `pull` and `rt`; the first bubble that its head touches bursts.
    void fly();
    bool flying() const;
    void landed();
    /// The archer's animation, and then the action. Meanwhile a bubble that has burst is put out of the way after a
    /// right shot, or held just before its end after a wrong one.
    void afterAnimation(const char* label, const char* animation, bool right, Action then);
    void stopAiming();

    const ArcheryRules rules;
    Channel voice; ///< The instruction, and the recording of what is asked.
    std::vector<Clip> bubbles; ///< Place i is the slot at 0.25 H × (i + 1).
    std::vector<Point> slots;
    std::vector<std::string> written;
    std::vector<Clip> dots;
    double pull = 0;
    double rt = 0;
    Point bowPos; ///< The launch point, in the archer's space.
    Point pressedAt;
    double counter = 0;
    bool right = false;
    Subscription press;
    Subscription moves;
    Subscription release;
    std::vector<Subscription> taps;
    Subscription bowScript;
    Subscription flight;
    Subscription check;
};

/// Three sight words of a shuffled list, asked in turn, by a drawn bow.
extern const ArcheryRules wordArchery;
/// The item's letter among two near it, three times, by a tap on a bubble.
extern const ArcheryRules letterArchery;

} // namespace zunto
