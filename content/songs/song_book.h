#pragma once

#include "content/songs/lyric.h"
#include "content/songs/song_scene.h"

namespace zunto::content {

/// A tune to sing lines to, with its band. The phrases are written in C, and sung where the voice is at its best.
struct Air {
    double tempo = 110;
    std::string groove;
    std::string lead;
    Passage opening;
    std::vector<Passage> phrases;
    Passage closing;
};

/// Gathers a song's lines and scenes, and makes of them its music, its movie and its timing strings.
class SongBook {
public:
    /// The lyrics lie on a band of about that colour.
    SongBook(Pack given, Air tune, Colour trim);

    /// The lines go on through the tune's phrases, and round again.
    SongScene& scene(const Art& backdrop, const std::vector<std::string>& lines);
    SongScene& scene(kit::Scenery scenery, const std::vector<std::string>& lines);
    /// Makes the next line take that phrase, counted from 1.
    void goOnFrom(std::size_t phrase) { nextPhrase = phrase - 1; }
    /// The pack with the song as one item.
    Pack wholeSong(const Art& icon, int plays = 1);

    /// A scene with an opening and a closing of its own, which is an item by itself. It must last whole seconds.
    SongScene& section(kit::Scenery scenery, const std::vector<std::string>& lines, const Art& icon);
    /// The pack with its sections, which stand under that letter of the alphabet.
    Pack sections(int letterNumber);

    bool whiteLyrics = false;

private:
    struct Line {
        Duration start;
        Duration end;
        std::string text;
    };
    struct Staged {
        SongScene scene;
        Duration start;
        std::vector<Line> lines;
        Art icon;
    };

    SongScene& stage(const Art& backdrop, const std::vector<std::string>& lines, SongScene::Timing timing,
                     Duration start);
    void addFrame(Staged& staged, const std::string& layerName);
    Duration lengthSoFar() const;
    static std::string timingOf(const std::vector<Line>& lines);

    Pack pack;
    Air air;
    Colour band;
    Score score;
    std::size_t nextPhrase = 0;
    std::list<Staged> scenes;
};

/// A song's icon: the motif with a badge of notes.
Drawing songIcon(const Drawing& motif, Colour colour);

} // namespace zunto::content
