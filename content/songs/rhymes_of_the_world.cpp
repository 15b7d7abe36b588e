/*
 * Makes four rhymes, each from a book with its own tune and main colour. A song adds its scenes in
 * the order they are sung, two lines to a scene, and fills each with pictures that carry a sound
 * and often a word of those lines. At the end `wholeSong` turns the book into a pack with an icon.
 * Scenes are kept by reference when toys need sounds from the scene's own `cue`. What is added
 * later is meant to lie in front, so the order of the calls matters within a scene too.
 */
#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/songs/airs.h"
#include "content/songs/backdrops.h"
#include "content/songs/letters.h"
#include "content/songs/toys.h"

// Rhymes of the farm, the body, vehicles and bedtime.
namespace zunto::content {
namespace {

using enum kit::Scenery;
using kit::MascotPose;

/// A speech bubble whose tail points down to the left.
Drawing calling(std::string_view call, double width = 260)
{
    // Tail and text box follow the width: at 260 the tail ends at x = -117 and the text gets 220,
    // at 380 they are -171 and 340.
    return kit::speechBubble({width, 110}, {-width * 0.45, 95})
        .add(letteringIn(Rect::centred({}, width - 40, 80), call, 60, palette::ink));
}

SongScene& wake(SongBook& book, const char* animal, const char* call, const std::vector<std::string>& lines)
{
    // The animal's name serves as picture, sound and word, and the call as bubble and word. Both
    // should therefore occur in the lines, as "cow" and "moo" do. The scene is returned so that a
    // song can add more to it.
    return book.scene(Farm, lines)
        .actor(standing(animal, 290, Facing::Right), {-170, songFloor}, animal, animal)
        .floater(calling(fmt::format("{}!", call)), {160, -15}, animal, call);
}

/// A part of the body on a round card, with its name.
void addPart(SongScene& scene, const Drawing& part, const char* name, double x = -240)
{
    const Drawing disc = Drawing{}.fill(circle({}, 118), palette::cream, palette::purple, 8).add(part.fitted(170));
    // Disc and sign share the sound and the x, so that the name stands right under its part.
    scene.floater(disc, {x, 55}, Noise::word(name), name)
        .sign(wordCard(name, palette::purple), {x, 222}, Noise::word(name));
}

/// An animal that is seen from the side, with a lid of its coat's colour over its eye.
Drawing asleep(std::string_view animal, Point eye, Colour coat)
{
    // The eye's place is measured in the picture at its own size, so the lid must be added before
    // the animal is scaled.
    const Drawing lid = Drawing{}.fill(circle({}, 5.6), coat).stroke(svgPath("M-5-1Q0 5 5-1"), palette::ink, 2.2);
    return Drawing{picture(animal)}.add(lid.moved(eye));
}

Art snoozing(const Drawing& sleeper)
{
    ClipBuilder clip;
    clip.place(kit::breathing(sleeper, 80));
    // The box is that of the still sleeper, so the letters keep their place while it breathes.
    // With a box 200 wide they start 60 to the right of the origin, 4 above its top.
    const Rect box = sleeper.bounds();
    const Drawing zs = toyLetters("z", 40, palette::sky).add(toyLetters("z", 56, palette::sky).moved(30, -26));
    clip.place(kit::floating(zs, 10, 60)).at(box.width * 0.3, box.y - 4);
    return clip;
}

} // namespace

Pack farmSong()
{
    SongBook book{Pack{"Rhymes", "farmSong"}, airs::barnDance(), palette::red};

    // Written out without `wake`, because the words sung are "Rooster's" and "crowing", which
    // differ from the picture's name and the text of the bubble.
    SongScene& dawn = book.scene(Farm, {"Wake up, farm! The day is new.", "Roost-er's crow-ing, just for you!"});
    dawn.actor(standing("rooster", 270, Facing::Right), {-130, songFloor}, "rooster", "Rooster's")
        .floater(calling("Cock-a-doodle-doo!", 380), {205, -15}, "rooster", "crowing")
        .actor(standing("hen", 150), {200, songFloor}, "hen", "farm");

    wake(book, "cow", "moo", {"Wake up, cow! How do you do?", "Cow says moo,~ moo,~ moo!"})
        .actor(standing("milk", 120), {210, songFloor}, "gulp");

    SongScene& ducks =
        wake(book, "duck", "quack", {"Wake up, duck, and get a snack.", "Duck says quack,~ quack,~ quack!"});
    // The chick gets its sound from this scene's `cue`, which is why the scene has a name here
    // while the cow's needs none.
    ducks.actor(standing("corn", 110), {90, songFloor}, "chew", "snack")
        .toy("_INNER", wanderer(standing("chick", 95), {{-90, 0}}, 90, ducks.cue("chick")), {330, songFloor});

    // Lamb and mother are the same picture at 150 and 260, told apart by size and sound. As the
    // lamb has no picture of its own name, `wake` would not do.
    book.scene(Farm, {"Wake up, lamb, and find your ma.", "Lamb says baa,~ baa,~ baa!"})
        .actor(standing("sheep", 150, Facing::Right), {-230, songFloor}, "lamb", "lamb")
        .floater(calling("baa!"), {-50, -5}, "lamb", "baa")
        .actor(standing("sheep", 260), {230, songFloor}, "sheep", "ma");

    wake(book, "horse", "neigh", {"Wake up, horse, and eat your hay.", "Horse says neigh,~ neigh,~ neigh!"})
        .actor(standing("hay", 160), {170, songFloor}, "chew", "hay");

    SongScene& play = book.scene(Farm, {"Ev-ery-one is up to play.", "What a noi-sy farm to-day!"});
    // Cow and horse face each other from the sides and stand a little lower than the pair with the
    // ball between them.
    play.actor(standing("cow", 200, Facing::Right), {-305, 215}, "cow", "everyone")
        .actor(standing("horse", 200), {305, 215}, "horse", "noisy")
        .toy("_SYNC_D",
             duet({standing("pig", 150, Facing::Right), {-110, 0}, play.cue("pig")},
                  {standing("dog", 150), {110, 0}, play.cue("dog")}, picture("beach ball", 70)),
             {0, songFloor + 8});
    return book.wholeSong(songIcon(picture("cow"), palette::green));
}

Pack bodySong()
{
    // In the scenes of this song, `addPart` shows the part that is named and the rest of the scene
    // shows what it is good for.
    SongBook book{Pack{"Rhymes", "bodySong"}, airs::swinging(), palette::purple};

    SongScene& seeing = book.scene(Garden, {"Here are my two eyes to see.", "Look! A lit-tle bum-ble-bee."});
    // Without an x the part goes to the left at -240, which leaves the right side to the bee and
    // the sunflower.
    addPart(seeing, picture("eyes"), "eyes");
    seeing.actor(standing("sunflower", 170), {290, songFloor}, "twinkle")
        .toy("_INNER", wanderer(picture("bee", 140), {{130, -70}, {220, -10}, {90, 70}}, 160, seeing.cue("bee")),
             {50, 40});

    SongScene& hearing = book.scene(Playroom, {"Here are my two ears to hear", "Bells and drums, so loud and clear."});
    // One ear is drawn 56 off the middle and then mirrored, which makes the pair.
    addPart(hearing, kit::bothSides(picture("ear", 128).moved(56, 0)), "ears");
    hearing.toy("_SYNC_D",
                duet({standing("bell", 150), {-110, 0}, hearing.cue("bell")},
                     {standing("drum", 170), {110, 0}, hearing.cue("drum")}, picture("music", 70)),
                {170, songFloor});

    SongScene& smelling = book.scene(Garden, {"Here's my nose, and it can smell", "Flow-ers, and a cake as well."});
    addPart(smelling, picture("nose"), "nose");
    smelling.actor(standing("bouquet", 200), {60, songFloor}, "sneeze", "flowers")
        .actor(standing("cake", 170), {290, songFloor}, "yum", "cake");

    SongScene& eating = book.scene(Kitchen, {"Here's my mouth, to sing and eat.", "Straw-ber-ries are such a treat!"});
    addPart(eating, picture("mouth"), "mouth");
    eating.actor(standing("strawberry", 180), {70, songFloor}, "chomp", "strawberries")
        .actor(standing("strawberry", 140), {270, songFloor}, "yum", "treat");

    SongScene& moving = book.scene(Playroom, {"With my hands I clap, clap, clap.", "With my feet I tap, tap, tap."});
    // This scene has two parts, so both give their own x, and the singer stands between them at
    // -25.
    addPart(moving, picture("clap"), "hands", -265);
    addPart(moving, picture("foot", 128).add(picture("foot", 128).moved(56, 22)), "feet", 225);
    moving.actor(singer(MascotPose::Cheer, 230), {-25, songFloor}, "applause", "clap");

    // The same singer at 130, 210 and 290, from left to right, shows the growing that the line
    // sings of.
    book.scene(Meadow, {"From my head down to my toe,", "I am me, and watch me grow!"})
        .actor(singer(MascotPose::Think, 130), {-300, songFloor}, "giggle", "head")
        .actor(singer(MascotPose::Wave, 210), {-90, songFloor}, "hello", "toe")
        .actor(singer(MascotPose::Cheer, 290), {210, songFloor}, "whistle up", "grow");
    return book.wholeSong(songIcon(picture("clap"), palette::purple));
}

Pack vehiclesSong()
{
    SongBook book{Pack{"Rhymes", "vehiclesSong"}, airs::rolling(), palette::green};
    // Gives the vehicles on road and rails the same slight shake. They are stood on their origin
    // first, so they can be placed by the height of the ground.
    const auto rumbling = [](std::string_view word, double size, Facing facing = Facing::Left) {
        return kit::floating(standing(word, size, facing), 3, 8);
    };

    SongScene& road = book.scene(TownRoad, {"Beep, beep, beep! A lit-tle car.", "Big bus, big bus, go-ing far."});
    // The pole goes in before the traffic light, which then covers its upper end.
    road.prop(Drawing{}.stroke(line({{330, 130}, {330, 30}}), palette::grey, 12))
        .thing(standing("traffic light", 130), {330, 50}, "beep", "beep")
        .actor(singer(MascotPose::Wave, 170), {-300, 125}, "hello")
        .toy("_INNER",
             trafficToTheLeft({{rumbling("car", 230), {1180, 0}, road.cue("car horn")},
                               {rumbling("bus", 340), {1850, 0}, road.cue("bus")}}),
             {-songWidth / 2, 215})
        .toy("_TAP_RUNP",
             kit::tappable(rumbling("motorcycle", 130, Facing::Right), kit::Reaction::Hop, road.cue("motorbike")),
             {-440, 262});

    SongScene& railway = book.scene(Meadow, {"Choo, choo! Lis-ten to the train,", "Down the track and back a-gain."});
    Drawing track;
    // Sleepers 24 wide every 44 leave gaps of 20 and run across the whole scene.
    for (double x = -songWidth / 2; x < songWidth / 2; x += 44)
        track.fill(rectangle({x, 0, 24, 18}, 4), palette::brown);
    // The rail is drawn last, to lie on top of the sleepers. Track and train are placed at the
    // same height of 232, so one must not be moved without the other.
    railway.prop(track.fill(rectangle({-songWidth / 2, -4, songWidth, 9}), palette::grey), {0, 232})
        .toy("_INNER",
             convoy({{rumbling("train", 230), {-200, 0}, railway.cue("train")},
                     {rumbling("railway car", 200), {20, 0}, railway.cue("steam")},
                     {rumbling("railway car", 200), {225, 0}, railway.cue("bell")}},
                    {-150, 0}),
             {50, 232})
        .toy("_INNER", riser(kit::cloud().scaled(0.55), 90, 50, railway.cue("poof")), {-205, 10});

    // The near wave comes after ship and boat, to cover their hulls. Added earlier, it would leave
    // them standing on the water.
    book.scene(openSea(), {"Toot, toot, toot! A ship at sea.", "Lit-tle boat, come sail with me."})
        .floater(picture("ship", 300), {-170, 60}, "ship", "toot")
        .floater(picture("sailboat", 180), {220, 105}, "waves", "boat")
        .prop(nearWave(), {0, 172});

    book.scene(Sky, {"Zoom! A plane is fly-ing high,", "Hel-i-cop-ter in the sky."})
        .floater(picture("airplane", 250), {-190, 50}, "jet", "zoom")
        .floater(picture("helicopter", 250), {200, 90}, "helicopter", "helicopter");

    book.goOnFrom(3);
    SongScene& space = book.scene(Space, {"Three, two, one, and ver-y soon", "Rock-et, take us to the moon!"});
    // Counts down with the names: 3, 2 and 1 land at y = -40, 70 and 180, from top to bottom. The
    // 290.0 keeps the sum a double, since an int variable would not be allowed to narrow inside
    // the braces.
    for (int number = 3; const char* name : {"three", "two", "one"}) {
        const Drawing digit = toyLetters(std::to_string(number), 130, palette::bright(number)).centred();
        space.floater(digit, {-330, 290.0 - 110 * number}, Noise::word(name), name);
        --number;
    }
    space.floater(picture("smiling moon", 190), {270, 10}, "twinkle", "moon")
        .floater(picture("rocket", 240), {-30, 110}, "rocket", "rocket");
    return book.wholeSong(songIcon(picture("train"), palette::yellow));
}

Pack goodNightSong()
{
    SongBook book{Pack{"Rhymes", "goodNightSong"}, airs::rocking(), palette::purple};
    // Set once for the whole song, whose scenes are at dusk, at night or in the bedroom.
    book.whiteLyrics = true;

    // The hill follows the sun and hides its lower part, so that the sun seems to set behind it.
    // The singer comes last and stands in front of both.
    book.scene(bareHills(Hour::Dusk), {"Sun goes down, the day is done.", "Sleep now, sleep now, gold-en sun."})
        .floater(kit::withFace(kit::sun().scaled(1.8), {0, 10}, 120, kit::Mood::Sleepy), {130, 90}, "snore", "sun")
        .prop(kit::hill(760, 130, mix(kit::leafGreen, palette::purple, 0.3)), {150, 290})
        .actor(singer(MascotPose::Wave, 230), {-250, songFloor}, "chime");

    // The lid is added at full size and then shrunk with the bird. The finished bird is used twice
    // in the nest below.
    const Drawing bird = asleep("bird", {-31.8, -20.4}, Colour::rgb(0x36B4E1)).scaled(0.82);
    // The birds are part of the nest's drawing, so nest and birds breathe as one sleeper, with one
    // pair of letters above them.
    book.scene(Night, {"Birds are sleep-ing in the nest.", "Lit-tle bun-ny needs a rest."})
        .actor(snoozing(standing(picture("empty nest", 230).add(bird.moved(-48, -62)).add(bird.moved(52, -56)))),
               {-190, songFloor}, "chick", "birds")
        .actor(snoozing(standing(asleep("rabbit", {-7.2, -5.2}, Colour::rgb(0xDFDFDF)).scaled(1.5))), {190, songFloor},
               "snore", "bunny");

    SongScene& sky = book.scene(bareHills(Hour::Night),
                                {"Moon is up, and stars are bright.", "Owl is watch-ing through the night."});
    // The owl is placed after the log and higher, at the same x, so that it sits on it. Move them
    // together.
    sky.floater(picture("smiling moon", 190), {-240, 20}, "twinkle", "moon")
        .toy("_LOOP", twirler(picture("star", 90)), {-50, -35})
        .floater(picture("glowing star", 110), {50, 60}, "sparkle", "stars")
        .actor(standing("log", 200), {250, songFloor}, "knock")
        .thing(kit::breathing(standing("owl", 170)), {250, 165}, "owl", "owl");

    // The room is shifted before it is enlarged, so the point at x = 280 comes to lie at -60 and
    // the part around it fills the scene. The teddy bear's place is chosen for this view and has
    // to follow any change to it.
    book.scene(kit::scenery(Bedroom).moved(-280, 0).scaled(1.3).moved(-60, -20),
               {"Ted-dy bear is in your bed.", "Good night, lit-tle sleep-y head."})
        .thing(snoozing(standing("teddy bear", 150)), {150, 105}, "squeak", "teddy")
        .actor(singer(MascotPose::Read, 220), {-250, songFloor}, "snore", "sleepy");
    return book.wholeSong(songIcon(picture("smiling moon"), palette::night));
}

} // namespace zunto::content
