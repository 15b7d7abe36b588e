#pragma once

#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_system.h"
#include "platform/headless/scripted_network.h"
#include "platform/headless/virtual_clock.h"
#include "runtime/ports/image_decoder.h"
#include "runtime/stage.h"

namespace zunto {

struct HeadlessOptions {
    Size size{1024, 768};
    std::uint64_t seed = 1;
    DeviceInfo::Platform platform = DeviceInfo::Platform::Desktop; ///< `system.deviceInfo` holds the details.
    /// Each folder that is not given is a new, empty one, which goes with the device.
    std::string applicationFolder;
    std::string serverFolder;
    std::string storageFolder;
    FileSystem* fileSystem = nullptr; ///< In place of the disk, for instance one that fails.
    Network* network = nullptr; ///< In place of the scripted one. Whoever gives it also runs its event loop.
};

/// A stage on a device without a screen, whose time passes only in `run` and its kin. Files, archives, text and
/// drawing are the real ones. Devices share nothing, so each thread can have its own.
class HeadlessDevice {
    struct Parts;
    std::unique_ptr<Parts> parts;

public:
    explicit HeadlessDevice(HeadlessOptions options = {});
    ~HeadlessDevice();

    /// Lets time pass, with all that falls due up to and including its last moment.
    void run(Duration span);
    /// Runs until the stage has ticked that many more times.
    void runFrames(int count = 1);
    /// Asks at once and after each turn of the loop. False if the limit passed first.
    bool runUntil(const std::function<bool()>& done, Duration limit = 60s);

    /// In root coordinates. A move lets a sixtieth of a second pass, so that it arrives; the others take no time.
    void press(Point position);
    void move(Point position);
    void release(Point position);
    void tap(Point position);
    /// Presses, moves in a straight line and releases.
    void drag(Point from, Point to, int moves = 8);
    /// Gives the stage any other input, between the two hooks.
    void turn(const std::function<void()>& action) const;

    /// The stage from its outlines, at `scale` pixels to a unit.
    Image snapshot(double scale = 1) const;
    /// Throws if the file cannot be written.
    void savePng(const std::string& file, double scale = 1) const;

    const HeadlessOptions options; ///< With every folder filled in.
    VirtualClock clock;
    RecordingAudio audio;
    ScriptedNetwork network;
    RecordingSystem system;
    Stage stage;
    /// Runs after each turn of the loop and each input: the moments at which a window would repaint.
    std::function<void()> afterTurn;
    std::function<void()> beforeTurn;

private:
    void step(Duration latest);
};

} // namespace zunto
