#pragma once

#include "games/kit/game.h"
#include "games/tracing/contract.h"
#include "games/tracing/wash_dots.h"

namespace zunto {

/// The child joins a vehicle's dots, soaps it with a sponge, rinses it with a hose and dries it with a cloth.
///
/// A vehicle is four layers: `done`, the vehicle itself, which arrives dirty and leaves clean; `done1`, the soap;
/// `done2`, the running water; and `done3`, the drops.
class VehicleWash : public Game {
public:
    explicit VehicleWash(Stage& stage) : Game(stage, tracing::wash::key) {}

private:
    void start() override;
    void strtGame();
    void playGame();
    void bringVehicle();

    // Soap
    void offerSponge();
    void onSrcDown();
    void onSrcMove();
    void onSrcUp();
    void checkGameOver();

    // Rinse
    void bringHose();
    void pourWater();
    void pipeDrag();
    void foggTimer();
    bool checkFogAlpha() const;
    void pipeMove();
    void stopPipeDrag();

    // Drying and finish
    void bringCloth();
    void cleanWater();
    void clothDrag();
    void clothDragUp();
    void finalEnter();
    void showCleanVehicle();

    /// Presses on the tool, or on the arrow that points at it, run the handler.
    void offer(const Clip& tool, const Clip& arrow, const PointerHandler& handler);
    void withdraw(const Clip& tool, const Clip& arrow);
    /// `rubArrow` glides from the tool to the vehicle, over and over.
    void pointTheWay(const Clip& tool);
    /// Lets the tool follow the finger all over the screen.
    void dragAbout(const Clip& tool);
    void slide(const Clip& tool, Look to, Duration length, Action then = {});
    void whistle(std::string_view sound, Duration delay);

    WashDots dots{scope, sounds};
    Hint hint{scope};
    Track toolSound{scope};
    Clip currentMc;
    Size vehicleSize; ///< On the screen, as it was placed.
    Clip src, pipe, cloth, rubArrow, tapArrow;
    std::vector<Clip> foggArray; ///< The patches of soap.
    std::size_t foggCount = 0; ///< The patch that the hose clears next.
    Subscription drag;
    Subscription rubbing;
    Subscription rinseTimer;
};

} // namespace zunto
