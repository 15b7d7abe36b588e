/*
 * Makes four rhymes that teach colours, shapes, counting and the days of the week. Small helpers
 * draw the thing to learn with its name, its spoken word and the word that is sung, so that
 * picture, sound and lyric agree. Each song then adds its scenes to a book in the order they are
 * sung and ends by turning the book into a pack. Two scenes also have a leader and a row of
 * followers: the followers find the leader by the name it is placed under, so these names must be
 * changed together.
 */
#include "content/kit/balloon.h"
#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/lettering/lettering.h"
#include "content/pictures/treatments.h"
#include "content/songs/airs.h"
#include "content/songs/backdrops.h"
#include "content/songs/letters.h"
#include "content/songs/toys.h"

#include <utility>

// Rhymes of colours, shapes, numbers and weekdays.
namespace zunto::content {
namespace {

using enum kit::Scenery;
using kit::Form;
using kit::MascotPose;

/// A colour's name on a blot of it.
void addSwatch(SongScene& scene, const char* name, Colour colour, Point at)
{
    // White text with a dark rim can be read on any blot, even the white one of the winter scene.
    const Drawing text = letteringIn(Rect::centred({}, 130, 56), name, 42, palette::white);
    // The blot is fitted to a square of 200 and then pressed to 0.62 of its height, about 124,
    // before the text goes on, so the letters keep their shape.
    scene.floater(
        kit::blot(colour).fitted(Rect::centred({}, 200, 200)).scaled(1, 0.62).add(rimmed(text, palette::ink, 4)), at,
        Noise::word(name), name);
}

Art livingShape(Form form, Colour colour, double scale = 1)
{
    ClipBuilder clip;
    // The middle of the lower edge becomes the origin, so a shape of any size or scale stands on
    // the point where it is placed.
    clip.place(kit::anchored(kit::shapeWithFace(form, colour), {0.5, 1})).scaled(scale);
    return clip;
}

void addShape(SongScene& scene, Form form, Colour colour, double x)
{
    // The name comes from the form itself, which keeps card, sound and sung word the same.
    const std::string name = kit::nameOf(form);
    scene.actor(livingShape(form, colour, 1.1), {x, 182}, Noise::word(name), name)
        .sign(wordCard(name, colour), {x, 222}, Noise::word(name));
}

/// So many fish in rows of up to five, each with its number, of which those from `firstSung` on are sung.
void addFish(SongScene& scene, int count, int firstSung)
{
    // The names end at ten, so `count` must not go beyond it.
    constexpr std::array names{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    // Three fish make one row and six make two rows of three; ten make two rows of five. Rows of
    // three have larger fish and a wider pitch.
    const int across = count == 6 ? 3 : std::min(count, 5);
    const double size = across == 3 ? (count == 3 ? 220 : 170) : 146;
    for (int i = 0; i < count; ++i) {
        const char* const name = names[static_cast<std::size_t>(i)];
        // The fish is recoloured before its eye is added, as otherwise the eye would change colour
        // too. The eye's size and place are shares of the fish's size, so that they fit at 220 as
        // well as at 146.
        Drawing fish = recoloured(picture("fish", size), palette::bright(i + 2));
        fish.add(Drawing{}
                     .fill(circle({}, 8.5), palette::white)
                     .add(kit::glossyEye(6))
                     .scaled(size / 130)
                     .moved(-0.3 * size, -0.01 * size));
        fish.add(toyLetters(std::to_string(i + 1), size * 0.42, palette::ink).centred({size * 0.05, size * 0.36}));
        // The row is centred on 0: three across gives x = -260, 0 and 260, five gives -324 to 324
        // in steps of 162. A single row of three sits at y = 70, two rows at -15 and 150.
        const Point at{(i % across - (across - 1) / 2.0) * (across == 3 ? 260 : 162),
                       count == 3 ? 70.0 : -15.0 + 165 * (i / across)};
        // With six fish sung from the fourth, the first three get an empty word and the others
        // "four", "five" and "six". The sound of its number is given to every fish.
        scene.floater(fish, at, Noise::word(name), i + 1 >= firstSung ? name : "");
    }
}

SongScene& day(SongBook& book, const char* name, int number, kit::Scenery scenery, std::vector<std::string> lines)
{
    // The day's number only picks the colour of the banner. The scene comes back with the banner
    // in it, ready for more.
    const Drawing banner =
        kit::banner({420, 84}, palette::bright(number)).add(lettering(name, 48, palette::ink).moved(0, -6));
    return book.scene(scenery, lines).floater(banner, {0, -52}, Noise::word(name), name);
}

} // namespace

Pack colorsSong()
{
    SongBook book{Pack{"Rhymes", "colorsSong"}, airs::bright(), palette::pink};

    // In this song each scene has two or three swatches, placed near the things that have their
    // colours.
    SongScene& orchard = book.scene(Meadow, {"Ap-ples, ap-ples, red and round,", "Or-ange pump-kins on the ground."});
    addSwatch(orchard, "red", palette::red, {-210, -30});
    addSwatch(orchard, "orange", palette::orange, {210, -30});
    orchard.actor(standing("apple", 160), {-290, songFloor}, "chomp", "apples")
        .actor(standing("apple", 125), {-130, songFloor}, "crunch", "round")
        .actor(standing("pumpkin", 180), {130, songFloor}, "bonk", "pumpkins")
        .actor(standing("pumpkin", 125), {305, songFloor}, "thud", "ground");

    SongScene& pond =
        book.scene(bareHills(Hour::Day), {"Yel-low chick and yel-low sun,", "Green frogs hop-ping, oh what fun!"});
    addSwatch(pond, "yellow", palette::yellow, {-290, -30});
    addSwatch(pond, "green", palette::green, {290, -30});
    // The two frogs get different values for their hops, so that they do not jump as one.
    pond.toy("_LOOP", twirler(kit::withFace(kit::sun(), {0, 5}, 70)), {-40, -15})
        .actor(standing("chick", 170, Facing::Right), {-250, songFloor}, "chick", "chick")
        .thing(kit::bouncing(standing("frog", 150), 50, 26), {90, songFloor}, "frog", "frogs")
        .thing(kit::bouncing(standing("frog", 120), 40, 22), {270, songFloor}, "boing", "hopping");

    SongScene& sea = book.scene(openSea(), {"Blue, blue whale is swim-ming by,", "Blue birds sing-ing in the sky."});
    const Drawing bluebird = picture("bird", 120);
    // The wave follows the whale, to cover its lower part, and the birds come after both.
    sea.toy("_INNER", wanderer(recoloured(picture("whale", 270), palette::blue), {{-130, 10}}, 200, sea.cue("whale")),
            {-50, 120})
        .prop(nearWave(), {0, 190})
        .floater(bluebird, {170, -35}, "bird", "birds")
        .floater(bluebird.scaled(0.8), {310, -10}, "blackbird", "singing");
    addSwatch(sea, "blue", palette::blue, {-290, -40});

    SongScene& party = book.scene(Garden, {"Pur-ple grapes for you and me,", "Pink pigs danc-ing, one, two, three!"});
    addSwatch(party, "purple", palette::purple, {-270, -30});
    addSwatch(party, "pink", palette::pink, {170, -30});
    party.actor(standing("grapes", 180), {-290, songFloor}, "squish", "grapes");
    // `exchange` hands over the old x and steps it on, so the pigs stand at -50, 130 and 310 as
    // "one", "two" and "three" are sung.
    for (double x = -50; const char* count : {"one", "two", "three"})
        party.actor(kit::wobbling(standing("pig", 165), 8, 26), {std::exchange(x, x + 180), songFloor}, "pig", count);

    SongScene& winter = book.scene(Snow, {"Big brown bear in white~ snow,", "Black cat walk-ing, soft and slow."});
    addSwatch(winter, "brown", palette::brown, {-270, -30});
    addSwatch(winter, "white", palette::white, {0, -30});
    // A dark grey with a touch of blue in place of full black.
    addSwatch(winter, "black", Colour::rgb(0x2B2B33), {270, -30});
    winter.actor(standing("bear", 230, Facing::Right), {-260, songFloor}, "bear", "bear")
        .actor(standing("snowman", 180), {0, songFloor}, "chimes", "snow")
        .toy("_INNER", wanderer(standing("black cat", 170), {{-90, 0}}, 190, winter.cue("cat")), {310, songFloor});

    SongScene& sky = book.scene(bareHills(Hour::Day), {"All the col-ors, up so high,", "Make a rain-bow in the sky!"});
    // Placed on the layer under its full name, because the balloons below look for
    // "rainbow_TAP_ASYNC". If the two strings differ, the balloons have no leader to follow.
    sky.layer.place("rainbow_TAP_ASYNC", leader(kit::rainbow().scaled(1.05), sky.cue("magic"), "PLAYANOTHER"))
        .at(0, 170);
    sky.cuedProp(kit::twinkles({-260, -90, 520, 200}, 9), {}, "rainbow");
    // The balloons stand from -340 to 340 in steps of 136. The last value of their floating grows
    // from 50 to 80, so that they drift apart and do not bob in step, and the last value of the
    // follower grows by 3 from one to the next.
    for (int i = 0; const Colour colour :
                    {palette::red, palette::orange, palette::yellow, palette::green, palette::blue, palette::purple}) {
        const Art balloon = kit::floating(kit::balloon(colour).scaled(0.6), 9, 50 + 6 * i);
        sky.toy("_TAP", follower(balloon, sky.cue("squeak"), "rainbow_TAP_ASYNC", 3 * i), {-340.0 + 136 * i, 165});
        ++i;
    }
    return book.wholeSong(songIcon(picture("paint"), palette::pink));
}

Pack shapesSong()
{
    SongBook book{Pack{"Rhymes", "shapesSong"}, airs::skipping(), palette::teal};

    // The first five scenes each set a shape, or two, beside things that look like it; the last
    // brings all six together.
    SongScene& round = book.scene(TownRoad, {"Cir-cle, cir-cle, round and round,", "Like a wheel up-on the ground."});
    addShape(round, Form::Circle, palette::red, -230);
    // The wheel spins on its own inside the wandering, so that it turns while it moves.
    round.toy("_INNER", wanderer(kit::spinning(picture("wheel", 190), 48), {{170, 0}}, 150, round.cue("bicycle bell")),
              {100, 150});

    SongScene& square =
        book.scene(Playroom, {"Square, you have four e-qual sides,", "Like a box where Kit-ten hides."});
    addShape(square, Form::Square, palette::blue, -230);
    // The cat goes in before the box, which hides its lower part as it bobs.
    square.thing(kit::floating(picture("cat face", 150), 26, 50), {190, 40}, "cat", "Kitten")
        .actor(standing(kit::glossy(rectangle({0, 0, 190, 190}, 8), palette::wood)
                            .fill(rectangle({78, 2, 34, 186}), palette::sand)),
               {190, songFloor}, "knock", "box");

    SongScene& camp = book.scene(Forest, {"Tri-an-gle has cor-ners three,", "Like a tent or like a tree."});
    addShape(camp, Form::Triangle, palette::yellow, -270);
    camp.actor(standing("tent", 230), {30, songFloor}, "zip", "tent")
        .actor(kit::pine().scaled(1.15), {290, songFloor}, "swish", "tree");

    SongScene& hall = book.scene(Playroom, {"Rec-tan-gle is long or tall,", "Like a door that's in the wall."});
    addShape(hall, Form::Rectangle, palette::green, -230);
    hall.thing(standing("door", 250), {110, 150}, "doorbell", "door");

    SongScene& night = book.scene(Night, {"Here's a heart, and here's a star,", "Shin-ing, shin-ing, there you are."});
    // Glow and twinkles go in before the shapes, to stay behind them. The glow shares its x of 200
    // with the star and has to move with it.
    night.cuedProp(kit::glow(200, palette::yellow), {200, 70}, "shining")
        .prop(kit::twinkles({-380, -90, 760, 220}, 10));
    addShape(night, Form::Heart, palette::pink, -200);
    addShape(night, Form::Star, palette::yellow, 200);

    SongScene& all = book.scene(Meadow, {"Look a-round, and you will see", "Shapes for you and shapes for me!"});
    // The followers below ask for "singer_TAP", so the singer must keep this name.
    all.layer.place("singer_TAP", leader(singer(MascotPose::Cheer), all.cue("yay"), "both")).at(0, songFloor);
    for (int i = 0;
         const Form form : {Form::Circle, Form::Square, Form::Triangle, Form::Rectangle, Form::Heart, Form::Star}) {
        const double side = i < 3 ? -1 : 1;
        // The remainder picks one of three places and the side mirrors it. The circle, with i = 0,
        // goes to (-335, 205), and the rectangle, with i = 3, to (335, 205).
        const Point at = std::array{Point{335 * side, 205}, Point{245 * side, 60}, Point{190 * side, songFloor}}[i % 3];
        // The last value runs from 40 to 60, so that the six shapes do not sway in step.
        const Art shape = kit::wobbling(livingShape(form, palette::bright(i), 0.62), 5, 40 + 4 * i);
        all.toy("_TAP", follower(shape, all.cue(Noise::word(kit::nameOf(form))), "singer_TAP", 3 * i), at);
        ++i;
    }

    // The triangle sits above the gap between circle and square, which makes a small pyramid for
    // the icon.
    Drawing motif = kit::shape(Form::Triangle, palette::yellow).moved(0, -170);
    motif.add(kit::shape(Form::Circle, palette::red).moved(-105, 0))
        .add(kit::shape(Form::Square, palette::blue).moved(105, 0));
    return book.wholeSong(songIcon(motif, palette::teal));
}

Pack countingSong()
{
    SongBook book{Pack{"Rhymes", "countingSong"}, airs::tropical(), palette::blue};

    // Drawn once and shared by the four scenes, so that the sea stays the same while the fish
    // increase.
    const Drawing deep = kit::scenery(SeaBed, songWidth).scaled(1.25).moved(0, 80);
    SongScene& three = book.scene(deep, {"One and two and three, I see", "Three small fish are in the sea."});
    // The bubble goes in before the fish, so that it rises behind them.
    three.toy("_INNER", riser(kit::bubble().scaled(0.5), 320, 120, three.cue("bubble")), {135, 230});
    addFish(three, 3, 1);
    // Three fish are already known from the scene before, so only four to six are sung. The next
    // scene does the same with seven to ten.
    addFish(book.scene(deep, {"Four and five and six swim by,", "Six small fish, oh my, oh my!"}), 6, 4);
    addFish(book.scene(deep, {"Sev-en, eight and nine, and then", "One more fish, and that makes ten!"}), 10, 7);
    // Now all ten are sung. Each line must fill seven notes with its five numbers: the marks hold
    // two of them for an extra note, and "sev+en" puts its two syllables on one.
    addFish(book.scene(deep, {"One, two, three,~ four,~ five,", "Six, sev+en, eight,~ nine,~ ten!"}), 10, 1);

    const Drawing motif = picture("tropical fish", 120).add(toyLetters("123", 66, palette::red).centred({0, 62}));
    return book.wholeSong(songIcon(motif, palette::blue), 2);
}

Pack weekdaysSong()
{
    SongBook book{Pack{"Rhymes", "weekdaysSong"}, airs::marching(), palette::orange};
    // The return type is spelled out, as a lambda without it would return a copy of the scene and
    // what is chained on would not reach the book.
    const auto withSinger = [](SongScene& scene, MascotPose pose) -> SongScene& {
        return scene.actor(singer(pose, 230), {-230, songFloor}, "giggle");
    };

    // The ball goes in after the goal, to bounce in front of it.
    withSinger(day(book, "Monday", 0, Meadow, {"Mon-day, Mon-day, kick a ball."}), MascotPose::Cheer)
        .actor(standing("goal", 230), {270, 225}, "cheer")
        .thing(kit::bouncing(standing("soccer ball", 110), 60, 26), {0, songFloor}, "bounce", "ball");

    Drawing tower;
    // The tiles get narrower, 130, 114, 98 and 82, and every second one is shifted by 6 for a
    // wobbly look. They are 58 high but 57 apart, so they overlap by 1 and show no gap.
    for (int i = 0; i < 4; ++i)
        tower.add(kit::tile({130.0 - 16 * i, 58}, palette::bright(i)).moved(i % 2 * 6, -29 - 57 * i));
    withSinger(day(book, "Tuesday", 1, Playroom, {"Tues-day, build a tow-er tall."}), MascotPose::Think)
        .actor(tower, {150, songFloor}, "xylophone", "tower");

    // The string ends close to the kite and goes in before it, so that the kite covers its end. A
    // move of the kite needs a new curve.
    withSinger(day(book, "Wednesday", 2, Meadow, {"Wednes-day, go and fly a kite."}), MascotPose::Wave)
        .prop(Drawing{}.stroke(curve({{-140, 130}, {40, 150}, {250, 70}}), palette::white, 3))
        .floater(picture("kite", 190), {270, 70}, "wind", "kite");

    withSinger(day(book, "Thursday", 3, Playroom, {"Thurs-day, paint a pic-ture bright."}), MascotPose::Rest)
        .actor(standing("paint", 130), {0, songFloor}, "squish", "paint")
        .actor(standing("picture", 220), {230, songFloor}, "sparkle", "picture");

    withSinger(day(book, "Friday", 4, Kitchen, {"Fri-day, Fri-day, bake a cake."}), MascotPose::Cheer)
        .actor(standing("egg", 90), {-10, songFloor}, "crack", "bake")
        .actor(standing("birthday cake", 210), {210, songFloor}, "yum", "cake");

    // Here the singer is smaller and further left than `withSinger` would put it, to leave room
    // for the lake. The lake comes first, under the boat and the swan.
    day(book, "Saturday", 5, Meadow, {"Sat-ur-day, sail on the lake."})
        .prop(Drawing{}.fill(ellipse({90, 225}, 330, 76), linear(palette::lighter(palette::sky), palette::blue),
                             palette::sand, 10))
        .actor(singer(MascotPose::Wave, 210), {-310, songFloor}, "hello")
        .floater(picture("sailboat", 220), {50, 130}, "waves", "sail")
        .floater(picture("swan", 110), {280, 195}, "splash", "lake");

    day(book, "Sunday", 6, Garden, {"Sun-day, Sun-day, time to rest."})
        .actor(singer(MascotPose::Read, 230), {-130, songFloor}, "page")
        .actor(standing("pillow", 170), {160, songFloor}, "snore", "rest");

    const auto addWeek = [](SongScene& scene) {
        // One point for each of the seven names: Monday at the top, then down the right side and
        // up the left. The middle stays free for the singer.
        constexpr Point clockwise[]{{0, -55}, {270, -5}, {270, 85}, {270, 175}, {-270, 175}, {-270, 85}, {-270, -5}};
        int i = 0;
        for (const char* name : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
            // The cards have a sound but no sung word, as the lines do not name the whole week,
            // and the 0 means that no letter is marked in red.
            scene.floater(wordCard(name, palette::bright(i), 0, 240), clockwise[i], Noise::word(name));
            ++i;
        }
    };
    // The singer is added first and the finished scene is then handed on, so the cards lie in
    // front.
    addWeek(book.scene(Meadow, {"Which day do you like the best?"})
                .actor(singer(MascotPose::Think, 230), {0, songFloor}, "giggle", "best"));
    book.goOnFrom(3);
    addWeek(book.scene(Garden, {"Sev-en days, and then, and then,", "Mon-day comes a-round a-gain!"})
                .actor(singer(MascotPose::Cheer, 210), {0, songFloor}, "yay", "again"));
    return book.wholeSong(songIcon(picture("calendar"), palette::orange));
}

} // namespace zunto::content
