/*
 * Runs a spelling game in which dropped letters fill the planks of a bridge. `start` draws the
 * words and `newStart` builds the scene once; `startWord` then sets up each word. `onUp` passes
 * drops to the bridge, and a whole bridge leads through `readBack`, `trainComplete`, `soundTrain`
 * and `setScore` to the crossing. After it `panBg` scrolls the scene round and calls `startWord`
 * again, or `levelFinish` ends the play. `level` counts the finished words and is also the index
 * of the current one.
 */
#include "games/spelling/spelling_train.h"

#include "games/kit/draws.h"
#include "games/kit/words/praise.h"
#include "games/kit/words/train_words.h"

#include <fmt/core.h>

namespace zunto {
namespace {

constexpr std::size_t wordsToWin = 3;
constexpr Duration beat = 1000ms; // Of the spelling out.
constexpr double rowRisen = 173;
// Where a touch fixes the row, even if it was still rising.
constexpr double rowTouched = 180;

TextField letterOf(const Clip& tile)
{
    return tile[spelling::train::tileFace][spelling::train::tileLetter].field(spelling::train::letterField);
}

} // namespace

void spellingtrain::start()
{
    music.loop(packSound(spelling::train::music));
    words = content.number() == 1 ? shuffled(random, word3Arr1) : shuffled(random, word4Arr1);
    movie.gotoAndStop(1);
    // The callback speaks `word` and arms the tiles, both of which `newStart` prepares in the
    // meantime.
    sounds.play(packSound(trainInstruction), [this] { instrnSound(); });
    newStart();
}

void spellingtrain::newStart()
{
    mainScene = fitCentred(movie[spelling::train::scene], 1.01);
    mainScene[spelling::train::starBurst].gotoAndStop(1);
    tempBg = fitCentred(movie[spelling::train::background], 1.01);
    sceneWidth = mainScene.width();
    // Slightly less than half the scene plus half the scenery, so that the two overlap and no seam
    // shows. With both 1000 wide the distance is 990, an overlap of 10.
    sceneryDistance = 0.49 * sceneWidth + tempBg.width() / 2;
    tempBg.setX(mainScene.x() + sceneryDistance);
    anscontainer = mainScene[spelling::train::tiles];

    const Clip container = mainScene[spelling::train::bridge];
    bridge = LetterBridge{container};
    // The train waits at the point half the bridge's width to the left of the bridge's position
    // and half its height above it, in root coordinates because the train isn't a child of the
    // scene.
    const Point home = mainScene.toRoot(container.position() - Point{container.width(), container.height()} / 2);
    trainX = home.x;
    train = placing(scalingheight(movie[spelling::train::engine], 0.2), -W / 2, home.y);
    scope.tween(train, 1s, {.to = {.x = trainX}});

    const Clip header = scalingheight(movie[spelling::train::header], 0.06).hide();
    placing(header, W / 2, header.height() / 2);
    scope.onMove(movie, [this](const PointerEvent& event) { mouseMove(event.position); });
    // A finger that leaves the movie ends the drag, so no tile stays held.
    scope.on(movie, Pointer::Leave, [this] { dragging.drop(); });
    startWord();
}

void spellingtrain::instrnSound()
{
    Obj();
    armTiles();
}

/// Tells the child which word to spell.
void spellingtrain::Obj()
{
    sounds.play(packSound(word));
}

void spellingtrain::startWord()
{
    fitCentred(movie[spelling::train::popup], 1.01).hide();
    for (const char* celebration : spelling::train::confetti)
        fitCentred(movie[celebration].gotoAndStop(1), 1.1).hide();
    // Sets `word`, which the bridge, the tiles and the spoken prompt below all read, so it has to
    // come first.
    getSingleLetter();
    mainScene[spelling::train::star].show();
    // The first word is armed and spoken by `instrnSound`, after the instruction. Later words have
    // none, so it happens here.
    if (level > 0) {
        armTiles();
        scope.after(1900ms, [this] { Obj(); });
    }
    bridge.placingUp(word);
    placingAns();
}

void spellingtrain::getSingleLetter()
{
    word = words.at(level);
    mainScene[spelling::train::pictureHolder].gotoAndPlay(1)[spelling::train::picture].gotoAndStop(word);

    const int difficulty = word.size() == 3 ? 1 : 3;
    movie[spelling::train::header][spelling::train::levels]
        .field(spelling::train::levelField)
        .setText(fmt::format("level {}", difficulty));
    movie[spelling::train::header][spelling::train::words]
        .field(spelling::train::wordsField)
        .setText(fmt::format("words : {}/10 ", level + 1));
    for (const std::string& news : {fmt::format("Level {} Opened", difficulty), std::string{"Level 0 Completed"}}) {
        // The event is raised with its name alone, so the text must be in `FlurryEvent` before,
        // and a listener has to read it before the second pass overwrites it.
        FlurryEvent = news;
        stage.raise("FluryEvent");
    }
}

void spellingtrain::placingAns()
{
    std::vector<Clip> tiles = slotsOf(anscontainer);
    for (const Clip& tile : tiles)
        tile.gotoAndStop(1).hide();
    // Keeps as many tiles as there are letters; the others stay hidden. The letters go on in
    // spelling order, so `tiles.front()` is the right first letter until the row is mixed.
    tiles.resize(word.size());
    for (std::size_t i = 0; i < word.size(); ++i)
        letterOf(tiles[i]).setText({word[i]});

    // The row never begins with the right letter.
    const Clip first = tiles.front();
    const auto misleads = [&](const Clip& tile) { return !letterOf(tile).text().starts_with(word.front()); };
    // Draws the leading tile from those with another letter: for "cat" the "a" or the "t". If all
    // letters are alike there is none, and `first` serves. The drawn tile is taken out while the
    // rest are shuffled, then put back in front.
    const Clip leftmost = drawWhere(random, tiles, misleads).value_or(first);
    std::erase(tiles, leftmost);
    random.ShuffleArray(tiles);
    tiles.insert(tiles.begin(), leftmost);

    const double n = double(word.size());
    // Counts 80 for a tile and 20 for a gap: three letters make 280, so the row starts at -140.
    // The steps from tile to tile use the measured width instead.
    double x = -(80 * n + 20 * (n - 1)) / 2;
    for (const Clip& tile : tiles)
        x += tile.moveTo({x, 0}).show().width();

    // Worked out for the row's final height, because the row itself is about to be put at H / 2
    // and takes 4 s to rise.
    hintStart = first.position() + Point{0, rowRisen};
    mainScene[spelling::train::hint].moveTo(hintStart).hide().setInput(Input::None);
    scope.tween(anscontainer.moveTo({0, H / 2}), 4s, {.to = {.y = rowRisen}, .onEnd = [this] { handTween(); }});
}

void spellingtrain::handTween()
{
    if (hintNeeded)
        hint.glide(mainScene[spelling::train::hint], hintStart, mainScene.fromRoot(bridge.plank(0).toRoot()), 1s);
}

void spellingtrain::armTiles()
{
    for (const Clip& tile : slotsOf(anscontainer)) {
        // `onDown` sets the rotation to 0, so the tilt is noted when the tile is armed and given
        // back after each drop, right or wrong.
        const auto judge = [this, tilt = tile.rotation()](const Clip& held) {
            const Drop drop = onUp(held);
            held.setRotation(tilt);
            return drop;
        };
        dragging.offer(tile, {.onPickUp = [this](const Clip& held) { onDown(held); }, .judge = judge, .raised = false});
    }
}

/// The tile is dragged unseen, and a look-alike above the train and the scene shows in its place.
void spellingtrain::onDown(const Clip& tile)
{
    hint.dismiss();
    tileSound = sounds.play(packSound(spelling::train::tap));
    const Clip dumy = scalingheight(movie[spelling::train::carried], 0.183).moveTo(tile.toRoot()).show();
    dumy[spelling::train::carriedFace][spelling::train::tileLetter]
        .field(spelling::train::letterField)
        .setText(letterOf(tile).text());
    // The hidden tile keeps its letter, which `onUp` still reads from it.
    tile.hide().setRotation(0).gotoAndStop(1);
    // Ending the rise keeps the row from moving during the drag. It may also end the tween that
    // would have shown the hint.
    scope.killTweens(anscontainer.setY(rowTouched));
}

void spellingtrain::mouseMove(Point finger) const
{
    movie[spelling::train::carried].moveTo(finger);
}

Drop spellingtrain::onUp(const Clip& tile)
{
    tileSound.stop();
    movie[spelling::train::carried].hide();
    if (!bridge.take(letterOf(tile))) {
        sounds.play(packSound(spelling::train::wrong));
        tile.show();
        // Shows the hint again, but does nothing once a right drop has cleared `hintNeeded`.
        handTween();
        return Drop::Returned;
    }
    hintNeeded = false;
    sounds.play(packSound(letterName(letterOf(tile).text().front())));
    // The wait gives the last letter's own recording time before the spelling begins.
    if (bridge.whole())
        scope.after(beat, [this] { readBack(); });
    return Drop::Taken;
}

void spellingtrain::readBack()
{
    const auto whiten = [this](std::size_t u) {
        bridge.plank(u)[spelling::train::plankLetter]
            .field(spelling::train::letterField)
            .setTextColour(Colour::rgb(0xFFFFFF));
    };
    const auto swell = [this] {
        for (std::size_t i = 0; i < word.size(); ++i) {
            const Clip mov = bridge.plank(i)[spelling::train::plankLetter];
            const auto shrink = [this, mov] { scope.tween(mov, 100ms, {.to = {.scale = 1}}); };
            scope.tween(mov, 100ms, {.to = {.scale = 1.5}, .onEnd = shrink});
        }
    };
    spellingBack.say(
        word, [this](std::string_view name) { return packSound(name); }, whiten, swell, [this] { trainComplete(); });
}

void spellingtrain::trainComplete()
{
    const Clip picture = mainScene[spelling::train::pictureHolder];
    // Must be measured before the tween below shrinks the picture to nothing; `panBg` needs the
    // size to restore it.
    pictureSize = picture.bounds().size();
    scope.tween(picture, 1s, {.to = {.scale = 0}});
    bridge.clearLetters();
    soundTrain();
}

/// The departure.
void spellingtrain::soundTrain()
{
    trainSound = sounds.play(packSound(spelling::train::moving));
    train.gotoAndPlay(1);
    // Counted before `setScore`, which compares with `wordsToWin`: after the third word `level` is
    // 3 and the crossing is the last.
    ++level;
    setScore();
}

/// The crossing.
void spellingtrain::setScore()
{
    const bool last = level == wordsToWin;
    if (last)
        celebrate();
    const auto arrive = [this, last] {
        mainScene[spelling::train::star].hide();
        last ? levelFinish() : starAnimation();
    };
    scope.tween(train, 3s,
                {.to = {.x = mainScene[spelling::train::star].toRoot().x}, .ease = Ease::Linear, .onEnd = arrive});
}

void spellingtrain::starAnimation()
{
    const Clip starAnim = mainScene[spelling::train::starBurst];
    // The chime starts while the callback is being made, so it sounds along with the burst and is
    // cut off when the burst ends.
    timelines.playOnce(starAnim, [starAnim, chime = sounds.play(packSound(spelling::train::chime))] {
        chime.stop();
        starAnim.gotoAndStop(1);
    });
    chk = false;
    pan = scope.eachFrame([this] { panBg(); });
}

void spellingtrain::panBg()
{
    const double s = 0.014 * H;
    // The train drifts back more slowly than the scene moves and stops at its waiting place. With
    // H = 1000, s is 14: the scene moves 28 a frame and the train about 9.3.
    train.setX(train.x() > trainX ? train.x() - s / 1.5 : trainX);
    mainScene.moveBy({-2 * s, 0});
    tempBg.moveBy({-2 * s, 0});

    // The scene's middle is now half its width beyond the left edge, so it is out of view. It is
    // put behind the scenery on the right, and the next word is set up there before it scrolls in.
    if (mainScene.x() < -sceneWidth / 2) {
        chk = true;
        mainScene[spelling::train::pictureHolder].setWidth(pictureSize.width).setHeight(pictureSize.height);
        mainScene[spelling::train::starBurst].gotoAndStop(1);
        mainScene.setX(tempBg.x() + sceneryDistance);
        startWord();
    }
    // Scrolling left from the centre puts the scene below W / 2 from the first frame on, so
    // without `chk` the pan would stop at once. After the wrap this marks the arrival: the scene
    // snaps to the exact centre, and the scenery goes to its right for the next pan.
    if (chk && mainScene.x() < W / 2) {
        mainScene.setX(W / 2);
        tempBg.setX(mainScene.x() + sceneryDistance);
        pan.cancel();
    }
}

void spellingtrain::celebrate()
{
    const Clip confetti = movie[random.pick(spelling::train::confetti)];
    sounds.play(packSound(spelling::train::cheer));
    timelines.playAndHide(confetti, [this] { trainSound.stop(); });
}

void spellingtrain::levelFinish()
{
    train.hide();
    // One draw serves as both the popup's text and the recording's name, so what is written and
    // what is said agree.
    const std::string praise{random.pick(spellingPraiseWords)};
    movie[spelling::train::popup].field(spelling::train::popupField).setText(praise);
    sounds.play(packSound(praise));
    finish();
}

} // namespace zunto
