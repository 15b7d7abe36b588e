/*
 * Lists the application's sound files, pairing each path with a description of the sound it holds.
 * One Shelf passes through a series of functions, each adding the rows of one theme, and its
 * vector becomes the result. The rows give short paths, which the Shelf's methods complete with
 * folder and extension. Nothing looks for duplicates, so a path written twice would come out
 * twice.
 */
#include "content/sound/shipped_sounds.h"

#include "content/sound/score.h"

#include <fmt/core.h>

// A file's name says little about it: each row gives the sound that suits what the games use the file for.
namespace zunto::content {

namespace {

// Collects the rows. The methods build on one another: voice adds its folder and calls common,
// which adds another and calls add, which appends the extension. So the voice name "Apple" becomes
// "CommonSounds/zz_Games/Apple.mp3", and a row that already ended in ".mp3" would get it twice.
class Shelf {
public:
    void add(std::string_view path, Sound sound) { sounds.push_back({fmt::format("{}.mp3", path), std::move(sound)}); }
    void common(std::string_view path, Sound sound) { add(fmt::format("CommonSounds/{}", path), std::move(sound)); }
    void voice(std::string_view name, Sound sound) { common(fmt::format("zz_Games/{}", name), std::move(sound)); }

    // Files an effect under the common folder, shifted by some semitones if asked, so that one
    // effect can serve several files without their sounding alike. At 0 the effect is used as it
    // is, without a call to pitched.
    void effect(std::string_view path, std::string_view effect, double semitones = 0)
    {
        common(path, semitones == 0 ? Sound::effect(effect) : Sound::effect(effect).pitched(semitones));
    }

    std::vector<ShippedSound> sounds;
};

void addMenus(Shelf& shelf)
{
    // Four half steps, a rest and a single note take 2 + 1 + 1 = 4 steps before the closing chord.
    // With two steps to a beat, 150 beats a minute make a step 200 ms long, so the chord falls at
    // 800 ms, just where the sparkle is added. A new tempo or rhythm calls for a new offset.
    const Score brand{.tempo = 150, .groove = "solo", .lead = "marimba", .passages = {{"G/ c/ e/ g/ z e c+e+c'3"}}};
    shelf.add("quillaby_logo", Sound::jingle(brand).with(Sound::effect("sparkle"), 800ms));
    shelf.add("Instrumental/instrumental", Sound::tune("sunny"));
    shelf.add("button2", Sound::effect("pop"));
    // The path has no hyphen, but the spoken text does; the two are independent.
    shelf.add("Ask a grown up to help you", Sound::instruction("Ask a grown-up to help you."));
    shelf.add("AlertSounds/number", Sound::effect("beep"));
    shelf.add("AlertSounds/success", Sound::effect("right"));
    shelf.add("AlertSounds/buzzer", Sound::effect("oops"));
}

void addMusic(Shelf& shelf)
{
    // The place in the list decides the file: "tiptoe" goes to Rhyme 3, "sunny" to Rhyme 4, and
    // the last "island" to Rhyme 18. A tune inserted in the middle would shift all that follow, so
    // replace entries in place and add new ones at the end. Several tunes serve two files.
    int number = 3;
    for (const char* tune : {"tiptoe", "sunny", "carousel", "farm", "skipping", "ocean", "parade", "island", "playful",
                             "space", "storytime", "skipping", "carousel", "parade", "tiptoe", "island"})
        shelf.common(fmt::format("y_activities/Rhyme {} BG", number++), Sound::tune(tune));
    shelf.common("instruments/Banjo1", Sound::tune("farm"));
}

void addAnswers(Shelf& shelf)
{
    // Taking hold of something
    shelf.effect("Sfx/Sfx pick", "pick");
    shelf.effect("Sfx/SfxBeep4", "snap");
    shelf.effect("Sfx/SfxBeep3", "beep");
    shelf.effect("Sfx/Sfxmouthclick", "tock");
    // This path and the next differ in spelling as well as in case, and each is a file of its own.
    // Paths are kept letter for letter, odd spellings included, since a corrected one would name
    // another file.
    shelf.effect("other sounds/ToungueClickUp", "click");
    shelf.effect("other sounds/tonugueclickup", "click");
    shelf.effect("other sounds/ToungueClickDown", "plop");

    // Right
    shelf.effect("y_activities/Right", "right");
    shelf.effect("xtra/Ding2", "ding");
    shelf.effect("Sfx/SfxBeep1", "boop", 5);
    // Two files named after computer errors stand among the right answers, while others of that
    // name are further down among the wrong ones. The heading they stand under tells their use.
    shelf.effect("Sfx/SfxComputerError5", "coin");
    shelf.effect("Sfx/SfxComputerError14", "correct");
    shelf.effect("Sfx/SfxWindChime1", "magic");
    shelf.effect("Sfx/SfxWindChime2", "chimes");
    shelf.effect("Sfx/SfxWindChime4", "right");
    // The same chimes as for SfxWindChime2, two semitones lower, to tell the two files apart.
    shelf.effect("Sfx/SfxWindChime5", "chimes", -2);
    shelf.effect("Sfx/SfxWindChime8", "chime");
    shelf.effect("Sfx/SfxWindChime10", "twinkle");
    shelf.effect("Sfx/SfxWindChime16", "sparkle");

    // Wrong
    shelf.effect("y_activities/Wrong", "wrong");
    shelf.effect("y_activities/SfxComputerError24", "oops");
    shelf.effect("xtra/Wrong3", "oops");
    shelf.effect("xtra/Wrong4", "try again");
    shelf.effect("Sfx/SfxComputerError3", "wrong");
    shelf.effect("Sfx/SfxComputerError28", "oops");
    shelf.effect("emotions/UhohLady1", "uh-oh");

    // Finished
    shelf.effect("emotions/Cheerkids1", "cheer");
    shelf.effect("y_activities/finish", "win");
    shelf.effect("Sfx/Sfx46", "ta-da");
    shelf.effect("Sfx/Sfx4", "level up");
}

void addHappenings(Shelf& shelf)
{
    // This burst keeps its natural pitch. The loop below starts at 4 and gives shifts of -3, -1,
    // 1, 3 and 5 semitones, since 2 * 4 - 11 is -3 and 2 * 8 - 11 is 5. The shifts are odd, so
    // none of them is 0 and repeats this one.
    shelf.effect("other sounds/BalloonBurst2", "burst");
    for (int number = 4; number <= 8; ++number)
        shelf.effect(fmt::format("other sounds/BalloonBurst{}", number), "burst", 2 * number - 11);
    shelf.effect("other sounds/BubblePop1", "pop");
    shelf.effect("other sounds/BubblesBoiling2", "bubbles", 3);
    shelf.effect("other sounds/BubblesBoiling3", "bubbles");
    shelf.effect("other sounds/Crack1", "crack");
    shelf.effect("other sounds/Egg Shake", "rattle");
    shelf.effect("other sounds/Splat1", "squish");
    shelf.effect("other sounds/SlowSwipe1", "whoosh");
    shelf.effect("other sounds/SlowSwipe2", "whoosh", 3);
    // Seven semitones up here and seven down for the tongue sputter in addCreatures, so one wobble
    // gives two sounds more than an octave apart.
    shelf.effect("other sounds/Spinner5", "wobble", 7);
    shelf.effect("Sfx/Sfx8", "zap");
    shelf.effect("Sfx/SfxBeep8", "splat");
    shelf.effect("Sfx/SfxSurfaceWipe1", "wipe");
    shelf.effect("Sfx/SfxWoodenHit7", "knock");
    shelf.effect("y_activities/whackdown", "zip");
    // This file gets a jump; the effect called "win" belongs to "y_activities/finish" in
    // addAnswers.
    shelf.effect("y_activities/win", "jump");
    shelf.effect("boing/Boing1", "boing");
    shelf.effect("boing/Boing7", "spring");
    shelf.effect("springs&strings/String1", "twang");
    shelf.effect("springs&strings/StringPull3", "stretch");
    shelf.effect("water/WaterDrop3", "splash");
    shelf.effect("water/WaterFall5", "water");
    shelf.effect("water/WaterLightObjectFall8", "splash", 2);

    // A few whistles cover all these files, kept apart by pitch: "whistle up" is used as it is,
    // four semitones higher and three lower.
    shelf.effect("whistle/Whistle2", "whistle up");
    shelf.effect("whistle/Whistle3", "whistle up", 4);
    shelf.effect("whistle/Whistle5", "whistle down");
    shelf.effect("whistle/Whistle17", "whistle up", -3);
    shelf.effect("whistle/Whistle18", "fall");
    shelf.effect("whistle/Whistle19", "double whistle", -3);
    shelf.effect("whistle/WhistleDouble2", "double whistle");
    shelf.effect("whistle/WhistleShort1", "whistle");
    shelf.effect("whistle/WhistleShort2", "whistle", -2);
    shelf.effect("whistle/WhistleShort6", "whistle", 2);
    shelf.effect("whistle/WhistleShort11", "whistle", -5);
}

void addCreatures(Shelf& shelf)
{
    shelf.effect("eating/Chew1", "chew");
    shelf.effect("eating/Chew2", "chew", 2);
    shelf.effect("eating/Chew13", "chew", -2);
    shelf.effect("eating/EatingSwallowing1", "swallow");
    shelf.effect("eating/Slurp1", "slurp");
    shelf.effect("eating/Slurp16", "slurp", -2);
    shelf.effect("eating/Burp1", "burp");
    // The same file name occurs in two folders, and both rows give the same sound. Change them
    // together if they are to stay alike.
    shelf.effect("eating/Burpnew", "burp", 2);
    shelf.effect("actions/Burpnew", "burp", 2);
    shelf.effect("actions/Ahhhh Mouthopen", "aah");
    shelf.effect("actions/Tongue Sputter", "wobble", -7);
    shelf.effect("zz_Games/monster1", "monster");
    // A giggle seven semitones down makes the second monster.
    shelf.effect("zz_Games/monster2", "giggle", -7);

    shelf.effect("laugh/LaughBoy1", "giggle");
    shelf.effect("laugh/LaughBoy7", "giggle", -2);
    shelf.effect("laugh/LaughCartoon7", "giggle", 2);
    shelf.effect("emotions/WooHooCartoon1", "whee");
    shelf.effect("vocals/HelloBoy2", "hello");
    shelf.effect("vocals/HelloBoy5", "hello", 2);
    shelf.effect("vocals/Yeahcartoon1", "yay");
    shelf.common("emotions/AhhaBoy1", Sound::praise("Aha!"));
    shelf.common("emotions/HuhBoy2", Sound::praise("Oh, wow!"));
    // The values fill Score in the order of its fields: tempo, groove, lead, transposition,
    // passages. Within the passage they are melody, chords and lyric. The melody has three notes
    // after its rest, one for each "la", and a syllable more would need a note more.
    shelf.common("vocals/LaLaLaGirl1", Sound::song({130, "solo", "celesta", -3, {{"z E E G3", "", "La la la!"}}}));

    shelf.effect("birds/BirdChirp1", "bird");
    shelf.effect("birds/BirdChirp12", "chick");
    shelf.effect("birds/Chicken2", "hen");
    shelf.effect("birds/Owl4", "owl");
}

void addThings(Shelf& shelf)
{
    shelf.effect("vehicle/CarEngineStart1", "car");
    shelf.effect("vehicle/CarHorn2", "car horn");
    shelf.effect("vehicle/TruckHorn1", "truck horn");
    shelf.effect("vehicle/Helicopter1", "helicopter");
    shelf.effect("vehicle/MotorcycleEngine1", "motorbike");
    shelf.effect("house/TelephoneRing2", "phone");
    shelf.effect("instruments/Drum4", "drum");
    shelf.effect("instruments/Guitar5", "guitar");
    // The path keeps the file's own spelling, and the effect has the usual one. The same goes for
    // the xylophone below.
    shelf.effect("instruments/Voilin5", "violin");
    shelf.effect("instruments/Xlyophone3", "xylophone");
}

void addLettersAndPraise(Shelf& shelf)
{
    // Counting from 'A' to 'Z' relies on the letters having consecutive codes, as in ASCII. The
    // letter goes into the path as a capital.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        shelf.voice(fmt::format("{} Kesti", letter), Sound::letterName(letter));
    // A separate file for the other name of Z, spoken as a word because letterName is given only
    // the letter.
    shelf.voice("ZED_voxa", Sound::word("zed"));
    // The two sets of numbers end differently: this one goes up to 11, the next up to 10. The
    // digits are handed over as text.
    for (int number = 1; number <= 11; ++number)
        shelf.voice(fmt::format("{}_Voxa", number), Sound::word(std::to_string(number)));
    for (int number = 1; number <= 10; ++number)
        shelf.voice(fmt::format("{} Kesti", number), Sound::word(std::to_string(number)));
    // Each text is both the file's name and the words spoken, so capitals and exclamation marks
    // must match the file, even where the speech could do without them.
    for (const char* praise : {"Amazing!", "Bravo!", "brilliant", "excellent", "fantastic", "Good Job!", "keep going",
                               "keep it up", "Nice Work!", "Perfect!", "that's awesome", "wonderful", "You're right!"})
        shelf.voice(fmt::format("{}_Voxa", praise), Sound::praise(praise));
}

void addWords(Shelf& shelf)
{
    // Uses each word twice, as the start of the file's name and as the word to say. The ending
    // brings its own blank or underscore, because nothing is put between the two.
    const auto add = [&](std::string_view ending, std::initializer_list<const char*> words) {
        for (const char* word : words)
            shelf.voice(fmt::format("{}{}", word, ending), Sound::word(word));
    };
    add("", {"Apple", "Banana",    "Blackberry", "Cherry",    "Fig",        "Grape",     "Grapefruit",
             "Guava", "Kiwi",      "Lime",       "Mango",     "Orange",     "Papaya",    "Peach",
             "Pear",  "Pineapple", "Plum",       "Raspberry", "strawberry", "Watermelon"});
    add(" Wenno", {"Artichoke", "Asparagus", "Broccoli", "Cabbage", "Carrot", "Cauliflower", "Celery",
                   "Corn",      "Cucumber",  "Eggplant", "Lettuce", "Okra",   "Onion",       "Pea",
                   "Potato",    "Radish",    "Rhubarb",  "Spinach", "Tomato", "Turnip"});
    add(" Wenno", {"Cup", "Drum", "Guitar", "Hat", "Iron", "Kettle", "Kite", "Lamp", "Pencil", "Phone", "Robot", "Shoe",
                   "Star", "Television", "Toy", "Vase", "Xylophone"});
    // Written out singly because the file's name runs together what is spoken as two words; the
    // helper above would use the one spelling for both.
    shelf.voice("Schoolbag Wenno", Sound::word("school bag"));
    shelf.voice("Teddybear Wenno", Sound::word("teddy bear"));
    shelf.voice("Waterbottle Wenno", Sound::word("water bottle"));
    add(" Wenno", {"Crane", "Cuckoo", "Duck", "Flamingo", "Goose", "Hen", "Lark", "Magpie", "Owl", "Peacock", "Pelican",
                   "Penguin", "Sparrow", "Swan", "Toucan", "Turkey"});
    // Some birds were in the list before, such as the owl and the penguin. The other ending and
    // the small letter make these different files.
    add("_Voxa", {"chicken", "crab", "crocodile", "crow", "dolphin", "dove", "eagle", "octopus", "ostrich", "otter",
                  "owl", "parrot", "penguin", "turtle", "walrus"});
}

} // namespace

std::vector<ShippedSound> shippedSounds()
{
    Shelf shelf;
    // The functions share one signature, which lets the list be deduced as function pointers; a
    // new one must take a Shelf& and return nothing. They only append, so their order here is
    // simply the order of the result.
    for (const auto add :
         {addMenus, addMusic, addAnswers, addHappenings, addCreatures, addThings, addLettersAndPraise, addWords})
        add(shelf);
    return shelf.sounds;
}

} // namespace zunto::content
