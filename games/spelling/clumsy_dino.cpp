#include "games/spelling/clumsy_dino.h"
#include "games/spelling/contract.h"

namespace zunto {

namespace teeth = spelling::teeth;
namespace {

/// How each of the dinosaur's falls goes: what it rides on, and the frames of its crash and of its lost teeth.
struct Fall {
    std::string_view ride;
    int impact;
    int teeth;
};

constexpr Fall falls[] = {{"skateboard", 66, 96}, {"toycar", 66, 96}, {"Walking4", 111, 139}};

} // namespace

/// The back button is out of the way while the dinosaur falls.
void clumsydino::arrive()
{
    movie.gotoAndStop(2);
    showBackButton(false);
    const Clip scene = fitCentred(movie[teeth::scene], 1.01);
    const Clip dino = scene[teeth::dino].gotoAndStop(1);
    const int variant = random.randomRange(1, dino.frameCount());
    const Clip innerDino = dino.gotoAndStop(variant)[teeth::words::fall].gotoAndStop(1);
    dino.moveTo(scene[teeth::words::hitArea].position());
    innerDino.play();
    const Fall& fall = falls[std::min<std::size_t>(variant, std::size(falls)) - 1];
    ride.loop(packSound(fall.ride));
    timelines.atFrame(innerDino, fall.impact, [this] {
        ride.stop();
        sounds.play(packSound(teeth::words::impact));
    });
    timelines.atFrame(innerDino, fall.teeth, [this] { sounds.play(packSound(teeth::words::teethFall)); });
    timelines.atEnd(innerDino, [this, innerDino] {
        innerDino.stop();
        ride.stop();
        getReadyForSetGame();
    });
}

/// The dinosaur walks off, and the scene rolls on to the next one.
void clumsydino::leave()
{
    const Clip dino = movie[teeth::dino];
    sounds.play(packSound(teeth::words::exit));
    scope.tween(dino, 500ms, {.to = {.x = -(W / 4 + dino.width() / 4)}, .onEnd = [this] {
                                  const Clip scene = movie[teeth::scene].gotoAndPlay(2);
                                  timelines.atEnd(scene, [this, scene] {
                                      scene.gotoAndStop(1);
                                      levelComplete();
                                  });
                              }});
}

} // namespace zunto
