/*
 * Defines the sound effects and the names they are found by. Small helpers make a Sound from
 * synthesised tones, from a melody on an instrument, from an exclamation of the speech voice or
 * from an excerpt of a recording. Five functions build a group of effects each, in places layering
 * or joining several sounds, and allEffects merges the groups into one map on its first call. A
 * name has to be unique across all the groups, or the later effect is dropped.
 */
#include "content/sound/effects/effect_library.h"

#include "content/sound/effects/excerpts.h"
#include "content/sound/effects/tones.h"
#include "content/sound/score.h"
#include "content/sound/voice/speaking.h"

namespace zunto::content {

namespace {

using Effects = std::map<std::string_view, Sound>;
using enum Wave;

// Gives the same kind and description to whatever is wrapped here; what tells the effects apart is
// their key in the maps below.
Sound effectOf(std::shared_ptr<const SoundSource> source)
{
    return {SoundKind::Effect, "an effect", std::move(source)};
}

// The first parameter is a plain Tone, so a caller may pass it as a bare braced list. The types of
// the others are deduced, which does not work for bare braces, so each further tone has to be
// written out as Tone{...}.
template <typename... Tones>
Sound synth(const Tone& first, const Tones&... others)
{
    return effectOf(synthesised({first, others...}));
}

/// A step lasts a tenth of a second at the usual tempo.
Sound played(const std::string& instrument, const std::string& melody, double tempo = 300)
{
    // The step shrinks as the tempo grows: 100 ms at 300 becomes 125 ms at 240 and 150 ms at 200.
    // Offsets given to with are in real time and do not follow the tempo.
    return Sound::jingle({.tempo = tempo, .groove = "solo", .lead = instrument, .passages = {{melody}}});
}

// lift comes before pace here, though the settings below have them the other way round:
// uttered("Yuck!", 0, 0.8) has no lift and a pace of 0.8. liveliness is the same for all
// exclamations.
Sound uttered(std::string_view text, double lift, double pace = 1)
{
    return effectOf(spoken(text, {.pace = pace, .lift = lift, .liveliness = 1.8}));
}

// The path goes without a file extension. An effect that needs another limit passes its own
// longest, as "thunder" does with 2500 ms.
Sound stamp(const std::string& path, Duration longest = 1800ms)
{
    return effectOf(excerpt(Collection::Stamps, path, longest));
}

Sound arcade(const std::string& name, Duration longest = 1800ms)
{
    return effectOf(excerpt(Collection::Arcade, name, longest));
}

// The recordings of this collection go by number, which excerpt takes as text. The default limit
// is 400 ms higher than for the other two collections.
Sound transport(int number, Duration longest = 2200ms)
{
    return effectOf(excerpt(Collection::Transport, std::to_string(number), longest));
}

// clang-format off

Effects answers()
{
    // Both parts fill 12 steps and so end together: 1+1+1+2+1+6 for the trumpet and 3+2+1+6 for
    // the horn, whose chords fall on the trumpet's two long notes. At tempo 240 the last note
    // starts after 6 steps, at 750 ms, which is where "win" brings in the sparkle. A change of
    // tempo or melody has to move that offset too.
    const Sound fanfare = played("trumpet", "G c e g2 e g6", 240).with(played("horn", "z3 C+E+G2 z C+E+G6", 240));
    // A slash halves a step, so seven half steps and a whole one last 450 ms. "ta-da" starts it at
    // 150 ms, when its first chord and the half rest are over and the long chord begins.
    const Sound sparkle = played("glockenspiel", "c/ e/ g/ c'/ g/ c'/ e'/ g'");
    return {
        {"right",     played("glockenspiel", "c e g c'2", 380)},
        {"correct",   played("marimba", "g c'+e'3", 260).with(played("celesta", "G c+e3", 260))},
        {"wrong",     played("marimba", "E2 C3").lasting(650ms)},
        {"oops",      synth({Round, {392, 370}, 0.14, 0, 0.01, 1}, Tone{Round, {311, 277}, 0.28, 0.16, 0.01, 2})},
        {"uh-oh",     uttered("Uh-oh!", 3, 0.85)},
        {"try again", played("bassoon", "G2 E3").lasting(700ms)},
        {"fanfare",   fanfare},
        {"ta-da",     played("brass", "G+B+d z/ G+c+e6").with(sparkle, 150ms)},
        {"win",       fanfare.with(sparkle, 750ms).with(transport(29, 2600ms), 700ms)},
        {"level up",  played("xylophone", "C E G c E G c e G c e g2", 420)},
        {"sparkle",   sparkle},
        {"magic",     played("harp", "C/ D/ E/ G/ A/ c/ d/ e/ g/ a/ c'3").with(sparkle, 450ms)},
        {"magic down", played("harp", "c'/ a/ g/ e/ d/ c/ A/ G/ E/ D/ C3")},
        {"chime",     played("celesta", "g/ c'/ e'2")},
        {"chimes",    played("glockenspiel", "a/ e/ g/ d/ c'/ g/ d'/ a/ e'2", 240)},
        {"twinkle",   played("music box", "e g e c'2")},
        {"ding",      played("glockenspiel", "c'2")},
        {"coin",      synth({Round, {988}, 0.07}, Tone{Round, {1319}, 0.35, 0.07, 0.004, 4})},
        {"cheer",     arcade("cheer", 3200ms)},
        {"applause",  transport(29, 3s)},
        {"ooh",       transport(30)},
    };
}

Effects touches()
{
    return {
        {"click",     synth({Pure, {1500, 900}, 0.05, 0, 0.001, 4})},
        {"tick",      synth({Pure, {1150, 1050}, 0.06, 0, 0.001, 4}, Tone{Pure, {2900}, 0.02, 0, 0.001, 4, 0, 0, 0.3})},
        {"tock",      synth({Pure, {760, 640}, 0.08, 0, 0.001, 4}, Tone{Pure, {1900}, 0.02, 0, 0.001, 4, 0, 0, 0.3})},
        {"beep",      synth({Round, {880}, 0.16, 0, 0.006, 2})},
        {"boop",      synth({Round, {523, 440}, 0.18, 0, 0.006, 2})},
        {"pick",      synth({Round, {440, 990}, 0.11, 0, 0.004, 1.5})},
        {"drop",      synth({Round, {700, 280}, 0.14, 0, 0.004, 2})},
        {"snap",      synth({Pure, {900, 700}, 0.04, 0, 0.001, 3}, Tone{Round, {1320}, 0.14, 0.05, 0.001, 4})},
        {"knock",     played("woodblock", "C2").lasting(300ms)},
        {"pop",       synth({Pure, {350, 1300}, 0.08, 0, 0.001, 2.5}, Tone{Air, {2200}, 0.02, 0, 0.001, 3, 0, 0, 0.4})},
        {"burst",     arcade("pop").with(synth({Pure, {420, 120}, 0.14, 0, 0.001, 3}))},
        {"plop",      synth({Pure, {600, 220, 500, 1100}, 0.16, 0, 0.002, 2})},
        {"swish",     synth({Air, {900, 3200}, 0.25, 0, 0.1})},
        {"whoosh",    synth({Air, {350, 1900, 500}, 0.6, 0, 0.25})},
        {"page",      synth({Air, {1400, 3600, 1800}, 0.3, 0, 0.1}, Tone{Air, {900}, 0.06, 0.26, 0.004, 3})},
        {"wipe",      synth({.wave = Air, .hertz = {1100, 2300, 1300}, .length = 0.3, .attack = 0.12, .times = 3, .every = 0.32})},
        {"squeak",    stamp("household/rubberduck")},
        {"camera",    stamp("hobbies/camera_35mm")},
        {"scissors",  stamp("household/arttools/scissors_small_closed")},
    };
}

// Repeated tones depend on how every compares with length. "bounce" starts at 0, 0.22 and 0.44 and
// lasts 0.14 each time, which leaves pauses; with every below length the repeats overlap into one
// texture, as in "crumble".
Effects cartoons()
{
    // Shared by "crunch", "chew" and "swallow", so a change here alters all three. The six bursts
    // are 0.05 long but come every 0.03, so each runs into the next.
    const Sound crunch = synth({.wave = Air, .hertz = {2400, 1100}, .length = 0.05, .decay = 3, .times = 6, .every = 0.03, .scatter = 5},
                               Tone{Pure, {220, 110}, 0.1, 0, 0.004, 3});
    // Also ends "swallow", after two crunches, with gaps of 70 ms between the three.
    const Sound gulp = synth({Round, {330, 130, 420}, 0.24, 0, 0.02, 0.5});
    return {
        {"boing",     synth({Reedy, {140, 260, 300}, 0.65, 0, 0.004, 3, 3, 15})},
        {"spring",    synth({Round, {260, 620}, 0.5, 0, 0.004, 2, 2.5, 22})},
        {"jump",      synth({Round, {260, 780}, 0.24, 0, 0.006, 1})},
        {"bounce",    synth({.wave = Round, .hertz = {170, 380}, .length = 0.14, .decay = 2, .times = 3, .every = 0.22})},
        {"wobble",    synth({Round, {330, 300}, 0.6, 0, 0.02, 1.5, 4, 9})},
        {"twang",     synth({Reedy, {230, 196, 196}, 0.45, 0, 0.002, 5, 0.6, 30})},
        {"stretch",   synth({Reedy, {110, 260}, 0.5, 0, 0.06, 0, 1, 35})},
        {"whistle up",   synth({Pure, {520, 1500}, 0.5, 0, 0.03, 0, 0.25, 7})},
        {"whistle down", synth({Pure, {1500, 480}, 0.6, 0, 0.03, 0, 0.25, 7})},
        {"whistle",   synth({Pure, {900, 1500, 1400}, 0.22, 0, 0.02})},
        {"double whistle", synth({Pure, {800, 1400}, 0.16, 0, 0.02}, Tone{Pure, {900, 1700, 1600}, 0.26, 0.2, 0.02})},
        {"fall",      synth({Pure, {1700, 420}, 1.0, 0, 0.04, 0.6, 0.2, 7})},
        {"zip",       synth({Round, {400, 1900}, 0.15, 0, 0.01})},
        {"zap",       synth({Round, {1700, 330}, 0.22, 0, 0.002, 1.5})},
        {"thud",      synth({Round, {190, 80}, 0.2, 0, 0.002, 3}, Tone{Air, {500}, 0.06, 0, 0.002, 3, 0, 0, 0.4})},
        {"bonk",      synth({Round, {520, 300}, 0.18, 0, 0.001, 4}, Tone{Pure, {1240}, 0.05, 0, 0.001, 4, 0, 0, 0.4})},
        {"boom",      synth({Air, {700, 120}, 0.7, 0, 0.004, 4}, Tone{Round, {170, 60}, 0.45, 0, 0.004, 3})},
        {"poof",      synth({Air, {1500, 350}, 0.35, 0, 0.015, 3})},
        {"crack",     synth({.wave = Air, .hertz = {2600, 1800}, .length = 0.04, .attack = 0.001, .decay = 3, .times = 4, .every = 0.05, .scatter = 5})},
        {"rattle",    synth({.wave = Round, .hertz = {900, 700}, .length = 0.04, .attack = 0.001, .decay = 4, .times = 6, .every = 0.07, .scatter = 3})},
        {"crumble",   synth({.wave = Air, .hertz = {900, 400}, .length = 0.14, .decay = 4, .times = 12, .every = 0.06, .scatter = 9})},
        {"splat",     transport(2)},
        {"squish",    synth({Air, {500, 2200, 700}, 0.24, 0, 0.01, 2, 5, 40}, Tone{Pure, {480, 160}, 0.16, 0, 0.004, 2})},
        {"creak",     synth({Reedy, {210, 330, 280}, 0.6, 0, 0.05, 0, 2, 42})},
        {"crunch",    crunch},
        {"chomp",     stamp("food/fruit/apple_red")},
        {"chew",      Sound::join({crunch, crunch.pitched(-3), crunch.pitched(-1)}, 70ms)},
        {"gulp",      gulp},
        {"swallow",   Sound::join({crunch, crunch.pitched(-3), gulp}, 70ms)},
        {"slurp",     transport(49)},
        {"burp",      synth({Reedy, {95, 120, 78}, 0.36, 0, 0.02, 0.7, 2, 33})},
        {"yum",       uttered("Yum, yum!", 2)},
        {"yuck",      uttered("Yuck!", 0, 0.8)},
        {"aah",       uttered("Ah!", 1, 0.5)},
        {"whee",      uttered("Whee!", 6, 0.55)},
        {"yay",       uttered("Yay!", 5, 0.7)},
        {"hello",     uttered("Hello!", 4, 0.9)},
        {"sneeze",    uttered("Achoo!", 4, 0.8)},
        {"giggle",    uttered("Ha, ha, ha!", 5, 1.1).pitched(3)},
        {"monster",   uttered("Yum, yum!", 0, 1.2).pitched(-6)},
        {"growl",     uttered("Grr!", -2, 0.7).pitched(-6)},
        {"snore",     synth({Reedy, {70, 88}, 0.7, 0, 0.25, 0, 2, 26}, Tone{Pure, {1100, 700}, 0.6, 0.8, 0.15, 0, 0, 0, 0.4})},
        {"robot",     synth({.wave = Round, .hertz = {700}, .length = 0.08, .times = 7, .every = 0.1, .scatter = 9})},
    };
}

// Where drops are laid over noise, their number has to suit its length. In "water" the last of 70
// drops, one every 0.035, is due at 69 * 0.035 = 2.415, near the end of noise that is 2.5 long, so
// a longer noise needs more drops. The two tones of "truck horn" have the same length, times and
// every to sound as one chord; 233 to 185 is about four semitones.
Effects world()
{
    return {
        {"bubble",    synth({Pure, {380, 520, 1050}, 0.13, 0, 0.004, 2})},
        {"bubbles",   synth({.hertz = {420, 560, 1000}, .length = 0.09, .decay = 2, .times = 8, .every = 0.075, .scatter = 7})},
        {"drip",      synth({Pure, {800, 1000, 1900}, 0.1, 0, 0.002, 3})},
        {"splash",    synth({Air, {900, 2800, 1600}, 0.6, 0, 0.015, 3},
                            Tone{.hertz = {500, 1200}, .length = 0.07, .at = 0.08, .decay = 2, .gain = 0.35, .times = 7, .every = 0.07, .scatter = 8})},
        {"water",     synth({Air, {2000, 2300, 2000}, 2.5, 0, 0.04},
                            Tone{.hertz = {700, 1400}, .length = 0.05, .decay = 2, .gain = 0.5, .times = 70, .every = 0.035, .scatter = 10})},
        {"rain",      synth({Air, {3200}, 2, 0, 0.3, 0, 0, 0, 0.4},
                            Tone{.hertz = {1300, 2200}, .length = 0.03, .decay = 3, .gain = 0.7, .times = 30, .every = 0.06, .scatter = 8})},
        {"waves",     synth({Air, {350, 1100, 1500, 700}, 2.4, 0, 1})},
        {"wind",      transport(52)},
        {"thunder",   stamp("naturalforces/lightningbolt", 2500ms)},
        {"fireworks", stamp("seasonal/newyears/fireworks")},
        {"sizzle",    arcade("sizzling")},
        {"clock",     played("woodblock", "G3 C3 G3 C3")},
        {"bell",      played("bells", "c8")},
        {"doorbell",  played("vibraphone", "e4 c8")},
        {"phone",     played("telephone", "C10")},
        {"kettle",    stamp("household/kettle")},
        {"clink",     stamp("household/dishes/glass")},
        {"hammer",    stamp("household/tools/hammer")},
        {"saw",       stamp("household/tools/saw")},
        {"vacuum",    stamp("household/vacuum_cleaner")},
        {"till",      transport(20)},

        {"drum",      played("drums", "D,2 D, D, B,2 A,2 C,+F,2")},
        {"drum roll", played("drums", "D,/ D,/ D,/ D,/ D,/ D,/ D,/ D,/ D,/ D,/ D,/ D,/ C,+C#,4", 260)},
        {"banjo",     played("banjo", "C E G c G c3")},
        {"guitar",    played("guitar", "C,/ G,/ C/ E/ G/ c6")},
        {"harp",      arcade("harp")},
        {"piano",     played("piano", "C2 E2 G2 C+E+G+c4")},
        {"trumpet",   played("trumpet", "G G/ G/ c4", 200)},
        {"violin",    played("violin", "G2 B2 d6")},
        {"flute",     played("flute", "G A B d4")},
        {"xylophone", played("xylophone", "C D E F G A B c2")},

        {"car horn",  transport(35)},
        {"truck horn", synth({.wave = Reedy, .hertz = {185}, .length = 0.35, .attack = 0.02, .times = 2, .every = 0.45},
                             Tone{.wave = Reedy, .hertz = {233}, .length = 0.35, .attack = 0.02, .times = 2, .every = 0.45})},
        {"bicycle bell", synth({.hertz = {2100}, .length = 0.4, .attack = 0.001, .decay = 5, .wobble = 0.2, .wobbleRate = 28, .times = 2, .every = 0.2})},
        {"car",       transport(28)},
        {"bus",       transport(27)},
        {"truck",     transport(25)},
        {"tractor",   synth({.wave = Reedy, .hertz = {110, 70}, .length = 0.1, .decay = 2, .times = 14, .every = 0.11, .scatter = 1})},
        {"motorbike", synth({Reedy, {70, 150, 110, 210, 230}, 1.5, 0, 0.08, 0.5, 1.5, 31})},
        {"train",     transport(4)},
        {"steam",     transport(13)},
        {"ship",      transport(6)},
        {"plane",     transport(69)},
        {"jet",       transport(9)},
        {"helicopter", transport(24)},
        {"rocket",    synth({Air, {200, 500, 1700}, 1.5, 0, 0.2, 1}, Tone{Round, {120, 700}, 1.4, 0, 0.2, 1, 0, 0, 0.3})},
        {"fire engine", stamp("vehicles/emergency/firetruck", 2200ms)},
        {"siren",     synth({Round, {600, 900, 600, 900, 600}, 1.8, 0, 0.08})},
        {"submarine", stamp("vehicles/ship/cartoon/bathyscape")},
    };
}

// The key is what a caller looks up, and the recording may be of a relative: "goose" plays a
// gander, "cricket" a grasshopper and "dinosaur" a lion lowered by 4 semitones. "dinosaur" names
// the lion's path itself, so giving "lion" another recording does not change it.
Effects animals()
{
    // Adds just the folder, so these entries keep stamp's limit of 1800 ms. A recording from
    // elsewhere needs stamp itself, as "cat" shows.
    const auto mammal = [](const std::string& path) { return stamp("animals/mammals/" + path); };
    const auto bird = [](const std::string& path) { return stamp("animals/birds/" + path); };
    return {
        {"bear", mammal("bears/bear")},        {"camel", mammal("camel/dromedary")},  {"cat", stamp("seasonal/halloween/blackcat")},
        {"cow", mammal("bovines/cow")},        {"deer", mammal("deer/deer")},         {"dog", mammal("dogs/dog")},
        {"dolphin", mammal("aquatic/dolphin")}, {"donkey", mammal("equines/donkey")}, {"elephant", mammal("elephant")},
        {"fox", mammal("dogs/fox")},           {"goat", mammal("bovines/goat")},      {"gorilla", mammal("apes/gorilla")},
        {"hippo", mammal("hippopotamus")},     {"horse", mammal("equines/horse")},    {"lamb", mammal("bovines/sheep_lamb")},
        {"lion", mammal("cats/lion")},         {"monkey", mammal("apes/chimp")},      {"mouse", mammal("rodents/mouse")},
        {"pig", mammal("pig")},                {"seal", mammal("aquatic/sea_lion")},  {"sheep", mammal("bovines/sheep")},
        {"squirrel", mammal("rodents/squirrel")}, {"tiger", mammal("cats/tiger")},    {"whale", mammal("aquatic/whale")},
        {"zebra", mammal("equines/zebra")},

        {"bird", bird("lark")},       {"blackbird", bird("blackbird")}, {"crow", bird("crow")},       {"cuckoo", bird("cuckoo")},
        {"duck", bird("duck")},       {"goose", bird("gander")},        {"hen", bird("hen")},         {"owl", bird("owl")},
        {"parrot", transport(66)},    {"penguin", bird("penguin")},     {"rooster", bird("rooster")}, {"seagull", bird("seagull")},
        {"turkey", bird("turkey")},
        {"chick", synth({.hertz = {2500, 3400, 2700}, .length = 0.1, .attack = 0.015, .times = 3, .every = 0.19, .scatter = 1})},

        {"bee", stamp("animals/insects/bee")}, {"cricket", stamp("animals/insects/grasshopper")},
        {"frog", stamp("animals/amphibians/frog")},
        {"snake", synth({Air, {4200, 4800}, 0.9, 0, 0.15})},
        {"dinosaur", mammal("cats/lion").pitched(-4)},
        {"flutter", synth({.wave = Air, .hertz = {700, 1300}, .length = 0.08, .attack = 0.03, .times = 6, .every = 0.1})},
    };
}

// clang-format on

} // namespace

// The keys are views and own no text. They come from string literals, which last as long as the
// program; a key made from a temporary string would be left dangling.
const std::map<std::string_view, Sound>& allEffects()
{
    // Built once, on the first call, and kept until the program ends, so references to the map and
    // its sounds stay valid between calls. Threads that arrive during that first call wait until
    // the map is complete.
    static const Effects effects = [] {
        Effects all;
        // The elements of a braced list are const, so each group is copied to let merge take
        // entries out of it. merge leaves behind an entry whose key is already in all: for a name
        // used twice the earlier group in this list wins, without an error.
        for (Effects group : {answers(), touches(), cartoons(), world(), animals()})
            all.merge(group);
        return all;
    }();
    return effects;
}

} // namespace zunto::content
