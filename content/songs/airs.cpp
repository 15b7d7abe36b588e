/*
 * Holds the tunes as data: each function returns an Air with its tempo, accompaniment, instrument,
 * opening, four lines and closing. A passage pairs a string of notes with a string of chords, and
 * bars are divided by | in both, so the two must have equally many bars. A digit gives a note's
 * length, no digit means 1, and z is a rest.
 */
#include "content/songs/airs.h"

namespace zunto::content::airs {

// Eight units fill a bar: E2 G2 G2 E2 makes 8, and F2 A2 G4 again 8. These seven notes carry the
// seven syllables of a line.
Air bright()
{
    return {112,
            "bounce",
            "glockenspiel",
            {"c G E G c2 G2", "C G7"},
            {{"E2 G2 G2 E2 | F2 A2 G4", "C | F C"},
             {"F2 F2 E2 C2 | D2 E2 D4", "F C | G"},
             {"E2 G2 G2 E2 | F2 G2 A4", "C | F"},
             {"G2 E2 F2 E2 | D2 D2 C4", "C F | G7 C"}},
            {"E G c2 z4", "C!"}};
}

Air barnDance()
{
    return {114,
            "hoedown",
            "harmonica",
            {"C D E G A G E D", "C G7"},
            {{"G2 G2 E2 G2 | A2 G2 E4", "C | C"},
             {"D2 D2 D2 E2 | G2 E2 D4", "G | G"},
             {"G2 G2 E2 G2 | A2 G2 A4", "C | F"},
             {"G2 E2 C2 E2 | D2 D2 C4", "C | G7 C"}},
            {"E G c2 z4", "C!"}};
}

Air marching()
{
    return {108,
            "march",
            "clarinet",
            {"c2 G G c2 G2", "C G7"},
            {{"C2 C2 E2 G2 | G2 F2 E4", "C | G7 C"},
             {"F2 F2 E2 E2 | D2 C2 D4", "F C | G"},
             {"C2 C2 E2 G2 | A2 A2 F4", "C | F"},
             {"G2 G2 F2 D2 | D2 E2 C4", "C G7 | G7 C"}},
            {"E G c2 z4", "C!"}};
}

Air swinging()
{
    // The lilt comes from the 3 + 1 that opens each line in place of 2 + 2, so the bar still adds
    // up to 8.
    return {116,
            "swing",
            "vibraphone",
            {"E G A c A G E D", "C G7"},
            {{"E3 G A2 G2 | E2 C2 E4", "C | Am"},
             {"F3 F A2 F2 | E2 D2 D4", "Dm | G7"},
             {"E3 G A2 G2 | E2 G2 A4", "C | Am"},
             {"A3 F D2 F2 | E2 D2 C4", "Dm | G7 C"}},
            {"E G c2 z4", "C!"}};
}

Air tropical()
{
    return {108,
            "calypso",
            "steel drum",
            {"e e z c z G B2", "C G7"},
            {{"C2 E2 G3 G | A2 A2 F4", "C | F"},
             {"G2 G2 D3 D | F2 F2 E4", "G | G7 C"},
             {"C2 E2 G3 G | A2 G2 F4", "C | F"},
             {"G2 F2 D3 D | E2 D2 C4", "G7 | G7 C"}},
            {"E G c2 z4", "C!"}};
}

Air rolling()
{
    return {112,
            "strum",
            "flute",
            {"E F G c B A G F", "C G7"},
            {{"G2 E2 C2 E2 | G2 G2 G4", "C | C"},
             {"A2 F2 D2 F2 | G2 F2 D4", "Dm | G7"},
             {"G2 E2 C2 E2 | A2 A2 A4", "C | F"},
             {"G2 F2 E2 C2 | D2 B,2 C4", "G7 C | G7 C"}},
            {"E G c2 z4", "C!"}};
}

Air skipping()
{
    // Bars of six units here, in pairs of 2 + 1, which is why the closing rests for z2 and not z4.
    return {68,
            "skip",
            "recorder",
            {"c2 G B A G", "C G7"},
            {{"C2 D E2 G | A2 A G3", "C | F C"},
             {"F2 F E2 E | D2 E D3", "F C | G"},
             {"C2 D E2 G | A2 G A3", "C | F"},
             {"G2 E F2 D | D2 E C3", "C F | G7 C"}},
            {"E G c2 z2", "C!"}};
}

Air rocking()
{
    // Also six units to the bar, but each line is spread over four bars, and the opening and
    // closing take two each: 2 + 16 + 2 = 20 bars.
    return {132,
            "cradle",
            "music box",
            {"c2 G2 E2 | D2 F2 G2", "C | G7"},
            {{"E4 E2 | G4 E2 | D4 C2 | D6", "C | C | G | G"},
             {"F4 F2 | A4 F2 | E4 D2 | E6", "Dm | F | C | C"},
             {"G4 G2 | A4 G2 | F4 E2 | F6", "C | C | Dm | Dm"},
             {"E4 G2 | F4 D2 | D4 B,2 | C6", "C | Dm | G7 | C"}},
            {"E2 G2 c2 | z6", "C! | z"}};
}

} // namespace zunto::content::airs
