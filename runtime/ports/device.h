#pragma once

#include <cstdint>
#include <string>

namespace zunto {

class Archives;
class Audio;
class Clock;
class FileSystem;
class ImageDecoder;
class Network;
class System;
class TextEngine;

/// All that a stage needs from the machine it runs on. The ports outlive the stage.
struct Device {
    Clock& clock;
    Audio& audio;
    TextEngine& text;
    ImageDecoder& images;
    FileSystem& fileSystem;
    Network& network;
    Archives& archives;
    System& system;
    std::string applicationFolder; ///< Read only.
    std::string storageFolder;
    std::uint64_t seed = 1;
};

} // namespace zunto
