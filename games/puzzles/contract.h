#pragma once

#include "games/kit/contract.h"
#include "games/kit/words/parts_of_speech.h"

#include <array>
#include <span>
#include <string_view>

/// What the movies of the puzzle games hold for their drivers.
namespace zunto::puzzles {

/// The picture dictionary: a scene for each frame from the second, and on it the pictures "o0" and so on, each to be
/// dragged onto its silhouette "o<n>target", which then lights up with "light<n>".
namespace dictionary {

inline constexpr const char* key = "pictureDictionary";
inline constexpr const char* music = "Rhyme 7 BG";
inline constexpr int firstScene = 2;
inline constexpr const char* scene = "ccontent";
inline constexpr const char* picture = "o";
inline constexpr const char* silhouetteMark = "target";
inline constexpr const char* light = "light";
/// The stands at either side, on which the pictures wait.
inline constexpr const char* leftStand = "lbs";
inline constexpr const char* rightStand = "rbs";
inline constexpr const char* stars = "stars";
inline constexpr const char* hand = "dragHand";
/// The end: a glow with confetti over the scene, and the badge.
inline constexpr const char* cover = "cover";
inline constexpr const char* badge = "bgameover";

inline std::string silhouetteOf(int picture)
{
    return contract::numbered(dictionary::picture, picture) + silhouetteMark;
}

/// Every scene has its first picture.
inline contract::Promises promises()
{
    contract::Promises promised{scene, cover, badge};
    promised.addBelow(scene, {leftStand, rightStand, stars, hand});
    const std::string first = contract::numbered(picture, 0);
    return promised.addBelow(scene, {first, silhouetteOf(0), contract::numbered(light, 0)});
}

} // namespace dictionary

/// The egg puzzles: four eggs in a nest crack under taps, and give the four pieces of a picture for a board.
namespace eggs {

inline constexpr const char* background = "bg";
inline constexpr const char* branch = "branch";
inline constexpr const char* frontNest = "fnest";
/// The back nest holds the places of the eggs, "bn1" to "bn4".
inline constexpr const char* backNest = "bnest";
inline constexpr const char* place = "bn";
inline constexpr const char* egg = "egg";
inline constexpr int count = 4;
/// Each frame of an egg is one design, and holds the states of the egg.
inline constexpr const char* states = "selectedEgg";
/// Each state holds the animation of that state.
inline constexpr const char* animation = "frames";
/// From the crack on, the animation holds this clip; its frame n holds "PuzzlePiece<n>", a frame for each picture.
inline constexpr const char* piece = "PuzzlePiece";
inline constexpr const char* crackStarts = "crack_starts";
inline constexpr const char* crackEnds = "crack_ends";
/// The frames of the shaking at which the egg rattles.
inline constexpr std::array<int, 3> rattles{2, 34, 69};
/// The shaking goes on while the state stands below this frame.
inline constexpr int shakingBelow = 5;

/// The board plays its arrival once; on it lie the picture's slots and the success animations.
inline constexpr const char* board = "woodboard";
inline constexpr const char* picture = "puzzle";
inline constexpr const char* slot = "PuzzlePiece";
inline constexpr const char* border = "whiteBorder";
inline constexpr const char* successes = "successAnimContainer";
inline constexpr const char* success = "successAnim";
inline constexpr const char* confetti = contract::confetti;
/// The labels of the success animation between which the picture's call sounds.
inline constexpr const char* callStarts = "Play_Cry_Here";
inline constexpr const char* callStops = "Stop_Cry_Here";
/// What a whole picture shows, out of its card: one frame for each picture, each living on its own. Where the rules
/// say so, it comes out of the board as the board goes, and stays on the grass under the confetti.
inline constexpr const char* cameOut = "cameOut";

/// Where a nest stands: its height and its middle, as shares of the screen's height and width.
struct NestPlace {
    double height;
    double x;
    double y;
};

/// One picture of a puzzle: what it shows, the common voice that names it, and the common sound that it makes in its
/// success animation, if any.
struct Picture {
    std::string_view word;
    std::string_view name;
    std::string_view call;
};

/// What makes one egg puzzle differ from another.
struct Rules {
    std::string_view key;
    std::string_view pack;
    std::string_view music;
    /// Said when the board has come; none for silence.
    std::string_view boardInstruction;
    int designs;
    NestPlace front;
    NestPlace back;
    std::span<const Picture> pictures;
    /// The confetti bursts with the success animation, and the board's rise may end the game too. Otherwise the
    /// confetti waits for the end of the success animation, and alone ends the game.
    bool confettiWithSuccess;
    bool immersive;
    /// The picture's own thing comes out of the board as the board goes, and stays on the grass (`cameOut`).
    bool comesOut = false;
};

inline constexpr const char* instruction = "tap the eggs_Voxa";

/// Fruity puzzles: a fruit for each content number.
namespace fruity {
inline constexpr const char* key = "FruityPuzzles";
inline constexpr const char* pack = "FruitGames";
inline constexpr std::array<Picture, 13> fruits{{
    {"strawberry", "strawberry", "eating/Slurp1"},
    {"plum", "Plum", "laugh/LaughBoy7"},
    {"blackberry", "Blackberry", "emotions/AhhaBoy1"},
    {"cherry", "Cherry", "whistle/WhistleShort6"},
    {"fig", "Fig", "emotions/WooHooCartoon1"},
    {"banana", "Banana", "laugh/LaughBoy1"},
    {"grapefruit", "Grapefruit", "vocals/HelloBoy5"},
    {"guava", "Guava", "vocals/Yeahcartoon1"},
    {"kiwi", "Kiwi", "vocals/HelloBoy2"},
    {"apple", "Apple", "vocals/LaLaLaGirl1"},
    {"lime", "Lime", "emotions/HuhBoy2"},
    {"orange", "Orange", "eating/Slurp1"},
    {"papaya", "Papaya", "instruments/Voilin5"},
}};
inline constexpr Rules rules{key,
                             pack,
                             "FruityPuzzlesBG",
                             "complete the puzzle_Voxa",
                             4,
                             {101.0 / 640, 566.35 / 1136, 585.0 / 640},
                             {62.85 / 640, 569.85 / 1136, 561.4 / 640},
                             fruits,
                             true,
                             true};
} // namespace fruity

/// Puzzling birds: a bird for each content number, and the confetti waits for the bird's success animation. The bird
/// flies out of the board as it goes, so that the garden is not left empty under the confetti.
namespace birds {
inline constexpr const char* key = "PuzzlingBirds";
inline constexpr std::array<Picture, 20> birds{{
    {"hen", "Hen Wenno", ""},           {"crane", "Crane Wenno", ""},     {"crow", "crow_Voxa", ""},
    {"cuckoo", "Cuckoo Wenno", ""},     {"dove", "dove_Voxa", ""},        {"duck", "Duck Wenno", ""},
    {"flamingo", "Flamingo Wenno", ""}, {"goose", "Goose Wenno", ""},     {"lark", "Lark Wenno", ""},
    {"magpie", "Magpie Wenno", ""},     {"ostrich", "ostrich_Voxa", ""},  {"owl", "Owl Wenno", ""},
    {"parrot", "parrot_Voxa", ""},      {"peacock", "Peacock Wenno", ""}, {"pelican", "Pelican Wenno", ""},
    {"penguin", "Penguin Wenno", ""},   {"sparrow", "Sparrow Wenno", ""}, {"swan", "Swan Wenno", ""},
    {"toucan", "Toucan Wenno", ""},     {"turkey", "Turkey Wenno", ""},
}};
inline constexpr Rules rules{.key = key,
                             .pack = key,
                             .music = "Bg7",
                             .boardInstruction = "",
                             .designs = 5,
                             .front = {124.5 / 640, 0.5, 578.7 / 640},
                             .back = {127.5 / 640, 0.5, 534.95 / 640},
                             .pictures = birds,
                             .confettiWithSuccess = false,
                             .immersive = false,
                             .comesOut = true};
} // namespace birds

/// The places, states and pieces that every egg puzzle's movie holds.
inline contract::Promises promises()
{
    contract::Promises promised{background, branch, frontNest, backNest, board, confetti};
    promised.addRun(place, 1, count, backNest).addRun(egg, 1, count);
    for (int n = 1; n <= count; ++n)
        promised.add(contract::below(contract::numbered(egg, n), states));
    promised.addBelow(board, {picture, successes}).addBelow(contract::below(board, successes), {success});
    return promised.addRun(slot, 1, count, contract::below(board, picture))
        .add(contract::below(contract::below(board, picture), border));
}

} // namespace eggs

/// The household puzzles: five pictures a visit, each of four pieces that the child drags into their places.
namespace things {

inline constexpr const char* key = "puzzlesThingsAroundYou";
inline constexpr const char* music = "objectsPuzzlesBG";
inline constexpr const char* overview = "overView";
/// A frame for each picture n, which holds "vehicle<n>": the picture with its places on frame 1, finished with its
/// "effect" on frame 2, and leaving with its "goingOutAnimation" on frame 3.
inline constexpr const char* total = "total";
inline constexpr const char* picture = "vehicle";
inline constexpr const char* effect = "effect";
inline constexpr const char* goingOut = "goingOutAnimation";
inline constexpr const char* soundsItself = "stop";
inline constexpr const char* whooshes = "stop2";
inline constexpr const char* outOfScreen = "outOfScreen";
/// The pieces "o1" to "o4", each a frame for each picture with its art "f<n>". A place in a picture bears its
/// piece's name: on frame 1 the piece is in, on frame 2 the place is empty.
inline constexpr const char* piece = "o";
inline constexpr int pieces = 4;
/// The piece that is dragged: "og" and then the piece's name.
inline constexpr const char* copy = "og";
inline constexpr const char* art = "f";
inline constexpr const char* loadingScreen = "loadingScreen";
inline constexpr const char* confetti = contract::confetti;
inline constexpr int perVisit = 5;
/// Hidden until the end: its "thing1" to "thing5", a frame for each picture, show the pictures of the visit again.
inline constexpr const char* gallery = "gallery";
inline constexpr const char* galleryThing = "thing";

/// A picture: what it shows, the common voice that names it, and the common sound that it makes as it leaves.
struct Thing {
    std::string_view word;
    std::string_view name;
    std::string_view sound;
};
inline constexpr std::array<Thing, 17> objects{{
    {"toy", "Toy Wenno", "vehicle/Helicopter1"},
    {"guitar", "Guitar Wenno", "instruments/Guitar5"},
    {"vase", "Vase Wenno", "Sfx/Sfx4"},
    {"drum", "Drum Wenno", "instruments/Drum4"},
    {"teddy bear", "Teddybear Wenno", "whistle/Whistle19"},
    {"star", "Star Wenno", "Sfx/SfxWindChime1"},
    {"phone", "Phone Wenno", "house/TelephoneRing2"},
    {"kettle", "Kettle Wenno", "Sfx/Sfx4"},
    {"kite", "Kite Wenno", "Sfx/SfxWindChime5"},
    {"iron", "Iron Wenno", "whistle/Whistle19"},
    {"lamp", "Lamp Wenno", "whistle/Whistle19"},
    {"pencil", "Pencil Wenno", "Sfx/SfxWindChime4"},
    {"school bag", "Schoolbag Wenno", "boing/Boing1"},
    {"cup", "Cup Wenno", "whistle/Whistle19"},
    {"television", "Television Wenno", "Sfx/Sfx4"},
    {"xylophone", "Xylophone Wenno", "instruments/Xlyophone3"},
    {"shoe", "Shoe Wenno", "whistle/Whistle19"},
}};

inline std::string pictureOf(int n)
{
    return contract::numbered(picture, n);
}

inline contract::Promises promises()
{
    contract::Promises promised{overview, loadingScreen, confetti};
    promised.add(contract::below(overview, total));
    promised.addRun(piece, 1, pieces, overview).addRun(std::string{copy} + piece, 1, pieces, overview);
    promised.addRun(galleryThing, 1, perVisit, contract::below(overview, gallery));
    return promised.add(contract::below(contract::below(overview, total), pictureOf(1)));
}

} // namespace things

/// The verb and adjective chests: eight word cards a round, to be sorted into two chests beside a pirate.
namespace chests {

inline constexpr const char* key = "PirateVerbGame";
inline constexpr const char* music = "Bg10";
inline constexpr const char* instruction = "sort them correctly_Voxa";
inline constexpr const char* scene = "whole";
/// The cards "o1" to "o8", each with its text field "word".
inline constexpr const char* card = "o";
inline constexpr int cards = 8;
inline constexpr int perKind = cards / 2;
inline constexpr const char* word = "word";
/// The verb chest shows its frame 1 and the adjective chest its frame 2; each holds a "star" that plays as it
/// takes a card.
inline constexpr const char* verbChest = "d1";
inline constexpr const char* adjectiveChest = "d2";
inline constexpr const char* star = "star";
/// Frame 1 at rest; frame 2 holds "right" and frame 3 holds "wrong".
inline constexpr const char* pirate = "pirate";
inline constexpr const char* right = "right";
inline constexpr const char* wrong = "wrong";
/// It plays on its own, also while it is hidden.
inline constexpr const char* victory = "victryAnimatin";
inline constexpr const char* confetti = contract::confetti;
inline constexpr int rounds = 3;

inline contract::Promises promises()
{
    contract::Promises promised{scene, victory, confetti};
    promised.addRun(card, 1, cards, scene).add(contract::below(contract::below(scene, "o1"), word));
    for (const char* chest : {verbChest, adjectiveChest})
        promised.add(contract::below(contract::below(scene, chest), star));
    return promised.add(contract::below(scene, pirate));
}

} // namespace chests

/// The pieces of a picture puzzle, "o1" and so on, each to be dragged onto its outline "o1Target" and so on, over the
/// picture that lacks them.
namespace pieces {

inline constexpr const char* piece = "o";
inline constexpr const char* outlineMark = "Target";
inline constexpr const char* incomplete = "incompletePiece";

inline std::string pieceOf(int number)
{
    return contract::numbered(piece, number);
}

} // namespace pieces

/// The scuba ride: a diver rides past a strip of panels over three layers of sea bed, and stops at the panel of the
/// content number, whose pieces the child then drags onto their outlines.
namespace scuba {

using namespace pieces;

inline constexpr const char* key = "ScubaBear";
inline constexpr const char* pack = "activityWateranimals";
inline constexpr const char* instruction = "complete the puzzle_Voxa";
/// The background, registered at its top left corner, holds three pieces of each layer, left to right.
inline constexpr const char* background = "bg";
inline constexpr std::array<const char*, 3> layers{"floor", "stone", "weed"};
inline constexpr int layerPieces = 3;
/// How far a piece of each layer moves in a frame, in the background's units.
inline constexpr std::array<double, 3> layerSteps{19.2, 25.6, 1.6};
/// Frame 1 riding, frame 2 waiting at the panel, and from `cheerFrom` to the last the cheer.
inline constexpr const char* character = "character";
inline constexpr int cheerFrom = 3;
/// Every panel is registered at its top left corner; the home panel comes first.
inline constexpr const char* home = "homepg";
inline constexpr const char* panel = "activity";
inline constexpr int panels = 50;
inline constexpr const char* homeScreen = "homeScreen";
inline constexpr const char* moveButton = "btnMove";
inline constexpr const char* confetti = contract::confetti;
/// Over the sea and under the panels and the diver, so that the finished picture stands out in the celebration.
inline constexpr const char* dimmer = contract::dimmer;

// In every panel:
inline constexpr const char* border = "frameBorder";
// In every puzzle panel, with the picture that lacks its pieces, the pieces and their outlines, each registered at
// its top left corner:
inline constexpr const char* finale = "finalAnimation";
inline constexpr const char* stars = "stars";

inline constexpr int piecesOf(int panel)
{
    return panel == 8 || panel == 12 ? 5 : 4;
}

inline constexpr std::array<std::string_view, panels> titles{
    "Shark Ice Cream",
    "King Crab",
    "Crocodile Headphones",
    "Cowboy Shark",
    "Green Fish Lipstick",
    "Green Starfish",
    "Hammerhead Orange",
    "Octopus Tambourine",
    "Orange fish Red tail",
    "Sting Ray",
    "Purple Blow Fish",
    "Seal Circus",
    "Shark Saxophone",
    "Treasure Chest",
    "Turtle Pogo stick",
    "Yellow Oyster",
    "Blue & Orange with Saxophone",
    "Pink Fish with Hat",
    "Crab with Drums",
    "Crocodile Skates",
    "Blue Yellow Pout fish",
    "Pink Lady Fish",
    "Baby Crocodile",
    "Pink Fish Yellow Fins",
    "Turtle Skate Board",
    "Walrus Saxophone",
    "Yellow Fish with Mike",
    "Glow Fish",
    "Yellow Submarine Cat",
    "Tiger Fish",
    "Gold Fish",
    "Dolphin Balloons",
    "Yellow Fish Green Hat",
    "Grey Shark",
    "Hammerhead blue white",
    "Pink Jellyfish",
    "Pink Octopus",
    "Purple Submarine",
    "Pink Shark",
    "Red and Green Fish",
    "Lobster",
    "Red Pink Salmon",
    "Conch",
    "Evil Shark",
    "Green Submarine",
    "Yellow Starfish",
    "Snake Fish",
    "Orange Submarine Squirrel",
    "Whale",
    "Sea Horse",
};

/// The panels whose finished picture stays on its last frame.
inline constexpr std::array<int, 11> heldAtTheEnd{6, 10, 15, 20, 25, 28, 29, 31, 32, 40, 44};

/// The common voices that some panels end with; the others end with a cheer.
struct Ending {
    int panel;
    std::string_view voice;
};
inline constexpr std::array<Ending, 4> voices{{{2, "crab"}, {20, "crocodile"}, {26, "walrus"}, {37, "octopus"}}};

inline contract::Promises promises()
{
    contract::Promises promised{background, character, home, homeScreen, moveButton, confetti, dimmer};
    for (const char* layer : layers)
        promised.addRun(layer, 1, layerPieces, background);
    promised.add(contract::below(home, border));
    for (int n = 1; n <= panels; ++n) {
        const std::string at = contract::numbered(panel, n);
        promised.add(at).addBelow(at, {border, incomplete, finale, stars});
        for (int k = 1; k <= piecesOf(n); ++k)
            promised.add(contract::below(at, pieceOf(k))).add(contract::below(at, pieceOf(k) + outlineMark));
    }
    return promised;
}

} // namespace scuba

/// What the word-card games with a dimmed ending share: a target takes the right word of a card, and the round's
/// victory clip leads to the next round.
namespace cardGames {
inline constexpr const char* music = "Bg10";
inline constexpr const char* text = "txt";
inline constexpr const char* card = "o";
inline constexpr const char* targetMark = "Target";
inline constexpr const char* dimmer = contract::dimmer;
inline constexpr const char* confetti = "cnfity";
inline constexpr int rounds = 3;
} // namespace cardGames

/// The noun demolition: one noun among the cards of a palette is dropped on the building, which falls.
namespace demolition {

inline constexpr const char* key = "BuildingDemolitonGame";
inline constexpr const char* instruction = "Drag the Nouns_Voxa";
inline constexpr const char* blast = "buildingexplosion";
inline constexpr const char* scene = "AllObjects";
/// Frame 1 standing, with the building's noun on "Obj" and the drop "Target"; the frame "RightAnim" holds the
/// demolition of that name, whose "o" and "o1" show the noun that was dropped and the building's.
inline constexpr const char* building = "Building";
inline constexpr const char* sign = "Obj";
inline constexpr const char* target = "Target";
inline constexpr const char* demolished = "RightAnim";
inline constexpr const char* dropped = "o";
inline constexpr const char* fallen = "o1";
inline constexpr int blastFrame = 44;
/// Each child whose name holds an "o" is a card.
inline constexpr const char* palette = "Pallete";
inline constexpr const char* victory = "victoryAnimation";
inline constexpr int cards = 4;

/// The nouns of the list from the 49th to the 73rd stand on the building, and the others on the cards.
inline constexpr std::size_t firstOnBuilding = 48;
inline constexpr std::size_t onBuilding = 25;

inline contract::Promises promises()
{
    using contract::below;
    contract::Promises promised{scene};
    const std::string standing = below(scene, building);
    promised.addBelow(scene, {building, palette, victory, cardGames::dimmer, cardGames::confetti});
    promised.add(below(below(standing, sign), cardGames::text)).add(below(below(standing, target), cardGames::text));
    return promised.addRun(cardGames::card, 1, cards, below(scene, palette));
}

} // namespace demolition

/// The trains: three words of a kind from a row of six boxes a round are loaded into the wagons of a train. One
/// movie serves the verbs and the nouns.
namespace train {

inline constexpr const char* verbKey = "TrainDragDropVerb";
inline constexpr const char* verbInstruction = "collect the verbs_Voxa";
inline constexpr const char* nounKey = "trainDragDrop";
inline constexpr const char* nounInstruction = "Drag the Nouns_Voxa";
inline constexpr const char* victory = "victryAnimatin";
inline constexpr const char* scenery = "AllObjects";
/// Its children whose names hold "Target" are the wagons' slots, with the looks of the boxes; "yo1" to "yo8" turn
/// while it moves; its "monster" rests on frame 1 and reacts on the frames "RightAnim" and "WrongAnim".
inline constexpr const char* engine = "train";
inline constexpr const char* slot = "Target";
inline constexpr const char* wheel = "yo";
inline constexpr int wheels = 8;
inline constexpr const char* monster = "monster";
inline constexpr const char* cheers = "RightAnim";
inline constexpr const char* frowns = "WrongAnim";
/// The boxes "o1" to "o6", a frame for each look.
inline constexpr const char* row = "option";
inline constexpr int boxes = 6;
/// A round's words of the kind, and the wagons.
inline constexpr int loads = 3;
/// The row as it comes, on frames 1 to 34, and goes, on the frames after; its boxes bear the live ones' names, and
/// show a closed crate on frame 4.
inline constexpr const char* rowMoving = "boxwa";
inline constexpr int rowArrives = 34;
inline constexpr int crate = 4;

inline contract::Promises promises()
{
    using contract::below;
    contract::Promises promised{victory, scenery, engine, row, rowMoving, cardGames::dimmer, cardGames::confetti};
    promised.addRun(wheel, 1, wheels, engine).add(below(engine, monster));
    promised.addRun(slot, 1, loads, engine);
    return promised.addRun(cardGames::card, 1, boxes, row).addRun(cardGames::card, 1, boxes, rowMoving);
}

} // namespace train

/// The animal puzzles: frame n of the movie holds animal n, whose name is the frame's label, and its pieces "o1" and
/// so on, each with its outline "o1Target" and so on.
namespace animals {

using namespace pieces;

inline constexpr const char* key = "DragDropAnimalPuzzle";
inline constexpr const char* music = "Bg15";
inline constexpr const char* instruction = "complete the puzzle_Voxa";
/// Registered at their middles.
inline constexpr const char* background = "bg";
inline constexpr const char* confetti = contract::confetti;
inline constexpr const char* dimmer = contract::dimmer;
/// In the background.
inline constexpr const char* animal = "animal";
// In the animal, beside its pieces and their outlines; each of these may be left out, and so may the picture that
// lacks the pieces.
inline constexpr const char* whole = "real";
inline constexpr const char* firstPart = "real1";
inline constexpr const char* secondPart = "real2";
inline constexpr const char* other = "other";

inline constexpr int count = 8;
/// The animal whose pieces show a second frame while they are held and once they are placed.
inline constexpr int twoFramed = 6;

inline constexpr int piecesOf(int animal)
{
    switch (animal) {
    case 1:
    case 3:
    case 4: return 5;
    case 5: return 2;
    case 8: return 3;
    default: return 4;
    }
}

/// The animal of each frame; the label of its frame is its name, with a capital.
inline constexpr std::array<std::string_view, count> names{"Lion", "Elephant", "Giraffe", "Zebra",
                                                           "Dog",  "Frog",     "Monkey",  "Cow"};

inline contract::Promises promises()
{
    contract::Promises promised{background, confetti, dimmer};
    const std::string at = contract::below(background, animal);
    promised.add(at);
    for (int k = 1; k <= piecesOf(1); ++k)
        promised.add(contract::below(at, pieceOf(k))).add(contract::below(at, pieceOf(k) + outlineMark));
    return promised;
}

} // namespace animals

/// The adjective sort: a belt brings a noun card and an adjective card, and the child drops each into its box.
namespace sorting {

inline constexpr const char* key = "SortAdjectiveGame";
inline constexpr const char* music = "Bg10";
inline constexpr const char* instruction = "sort them all_Voxa";
inline constexpr const char* background = "bg";
/// Its frames "ideal", "thinking" and "victory" each hold an animation of that name.
inline constexpr const char* monster = "monster";
inline constexpr const char* ideal = "ideal";
inline constexpr const char* thinking = "thinking";
inline constexpr const char* victory = "victory";
inline constexpr const char* stand = "stand";
/// Two belt segments, registered at their middles, each wider than any screen.
inline constexpr std::array<const char*, 2> sliders{"slider1", "slider2"};
/// The cards stand on their origins, and show their words in "txt".
inline constexpr const char* nounCard = "big";
inline constexpr const char* adjectiveCard = "small";
inline constexpr const char* word = "txt";
/// The boxes stand on their origins. Frame 1 at rest, and from frame 2 on a loop while their card is held. The label
/// is in "box11/text_field/txt" of "box1" and "box22/text_field/txt" of "box2".
inline constexpr std::array<const char*, 2> boxes{"box1", "box2"};
inline constexpr std::array<const char*, 2> labelHolders{"box11", "box22"};
inline constexpr const char* labelField = "text_field";
inline constexpr const char* nounLabel = "Noun";
inline constexpr const char* adjectiveLabel = "Adjectives";
inline constexpr const char* hand = "tapHand";
inline constexpr const char* stars = "starAnim";
inline constexpr const char* praise = "victoryAnimation";
/// One timeline, played from its first frame.
inline constexpr const char* confetti = contract::confetti;
inline constexpr const char* popup = "victoryPopup";
inline constexpr int pairs = 3;

/// The nouns that are dealt: all but "white", so that no colour is sorted as a noun beside colour adjectives.
inline constexpr auto dealtNouns = [] {
    std::array<std::string_view, nounWordList.size() - 1> dealt{};
    std::size_t at = 0;
    for (const std::string_view noun : nounWordList) {
        if (noun != "white")
            dealt[at++] = noun;
    }
    return dealt;
}();

inline std::string labelPath(int box)
{
    const std::size_t k = std::size_t(box - 1);
    return contract::below(contract::below(contract::below(boxes[k], labelHolders[k]), labelField), word);
}

inline contract::Promises promises()
{
    contract::Promises promised{background, monster, stand,  nounCard, adjectiveCard,
                                hand,       stars,   praise, confetti, popup};
    promised.add(sliders[0])
        .add(sliders[1])
        .add(contract::below(nounCard, word))
        .add(contract::below(adjectiveCard, word));
    return promised.add(labelPath(1)).add(labelPath(2)).add(contract::below(monster, ideal));
}

} // namespace sorting

/// The column labels: two animals with three empty labels each, and a tray of six adjectives to be put on them.
namespace columns {

inline constexpr const char* key = "ColumnLabelingAdjectiveGame";
inline constexpr const char* music = "Bg10";
inline constexpr const char* instruction = "Label the animals with the correct adjectives_Voxa";
/// Frames 1 to 6 are the scenes, each with its two animals.
inline constexpr const char* scene = "AllObjects";
inline constexpr std::array<const char*, 2> animals{"char1", "char2"};
/// In each animal, three labels whose names hold this: frame 1 empty, frame 2 written, in "txt".
inline constexpr const char* slotMark = "Target";
inline constexpr const char* word = "txt";
inline constexpr const char* victory = "victryAnimatin";
inline constexpr const char* confetti = "cnfity";
inline constexpr const char* dimmer = contract::dimmer;
/// The tray stands on its origin. Its six cards have an "o" in their names, and nothing else in it has.
inline constexpr const char* tray = "Pallete";
inline constexpr const char* cardMark = "o";
inline constexpr const char* shownMark = "char";
inline constexpr int scenes = 6;
inline constexpr int perAnimal = 3;
inline constexpr int rounds = 3;

/// The words of each scene's first and second animal.
inline constexpr std::array<std::array<std::array<std::string_view, perAnimal>, 2>, scenes> adjectives{{
    {{{"Tall", "Yellow", "Spotted"}, {"Furry", "Small", "White"}}},
    {{{"Small", "White", "Loyal"}, {"Big", "Fat", "Purple"}}},
    {{{"Wet", "Scaly", "Orange"}, {"Stripy", "Wild", "Tall"}}},
    {{{"White", "Fluffy", "Woolly"}, {"Fierce", "Orange", "Wild"}}},
    {{{"Furry", "Brown", "Wild"}, {"Pink", "Fat", "Domestic"}}},
    {{{"Brown", "Fast", "Tall"}, {"Scaly", "Scary", "Long"}}},
}};

inline contract::Promises promises()
{
    contract::Promises promised{scene, tray};
    for (const char* each : {animals[0], animals[1], victory, confetti, dimmer})
        promised.add(contract::below(scene, each));
    return promised;
}

} // namespace columns

/// The nouns to targets: three nouns among distractors go onto three targets, by a snowman or an astronaut.
namespace nounTargets {

inline constexpr const char* snowman = "SnowManNounGame";
inline constexpr const char* astronaut = "SpaceAstronautNoun";
inline constexpr const char* snowmanInstruction = "Make a snowman with the nouns_Voxa";
inline constexpr const char* astronautInstruction = "Drag the Nouns_Voxa";
/// Its children with an "o" in their names are the cards, and those with "Target" the targets: frame 1 empty,
/// frame 2 written, in "txt".
inline constexpr const char* scene = "AllObjects";
inline constexpr const char* targetMark = "Target";
/// The astronaut's cards hold their word in this child.
inline constexpr const char* inner = "o";
/// Frame 1 at rest; the frames "RightAnim" and "NoAnim" hold the reactions of those names.
inline constexpr const char* character = "char";
inline constexpr const char* right = "RightAnim";
inline constexpr const char* wrong = "NoAnim";
inline constexpr const char* victory = "victryAnimatin";
/// The snowman's alone, and it may be left out: it plays at each round's end.
inline constexpr const char* extra = "real";
inline constexpr int nouns = 3;

inline contract::Promises promises()
{
    contract::Promises promised{scene};
    return promised.addBelow(scene, {character, victory, cardGames::confetti, cardGames::dimmer});
}

} // namespace nounTargets

} // namespace zunto::puzzles
