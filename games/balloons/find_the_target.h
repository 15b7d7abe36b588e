#pragma once

#include "games/kit/content_key.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/kit/lanes.h"
#include "runtime/base/random.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// What the games share in which the child finds every piece that carries the target among pieces that carry decoys:
/// the deal of the letters, the count of the pieces still to find, and the end of the round.
namespace zunto {

/// The voice of a letter game's letter: "A_Voxa" to "Z_Voxa", and "ZED_voxa" for zed; none for another number.
std::optional<std::string> letterVoiceOf(ContentKey key);

/// Letters, counted from 0, for `slots` pieces. `rights` of them, at places drawn among all, carry the target; each
/// other piece carries one drawn freely from `decoys`, which may hold the target (that piece is then right too). With
/// fewer slots than `rights`, every piece carries the target.
std::vector<int> dealWithFreeDecoys(Random& random, int slots, int target, int rights, std::span<const int> decoys);

/// `rights` times the target, then `decoys` letters that differ from each other and from the target, drawn from
/// `pool` (a letter that stands twice in it comes up twice as often), all shuffled. It deals fewer decoys if the pool
/// runs out of letters that qualify.
std::vector<int> dealWithDistinctDecoys(Random& random, int target, int rights, int decoys, std::span<const int> pool);

/// The count of right pieces still to find. The round ends once, when the last has been found and no pop of a found
/// piece is running any more, so that the ending never starts over a pop, nor twice.
class TargetHunt {
public:
    /// A new deal: the pieces that carry `target` are right, and so many finds end it, or else one of each.
    void deal(std::span<const int> letters, int target, std::optional<int> finds = {});
    bool isRight(int letter) const { return letter == target; }
    /// From now on the pieces that carry `next` are right, as when the targets come in an order.
    void aim(int next) { target = next; }
    int left() const { return toFind; }
    bool over() const { return ended; }

    /// A right piece has been found, and its pop begins.
    void found();
    /// No pop runs any more. With nothing left to find, the round ends.
    void settled();

    std::function<void()> onAllFound;

private:
    int target = -1;
    int toFind = 0;
    bool ended = false;
};

/// How the child answers with a piece.
enum class Gesture {
    Tap,
    Press,
    Drag, ///< Onto the goal; let go elsewhere it goes back, and counts for nothing.
};

/// A mood of the game's character: the frame of that label, and the clip of the same name on it, which plays once.
struct Mood {
    const char* label = nullptr; ///< None for a character that does not show this mood.
    const char* sound = nullptr; ///< A common sound as it begins.
    /// A common sound at a label of the mood's clip.
    const char* cue = nullptr;
    const char* cueSound = nullptr;
    bool again = true; ///< Whether it starts over when it comes while it shows; otherwise it plays out.
    bool covers = false; ///< Whether the game's cover lies over the pieces while it plays.
};

/// The character that watches the child, such as a fish.
struct Watcher {
    const char* name = nullptr; ///< In the scene, or else the root; none for no character.
    const char* intro = nullptr; ///< Its mood of coming in, which plays before the pieces are offered (`enter`).
    Mood pleased; ///< At each right find.
    Mood sulking; ///< At each wrong one.
};

/// The letters, counted from 0, that a deal draws its decoys from: those from `first` to `last`, each as often as
/// another, or with the two ends half as often, as when a draw between them is rounded.
std::vector<int> letterPool(int first, int last, bool halfEnds = false);

/// How the letters are dealt to the pieces (`dealLetters`).
struct LetterDeal {
    int rights = 0; ///< So many pieces, at places drawn among all, carry the target, and each other a free decoy.
    /// Otherwise the decoys are so many, drawn between these two, and the rights the rest; the decoys then differ from
    /// each other and from the target.
    std::optional<std::pair<int, int>> distinct = {};
    int first = 0; ///< The decoys' pool, as `letterPool` has it.
    int last = 25;
    bool halfEnds = false;
};

inline constexpr int frameOfContent = -1;

/// Pieces that hang from balloons, on the frame of each state: they rise at `up` of the screen's height on each
/// frame and hide above it; popped, their `burst` plays and they fall at `down` to the `ground`, and there run off
/// until their `runner` has played, to hang again (`ranOff`). Their `burst` rewinds once it has played.
struct Carrying {
    int rising = 1;
    int falling = 2;
    int running = 3;
    double up = 0;
    double down = 0;
    double ground = 1;
    const char* runner = nullptr;
    const char* burst = nullptr;
    const char* fall = nullptr; ///< A clip of the piece that plays from its last frame but one as it falls.
    /// The pops are over only when the last find has been made and a run has ended after it, and otherwise at once.
    bool overOnARun = false;
};

/// Where a piece shows what it carries: the clip reached from the piece through these children in turn, none for
/// the piece itself.
using PartPath = std::vector<const char*>;
Clip partOf(const Clip& piece, const PartPath& path);

/// A child of the root that the start makes so high a part of the screen's height, and places with its origin at
/// so much of the screen's width and height.
struct Placed {
    const char* name = nullptr;
    double height = 1;
    double x = 0.5;
    double y = 0.5;
};

/// Boxes in a row in which a word is spelled: the children of the root whose names hold `name`, each plain on its
/// frame 1 and lit on its frame 2, with the text field `text` and the `border` that shows while its letter is due.
struct Boxes {
    const char* name = nullptr;
    const char* text = nullptr;
    const char* border = nullptr;
    double height = 0.2; ///< Of the screen.
    double at = 0.4; ///< The row's height on the screen.
    Duration flight = 300ms; ///< Of a found piece into its box.
    /// The read-out: a box drops to `dropTo` of the screen so often, and its letter is spoken in the pack.
    Duration readEvery = 1200ms;
    double dropTo = 0.6;
};

/// The words of one level of a spelling game: those of `list` from its place `first` to `last`.
struct WordRange {
    std::span<const std::string_view> list;
    int first = 0;
    int last = 0;
};

/// The picture of the word in play: a clip of the root, on its frame labelled with the word, so high a part of the
/// screen. It bounces in from beyond the right edge to the middle, at `at` of the screen's height, as the word is
/// laid; once the word is spelled it comes down to `dropTo` as the last box drops, and swells and shrinks back as the
/// word is spoken; it leaves to the left before the next word.
struct WordPicture {
    const char* name = nullptr;
    double height = 0.22;
    double at = 0.19;
    Duration in = 2500ms;
    double dropTo = 0.3;
    Duration drop = 1s;
    Duration out = 1s;
};

/// A game of spelling words in the rules' boxes, word after word (`spell`). For each word its letters and a few
/// decoys are dealt to the pieces, shuffled; the pieces rise from under the screen into a zigzag row, and the word is
/// spoken; each piece shows its letter in lower case, in the rules' `letterIn`; the child then finds its letters in
/// their order, each spoken in the pack as its piece flies into its box.
/// The pieces left fly off, the boxes read the word out, and a clip plays before the next word.
struct Spelling {
    /// The content number picks its level, counting from 1; any other number picks the last.
    std::vector<WordRange> levels;
    int words = 3; ///< Drawn for a game, all different.
    /// Letters added to each word, none of them in it nor the same as another; each word keeps its own for the game.
    int decoys = 2;
    const char* instruction = nullptr; ///< In the pack, spoken at the start; the first word is spoken once it ends.
    const char* found = nullptr; ///< In the pack, at each letter found with the letter's own voice.
    const char* missed = nullptr; ///< In the pack, at each wrong answer.
    WordPicture picture = {};
    /// The part of a piece that goes when it is found, the letter staying, and comes back at the next word.
    PartPath skin = {};
    /// The pieces come up in `rise` to so high a part of the screen, the even ones of the row at `upper` and the odd
    /// ones at `lower` of its height.
    Duration rise = 1s;
    double height = 0.29;
    double upper = 1 / 1.5;
    double lower = 1 / 1.2;
    Duration away = 1s; ///< In which the pieces left fly off the top once the word is spelled.
    /// After each word but the last, this clip of the root shows and plays once with the pack's `betweenSound`.
    const char* between = nullptr;
    const char* betweenSound = nullptr;
};

/// Each word of `plain` followed by so many decoy letters, drawn among those not yet in it.
std::vector<std::string> withDecoys(Random& random, std::span<const std::string_view> plain, int decoys);

/// A character of the scene that rises from under the screen to cheer when all are found, on its clip `cheer`: the
/// confetti follows once it has risen, and it sinks away when its cheer is over.
struct Cheerer {
    const char* name = nullptr;
    const char* cheer = nullptr;
    Duration rise = 500ms;
    Duration sink = 1s;
};

/// Pieces that are sent up lanes in turn, one every so often, and not while the child is away (`stream`).
struct Stream {
    Duration every = 1000ms;
    LaneRules (*lanes)(Size screen) = nullptr;
    bool flips = false; ///< Each is sent facing either way, as drawn.
    const char* front = nullptr; ///< A child of the root that stays in front of them.
    std::optional<Carrying> carrying = {};
};

/// How much larger `n` pieces are made than `usual` of them: by `grow` for each one fewer, and smaller by `shrink` for
/// each one more.
double sizeFor(int n, int usual, double grow, double shrink);

/// The pieces that `numberedPieces` gives: the children of the root, or of the scene, named `name` and numbered from 1,
/// each on a colour drawn among its first `colours` frames and shown.
struct Numbered {
    const char* name = nullptr;
    bool inScene = false;
    int colours = 1;
    std::optional<double> height = {}; ///< Of the screen; with none, as they are.
    /// Or so many of them, drawn between these two, each made larger as `sizeFor` has it with these rules (for
    /// fewer of them than `usual`, by `grow` each; for more, smaller by `shrink` each).
    std::optional<std::pair<int, int>> drawn = {};
    bool ofContent = false; ///< Each on the content number's frame rather than a colour.
    int usual = 0;
    double grow = 0;
    double shrink = 0;
};

/// A burst that each piece holds as its first child, stopped at its start until the piece is found: then it plays at
/// `scale` of its size, with the content number's frame on its part `shows`; so many frames before its end it stops
/// there, the piece shrinks away in `shrink`, and the pop is over.
struct OwnBurst {
    const char* shows = nullptr;
    double scale = 1;
    int stopsBeforeEnd = 0;
    Duration shrink = 200ms;
};

/// A child of the root that hides the pieces at the start (`openCurtain`): raised and shown on its `frame`, on which
/// its clip `opens` plays once; then it hides, `says` is spoken in the pack, and the game goes on.
struct Curtain {
    const char* name = nullptr;
    int frame = 1;
    const char* opens = nullptr;
    const char* says = nullptr;
};

/// The rules of one game of finding the target among decoys.
struct HuntRules {
    std::string_view pack;
    const char* music;
    bool musicOnLoad = false; ///< The music starts when it has loaded, and otherwise at once.
    /// Spoken at the start, with the letter's voice between the two; none for no such words.
    const char* ask = nullptr;
    const char* askEnd = nullptr;
    const char* startSound = nullptr; ///< A common sound once the game is set up.
    /// The content number picks one of so many targets, counting from 1, and nothing plays for another; with none,
    /// any number plays, for a single target.
    std::size_t targets = 26;
    bool zed = false; ///< Whether zed plays too, as "Z".
    Gesture gesture = Gesture::Tap;
    const char* find = nullptr; ///< The common sound of a right find.
    /// Or one of these, drawn other than the one before; the first draw is never the first of them.
    std::vector<const char*> findsDrawn = {};
    /// Each right find speaks the content number's word of these, in the pack.
    std::span<const std::string_view> words = {};
    bool spoken = true; ///< Each right find speaks the letter.
    const char* miss = "emotions/UhohLady1"; ///< None for a game that has its own.
    /// So many finds end the round, the same piece perhaps more than once; with none, every piece that carries the
    /// target, once.
    std::optional<int> finds = {};
    WordList praise = {}; ///< One is drawn when all are found; none for no praise.
    Confetti confetti;
    ScreenForm form = ScreenForm::FullScreen;
    bool backInCorner = false; ///< The host's back button stands in the top left corner.
    /// A clip of the movie's root that plays where each piece pops and then hides (`burstAt`); none for a game whose
    /// pops are its own.
    const char* burst = nullptr;
    std::optional<double> burstHeight = {}; ///< The burst's height, a part of the screen's; with none, as it is.

    /// The root's frame for play; 0 leaves it where it is, and `frameOfContent` is the content number's.
    int frame = 0;
    /// A child of the root that is fitted to cover the screen at the start, and becomes the game's `scene`.
    const char* backdrop = nullptr;
    bool confettiInScene = false; ///< The confetti is the scene's, and not the root's.
    const char* backSound = nullptr; ///< A common sound that the host's back button makes.
    /// The text of the question, with "{}" for the target's letter, and the name of its field in the clip that the
    /// game gives `ask`.
    const char* question = nullptr;
    const char* questionField = nullptr;
    /// A clip of the root, hidden at the start, a mark so high a part of the screen, that bursts where a wrong answer
    /// falls.
    const char* wrongMark = nullptr;
    double wrongMarkHeight = 0.15;
    /// The clip of the root whose field the question goes in, at the start; with none, the scene, or else the root.
    const char* banner = nullptr;
    Numbered numbered = {};
    /// Each piece's letter, written by `showLetters`, is the text field `letterField` of its part `letterIn`.
    PartPath letterIn = {};
    const char* letterField = nullptr;
    /// A wrong piece flashes in this tint, clears, flashes again and clears: the part `flashed` of it, or what
    /// `tinted` says.
    std::optional<Tint> flash = {};
    PartPath flashed = {};
    /// A wrong piece hides, should the movie play this part of it to its last frame but one; the part then goes back
    /// to its first frame. None for a wrong piece that stays.
    std::optional<PartPath> wrongGoesWith = {};
    /// A right find's holder goes to its frame of this label, on which the holder's clip of that name plays once;
    /// then the holder goes back to its first frame and hides. None for the rules' burst.
    const char* popsInHolder = nullptr;
    std::optional<OwnBurst> ownBurst = {}; ///< In place of the rules' burst.
    Watcher watcher = {};
    /// A child of the scene, or else the root, that lies over the pieces while a mood that covers them plays, and
    /// from the ending on; hidden at the start.
    const char* cover = nullptr;
    LetterDeal deal = {};
    std::optional<Stream> stream = {};
    std::vector<const char*> hidden = {}; ///< Children of the scene, or else the root, hidden at the start.
    std::vector<Placed> layout = {};
    std::optional<Boxes> boxes = {};
    std::optional<Spelling> spelling = {}; ///< With the boxes, for a game of spelled words.
    /// The goal of a drag fills at each find: it steps to its next frame, on which its children whose names hold this
    /// show the content number's frame, and the burst plays there rather than where the piece was.
    const char* fills = nullptr;
    /// Parts of the root that show the content number's frame from the start.
    std::vector<PartPath> showContent = {};
    /// A part of the root on its frame 1 until all are found, and on its frame 2 from then on.
    std::optional<PartPath> shines = {};
    /// Full, the goal rises off the top of the screen in so long, with the praise, rather than the rules' cheer; then
    /// the pieces hide, the `flownOff` common sounds play, and the confetti plays its own timeline, every sound
    /// stopped at its end.
    std::optional<Duration> goalFliesOff = {};
    std::vector<const char*> flownOff = {};
    std::optional<Curtain> curtain = {};
    const char* pickUp = nullptr; ///< The common sound of a piece that is picked up.
    /// A piece picked up speaks its word of these, in the pack, by what it carries.
    std::span<const std::string_view> pieceWords = {};
    /// A wrong piece whose letter is not in the order of the targets flies off upwards, and takes no more answers.
    bool decoysFlyOff = false;
    /// Any other wrong piece shakes to one side and back, and no piece answers meanwhile.
    bool wrongShakes = false;
    /// Each answer cuts what was being said before it: the game's `instruction`, the last miss and the last word.
    bool cutsTalk = false;
    std::optional<Cheerer> cheerer = {};
};

/// A game in which the child finds every piece that carries the target, which the content number picks. Each right
/// find is heard, pops and counts, and a wrong one is refused; the round ends once, after the last pop has played,
/// with the praise and the confetti.
class FindTheTarget : public Game {
public:
    /// A sibling that needs nothing more than its rules inherits this, and is registered with them.
    FindTheTarget(Stage& stage, HuntRules rules);

protected:
    /// Reads the target and starts the music and the ask, puts the back button where the rules have it, lets the game
    /// set itself up, and puts the confetti out of sight. Nothing starts for a number that picks none of the targets.
    void start() final;
    /// Lays the game out, and offers the pieces or starts what offers them.
    virtual void setUp() = 0;
    /// From now on the pieces answer the child; each carries its target, counted from 0, or else the game's own.
    /// Pieces that are dragged answer where they are let go over the goal. So many finds end the round, or else as
    /// the rules have it.
    void offer(std::vector<Clip> offered, std::vector<int> carried, Clip goal = {}, std::optional<int> finds = {});
    /// As `offer`, with targets that are due one after another in this order: each right find makes the next due
    /// once its pop is over (`nowDue`), and the last ends the round.
    void offerInOrder(std::vector<Clip> offered, std::vector<int> carried, std::vector<int> order);
    /// Shows a box, centred in a row, for each of so many letters, plain and empty, and hides the rest.
    void layBoxes(std::size_t letters);
    /// The found piece flies into the box of the place that is due, and hides there; the box shows its letter.
    void flyIntoBox(const Clip& piece, char letter, Action done);
    /// The boxes of the word drop one by one, lit, each with its letter spoken; then they swell and shrink back as
    /// the word is spoken whole, and `spoken` runs when it has been.
    void readOut(std::string word, Action spoken);
    /// The boxes' letters and borders fade, and they go back up to their row.
    void clearBoxes();
    /// Draws the rules' words and spells them, one after another, with these pieces; as many as the longest word
    /// with its decoys. The game ends with `spelledAll`.
    void spell(std::vector<Clip> spellers);
    /// The last word has been spelled and read out: by default the praise and the confetti.
    virtual void spelledAll() { showConfetti(); }
    /// Swells or shrinks the clip by so much in half a second, and then runs `then`.
    void zoom(const Clip& clip, double by, Action then = {});
    /// The place in the order of the target that is due.
    std::size_t placeDue() const { return due; }
    /// A piece that has been found answers again.
    void listen(std::size_t piece);
    /// The next target, where they come in an order.
    void aim(int next);
    /// Plays a clip that every pop shares, such as one burst that goes to each piece, and then `after` and `done`. A
    /// pop that starts it again puts an end to the earlier one.
    void playShared(const Clip& clip, Action done, Action after);
    /// Plays the rules' burst at that point of the root, shared as `playShared`; hidden and rewound when it is over.
    void burstAt(Point at, Action done);
    /// Offers these pieces, and sends them up the rules' lanes in turn until the ending.
    void stream(std::vector<Clip> flyers);
    /// Brings each piece up from under the screen to where it stands now, and then runs `then`.
    void riseFromBelow(std::span<const Clip> rising, Duration length, Action then);
    Location letterVoice() const;
    std::string letterText(int shown) const;
    /// The letters of the rules' deal, for so many pieces.
    std::vector<int> dealLetters(int slots);
    /// Writes the rules' question about the target into its field of `holder`.
    void ask(const Clip& holder) const;
    /// The first `count` of the rules' numbered pieces, or so many as they draw, or all of them; those after them
    /// stand out of sight.
    std::vector<Clip> numberedPieces(std::optional<int> count = {});
    /// Writes each piece's letter, of those `carried`, into its field of the rules.
    void showLetters(std::span<const Clip> shown, std::span<const int> carried) const;
    /// Plays the character's coming in, and then `then`.
    void enter(Action then);
    /// Stands the pieces in rows of so many `counts`, each spread evenly across the screen's width at its part of its
    /// `heights`, and what the counts leave out of sight.
    void spreadInRows(std::span<const Clip> row, std::span<const int> counts, std::span<const double> heights) const;
    /// Opens the rules' curtain, and then runs `then`.
    void openCurtain(Action then);
    /// Stands the pieces from right to left across the screen, at even steps. Each stands at one of `heights`, in
    /// tenths of the screen, drawn among those at which its `area` clears the one before and `clear`; at any of them
    /// if none does.
    /// Stands the pieces in two rows, the upper one the longer where they are odd, from a tenth of the screen's width
    /// on, at `upper` and `lower` of its height; `within` is their parent.
    void standInTwoRows(std::span<const Clip> row, const Clip& within, double upper, double lower) const;
    void standInRow(std::span<const Clip> row, std::span<const int> heights,
                    const std::function<Clip(const Clip&)>& area, const Clip& clear);

    /// A right find: its pop plays, and `done` runs when it is over. By default the piece goes, and the rules' burst
    /// plays where it was; in a spelling game the letter is spoken and flies into its box.
    virtual void pop(const Clip& piece, Action done);
    /// A wrong one, at that point of the display root. By default the spelling's sound of a miss, if it has one.
    virtual void miss(const Clip& piece, Point at);
    /// A piece that is dragged has been picked up.
    virtual void pickedUp(const Clip& /*piece*/) {}
    /// By default the rules' cheer, and then the praise and the confetti (`showConfetti`); in a spelling game the word
    /// is read out, and the next one follows.
    virtual void celebrate();
    void showConfetti();
    /// The confetti plays its own timeline, with every sound stopped at its end if `silence`, and hidden then; the game
    /// ends.
    void confettiOfItsOwn(const Clip& confity, bool silence);
    /// The target at that place of the order has become due: by itself after the first, and by the game for the
    /// first. By default its box, if the rules have boxes, is lit with its border.
    virtual void nowDue(std::size_t place);
    /// A carried piece has run off, and hangs again.
    virtual void ranOff(const Clip& /*piece*/) {}
    /// The part of a piece that the rules' flash tints: by default the rules' `flashed` part of it.
    virtual Clip tinted(const Clip& piece) const;

    const HuntRules rules;
    int target = 0; ///< From 0.
    Clip confetti; ///< Where the game puts it; otherwise the movie's own, or the scene's.
    Clip scene; ///< The rules' backdrop.
    Clip character; ///< The watcher of the rules.
    Clip cover; ///< Of the rules.
    Hint hint{scope}; ///< Whatever the game shows through it goes at the child's first answer.
    std::vector<Clip> pieces;
    std::vector<int> carries; ///< The target of each piece.
    TargetHunt hunt;
    Channel missed; ///< The sound of the last wrong answer.
    Channel instruction; ///< What the game says, where it says it later than the rules' ask.
    bool answering = true; ///< Otherwise the pieces let the child's answers pass unheard.

private:
    bool open();
    void readyDimmer();
    bool answer(std::size_t piece, Point at);
    void react(const Mood& mood);
    void sendNext();
    void heldUp(std::size_t piece);
    void refuse(const Clip& piece, int carried);
    void readNext(const std::string& word, const Action& spoken);
    void cheer();
    void flyOff(Duration flight);
    void carry(const Carrying& carrying);
    void drop(const Clip& piece, const Carrying& carrying, Action done);
    void popInHolder(const Clip& piece, Action done);
    void burstOwn(const Clip& piece, const OwnBurst& burst, Action done);
    void flashWrong(const Clip& piece);
    void goWith(const Clip& piece, const Clip& part);
    void layWord();
    void announce();
    void popLetter(const Clip& piece, Action done);
    void wordSpelled();
    void wordRead();
    void nextWord();

    Clip goal;
    std::vector<Clip> flashed; ///< The pieces answered wrongly so far.
    std::vector<int> order; ///< Of the targets, where they come in one.
    std::size_t due = 0; ///< The place in it of the target that is due.
    std::vector<Clip> allBoxes;
    std::vector<Clip> wordBoxes; ///< Of the word in play.
    std::size_t reading = 0; ///< The box that the read-out drops next.
    Subscription readingOut;
    Channel spokenLetter;
    std::optional<Lanes> lanes;
    std::size_t sent = 0; ///< The piece sent last.
    int lastFind = 0; ///< Of the finds drawn.
    Channel pieceWord;
    Subscription sending;
    Subscription carried;
    std::vector<Action> landing; ///< The pops of carried pieces that wait for a run to end.
    Action sharedDone;
    Subscription sharedRun;
    Dragging dragging{scope};
    int popping = 0;
    Clip dimmer;
    Action putAway; ///< Of the dimmer while it is painted ahead.
    Subscription paintingAhead;
    std::vector<std::string> words; ///< Of a spelling game: those still to spell, each with its decoys.
    std::string spelled; ///< The word in play, without them.
    std::vector<Clip> spellers; ///< All the pieces that may carry its letters.
    bool announced = false; ///< Whether a word has been spoken yet.
};

} // namespace zunto
