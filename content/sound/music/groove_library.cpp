/*
 * Holds the table of grooves and looks them up by name. A groove sets the metre for a score, and
 * its figures tell the arranger what each player repeats in every bar.
 */
#include "content/sound/music/groove_library.h"

#include "content/movie/content_error.h"

#include <algorithm>

namespace zunto::content {

namespace {

// Lowest keys for tuned figures; the arranger fits chord notes into the octave above them. Here
// that is 38 to 49. Being below 48, it also counts as bass, which changes where the fifth goes.
constexpr int low = 38;
constexpr int tenor = 50;
constexpr int middle = 55;

// Keys of the General MIDI drum map. The enum is unscoped so that its values convert to the plain
// `int` key of a figure.
enum Drum {
    Kick = 36,
    Rim = 37,
    Snare = 38,
    HiHat = 42,
    Tambourine = 54,
    HighConga = 63,
    LowConga = 64,
    Maracas = 70,
    HighBlock = 76,
    LowBlock = 77,
    Triangle = 81,
    Shaker = 82,
};

// Each row gives the name, steps to a bar, steps to a beat, swing and figures. A pattern must be
// exactly as long as its bar, since the arranger indexes it by the step within the bar. "skip" and
// "waltz" both have 6 steps, but 3 to a beat make two beats of the one and 2 to a beat make three
// of the other. "solo" has no bars, so its melodies may be of any length and have no
// accompaniment. Each drum is a figure of its own, because a figure has one key and one level.
std::vector<Groove> allGrooves()
{
    // clang-format off
    return {
        {"solo", 0, 2, 0, {}},
        {"bounce", 8, 2, 0, {
            {"bass",      "1--.5--.", low,        -5},
            {"guitar",    "..c...c.", middle,     -7},
            {"drums",     "X...x...", Kick,       -14},
            {"drums",     "..X...X.", Rim,        -17},
            {"drums",     "xXxXxXxX", Shaker,     -22}}},
        {"strum", 8, 2, 0.15, {
            {"bass",      "1--15--.", low,        -5},
            {"guitar",    "c-cc-cc-", middle,     -6},
            {"drums",     "X...X...", Kick,       -14},
            {"drums",     "..X...X.", Tambourine, -21}}},
        {"skip", 6, 3, 0, {
            {"bass",      "1-.5-.",   low,        -5},
            {"pizzicato", "..c..c",   middle,     -9},
            {"guitar",    "c-.c-.",   middle,     -10},
            {"drums",     "X.xX.x",   Shaker,     -21},
            {"drums",     "...X..",   HighBlock,  -19}}},
        {"waltz", 6, 2, 0, {
            {"tuba",      "1-....",   low,        -6},
            {"accordion", "..c.c.",   middle,     -9},
            {"drums",     "X.....",   Triangle,   -25},
            {"drums",     "..x.x.",   HiHat,      -23}}},
        {"cradle", 6, 2, 0, {
            {"bass",      "1-----",   low,        -9},
            {"harp",      "158535",   tenor,      -6},
            {"strings",   "c-----",   middle,     -14},
            {"drums",     "x.....",   Triangle,   -28}}},
        {"march", 8, 2, 0, {
            {"tuba",      "1-..5-..", low,        -5},
            {"horn",      "..c...c.", middle,     -9},
            {"drums",     "X...X...", Kick,       -14},
            {"drums",     "..X.xxX.", Snare,      -17}}},
        {"calypso", 8, 2, 0, {
            {"bass",      "1--3--5-", low,        -5},
            {"marimba",   ".c.c.cc.", middle,     -8},
            {"drums",     "..xX..x.", HighConga,  -16},
            {"drums",     "X.....xX", LowConga,   -16},
            {"drums",     "XxxXxxXx", Maracas,    -22}}},
        {"swing", 8, 2, 0.3, {
            {"bass",      "1-3-5-3-", low,        -4},
            {"electric piano", "c..c--..", middle, -8},
            {"drums",     "x.Xxx.Xx", HiHat,      -21},
            {"drums",     "..x...X.", Rim,        -19}}},
        {"tiptoe", 8, 2, 0, {
            {"pizzicato", "1...5...", low,        -5},
            {"marimba",   "..c...c.", middle,     -9},
            {"drums",     "x.......", LowBlock,   -20},
            {"drums",     "....x..x", HighBlock,  -21}}},
        {"drift", 8, 2, 0, {
            {"bass",      "1-----5-", low,        -8},
            {"harp",      "15853585", tenor,      -6},
            {"pad",       "c-------", middle,     -12},
            {"drums",     "..x...xx", Shaker,     -26}}},
        {"hoedown", 8, 2, 0, {
            {"bass",      "1-..5-..", low,        -4},
            {"banjo",     "13581583", middle,     -10},
            {"steel guitar", "..c...c.", tenor,   -10},
            {"drums",     "x.X.x.Xx", Snare,      -20}}},
    };
    // clang-format on
}

} // namespace

// The name must match exactly, including its case.
const Groove& grooveNamed(std::string_view name)
{
    // Built on the first call and never changed, so the returned reference stays valid while an
    // arranger holds on to it.
    static const std::vector<Groove> grooves = allGrooves();
    const auto found = std::ranges::find(grooves, name, &Groove::name);
    if (found == grooves.end())
        throw ContentError{"there is no groove \"{}\"", name};
    return *found;
}

} // namespace zunto::content
