#pragma once

#include "games/kit/contract.h"

#include <array>

/// What the movies of the spelling games hold for their drivers.
namespace zunto::spelling {

/// The spelling train: the child brings letter tiles to the broken planks of a bridge, and the train crosses it.
namespace train {

inline constexpr const char* key = "spellingtrain";
inline constexpr const char* pack = "SpellingGames";
inline constexpr const char* music = "spellingtrainbgmusic";
inline constexpr const char* tap = "blockstap";
inline constexpr const char* wrong = "wrongblockplacing";
inline constexpr const char* moving = "TrainMoving1";
inline constexpr const char* chime = "stareffect";
inline constexpr const char* cheer = "Cheerkids1";

inline constexpr const char* background = "tempBg";
inline constexpr const char* scene = "mainScene";
inline constexpr const char* engine = "train";
/// The picture to spell, "objects" in "objects1", with a frame for each word, labelled with it.
inline constexpr const char* pictureHolder = "objects1";
inline constexpr const char* picture = "objects";
/// The bridge: planks "S1T" and so on, each whole with its letter in "val" of "mov", or broken with the letter that
/// it wants in the field "check".
inline constexpr const char* bridge = "container";
inline constexpr const char* wantedLetter = "check";
inline constexpr const char* plankLetter = "mov";
inline constexpr const char* letterField = "val";
/// The tiles, "S1" and so on, each with its letter in "val" of "text2" of "text1"; and the tile that follows the
/// finger, whose letter is in "dumytext1" in place of "text1".
inline constexpr const char* tiles = "anscontainer";
inline constexpr const char* tile = "S";
inline constexpr const char* tileFace = "text1";
inline constexpr const char* tileLetter = "text2";
inline constexpr const char* carried = "dumy";
inline constexpr const char* carriedFace = "dumytext1";
inline constexpr const char* star = "star";
inline constexpr const char* starBurst = "starAnim";
inline constexpr const char* hint = "dragArrow";
/// The score: "levelPut" of "levels" and "point" of "question".
inline constexpr const char* header = "header_bg";
inline constexpr const char* levels = "levels";
inline constexpr const char* levelField = "levelPut";
inline constexpr const char* words = "question";
inline constexpr const char* wordsField = "point";
/// The praise, in its field "txt", and the two showers of confetti, of which one is drawn.
inline constexpr const char* popup = "Popup";
inline constexpr const char* popupField = "txt";
inline constexpr std::array<const char*, 2> confetti{"ani2", "confety1"};

inline std::string plankOf(int number)
{
    return contract::numbered(tile, number) + "T";
}

inline contract::Promises promises()
{
    contract::Promises promised{background, scene, engine, carried, header, popup, confetti[0], confetti[1]};
    promised.addBelow(scene, {pictureHolder, bridge, tiles, star, starBurst, hint});
    promised.add(contract::below(contract::below(scene, pictureHolder), picture));
    promised.add(contract::below(contract::below(scene, bridge), plankOf(1)));
    promised.add(contract::below(contract::below(scene, tiles), contract::numbered(tile, 1)));
    promised.addBelow(header, {levels, words}).add(contract::below(carried, carriedFace));
    return promised;
}

} // namespace train

} // namespace zunto::spelling
