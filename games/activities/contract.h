#pragma once

#include "games/kit/contract.h"

#include <array>

/// What the movies of the activity templates hold for their drivers.
namespace zunto::activities {

/// All the activity's pictures lie on this clip.
inline constexpr const char* content = "ccontent";
inline constexpr const char* burst = "tapAnim";

/// Collecting: baskets "container1" and so on, and the pictures that belong in basket n, "container<n>t1" and so on.
namespace collect {

inline constexpr const char* sorting = "CollectObjects";
inline constexpr const char* throwing = "CollectMovingObjects";
inline constexpr const char* basket = "container";
inline constexpr const char* hint = "feedArrow";
/// The box out of which the pictures of the throwing template fly.
inline constexpr const char* box = "src";

/// "container<basket>t", which begins the names of the pictures that belong in that basket.
inline std::string picturesOf(int basket)
{
    return contract::numbered(collect::basket, basket) + "t";
}

/// Every collecting movie has its first basket and a picture for it.
inline contract::Promises promises(int baskets)
{
    contract::Promises promised{content};
    promised.addBelow(content, {burst, hint}).addRun(basket, 1, baskets, content);
    for (int k = 1; k <= baskets; ++k)
        promised.add(contract::below(content, picturesOf(k) + "1"));
    return promised;
}

} // namespace collect

/// Finding the odd one out: sets "set_<key>", shown one at a time, in each of which the picture whose name holds
/// "right" is the one that does not belong.
namespace odd {

inline constexpr const char* key = "OddOneOut";
inline constexpr const char* set = "set";
inline constexpr const char* right = "right";
/// In each set, over its odd picture.
inline constexpr const char* hint = "tapArrow";
/// Shown when the last set is solved. A movie may leave it out.
inline constexpr const char* finished = "final";

inline std::string setNamed(std::string_view setKey)
{
    return std::string{set} + "_" + std::string{setKey};
}

/// The pictures of a set: the odd one first, `right_<word>`, then the others, `<word>_<k>`.
inline std::string oddPicture(std::string_view word)
{
    return std::string{right} + "_" + std::string{word};
}

inline contract::Promises promises(int sets)
{
    contract::Promises promised{content};
    for (int k = 1; k <= sets; ++k)
        promised.add(contract::below(content, setNamed(std::to_string(k)) + "/" + hint));
    return promised;
}

/// The water animals' game, whose sets "set1" and so on lie in "mainAct" beside the stars.
namespace water {
inline constexpr const char* key = "OddOut";
inline constexpr const char* pack = "activityWateranimals";
inline constexpr const char* instruction = "find the odd one out_Voxa";
inline constexpr const char* music = "Rhyme BG 20";
inline constexpr const char* stars = "stars";
/// The picture that does not belong.
inline constexpr const char* odd = "correct";

inline contract::Promises promises(int sets)
{
    contract::Promises promised{"mainAct", "confity"};
    promised.add(contract::below("mainAct", stars));
    for (int k = 1; k <= sets; ++k)
        promised.add(contract::below("mainAct", contract::numbered(set, k) + "/" + odd));
    return promised;
}
} // namespace water

} // namespace odd

/// Pictures that say their word, "<word>_obj<k>", and decoys that also hold "wrong" in their names.
inline constexpr const char* picture = "obj";

/// Collecting into one container, which shows a copy of each picture that it takes, "<picture's name>Copy".
namespace all_in_one {

inline constexpr const char* key = "CollectAllObjectsInOne";
inline constexpr const char* content = "bg";
inline constexpr const char* container = "container";
inline constexpr const char* decoy = "wrong";
inline constexpr const char* copy = "Copy";
inline constexpr const char* stars = "stars";
/// In the container: a clip that steps one frame for each picture taken, while the copies play as they appear.
inline constexpr const char* progress = "CollectPlay";
/// Shown in the container's place when all are collected.
inline constexpr const char* reveal = "real";
/// Hidden when all are collected.
inline constexpr const char* other = "other";

inline contract::Promises promises(bool progressing)
{
    contract::Promises promised{content};
    promised.addBelow(content, {container, collect::hint});
    promised.add(contract::below(content, std::string{container} + "/" + stars));
    if (progressing) {
        promised.addBelow(content, {reveal, other});
        promised.add(contract::below(content, std::string{container} + "/" + progress));
    }
    return promised;
}

} // namespace all_in_one

/// Each picture fills one of the slots "container_1" and so on, whichever is free.
namespace one_to_one {

inline constexpr const char* key = "OneToOne";
inline constexpr const char* slot = "container_";
inline constexpr const char* decoy = "objwrong";

inline contract::Promises promises(int slots)
{
    contract::Promises promised{content};
    promised.addBelow(content, {burst, collect::hint}).addRun(slot, 1, slots, content);
    return promised;
}

} // namespace one_to_one

/// The collecting games of the birds and the vehicles, whose baskets are "container1" and so on in `mainAct`, as in
/// the template. With `logo` in `mainAct`, a basket holds a hidden copy of each of its pictures under the picture's
/// own name, which a right drop shows.
namespace collect_twin {

inline constexpr const char* owls = "CollectObjectsAct";
inline constexpr const char* balloons = "collectBalloon";
inline constexpr const char* content = "mainAct";
inline constexpr const char* logo = "logo";
/// The balloons' hint, in `mainAct`.
inline constexpr const char* hint = "tapHand";

/// With the confetti in `mainAct` or on the root, and the burst on the root.
inline contract::Promises promises(int baskets, bool confettiWithin)
{
    contract::Promises promised{content};
    promised.addRun(collect::basket, 1, baskets, content);
    for (int k = 1; k <= baskets; ++k)
        promised.add(contract::below(content, collect::picturesOf(k) + "1"));
    if (confettiWithin)
        promised.addBelow(content, {contract::confetti, contract::dimmer, hint});
    else
        promised.add(contract::confetti).add(burst);
    return promised;
}

} // namespace collect_twin

/// The jigsaw: pieces "o1" and so on, each with its outline "o1Target", and the finished picture. With `logo` the
/// pieces must be placed in their order.
namespace jigsaw {

inline constexpr const char* key = "DragDrop";
inline constexpr const char* eagle = "DragDropAct";
inline constexpr const char* content = "bg";
/// In `bg`, the board that holds the pieces and all that goes with them.
inline constexpr const char* board = "object1";
inline constexpr const char* piece = "o";
inline constexpr const char* outline = "Target";
inline constexpr const char* logo = "logo";
inline constexpr const char* finished = "real";
inline constexpr const char* other = "other";

inline std::string pieceName(int number)
{
    return contract::numbered(piece, number);
}

inline std::string outlineOf(int number)
{
    return pieceName(number) + outline;
}

/// Below `parent`, which is the board of the template or the content clip of the eagle.
inline contract::Promises promises(std::string_view parent, int pieces)
{
    contract::Promises promised{parent};
    promised.addBelow(parent, {finished});
    for (int number = 1; number <= pieces; ++number)
        promised.addBelow(parent, {pieceName(number), outlineOf(number)});
    return promised;
}

} // namespace jigsaw

/// Feeding an animal, `_target`, with the foods "<word>_obj<k>" among decoys "<word>_objwrong<k>". With `box` the
/// animal asks for food k at each frame labelled "idle"; with `multiObj` each food starts its own meal at the label
/// of its name, which ends at a frame labelled "stop".
namespace feed {

inline constexpr const char* key = "FeedAnim";
inline constexpr const char* scene = "bg";
inline constexpr const char* animal = "_target";
inline constexpr const char* fed = "_targetDone";
inline constexpr const char* request = "box";
inline constexpr const char* asking = "popup";
inline constexpr const char* perFood = "multiObj";
inline constexpr const char* idle = "idle";
inline constexpr const char* rest = "stop";
inline constexpr const char* decoy = "objwrong";
/// Of the five animals: where the foods go.
inline constexpr const char* dropArea = "hittestObj";
inline constexpr const char* otter = "FeedAnimAct";
inline constexpr const char* animals = "FeedingGameAnimals";

inline contract::Promises promises(bool requests)
{
    contract::Promises promised{scene};
    promised.add(contract::below(scene, content));
    const std::string within = contract::below(scene, content);
    promised.addBelow(within, {animal, collect::hint});
    if (requests)
        promised.addBelow(within, {request, asking});
    return promised;
}

} // namespace feed

/// Rubbing: a tool `_source` with its rubbing area `lather`, dragged over the targets `_target1` and so on.
namespace rub {

inline constexpr const char* brushing = "BrushThrough";
inline constexpr const char* stepping = "DragToPlay";
/// The picture, which holds all the rest.
inline constexpr const char* picture = "bg";
inline constexpr const char* tool = "_source";
inline constexpr const char* area = "lather";
inline constexpr const char* target = "_target";
/// Drops when it is touched, and does not count.
inline constexpr const char* fall = "_fall";
inline constexpr const char* hint = "rubArrow";
inline constexpr const char* finished = "final";

/// The brushing template keeps its targets in the content clip, the stepping one in the picture itself.
inline contract::Promises promises(bool inContent, int targets)
{
    contract::Promises promised{picture};
    promised.add(contract::below(picture, tool)).add(contract::below(contract::below(picture, tool), area));
    const std::string holder = inContent ? contract::below(picture, content) : std::string{picture};
    promised.add(holder).addRun(target, 1, targets, holder);
    return promised;
}

/// The pig of the animals' games, which lies in "mainAct" with its tool, its spots and its confetti.
namespace pig {
inline constexpr const char* key = "CleanPig";
inline constexpr int spots = 6;
inline constexpr const char* instruction = "time to clean";
inline constexpr const char* music = "Bg7";
inline constexpr const char* rubSound = "other sounds/BubblesBoiling2";
inline constexpr std::array<std::string_view, 6> praise{"Amazing!_Voxa",  "Bravo!_Voxa",    "brilliant_Voxa",
                                                        "excellent_Voxa", "fantastic_Voxa", "Good Job!_Voxa"};

inline contract::Promises promises()
{
    contract::Promises promised{"mainAct", "mainAct/confity"};
    promised.add(contract::below("mainAct", tool)).addRun(target, 1, spots, "mainAct");
    return promised;
}
} // namespace pig

} // namespace rub

/// Whacking: moles "mole1" and so on pop up in turn, each with its whacked look "whack1" and so on.
namespace whack {

inline constexpr const char* key = "WhackAMole";
inline constexpr const char* mole = "mole";
inline constexpr const char* whacked = "whack";
/// Moved to each mole as it pops.
inline constexpr const char* hint = "tapArrow";

inline contract::Promises promises(int moles)
{
    contract::Promises promised{content};
    promised.addRun(mole, 1, moles, content).addRun(whacked, 1, moles, content).add(contract::below(content, hint));
    return promised;
}

} // namespace whack

/// Tapping in order: the pictures "obj1" and so on, of which each plays when its turn has come.
namespace sequence {

inline constexpr const char* key = "SequenceTap";
inline constexpr const char* picture = "obj";
/// What stands ready before the first tap.
inline constexpr const char* starter = "src";
inline constexpr const char* hint = "tapArrow";
/// Goes when the last picture has played. A movie may leave it out.
inline constexpr const char* other = "other";

inline contract::Promises promises(int pictures)
{
    contract::Promises promised{content};
    promised.addRun(picture, 1, pictures, content).addBelow(content, {starter, hint});
    return promised;
}

} // namespace sequence

/// Tapping a story on: pictures "obj1" and so on, whose frames labelled "tap" wait for the next tap.
namespace progress {

inline constexpr const char* key = "TapToProgress";
inline constexpr const char* picture = "obj";
inline constexpr const char* stop = "tap";
inline constexpr const char* hint = "tapArrow";

inline contract::Promises promises(int pictures)
{
    contract::Promises promised{content};
    promised.addRun(picture, 1, pictures, content).add(contract::below(content, hint));
    return promised;
}

} // namespace progress

/// Stories of one picture, "obj1" in "mainAct", that the animals' categories tell by taps.
namespace story {

namespace animals {
inline constexpr const char* key = "TapToProgressAnimals";
inline constexpr const char* music = "PopTheAnimalsBG";
inline constexpr const char* tap = "Sfx/Sfx pick";
inline constexpr const char* hint = "hand1";
/// The animal of each frame of the movie says its name when its story is over.
inline constexpr std::array<std::string_view, 2> voices{"bear_Voxa", "frog_Voxa"};
} // namespace animals

inline constexpr const char* waterKey = "TapOnAnimal";
inline constexpr const char* waterPack = "activityWateranimals";
inline constexpr const char* birdsKey = "TapOnBirds";
inline constexpr const char* birdsPack = "activityBird";
inline constexpr const char* instruction = "tapping time_Voxa";

inline contract::Promises promises(bool withHint)
{
    contract::Promises promised{"mainAct"};
    promised.add(contract::below("mainAct", contract::numbered(progress::picture, 1)));
    if (withHint)
        promised.add(contract::below("mainAct", animals::hint));
    return promised;
}

} // namespace story

/// Tapping moving pictures: "obj<i>_INNER" moves by its own timeline and holds its reaction "obj<i>_TAP".
namespace moving {

inline constexpr const char* key = "TapMovingObjects";
inline constexpr const char* picture = "obj";
inline constexpr const char* decoy = "objwrong";
inline constexpr const char* reaction = "_TAP";
/// Lets one tap through at a time. A movie may leave it out.
inline constexpr const char* producer = "src";
inline constexpr const char* target = "_target";
inline constexpr const char* finished = "final";
/// In the reaction of the first picture.
inline constexpr const char* hint = "tapArrow";

inline std::string innerOf(int i)
{
    return contract::numbered(picture, i) + "_INNER";
}

inline std::string reactionOf(int i)
{
    return contract::numbered(picture, i) + reaction;
}

inline contract::Promises promises(int pictures, bool withProducer)
{
    contract::Promises promised{content};
    for (int i = 1; i <= pictures; ++i) {
        promised.add(contract::below(content, innerOf(i)))
            .add(contract::below(content, innerOf(i) + "/" + reactionOf(i)));
        if (withProducer)
            promised.add(contract::below(content, contract::numbered(picture, i) + "/" + reaction));
    }
    if (withProducer)
        promised.add(contract::below(content, producer));
    return promised;
}

/// The birds' game of moving pictures, in "mainAct".
namespace birds {
inline constexpr const char* key = "TapMovingObjectsAct";
inline constexpr const char* pack = "activityBird";
inline constexpr const char* instruction = "tapping time_Voxa";
/// Keeps up with the first picture across the screen.
inline constexpr const char* marker = "_startPt";

inline contract::Promises promises(int pictures)
{
    contract::Promises promised{"mainAct", "confity"};
    promised.add(contract::below("mainAct", marker));
    for (int i = 1; i <= pictures; ++i)
        promised.add(contract::below("mainAct", innerOf(i) + "/" + reactionOf(i)));
    return promised;
}
} // namespace birds

} // namespace moving

/// Pictures that play when tapped: "<word>_obj<k>" says its word, and a decoy "<letter>_objwrong" its letter.
namespace play {

inline constexpr const char* key = "TapToPlay";
inline constexpr const char* picture = "obj";
inline constexpr const char* decoy = "objwrong";
inline constexpr const char* producer = "src";
inline constexpr const char* target = "_target";
inline constexpr const char* finished = "final";
inline constexpr const char* hint = "tapArrow";

inline std::string pictureNamed(std::string_view word, int k)
{
    return std::string{word} + "_" + contract::numbered(picture, k);
}

inline std::string decoyNamed(char letter)
{
    return std::string{letter} + "_" + decoy;
}

} // namespace play

} // namespace zunto::activities
