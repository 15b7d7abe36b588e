/*
 * Holds the background tunes as text. Each tune is written as three passages, a question, an
 * answer and a bridge, which songForm lays out as six, and allTunes gathers the finished scores
 * under their names. The melodies are written around C, and a score's transposition moves them to
 * where they sound. Melody and chords of a passage have the same number of bars, so a bar added to
 * one must be added to the other.
 */
#include "content/sound/music/tune_library.h"

namespace zunto::content {

namespace {

/// A question and its answer; then a second instrument brings a new thought and takes the question up again.
std::vector<Passage> songForm(const Passage& question, const Passage& answer, Passage bridge, const std::string& second)
{
    // The bridge is this function's own copy, so the caller's passage keeps its blank lead.
    bridge.lead = second;
    // Copied because the first question must stay with the score's own instrument.
    Passage echo = question;
    echo.lead = second;
    // The answer follows the question, the bridge and the echo alike, so it is heard three times
    // and closes the tune. Passages of four bars make a tune of 24.
    return {question, answer, bridge, answer, echo, answer};
}

/// Carefree, for balloons and meadows.
Score skipping()
{
    // A bar holds six steps here, in two groups of three: "E2 G c2 G" is 2 + 1 + 2 + 1. In the
    // second bar of the chords, F and C share the six.
    const Passage question{"E2 G c2 G | A2 c G3 | F2 A G2 E | D2 E D3", "C | F C | F C | G"};
    const Passage answer{"E2 G c2 G | A2 c e3 | d2 c B A B | c3 z3", "C | F C | Dm G7 | C"};
    const Passage bridge{"A B c f2 c | G A B e2 c | F G A d2 c | B2 A G3", "F | C | Dm | G"};
    return {112, "skip", "flute", 2, songForm(question, answer, bridge, "glockenspiel")};
}

/// Bright and steady; suits anything.
Score sunny()
{
    // Eight steps fill a bar: "G2 E G c2 G2" is 2 + 1 + 1 + 2 + 2.
    const Passage question{"G2 E G c2 G2 | A A c A G4 | F2 D F E2 C E | D D E F G4", "C | F C | Dm C | G"};
    // The comma in "B, D" belongs to the B and puts it just below middle C; only the blank
    // separates notes.
    const Passage answer{"G2 E G c2 e2 | d c A c G4 | F2 A2 G2 B, D | C4 z4", "C | F C | F G7 | C"};
    // "F#3" is an F sharp held for three steps, not one in a third octave. It is the third of the
    // D7 beneath it.
    const Passage bridge{"A3 A c2 A2 | G3 E G4 | F#3 F# A2 d2 | B2 A2 G2 z2", "F | C | D7 | G"};
    return {116, "bounce", "marimba", 5, songForm(question, answer, bridge, "flute")};
}

/// A march, for vehicles and proud moments.
Score parade()
{
    const Passage question{"c2 G G c2 e2 | d3 c B2 G2 | d2 G G d2 f2 | e3 d c2 z2", "C | G | G7 | C"};
    const Passage answer{"c2 G G c2 e2 | f3 e d2 A2 | G2 c e d2 B2 | c2 c c c2 z2", "C | F | C G7 | C"};
    const Passage bridge{"A2 A B c2 A2 | G2 E F G4 | A2 d d c2 A2 | B2 d2 G4", "F | C | D7 | G"};
    // Two semitones down, the written C sounds as B flat.
    return {112, "march", "clarinet", -2, songForm(question, answer, bridge, "glockenspiel")};
}

/// Steel drums, for fruit, monkeys and beaches.
Score island()
{
    // Rests count towards the bar like notes: "e e z c z G c2" has six single steps and one
    // double, which makes eight.
    const Passage question{"e e z c z G c2 | f f z c z A c2 | d d z B z G B d | c3 e G4", "C | F | G | C"};
    const Passage answer{"e e z c z G c e | a3 f z c f2 | g3 f z d B2 | c3 c z4", "C | F | G7 | C"};
    const Passage bridge{"A3 c z c A2 | G3 c z c G2 | F3 A z d c2 | B2 A B z G z2", "F | C | Dm | G"};
    return {120, "calypso", "steel drum", 0, songForm(question, answer, bridge, "flute")};
}

/// A light swing, for monsters and feeding.
Score playful()
{
    // The "z4" in the second and fourth bars leaves half a bar to the accompaniment.
    const Passage question{"E G A c z A G2 | e2 c A z4 | F A c d z c A2 | B2 A G z4", "C | Am | Dm | G7"};
    const Passage answer{"E G A c z A G2 | e2 g e z2 d c | d2 A2 B G A B | c4 z4", "C | Am | Dm G7 | C"};
    const Passage bridge{"c2 A c d2 c2 | e2 c G z4 | d2 A c d2 e2 | d B A G z4", "F | C | D7 | G7"};
    return {124, "swing", "vibraphone", 3, songForm(question, answer, bridge, "clarinet")};
}

/// Curious, for puzzles and thinking.
Score tiptoe()
{
    // A step of sound and a step of rest give the detached tread. "C2" would fill the same time as
    // "C z", but hold the note.
    const Passage question{"C z E z G z E z | A z A B c2 z2 | F z A z G z E z | D E F E D2 z2", "C | F | F C | G"};
    const Passage answer{"C z E z G z c z | A z c d e2 z2 | f z d z B G A B | c z G z C2 z2", "C | Am | Dm G7 | C"};
    const Passage bridge{"A B c z E z A z | G A B z E z G z | F G A z D z F z | G z A z B2 z2", "Am | Em | Dm | G"};
    return {100, "tiptoe", "bassoon", 5, songForm(question, answer, bridge, "celesta")};
}

/// Calm and wide, for water.
Score ocean()
{
    const Passage question{"E3 G c4 | B3 G E4 | A3 c e2 d c | d6 z2", "C | Em | F | G"};
    const Passage answer{"E3 G c2 e2 | e3 c A4 | A2 c2 B2 d2 | c6 z2", "C | Am | F G | C"};
    const Passage bridge{"c3 A F2 A2 | G3 E C4 | D2 F2 A2 c2 | B4 G4", "F | C | Dm | G"};
    return {84, "drift", "vibraphone", 3, songForm(question, answer, bridge, "flute")};
}

/// Floating wonder, for rockets and night skies.
Score space()
{
    // The chord D is major, so the melody has F sharp in those bars. The plain F of the answer
    // falls on an F chord.
    const Passage question{"C2 G2 e4 | d2 A2 F#4 | C2 G2 e2 g2 | f#2 d2 A4", "C | D | C | D"};
    const Passage answer{"e2 c2 A4 | c2 A2 F2 A2 | G2 B2 d2 B2 | c6 z2", "Am | F | G | C"};
    const Passage bridge{"A4 c2 e2 | B6 G2 | A4 c2 f2 | d6 z2", "Am | Em | F | G"};
    return {96, "drift", "celesta", -3, songForm(question, answer, bridge, "ocarina")};
}

/// A barn dance, for animals and trains.
Score farm()
{
    // Sounds seven semitones higher than written: the lowest note, the "B," of the answer, goes
    // from key 59 to 66, and the highest, "c", from 72 to 79.
    const Passage question{"C D E2 G2 E G | A2 A c A2 G2 | E2 E G E D C2 | D2 D E D4", "C | F | C | G"};
    const Passage answer{"C D E2 G2 E G | A2 A B c2 A2 | G E C E D2 B,2 | C4 z4", "C | F | C G7 | C"};
    const Passage bridge{"c2 c A c2 A2 | G2 G E G4 | A2 A F# D2 F# A | G2 F2 E2 D2", "F | C | D7 | G7"};
    return {126, "hoedown", "harmonica", 7, songForm(question, answer, bridge, "violin")};
}

/// A fairground waltz, for sweets and colours.
Score carousel()
{
    // Six steps to a bar again, but in three pairs. The passages have eight bars instead of four,
    // so the whole tune has 48.
    const Passage question{"G2 E2 G2 | c4 B2 | A2 F2 A2 | G6 | F2 D2 F2 | E2 G2 c2 | B2 A2 F#2 | G6",
                           "C | C | F | C | G7 | C | D7 | G"};
    const Passage answer{"G2 E2 G2 | e4 d2 | c2 A2 c2 | d6 | e2 c2 G2 | F2 A2 d2 | B2 A2 B2 | c4 z2",
                         "C | C | F | Dm | C | Dm | G7 | C"};
    const Passage bridge{"A3 B c2 | f4 c2 | G3 A B2 | e4 c2 | F3 G A2 | d4 c2 | B2 d2 B2 | G4 z2",
                         "F | F | Em | Am | Dm | Dm | G | G7"};
    return {150, "waltz", "glockenspiel", 0, songForm(question, answer, bridge, "flute")};
}

/// Sleepy, for bedtime stories and colouring.
Score lullaby()
{
    const Passage question{"E3 F G2 | c4 G2 | A3 G F2 | G4 z2", "C | C | F | C"};
    const Passage answer{"F3 G A2 | G2 E2 C2 | D3 E D2 | C4 z2", "Dm | C | G7 | C"};
    const Passage bridge{"A3 B c2 | B2 G2 E2 | F2 A2 c2 | B4 z2", "Am | Em | F | G"};
    return {88, "cradle", "music box", 5, songForm(question, answer, bridge, "flute")};
}

/// Warm and unhurried, to lie under a voice.
Score storytime()
{
    const Passage question{"G2 E2 G2 c2 | B4 G4 | A2 E2 A2 c2 | A6 z2", "C | G | Am | F"};
    const Passage answer{"G2 E2 G2 c2 | d4 c2 A2 | G4 D2 F2 | E6 z2", "C | F | G7 | C"};
    const Passage bridge{"F2 A2 d2 c2 | B4 G4 | A2 c2 A2 F2 | D6 z2", "Dm | Em | F | G"};
    return {88, "drift", "kalimba", 2, songForm(question, answer, bridge, "clarinet")};
}

} // namespace

const std::vector<Tune>& allTunes()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The names are views of literals and last as long. The list in shipped_sounds.cpp
    // asks for tunes by these names, so a renamed tune must be renamed there too.
    static const std::vector<Tune> tunes{
        {"skipping", skipping()}, {"sunny", sunny()},       {"parade", parade()},   {"island", island()},
        {"playful", playful()},   {"tiptoe", tiptoe()},     {"ocean", ocean()},     {"space", space()},
        {"farm", farm()},         {"carousel", carousel()}, {"lullaby", lullaby()}, {"storytime", storytime()},
    };
    return tunes;
}

} // namespace zunto::content
