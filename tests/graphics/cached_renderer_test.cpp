/*
 * Compares the picture that CachedRenderer builds up from kept rasters with the one that drawTree
 * paints afresh, and checks how much it repaints and how many bytes it keeps. A test builds a tree
 * of nodes, renders it into the fixture's screen through its view, changes some nodes and renders
 * again. The screen must stay the same image from frame to frame, because a frame repaints just
 * what has changed. Comparisons are loose while things move and strict after settle() has rendered
 * until nothing is left to refine.
 */
#include "platform/graphics/cached/artwork.h"
#include "platform/graphics/cached_renderer.h"
#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"
#include "runtime/base/random.h"
#include "tests/graphics/scenes.h"
#include "tests/graphics/stray_share.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace zunto {
namespace {

constexpr int width = 400;
constexpr int height = 300;

/// A tree to which anything may happen.
class Playground {
public:
    /// A veil is a translucent sheet over the whole screen, with some of the tree beneath it and some above.
    explicit Playground(std::uint64_t seed, bool veiled = false) : random(seed)
    {
        // The first shape is 700 wide, more than the screen, so nodes that pick it cover much of
        // the others.
        for (int i = 0; i < 6; ++i)
            shapes.push_back(picture(i == 0 ? 700 : 90));
        const Paint sky{.kind = Paint::Kind::Linear, .stops = {{0, colour()}, {1, colour()}}, .matrix = {0, 300, 1, 0}};
        // The sky reaches far beyond the screen, so small moves uncover no edge. It is the first
        // entry in the list and can be changed like the rest.
        nodes.push_back(addNode(*root, shapeOf({{.path = Path::rectangle({-300, -200, 1000, 700}), .fill = sky}})));
        for (int i = 0; i < 24; ++i) {
            // The first ten pictures hang from the root and spread over the screen. The other
            // fourteen hang from any earlier node, close to it, which gives trees of varying
            // depth.
            const bool top = i < 10;
            const Pose pose{.x = random.between(0, top ? width : 50), .y = random.between(0, top ? height : 50)};
            nodes.push_back(addNode(top ? *root : *random.pick(nodes), random.pick(shapes), pose));
            // By now the sky and six pictures lie beneath the veil, and four more will go above
            // it. Later nodes may also become children of the veil and share its opacity.
            if (veiled && i == 5)
                nodes.push_back(addNode(*root, block({-50, -50, width + 100, height + 100}, colour()), {.alpha = 0.5}));
        }
    }

    void change()
    {
        const NodePtr node = random.pick(nodes);
        const NodePtr other = random.pick(nodes);
        Pose pose = node->pose;
        // Six times in ten a change leads back to the plain state. Otherwise masks, clips and
        // hidden nodes would pile up over hundreds of steps until little was left to compare.
        const bool undo = random.uniform() < 0.6;
        const int change = random.randomRange(0, 13);
        switch (change) {
        // Moves add up over the steps, while scale, rotation and alpha are set outright and so
        // stay within their ranges.
        case 0: pose.x += random.between(-30, 30); break;
        case 1: pose.y += random.between(-2, 2); break;
        case 2: pose.rotation = undo ? 0 : random.between(-180, 180); break;
        case 3: pose.scaleX = pose.scaleY = random.between(0.6, 1.5); break;
        // 0 flattens the node to nothing, -1 mirrors it and 0.3 squeezes it.
        case 4: pose.scaleX = undo ? 1 : random.pick(std::array{0.0, -1.0, 0.3}); break;
        // The range starts below 0 to try an opacity that is out of bounds.
        case 5: pose.alpha = undo ? 1 : random.between(-0.1, 1); break;
        case 6: pose.tint = {colour(), undo ? 0 : random.uniform()}; break;
        // A hidden node is shown whatever undo says, and a visible one is hidden four times in
        // ten.
        case 7: node->setVisible(undo || !node->visible); break;
        // The list leaves out the root, so each node in it has a parent.
        case 8: node->parent->insert(node, random.randomRange(1, 12)); break;
        // A node must not go inside itself or its own descendants, which would close a loop in the
        // tree, so in that case it goes to the root. The index 99 exceeds the number of nodes,
        // which puts it last.
        case 9: (undo || node->contains(*other) ? root : other)->insert(node, 99); break;
        // Something that holds the node cannot serve as its mask, so such a pick clears the mask
        // instead.
        case 10: node->setMask(undo || other->contains(*node) ? nullptr : other); break;
        // From here on the cases assign a field directly instead of calling a method of the node,
        // which is why they need the touch() below.
        case 11: node->clip = undo ? nullptr : clip(); break;
        case 12: node->shape = undo ? random.pick(shapes) : picture(90); break;
        default: node->image = undo ? nullptr : std::make_shared<Image>(pictureOf(*shapes[1], 50, 40, colour()));
        }
        if (change >= 11) // As the runtime does when it gives a node new art.
            node->touch();
        node->setPose(pose);
    }

    const NodePtr root = std::make_shared<Node>();

private:
    Colour colour() { return Colour::rgb(random.randomRange(0, 0xFFFFFF)); }

    // The box is opaque and lies partly over a translucent oval, so one shape already needs
    // blending within itself. Each call of length() draws a new number between a third of the size
    // and the whole of it.
    ShapePtr picture(double size)
    {
        const auto length = [&] { return random.between(size / 3, size); };
        return shapeOf({{.path = oval({}, size, length()), .fill = Paint::solid(colour().withAlpha(0.7))},
                        {.path = Path::rectangle({-size / 4, 0, length(), length()}),
                         .fill = Paint::solid(colour()),
                         .stroke = {.paint = Paint::solid(colour()), .width = 8, .join = Stroke::Join::Mitre}}});
    }

    std::shared_ptr<Path> clip()
    {
        return std::make_shared<Path>(random.uniform() < 0.5 ? Path::rectangle({-30, -30, 120, 70})
                                                             : oval({}, 140, 90));
    }

    // Everything random comes from this one generator, so a seed gives the same tree and the same
    // changes on each run.
    Random random;
    // Several nodes may hold the same shape, each in a pose of its own.
    std::vector<ShapePtr> shapes;
    // Holds every node but the root. Entries are not removed, so a node stays alive wherever it is
    // moved.
    std::vector<NodePtr> nodes;
};

class Cached : public testing::Test {
protected:
    // The size is fixed at 400 by 300, so a test that enlarges the screen has to paint its own
    // reference.
    Image plain(const Node& root) const
    {
        Image image = blankImage(width, height, stageColour);
        drawTree(image, root, view);
        return image;
    }

    // Renders at least one frame and at most a hundred. A failed assertion here ends just this
    // function, and the calling test goes on.
    void settle(CachedRenderer& renderer, const Node& root)
    {
        int frames = 0;
        do
            renderer.render(screen, root, view);
        while (renderer.unsettled() && ++frames < 100);
        ASSERT_FALSE(renderer.unsettled());
    }

    Image screen = blankImage(width, height);
    // At 1.1 the edges of shapes mostly fall between pixels. Tests that reckon in whole pixels or
    // bytes reset the view to the identity.
    Matrix view = Matrix::scaling(1.1, 1.1);
};

TEST_F(Cached, DrawsWhatThePlainRendererDrawsThroughRandomChanges)
{
    // With the smaller budget, tiles are dropped all the time. Under a veil, what lies beneath it is kept apart.
    for (const auto& [budget, veiled] : {std::pair{16 << 20, false}, {200 << 10, false}, {16 << 20, true}}) {
        // The budget doubles as the seed. A full screen takes 400 * 300 * 4 = 480,000 bytes, so
        // the smaller budget of 204,800 cannot hold even half of one.
        Playground scene{std::uint64_t(budget), veiled};
        CachedRenderer renderer{budget};
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE(testing::Message() << "budget " << budget << (veiled ? ", veiled" : "") << ", step " << step);
            scene.change();
            renderer.render(screen, *scene.root, view);
            // The budget has to hold after each frame, also in the midst of changes, not just once
            // the renderer has settled.
            ASSERT_LE(renderer.cachedBytes(), budget);

            // Painting everything anew from the renderer's present state tells a missed repaint
            // from an inexact raster. Both pictures come from the same rasters, so not one stray
            // pixel is allowed.
            Image whole = blankImage(width, height);
            renderer.paint(Surface::of(whole), std::array{Surface::of(whole).box});
            ASSERT_EQ(strayShare(screen, whole, 0, 8), 0) << "a change was not repainted";

            const Image reference = plain(*scene.root);
            ASSERT_LT(strayShare(screen, reference, 2, 24), 0.002);
            // Settling at every step would hide faults that need several unsettled frames in a
            // row, so it is done at every tenth.
            if (step % 10 == 0) {
                settle(renderer, *scene.root);
                ASSERT_LT(strayShare(screen, reference, 1, 12), 0.002);
            }
        }
    }
}

TEST_F(Cached, WhatHasComeToRestIsExact)
{
    Node root;
    const NodePtr node = addNode(root, shapeOf({{.path = oval({}, 150, 90), .fill = Paint::solid({})}}));
    CachedRenderer renderer;
    for (int frame = 0; frame < 10; ++frame) {
        // Position, scale and angle all change in each frame, so no frame shows the node in a pose
        // it has had before.
        node->setPose({.x = 150 + frame * 0.37, .y = 140, .scaleX = 1 + frame * 0.01, .rotation = frame * 3.0});
        renderer.render(screen, root, view);
    }
    // Guards the test itself: if the moving picture were already exact, the check after settling
    // would prove nothing.
    EXPECT_GT(strayShare(screen, plain(root), 0, 4), 0) << "it is resampled while it turns";
    settle(renderer, root);
    EXPECT_EQ(strayShare(screen, plain(root), 0, 4), 0);
}

/// A large object that has come to rest while much else moves is made exact out of what a frame may spend on painting,
/// not once the screen has calmed down.
TEST_F(Cached, MakesALargeObjectExactWhileTheScreenIsBusy)
{
    Node root;
    const auto ball = shapeOf({{.path = oval({}, 320, 260), .fill = Paint::solid(Colour::rgb(0x4070C0))}});
    const NodePtr resting = addNode(root, ball, {.x = 150, .y = 140});
    const NodePtr busy = addNode(root, block({0, 0, 400, 300}, Colour::rgb(0xC04070).withAlpha(0.5)));
    // Doubled, the ball takes up 640 by 520 pixels of an 800 by 600 screen.
    view = Matrix::scaling(2, 2);
    screen = blankImage(800, 600);
    CachedRenderer renderer;
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Within a run x differs from one frame to the next, so the translucent sheet over the
            // ball keeps the screen changing. Each run starts again at frame 0.
            busy->setPose({.x = 20.0 + frame % 7, .y = 10, .rotation = frame % 5 * 0.5});
            renderer.render(screen, root, view);
        }
    };
    const auto exact = [&] {
        Image plainPicture = blankImage(800, 600, stageColour);
        drawTree(plainPicture, root, view);
        return strayShare(screen, plainPicture, 0, 4) == 0;
    };
    resting->setPose({.x = 150, .y = 140, .rotation = 10});
    frames(1);
    // The second turn makes the ball a moving object, and its rest begins with the next frame.
    resting->setPose({.x = 150, .y = 140, .rotation = 11});
    // These two counts bracket the delay: four frames at rest are too few for an exact ball, and
    // twelve in all must do.
    frames(4);
    EXPECT_FALSE(exact()) << "made exact before it had come to rest";
    frames(8);
    EXPECT_TRUE(exact()) << "not made exact while the screen was busy";
}

TEST_F(Cached, RepaintsOnlyAroundAChangeAndNothingOnAStillScreen)
{
    const Playground scene{3};
    const NodePtr ball = addNode(*scene.root, block({0, 0, 20, 20}, {}), {.x = 100, .y = 100});
    // Its fill has alpha 0, so moving it changes no pixel, although it covers most of the screen.
    const NodePtr frame = addNode(*scene.root, block({0, 0, 300, 200}, {.alpha = 0}));
    CachedRenderer renderer;
    settle(renderer, *scene.root);
    frame->setPose({.x = 5});
    EXPECT_EQ(renderer.render(screen, *scene.root, view), 0u);

    const std::size_t bytes = renderer.cachedBytes();
    // Under the view the ball is 22 pixels wide and moves by 3.63, so its old and new places
    // together span about 26 by 22 pixels. The limit of 64 by 64 leaves room for rounding
    // outwards.
    ball->setPose({.x = 103.3, .y = 100});
    const std::size_t repainted = renderer.render(screen, *scene.root, view);
    EXPECT_GT(repainted, 0u);
    EXPECT_LE(repainted, 64u * 64u);
    EXPECT_EQ(renderer.cachedBytes(), bytes) << "moving needs no new raster";
}

TEST_F(Cached, SpendsNothingOnWhatIsCoveredAndShowsItAgainAsItNowIs)
{
    const Playground scene{5};
    // Opaque and exactly as large as the screen once the view is the identity, so nothing beneath
    // it can show.
    const NodePtr cover = addNode(*scene.root, block({0, 0, width, height}, {}));
    // Child 0 is the sky, so this is the first picture above it.
    const NodePtr ball = scene.root->children[1];
    view = {};
    CachedRenderer renderer;
    settle(renderer, *scene.root);
    // One more frame after settling, so that the 0 expected next can be put down to the ball's
    // move alone.
    renderer.render(screen, *scene.root, view);
    ball->setPose({.x = 200, .y = 150});
    EXPECT_EQ(renderer.render(screen, *scene.root, view), 0u);

    // Moving the cover by 1 bares a single column at the left edge, which must show the scene
    // beneath.
    cover->setPose({.x = 1});
    renderer.render(screen, *scene.root, view);
    EXPECT_EQ(strayShare(screen, plain(*scene.root), 1, 12), 0);
    // Now the whole scene appears at once, with the ball where it was put while covered. It gets a
    // single frame, hence the looser limit.
    cover->setVisible(false);
    renderer.render(screen, *scene.root, view);
    EXPECT_LT(strayShare(screen, plain(*scene.root), 1, 12), 0.002);
}

/// A scene under a dimmer stays still while confetti falls over it. Whatever then changes beneath the confetti must
/// show.
TEST_F(Cached, SeesAChangeBeneathTheStillBottomOfWhatItKeeps)
{
    const Playground scene{7};
    const NodePtr dimmer =
        addNode(*scene.root, block({-50, -50, width + 100, height + 100}, Colour::rgb(0x301050)), {.alpha = 0.6});
    std::vector<NodePtr> bits;
    for (int i = 0; i < 12; ++i)
        bits.push_back(
            addNode(*scene.root, block({0, 0, 14, 9}, Colour::rgb(0xFFD020 + i * 40)), {.x = 30.0 * i, .y = 10}));
    view = {};
    CachedRenderer renderer;
    // Each call starts the confetti at the top again, with everything beneath it untouched. Just
    // the last frame is compared, so a change has three frames in which to show.
    const auto fall = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (std::size_t i = 0; i < bits.size(); ++i)
                bits[i]->setPose({.x = 30.0 * double(i) + 3 * frame, .y = 10 + 11.0 * frame, .rotation = 17.0 * frame});
            renderer.render(screen, *scene.root, view);
        }
        return strayShare(screen, plain(*scene.root), 2, 24);
    };
    EXPECT_LT(fall(8), 0.002);
    // The changes are not undone and build on each other. The dimmer is hidden last, as its
    // opacity could not be seen after that, and index 1 puts the new block right above the sky.
    const std::vector<std::function<void()>> changes{
        [&] { scene.root->children[2]->setPose({.x = 120, .y = 90}); },
        [&] { dimmer->setPose({.alpha = 0.3}); },
        [&] { scene.root->insert(addNode(*scene.root, block({100, 100, 60, 60}, {})), 1); },
        [&] { dimmer->setVisible(false); },
    };
    for (std::size_t k = 0; k < changes.size(); ++k) {
        changes[k]();
        EXPECT_LT(fall(3), 0.002) << "change " << k;
    }
}

/// What is inside a node that turns as a whole is shown as one picture while nothing in it changes. A change inside
/// it, a part hidden or given another shape, and a mask elsewhere in the tree that moves, show in the next frame.
TEST_F(Cached, ShowsWholeWhatTurnsAsOneAndSeesAnyChangeInIt)
{
    Node root;
    addNode(root, block({0, 0, 400, 300}, Colour::rgb(0xE0E8F0)));
    // The group draws nothing itself and just carries the pose that its parts share.
    const NodePtr group = addNode(root);
    std::vector<NodePtr> parts;
    // The ovals shrink from 110 to 54 in width and are shifted by 12 and 7 each, so they overlap
    // and their order shows.
    for (int i = 0; i < 5; ++i) {
        const Figure part{.path = oval({}, 110 - 14.0 * i, 70),
                          .fill = Paint::solid(Colour::rgb(0x3050A0 + 0x201008 * i)),
                          .stroke = {.paint = Paint::solid({}), .width = 3}};
        parts.push_back(addNode(*group, shapeOf({part}), {.x = 12.0 * i - 24, .y = 7.0 * i - 14}));
    }
    // It stands outside the group, so moving it as a mask alters no node in the group, yet must
    // alter the group's picture.
    const NodePtr window = addNode(root, block({-30, -30, 60, 60}, {}), {.x = 190, .y = 150});
    view = {};
    CachedRenderer renderer;
    int frame = 0;
    const auto turn = [&](int frames) {
        double worst = 0;
        for (int k = 0; k < frames; ++k, ++frame) {
            // It rocks and breathes, so that a raster made of it once would do for it again.
            const double phase = frame % 6;
            group->setPose(
                {.x = 200, .y = 150, .scaleX = 1 + 0.03 * phase, .scaleY = 1 + 0.03 * phase, .rotation = 5 * phase});
            renderer.render(screen, root, view);
            // Keeps the worst frame, so that one wrong frame among many good ones still fails the
            // test.
            worst = std::max(worst, strayShare(screen, plain(root), 2, 24));
        }
        return worst;
    };
    EXPECT_LT(turn(20), 0.002);
    // The order matters: the window has to be a mask before its move can count as one, and the
    // part is unmasked last.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a part moved", [&] { parts[1]->setPose({.x = 40, .y = -30}); }},
        {"a part hidden", [&] { parts[2]->setVisible(false); }},
        {"a part drawn anew",
         [&] {
             parts[3]->shape = block({-20, -20, 40, 40}, Colour::rgb(0xF0A020));
             parts[3]->touch();
         }},
        {"a part masked", [&] { parts[0]->setMask(window); }},
        {"its mask moved", [&] { window->setPose({.x = 230, .y = 120}); }},
        {"a part unmasked", [&] { parts[0]->setMask(nullptr); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_LT(turn(1), 0.002) << what << ", at once";
        EXPECT_LT(turn(20), 0.002) << what << ", later";
    }
    settle(renderer, root);
    EXPECT_EQ(strayShare(screen, plain(root), 0, 4), 0) << "not exact at rest";
}

/// A large picture that waits unseen, as one does before it fades in, is painted ahead a few rows of tiles a frame,
/// so that the frame in which it first shows has nothing of it left to paint.
TEST_F(Cached, PaintsAheadALargePictureThatWaitsUnseen)
{
    std::vector<Figure> tiles;
    for (int i = 0; i < 400; ++i) {
        // Twenty columns of 40 by twenty rows of 30 fill 800 by 600, with gaps of 2. For example,
        // tile 45 is in column 5 and row 2, at x 200 and y 60.
        const Rect box{(i % 20) * 40.0, (i / 20) * 30.0, 38, 28};
        tiles.push_back({.path = Path::rectangle(box), .fill = Paint::solid(Colour::rgb(0x204060 + i * 0x010203))});
    }
    Node root;
    const NodePtr scenery = addNode(root, shapeOf(std::move(tiles)), {.alpha = 0});
    view = {};
    screen = blankImage(800, 600);
    CachedRenderer renderer;
    std::vector<std::size_t> bytes;
    // The first frame may keep nothing, the second just a part, and by the fifth the picture must
    // be complete, so that the sixth adds nothing.
    for (int frame = 0; frame < 6; ++frame) {
        renderer.render(screen, root, view);
        bytes.push_back(renderer.cachedBytes());
    }
    EXPECT_EQ(bytes[0], 0u) << "painted before it had held still for a frame";
    EXPECT_GT(bytes[1], 0u) << "not painted ahead";
    EXPECT_LT(bytes[1], bytes.back()) << "painted whole in one frame";
    EXPECT_EQ(bytes[4], bytes.back()) << "never finished";

    scenery->setPose({.alpha = 0.4});
    // A single frame without settling: the picture must be exact at once, from what was painted
    // while it was unseen.
    renderer.render(screen, root, view);
    EXPECT_EQ(renderer.cachedBytes(), bytes.back()) << "painted again when it showed";
    Image plainPicture = blankImage(800, 600, stageColour);
    drawTree(plainPicture, root, view);
    EXPECT_EQ(strayShare(screen, plainPicture, 0, 4), 0);
}

TEST_F(Cached, LetsGoOfWhatIsGone)
{
    CachedRenderer renderer;
    // The playground is a temporary and is gone after this statement, so the next frames must
    // manage without the old tree.
    renderer.render(screen, *Playground{4}.root, view);
    EXPECT_GT(renderer.cachedBytes(), 0u);
    for (int frame = 0; frame < 2; ++frame)
        renderer.render(screen, Node{}, view);
    EXPECT_EQ(renderer.cachedBytes(), 0u);
}

/// Tiles that no frame uses are let go, the longest unused first, once they hold three fifths of the budget, and down
/// to two fifths once no frame has used them for sixty frames.
TEST_F(Cached, KeepsWhatARecentFrameUsedLongerThanWhatNoneHasUsedForSixtyFrames)
{
    view = {};
    Image noise = blankImage(300, 200);
    Random random{7};
    for (std::uint32_t& pixel : noise.pixels)
        pixel = 0xFF000000 | std::uint32_t(random.randomRange(0, 0xFFFFFF));
    Node root;
    const NodePtr picture = addNode(root);
    picture->image = std::make_shared<Image>(std::move(noise));
    // Measures what the picture costs under the default budget instead of reckoning it, since
    // tiles may take more than the bare pixels.
    const auto shownBytes = [&] {
        CachedRenderer renderer;
        settle(renderer, root);
        return renderer.cachedBytes();
    }();
    // With twice its size as the budget, the picture fills half of it. That is below three fifths,
    // so it may stay at first, and above two fifths, so it must shrink after sixty frames.
    CachedRenderer renderer{shownBytes * 2};
    settle(renderer, root);
    ASSERT_EQ(renderer.cachedBytes(), shownBytes);
    picture->setVisible(false);
    std::vector<std::size_t> bytes;
    for (int frame = 0; frame < 70; ++frame) {
        renderer.render(screen, root, view);
        bytes.push_back(renderer.cachedBytes());
    }
    EXPECT_EQ(bytes[50], shownBytes) << "let go while a recent frame had used it";
    // The bound is two fifths of the budget. If the picture took 240,000 bytes, the budget would
    // be 480,000 and the bound 192,000.
    EXPECT_LE(bytes.back(), shownBytes * 2 / 5 * 2) << "kept after sixty frames unused";
}

/// Painting a raster costs each edge a step for every row that it spans, so a long one is cut into tiles like a big
/// one.
TEST_F(Cached, PaintsOfALongThinShapeOnlyWhatIsOnTheScreen)
{
    Node root;
    for (const Rect& bar : {Rect{100, -15000, 3, 30000}, Rect{-15000, 100, 30000, 3}})
        addNode(root, block(bar, {}));
    view = {};
    CachedRenderer renderer;
    settle(renderer, root);
    // Whole, each bar would take 3 * 30,000 * 4 = 360,000 bytes. The parts on the screen take
    // 3,600 and 4,800, so the limit leaves room for tiles that reach a little beyond them.
    EXPECT_LT(renderer.cachedBytes(), 16'000u);
    EXPECT_EQ(strayShare(screen, plain(root), 0, 4), 0);
}

TEST_F(Cached, SurvivesAbsurdPoses)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Node root;
    const NodePtr node = addNode(root, shapeOf({{.path = oval({}, 150, 90), .fill = Paint::solid({})}}));
    CachedRenderer renderer;
    // The last value is not a number, and comparisons with it are false. Even then the renderer
    // must report itself settled within the hundred frames of settle().
    for (const double value : {1e-300, 1e-9, 1e-3, 300.0, 1e4, 1e9, 1e300, infinity, infinity - infinity}) {
        for (const Pose& pose : {Pose{.x = value}, Pose{.x = 9, .y = 9, .scaleX = value, .rotation = 30},
                                 Pose{.scaleX = value, .scaleY = -value}, Pose{.rotation = value, .alpha = value}}) {
            node->setPose(pose);
            settle(renderer, root);
            // The result is dropped, as the plain renderer merely has to return from such a pose.
            plain(root);
        }
    }
    // The same renderer goes back to an ordinary pose, which shows that the absurd ones left
    // nothing behind in its cache.
    node->setPose({});
    settle(renderer, root);
    EXPECT_EQ(strayShare(screen, plain(root), 0, 4), 0);
}

// The gradient is centred on the box and reaches 0.7 times as far down as across. Both stops are
// translucent, so what lies beneath shows through.
Paint dusk(const Rect& box, double reach)
{
    const Point centre = box.centre();
    return {.kind = Paint::Kind::Radial,
            .stops = {{0, Colour::rgb(0x6040A0).withAlpha(0.4)}, {1, Colour::rgb(0x201040).withAlpha(0.8)}},
            .matrix = {reach, 0, 0, reach * 0.7, centre.x, centre.y},
            .focus = {}};
}

/// Only a rectangle filled with a gradient that changes slowly, and nothing else, looks the same when painted
/// coarsely and stretched.
TEST(Artwork, IsSmoothOnlyWhenAGradientChangesSlowlyAcrossARectangle)
{
    const Rect box{0, 0, 400, 300};
    const Paint wide = dusk(box, 220);
    Paint sharp = wide;
    // Red turns to blue within a hundredth of the reach, about 2 units of 220, which a coarse
    // raster would blur.
    sharp.stops = {{0, Colour::rgb(0xFF0000)}, {0.5, Colour::rgb(0xFF0000)}, {0.51, Colour::rgb(0x0000FF)}};
    Paint gentle = wide;
    // Two stops share an offset, but with equal colours. The distance of zero between them must
    // not be taken for a sudden change.
    gentle.stops = {{0, Colour::rgb(0xFF0000)}, {0.5, Colour::rgb(0xFF0000)}, {0.5, Colour::rgb(0xFF0000)}};
    const Paint along{.kind = Paint::Kind::Linear,
                      .stops = {{0, Colour::rgb(0x336699)}, {1, Colour::rgb(0x99CCFF)}},
                      .matrix = {0, 300, 1, 0}};
    Paint short_ = along;
    short_.matrix = {0, 30, 1, 0};
    Path diamond;
    // A closed path with four corners like a rectangle's, but with slanting sides.
    diamond.moveTo({200, 0}).lineTo({400, 150}).lineTo({200, 300}).lineTo({0, 150}).close();
    const Figure only{.path = Path::rectangle(box), .fill = wide};
    // This copy and the next each differ from the smooth figure in one respect, so a wrong answer
    // points at its cause.
    Figure stroked = only;
    stroked.stroke = {.paint = Paint::solid({}), .width = 4};
    Figure clipped = only;
    clipped.clips = {oval({200, 150}, 300, 200)};

    const struct {
        const char* what;
        std::vector<Figure> figures;
        bool smooth;
    } cases[] = {
        {"a wide radial gradient", {only}, true},
        {"a linear one over the whole height", {{.path = Path::rectangle(box), .fill = along}}, true},
        {"equal colours at one offset", {{.path = Path::rectangle(box), .fill = gentle}}, true},
        {"a linear one over a tenth of it", {{.path = Path::rectangle(box), .fill = short_}}, false},
        {"a sudden change between two stops", {{.path = Path::rectangle(box), .fill = sharp}}, false},
        {"a solid colour", {{.path = Path::rectangle(box), .fill = Paint::solid({})}}, false},
        {"a stroke", {stroked}, false},
        {"a clip", {clipped}, false},
        {"an oval", {{.path = oval({200, 150}, 400, 300), .fill = wide}}, false},
        {"a rectangle on its corner", {{.path = diamond, .fill = wide}}, false},
        {"a second figure", {only, {.path = Path::rectangle({10, 10, 20, 20}), .fill = Paint::solid({})}}, false},
    };
    for (const auto& [what, figures, smooth] : cases) {
        const ShapePtr shape = shapeOf(figures);
        EXPECT_EQ(Artwork(Artwork::Kind::Shape, shape).smooth(), smooth) << what;
        EXPECT_FALSE(Artwork(Artwork::Kind::Silhouette, shape).smooth()) << what << ", as a silhouette";
    }
}

/// A veil of a gradient over the whole screen, such as a dimmer, costs a sixteenth of its pixels, whether it holds
/// still, moves or grows, and shows no seam at the screen's edges. One that leaves part of the screen uncovered is
/// painted exactly.
TEST_F(Cached, PaintsAGentleGradientOverTheWholeScreenCoarsely)
{
    view = {};
    const std::size_t screenBytes = std::size_t(width) * height * sizeof(Pixel);
    // The first veil just fits the screen, and the second reaches 40 beyond it at the sides and 30
    // at the top and bottom.
    for (const Rect& box : {Rect{0, 0, width, height}, Rect{-40, -30, width + 80, height + 60}}) {
        const bool larger = box.x < 0;
        Node root;
        addNode(root, block({30, 40, 200, 120}, Colour::rgb(0x40A040)));
        const NodePtr veil = addNode(root, shapeOf({{.path = Path::rectangle(box), .fill = dusk(box, 260)}}));
        const NodePtr star = addNode(root, block({0, 0, 30, 30}, Colour::rgb(0xFFD040)));
        CachedRenderer renderer;
        for (const Pose& pose : {Pose{}, Pose{.x = 3, .y = 2}, Pose{.scaleX = 1.05, .scaleY = 1.05}}) {
            // Shifted by 3, the larger veil still begins at -37 and covers the screen, but the
            // fitting one would bare a strip. Scaling by 1.05 is fine for both, as the fitting one
            // has its corner at the origin and grows to 420 by 315.
            if (pose.x != 0 && !larger)
                continue; // It would leave part of the screen uncovered.
            veil->setPose(pose);
            for (int frame = 0; frame < 12; ++frame) {
                // The star moves over the veil in each frame, so the veil is also tried under a
                // changing screen.
                star->setPose({.x = 10.0 * frame, .y = 7.0 * frame});
                renderer.render(screen, root, view);
            }
            settle(renderer, root);
            SCOPED_TRACE(testing::Message() << "veil at " << pose.x << ", scaled " << pose.scaleX);
            // At full size the veil alone would take 480,000 bytes, four times this limit.
            EXPECT_LT(renderer.cachedBytes(), screenBytes / 4);
            EXPECT_EQ(strayShare(screen, plain(root), 0, 3), 0);
        }
    }

    Node root;
    // Inset by 20, it takes 360 * 260 * 4 = 374,400 bytes when painted exactly, well over half a
    // screen. Painted coarsely it would stay far below that.
    const Rect inside{20, 20, width - 40, height - 40};
    addNode(root, shapeOf({{.path = Path::rectangle(inside), .fill = dusk(inside, 240)}}));
    CachedRenderer renderer;
    settle(renderer, root);
    EXPECT_GT(renderer.cachedBytes(), screenBytes / 2) << "painted coarsely, though its edges show";
    EXPECT_EQ(strayShare(screen, plain(root), 0, 1), 0);
}

} // namespace
} // namespace zunto
