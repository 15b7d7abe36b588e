#pragma once

#include "games/kit/contract.h"
#include "games/kit/words/dot_pictures.h"

#include <array>
#include <chrono>

/// What the movies of the tracing games hold for their drivers.
namespace zunto::tracing {

inline constexpr const char* confetti = contract::confetti;
/// The hand that shows where to go.
inline constexpr const char* hintHand = "hand_exp";
/// Dots that are joined in order, "btn1" and so on; between two of them a segment may lie, "tar1" and so on.
inline constexpr const char* dot = "btn";
inline constexpr const char* segment = "tar";

/// Dot to dot: the board, on which the dots and the picture that comes alive lie.
namespace dots {

inline constexpr const char* board = "ccontent";
inline constexpr const char* alive = "real";
inline constexpr const char* instruction = "join the dots_Voxa";

/// When the name of the picture and the praise are spoken.
enum class Voices {
    Early, ///< The name at the last join; the praise as the picture comes alive.
    Late ///< The name as the picture comes alive; the praise with the confetti.
};

struct Rules {
    const char* key;
    const char* music;
    /// The pictures' names. Of several, the content number chooses one, and the movie has a frame for each.
    WordList pictures;
    std::chrono::milliseconds endDelay;
    Voices voices;
};

inline constexpr Rules fireTruck{"DotToDotFireTruck", "FirstWordsColoringBG", dotVehicles,
                                 std::chrono::milliseconds{300}, Voices::Early};
inline constexpr Rules animals{"DotToDotAnimals", "PopTheAnimalsBG", dotAnimals, std::chrono::milliseconds{500},
                               Voices::Late};

/// A picture has two dots at least.
inline contract::Promises promises()
{
    contract::Promises promised{board};
    promised.addBelow(board, {alive, confetti});
    return promised.addRun(dot, 1, 2, board);
}

} // namespace dots

/// The vehicle wash: the content number picks one of the vehicles "mc_0" and so on, which is soaped, rinsed, dried
/// and joined up by its dots.
namespace wash {

inline constexpr const char* key = "VehicleWash";
inline constexpr const char* music = "VehicleWashBG";
inline constexpr const char* instruction = "time to clean";
inline constexpr const char* background = "bg";
/// The tools, each with the area "_hit" with which it works; the sponge foams in "frm1".
inline constexpr const char* sponge = "src";
inline constexpr const char* foaming = "frm1";
inline constexpr const char* hose = "pipe";
inline constexpr const char* cloth = "cloth";
inline constexpr const char* toolArea = "_hit";
inline constexpr const char* rubArrow = "rubArrow";
inline constexpr const char* tapArrow = "tapArrow";

/// "mc_<code>", and within it the layers of the wash.
inline constexpr const char* vehicle = "mc_";
/// The vehicle itself, which stops at "stop", and on its way off sounds at "obj" and "obj1".
inline constexpr const char* body = "done";
inline constexpr int dirtyFrame = 11;
inline constexpr int cleanFrame = 12;
inline constexpr const char* waitLabel = "stop";
inline constexpr const char* goLabel = "obj";
inline constexpr const char* praiseLabel = "obj1";
/// The soap: patches "soap1" and so on in "_target", and bubbles that rise out of two of them.
inline constexpr const char* soapLayer = "done1";
inline constexpr const char* soapPatches = "_target";
inline constexpr const char* soap = "soap";
inline constexpr std::array<const char*, 2> bubbling{"soap56", "soap57"};
/// The water, and the drops "tar1" and so on that the cloth wipes off.
inline constexpr const char* waterLayer = "done2";
inline constexpr const char* wetLayer = "done3";
/// The dots that join up the vehicle.
inline constexpr const char* outline = "og";

struct Vehicle {
    const char* code; ///< What follows "mc_".
    const char* sound; ///< A common sound.
    const char* word; ///< A voice of the pack.
};

inline constexpr std::array<Vehicle, 4> vehicles{{
    {"0", "vehicle/CarEngineStart1", "car_Voxa"},
    {"1", "vehicle/CarEngineStart1", "car_Voxa"},
    {"2", "vehicle/TruckHorn1", "icecreamtruck_Voxa"},
    {"3", "vehicle/TruckHorn1", "truck_Voxa"},
}};

inline std::string vehicleOf(const Vehicle& it)
{
    return std::string{vehicle} + it.code;
}

inline contract::Promises promises()
{
    contract::Promises promised{background, confetti, hintHand, sponge, hose, cloth, rubArrow, tapArrow};
    promised.addBelow(sponge, {foaming, toolArea}).addBelow(cloth, {toolArea});
    for (const Vehicle& it : vehicles) {
        const std::string name = vehicleOf(it);
        promised.add(name).addBelow(name, {body, soapLayer, waterLayer, wetLayer, outline});
        const std::string patches = contract::below(name, contract::below(soapLayer, soapPatches));
        promised.add(patches).addBelow(patches, {bubbling[0], bubbling[1]});
        promised.add(contract::below(contract::below(name, outline), contract::numbered(dot, 1)));
    }
    return promised;
}

} // namespace wash

/// Letter tracing: a frame of the movie for each letter, and on it the page "letter", on which each stroke n has its
/// parts "<part><n>" and its control points "cs<n>_1" and so on.
namespace letters {

/// The backgrounds, one to a frame.
inline constexpr const char* backgrounds = "NormalBGContainer";
/// The letter of content number n is on frame `firstFrame - 1 + n`; the 27th is z again, spoken "zed".
inline constexpr int firstFrame = 7;
inline constexpr int count = 27;
inline constexpr const char* page = "letter";
/// The labels of the frames of letters that are traced otherwise.
inline constexpr const char* dotInSecondStroke = "JustDotIn2ndStroke";
inline constexpr const char* overlapped = "overlappedLetter";

/// Of the page.
inline constexpr const char* scaling = "alphaForScaling";
inline constexpr const char* drawnCurve = "drawncurve";
inline constexpr const char* fill = "bg";
inline constexpr const char* stars = "starsBehindChar";
inline constexpr const char* success = "successAnim";
/// The creature that eats its way along the strokes: a state for each kind, and on it the moods.
inline constexpr const char* creature = "iObject";
inline constexpr const char* creatureMoods = "actual_iObject";
inline constexpr const char* sorry = "expression1";
inline constexpr const char* vanishing = "zoomOut";
inline constexpr const char* creatureMouth = "mouth";
inline constexpr const char* creatureBite = "foodHitArea";

/// The parts of a stroke, each followed by the stroke's number.
inline constexpr const char* guide = "line";
inline constexpr const char* path = "path";
inline constexpr const char* masking = "maskingBG";
inline constexpr const char* reveal = "anim";
inline constexpr const char* plate = "foodBG";
inline constexpr const char* arrow = "arrowAnim";
inline constexpr const char* food = "destinationObject";
/// Of a plate and of a food.
inline constexpr const char* plateSpot = "alpha_sqr";
inline constexpr const char* foodSpot = "frame1";
/// "cs<stroke>_", which begins the names of that stroke's control points.
inline constexpr const char* controlMark = "cs";
inline std::string controlPoints(int stroke)
{
    return controlMark + std::to_string(stroke) + "_";
}
/// "star<stroke>_isHidden": the stroke flows on into the next, and its food is unseen.
inline constexpr const char* hiddenMark = "isHidden";
inline std::string flowsOn(int stroke)
{
    return "star" + std::to_string(stroke) + "_" + hiddenMark;
}

/// Of the success animation.
inline constexpr const char* successPage = "NormalBGContainer";
inline constexpr const char* chosenPage = "selectedNormalBG";
inline constexpr const char* pageAnimation = "animation";
inline constexpr const char* trophy = "zoomingLetter";
inline constexpr const char* character = "charInSuccessAnim";

/// A set of letters, and the frame of its first background of letters.
struct Set {
    const char* key;
    const char* pack;
    int firstBackground;
};
inline constexpr Set uppercase{"UppercaseLetters", "UppercaseABC", 1};
inline constexpr Set lowercase{"LowercaseLetters", "LowercaseABC", 2};

/// What the page of the first letter holds, which every letter's page has too.
inline contract::Promises promises()
{
    contract::Promises promised{backgrounds, page};
    promised.addBelow(page, {scaling, drawnCurve, stars, creature, success});
    const std::string who = contract::below(page, creature);
    promised.addBelow(who, {creatureMoods, creatureMouth, creatureBite});
    const std::string won = contract::below(page, success);
    promised.addBelow(won, {successPage, trophy, character});
    for (const char* part : {guide, path, reveal, plate, food})
        promised.add(contract::below(page, contract::numbered(part, 1)));
    promised.add(contract::below(page, controlPoints(1) + "1"));
    promised.add(contract::below(contract::below(page, contract::numbered(plate, 1)), plateSpot));
    return promised.add(contract::below(contract::below(page, contract::numbered(food, 1)), foodSpot));
}

} // namespace letters

/// The colouring page of an activity: a board of regions "color_1" and so on, which the child paints or crayons.
namespace colouring {

inline constexpr const char* key = "Colouring";
inline constexpr const char* board = "ccontent";
/// The picture as it comes alive at the end, with the painted regions again in "realInner".
inline constexpr const char* alive = "real";
inline constexpr const char* aliveInner = "realInner";
inline constexpr const char* region = "color_";
/// A region of another picture, which takes no paint.
inline constexpr const char* strangerRegion = "colorWrong";
inline constexpr const char* lines = "other";
inline constexpr const char* border = "borderColoring";
/// The paint that clears, and a swatch of that kind.
inline constexpr const char* clearing = "wrong";
inline constexpr const char* clearingKind = "instance";
inline constexpr const char* burst = "tapAnim";
/// The hint; "tapArrow1" and so on where the page has "multiTapArrow".
inline constexpr const char* hint = "tapArrow";
/// Children that mark how a page is played.
inline constexpr const char* manyHints = "multiTapArrow";
inline constexpr const char* onlyTheRight = "noColor";
inline constexpr const char* clearsWrong = "removecolor";
/// Crayons, "<sound>_obj", whose tip "_end" colours the targets "target1" and so on.
inline constexpr const char* crayon = "obj";
inline constexpr const char* crayonMark = "_obj";
inline constexpr const char* crayonTip = "_end";
inline constexpr const char* target = "target";

inline contract::Promises promises()
{
    contract::Promises promised{board};
    return promised.addBelow(board, {alive, contract::numbered(region, 1)});
}

} // namespace colouring

/// First words colouring: a picture for each content number, painted region by region from the palette.
namespace firstWords {

inline constexpr const char* key = "FirstWordsColoring";
inline constexpr const char* music = "FirstWordsColoringBG";
/// The backgrounds, "bg1" and so on.
inline constexpr const char* background = "bg";
inline constexpr const char* palette = "pallet";
inline constexpr const char* stars = "stars";
/// "game<n>": the picture, with its regions "o1" and so on in "colorItem"; "game<n>Txt" its word, and
/// "game<n>final" the picture finished.
inline constexpr const char* picture = "game";
inline constexpr const char* wordMark = "Txt";
inline constexpr const char* finishedMark = "final";
inline constexpr const char* regions = "colorItem";
inline constexpr const char* region = "o";

inline contract::Promises promises(int pictures)
{
    contract::Promises promised{palette, stars, confetti};
    promised.add(contract::numbered(background, 1));
    for (int number = 1; number <= pictures; ++number) {
        const std::string game = contract::numbered(picture, number);
        promised.add(game).add(game + wordMark).add(game + finishedMark);
        promised.add(contract::below(game, regions))
            .add(contract::below(contract::below(game, regions), contract::numbered(region, 1)));
    }
    return promised;
}

} // namespace firstWords

} // namespace zunto::tracing
