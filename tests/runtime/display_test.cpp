/*
 * Pins down how clips and text fields measure, order, hit-test, mask and draw themselves, and when
 * the stage counts as changed. Each test builds boxes or timelines on the fixture's root, alters
 * them through their handles, and reads back geometry, a snapshot or the stage's revision.
 * Revisions are compared only for being equal or not, so the earlier number has to be taken after
 * the setup and just before the change under test.
 */
#include "platform/graphics/images.h"
#include "platform/io/local/disk_file_system.h"
#include "runtime/movie_error.h"
#include "runtime/ports/device.h"
#include "runtime/ports/text_engine.h"
#include "tests/runtime/stage_test.h"

namespace zunto {
namespace {

using Display = StageTest;

TEST_F(Display, SizesFollowBoundsAndSurviveEveryScale)
{
    struct Case {
        const char* what;
        std::function<void(Clip)> change;
        Size size;
        double scaleX;
    };
    // Each case starts from a box of 200 by 50 at scale 1. Turned by 90 degrees, setWidth(100)
    // halves the clip's own 200 long axis, which now stands upright, so the size reads 50 by 100.
    // With scale (-1, 2) the height is 100, so scaleToHeight(50) halves both scales and leaves
    // scaleX at -0.5.
    const Case cases[] = {
        {"hidden children count", [&](Clip c) { box(c, "b", {0, 0, 300, 10}).hide(); }, {300, 50}, 1},
        {"a mask changes nothing", [&](Clip c) { c.setMask(box(root, "m", {0, 0, 5, 5})); }, {200, 50}, 1},
        {"a turn swaps the sides", [](Clip c) { c.setRotation(90); }, {50, 200}, 1},
        {"a length lies along the own axis", [](Clip c) { c.setRotation(90).setWidth(100); }, {50, 100}, 0.5},
        {"a mirror stays", [](Clip c) { c.setScale(-1, 1).setWidth(400); }, {400, 50}, -2},
        {"so does the aspect", [](Clip c) { c.setScale(-1, 2).scaleToHeight(50); }, {100, 50}, -0.5},
        {"scale 0 is reversible", [](Clip c) { c.setScale(0).scaleToHeight(100); }, {400, 100}, 2},
        {"nothing is not divided by", [](Clip c) { c.clearDrawing().setWidth(9).scaleToHeight(9); }, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        const Clip clip = box(root, "a", {0, 0, 200, 50});
        c.change(clip);
        EXPECT_NEAR(clip.width(), c.size.width, 1e-9) << c.what;
        EXPECT_NEAR(clip.height(), c.size.height, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(clip.scaleX(), c.scaleX) << c.what;
    }
    EXPECT_EQ(root.bounds().size(), stage.size());
    EXPECT_EQ(show({.placements = {{"", boxSymbol()}}, .clip = Path::rectangle({0, 0, 30, 500})}).height(), 500);
}

TEST_F(Display, RotationWrapsAndOpacityDoesNot)
{
    const Clip clip = box(root, "a");
    // Angles settle above -180 and up to 180 inclusive: 190 - 360 gives -170, and 725 - 720 gives
    // 5.
    for (const auto& [set, read] : {std::pair{180, 180}, {-180, 180}, {190, -170}, {725, 5}})
        EXPECT_EQ(clip.setRotation(set).rotation(), read);
    EXPECT_EQ(clip.setAlpha(1.3).alpha(), 1.3);
}

TEST_F(Display, ChildOrderIsData)
{
    const Clip first = box(root, "twin");
    const Clip second = box(root, "twin");
    EXPECT_EQ(root["twin"], first);
    // Adding a child that is already there moves it behind its siblings, so the name now finds the
    // other twin.
    root.add(first);
    EXPECT_EQ(root["twin"], second);
    second.add(first);
    EXPECT_EQ(root.childCount(), 1);
    // The second twin already holds the first, so this would close a circle of parents.
    EXPECT_THROW(first.add(second), MovieError);
    EXPECT_THAT(stage.makeClip().name(), testing::MatchesRegex("instance[0-9]+"));
}

TEST_F(Display, HitTestsAreOnTheRootAndIgnoreVisibility)
{
    // The half diagonal is 10 * 1.414 * 2, about 28.3, around (200, 200). The point (225, 200) is
    // 25 away along it and inside; (225, 225) lies 25 off on both axes, outside the diamond but
    // within its bounding box.
    const Clip diamond = box(box(root, "parent", {}).setScale(2).moveTo({200, 200}).hide(), "d", {-10, -10, 20, 20});
    diamond.setRotation(45).setAlpha(0);
    EXPECT_TRUE(diamond.hitsShape({225, 200}));
    EXPECT_FALSE(diamond.hitsShape({225, 225}));
    EXPECT_TRUE(diamond.hitsBox({225, 225}));
    // Boxes that share just a corner overlap, while a gap of half a unit is enough to part them.
    EXPECT_TRUE(box(root, "a").overlaps(box(root, "touching", {100, 100, 5, 5})));
    EXPECT_FALSE(root["a"].overlaps(box(root, "apart", {100.5, 0, 5, 5})));
}

TEST_F(Display, MasksAndColoursShowInThePicture)
{
    const Colour red = Colour::rgb(0xFF0000);
    root.drawRect({0, 0, 200, 200}, Colour::rgb(0xFFFFFF));
    const Clip group = box(root, "group", {}).setColour(red);
    box(group, "inherits");
    const Clip mask = box(root, "mask", {0, 0, 20, 20}).hide();
    group.setMask(mask);
    const auto before = stage.revision();
    // The mask now spans 90 to 110 and the box ends at 100, so red is left only between 90 and
    // 100. The point at 105 is inside the mask but past the box.
    mask.moveTo({90, 90});

    EXPECT_NE(stage.revision(), before);
    EXPECT_EQ(group.colour(), red);
    const Image picture = device.snapshot();
    EXPECT_EQ(colourAt(picture, 95, 95), red);
    EXPECT_EQ(colourAt(picture, 10, 10).toRgb(), 0xFFFFFFU);
    EXPECT_EQ(colourAt(picture, 105, 105).toRgb(), 0xFFFFFFU);
}

TEST_F(Display, OnlyWhatCanBeSeenChangesTheRevision)
{
    const Clip moving = show({.frames = 9, .placements = {{"a", boxSymbol(), 1, 9, {{1}, {9, {.x = 80}}}}}}).hide();
    // This timeline plays in full view, but its frames all look alike, so it must not count as a
    // change either.
    show({.frames = 9, .placements = {{"still", boxSymbol(), 1, 9}}});
    const auto before = stage.revision();
    device.runFrames(3);
    EXPECT_EQ(stage.revision(), before);
    moving.show();
    const auto shown = stage.revision();
    device.runFrames();
    EXPECT_NE(stage.revision(), shown);
}

TEST_F(Display, AMaskChangesTheRevisionFromInsideAHiddenClipAndWhenItIsSetFree)
{
    const Clip carrier = box(root, "carrier").hide();
    Clip masked = box(root, "masked").setMask(box(carrier, "mask"));
    auto before = stage.revision();
    carrier.moveBy({10, 0});
    EXPECT_NE(stage.revision(), before);

    carrier.show();
    masked.remove();
    before = stage.revision();
    // The mask's carrier is visible by now, so once the last handle to the masked clip is gone the
    // mask shows as an ordinary box.
    masked = {};
    EXPECT_NE(stage.revision(), before);
}

TEST_F(Display, TextFieldsSizeWrapShrinkAndFormatByCharacter)
{
    const auto font = DiskFileSystem{}.read("/usr/share/fonts/truetype/andika/Andika-Regular.ttf", 4 << 20);
    ASSERT_TRUE(stage.device().text.addFont("Andika", font.value()));
    const TextBox plain{.frame = {0, 0, 120, 40}, .text = "él va a la escuela", .format = {"Andika", 30}};

    const TextField field = stage.makeText(plain);
    EXPECT_EQ(field.text(), plain.text);
    EXPECT_TRUE(field.cutOff());
    EXPECT_TRUE(field.hitsShape({119, 39}));
    EXPECT_FALSE(field.hitsShape({125, 20}));

    TextBox changed = plain;
    changed.fit = TextFit::Frame;
    changed.across = Align::Centre;
    EXPECT_GT(field.setBox(changed).width(), 200);
    // The text outgrows its frame evenly on both sides, so its middle stays at 120 / 2.
    EXPECT_NEAR(field.bounds().centre().x, 60, 1e-9);
    changed.wrap = true;
    EXPECT_GT(field.setBox(changed).lineCount(), 1);
    EXPECT_EQ(field.width(), 120);
    changed.fit = TextFit::Shrink;
    EXPECT_FALSE(field.setBox(changed).cutOff());

    const TextFormat lit{"Andika", 30, Colour::rgb(0xFF0000)};
    // Ranges count characters from 0 and leave out their end. The first call lights 1 to 4 and the
    // second puts 2 back. The accented letter takes two bytes, so counting bytes would go wrong.
    field.setFormat(lit, 1, 5).setFormat(plain.format, 2, 3);
    std::string marks;
    for (int character = 0; character < 6; ++character)
        marks += field.formatAt(character) == lit ? '#' : '.';
    EXPECT_EQ(marks, ".#.##.");
}

} // namespace
} // namespace zunto
