#pragma once

#include "games/kit/contract.h"
#include "games/kit/words/dot_pictures.h"

#include <array>
#include <chrono>

/// What the movies of the tracing games hold for their drivers.
namespace zunto::tracing {

inline constexpr const char* confetti = "confity";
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

} // namespace zunto::tracing
