/*
 * Keeps the fixed table of instruments and finds them by name, for figures and leads alike.
 */
#include "content/sound/music/instruments.h"

#include "content/movie/content_error.h"

#include <algorithm>

namespace zunto::content {

namespace {

// Each row gives the name, program, octave shift and drum flag, with trailing defaults left out.
// The shift applies to melodies: a flute, at 1, plays a written 60 as 72. Accompanying figures
// ignore it, as they have keys of their own.
constexpr Instrument instruments[] = {
    {"piano", 0},         {"electric piano", 4}, {"celesta", 8, 1},    {"glockenspiel", 9, 1}, {"music box", 10, 1},
    {"vibraphone", 11},   {"marimba", 12},       {"xylophone", 13, 1}, {"bells", 14},          {"accordion", 21},
    {"harmonica", 22},    {"guitar", 24},        {"steel guitar", 25}, {"bass", 32, -2},       {"violin", 40},
    {"pizzicato", 45},    {"harp", 46},          {"timpani", 47, -1},  {"strings", 48},        {"trumpet", 56},
    {"trombone", 57, -1}, {"tuba", 58, -2},      {"horn", 60},         {"brass", 61},          {"oboe", 68},
    {"bassoon", 70, -1},  {"clarinet", 71},      {"flute", 73, 1},     {"recorder", 74, 1},    {"whistle", 78, 1},
    {"ocarina", 79, 1},   {"pad", 89},           {"banjo", 105},       {"kalimba", 108},       {"steel drum", 114},
    {"woodblock", 115},   {"seashore", 122},     {"tweet", 123},       {"telephone", 124},     {"drums", 0, 0, true},
};

} // namespace

// The reference points into the constant table, so it stays valid throughout the program.
const Instrument& instrumentNamed(std::string_view name)
{
    const auto* const found = std::ranges::find(instruments, name, &Instrument::name);
    if (found == std::end(instruments))
        throw ContentError{"there is no instrument \"{}\"", name};
    return *found;
}

} // namespace zunto::content
