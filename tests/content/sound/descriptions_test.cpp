/*
 * Checks the descriptions of sounds before anything is recorded: what is refused and with which
 * words, which descriptions count as equal, and how a written melody becomes timed notes.
 */
#include "content/sound/music/notation.h"
#include "content/sound/score.h"
#include "content/sound/sound.h"
#include "tests/content/sound/refusal.h"

namespace zunto::content {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

Sound tuneOf(const Passage& passage)
{
    return Sound::tune(Score{.passages = {passage}});
}

TEST(Descriptions, WhatCannotBeMadeIsRefusedByName)
{
    // The faults in notation are named by the part at fault. "C4 D2" fills 6 of 8 units, and "C |
    // G" has two bars of chords over one bar of melody.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Sound::effect("kazoo"); }, "kazoo"},
        {[] { Sound::tune("dirge"); }, "dirge"},
        {[] { Sound::word("read#future"); }, "read#future"},
        {[] { Sound::word("back\\slash"); }, "back\\slash"},
        {[] { Sound::word(" ... "); }, "nothing to say"},
        {[] { Sound::letterSound('7'); }, "'7'"},
        {[] { tuneOf({"C4 D2 | E8"}); }, "C4 D2"},
        {[] { tuneOf({"H8"}); }, "H8"},
        {[] { tuneOf({"C8", "Cx"}); }, "Cx"},
        {[] { tuneOf({"C8", "C | G"}); }, "C | G"},
        {[] { tuneOf({.melody = "C8", .lead = "kazoo"}); }, "kazoo"},
    };
    for (const auto& [action, named] : cases)
        EXPECT_THAT(refusalOf(action), testing::HasSubstr(named));
}

TEST(Descriptions, AreEqualWhenTheySoundTheSame)
{
    // Capitals and a final dot make no difference to a word, but a lone letter, a marked sense,
    // the kind of sound and the pitch do.
    EXPECT_TRUE(Sound::word("Apple") == Sound::word("apple."));
    EXPECT_FALSE(Sound::word("a") == Sound::word("A"));
    EXPECT_FALSE(Sound::word("read") == Sound::word("read#past"));
    EXPECT_FALSE(Sound::word("wow") == Sound::praise("wow"));
    EXPECT_FALSE(Sound::effect("pop") == Sound::effect("pop").pitched(2));
    EXPECT_FALSE(tuneOf({"C8", "C"}) == tuneOf({"C8", "F"}));
}

TEST(Notation, ReadsOctavesAccidentalsLengthsRestsChordsAndSlurs)
{
    // The fields are start, length, MIDI key and slur. The lengths 1, 2, a rest of 1, 0.5, 1.5 and
    // 2 add up to the 8 units of the bar, and the two notes of the chord share the start 6.
    EXPECT_THAT(readMelody("C c'2 z Bb,/ ~F#3/ E+G2", 8).notes,
                ElementsAre(FieldsAre(0, 1, 60, false), FieldsAre(1, 2, 84, false), FieldsAre(4, 0.5, 58, false),
                            FieldsAre(4.5, 1.5, 66, true), FieldsAre(6, 2, 64, false), FieldsAre(6, 2, 67, false)));
}

} // namespace
} // namespace zunto::content
