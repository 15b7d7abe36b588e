#include "content/sound/voice/pronunciations.h"

#include <algorithm>

namespace zunto::content {

namespace {

struct Pronunciation {
    std::string_view word;
    std::string_view phones; ///< ARPAbet in small letters, with "ax" for the weak vowel; 1 marks a stressed vowel.
};

constexpr Pronunciation table[] = {
    // The names of the letters
    {"a#letter", "ey1"},
    {"b", "b iy1"},
    {"c", "s iy1"},
    {"d", "d iy1"},
    {"e", "iy1"},
    {"f", "eh1 f"},
    {"g", "jh iy1"},
    {"h", "ey1 ch"},
    {"j", "jh ey1"},
    {"k", "k ey1"},
    {"l", "eh1 l"},
    {"m", "eh1 m"},
    {"n", "eh1 n"},
    {"o", "ow1"},
    {"p", "p iy1"},
    {"q", "k y uw1"},
    {"r", "aa1 r"},
    {"s", "eh1 s"},
    {"t", "t iy1"},
    {"u", "y uw1"},
    {"v", "v iy1"},
    {"w", "d ah1 b ax0 l y uw1"},
    {"x", "eh1 k s"},
    {"y", "w ay1"},
    {"z", "z iy1"},

    // Little words that are stressed when they stand alone
    {"a#alone", "ah1"},
    {"the#alone", "dh ah1"},
    {"to#alone", "t uw1"},

    // Senses that a text chooses
    {"bow#ribbon", "b ow1"},
    {"bow#bend", "b aw1"},
    {"close#shut", "k l ow1 z"},
    {"close#near", "k l ow1 s"},
    {"dove#bird", "d ah1 v"},
    {"lead#guide", "l iy1 d"},
    {"live#dwell", "l ih1 v"},
    {"live#alive", "l ay1 v"},
    {"read#past", "r eh1 d"},
    {"tear#rip", "t eh1 r"},
    {"tear#drop", "t ih1 r"},
    {"use#verb", "y uw1 z"},
    {"wind#turn", "w ay1 n d"},

    // The dictionary ends all the days but Sunday in "dee"
    {"monday", "m ah1 n d ey1"},
    {"tuesday", "t uw1 z d ey1"},
    {"wednesday", "w eh1 n z d ey1"},
    {"thursday", "th er1 z d ey1"},
    {"friday", "f r ay1 d ey1"},
    {"saturday", "s ae1 t er0 d ey1"},

    // Words that the dictionary lacks, or gives in a sense that children do not mean
    {"achoo", "aa0 ch uw1"},
    {"baa", "b aa1"},
    {"bow", "b ow1"},
    {"brr", "b er1"},
    {"bumblebee", "b ah1 m b ax0 l b iy1"},
    {"close", "k l ow1 z"},
    {"cuckoo", "k uw1 k uw0"},
    {"dove", "d ah1 v"},
    {"every", "eh1 v r iy0"},
    {"grandma", "g r ae1 n d m aa0"},
    {"grr", "g er1"},
    {"hooray", "hh uh0 r ey1"},
    {"iguana", "ih0 g w aa1 n ax0"},
    {"jack-o-lantern", "jh ae1 k ax0 l ae1 n t er0 n"},
    {"lead", "l iy1 d"},
    {"live", "l ih1 v"},
    {"lives", "l ih1 v z"},
    {"mantis", "m ae1 n t ih0 s"},
    {"oink", "oy1 ng k"},
    {"paperclip", "p ey1 p er0 k l ih1 p"},
    {"pinata", "p ih0 n y aa1 t ax0"},
    {"pomegranate", "p aa1 m ax0 g r ae1 n ax0 t"},
    {"read", "r iy1 d"},
    {"reads", "r iy1 d z"},
    {"semicircle", "s eh1 m iy0 s er1 k ax0 l"},
    {"sloth", "s l aa1 th"},
    {"toucan", "t uw1 k ae0 n"},
    {"twinkling", "t w ih1 ng k l ih0 ng"},
    {"ufo", "y uw1 eh1 f ow1"},
    {"uh-oh", "ah1 ow1"},
    {"use", "y uw1 z"},
    {"vroom", "v r uw1 m"},
    {"whee", "w iy1"},
    {"wind", "w ih1 n d"},
    {"woohoo", "w uw1 hh uw1"},
    {"yay", "y ey1"},
    {"yippee", "y ih0 p iy1"},
    {"zunto", "z uw1 n t ow0"},
};

} // namespace

std::string_view pronunciationOf(std::string_view word)
{
    const auto* const found = std::ranges::find(table, word, &Pronunciation::word);
    return found == std::end(table) ? std::string_view{} : found->phones;
}

} // namespace zunto::content
