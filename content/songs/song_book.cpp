/*
 * Turns lines of lyrics into a growing score, timed words and staged scenes, and in the end into a
 * pack with one song or a row of sections. Scene calls append passages to the shared score and
 * read their times back from the arranged music, so the order of the calls is the order of the
 * song. Either wholeSong or sections ends the work by moving the pack out, after which the book is
 * spent.
 */
#include "content/songs/song_book.h"

#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/lettering/lettering.h"
#include "content/movie/content_error.h"
#include "content/sound/music/arrangement.h"

#include <cmath>

namespace zunto::content {
namespace {

constexpr int singingKey = -3;
/// In ems. A longer line would run under the skip button of a 4:3 screen.
constexpr double longestLine = 16.95;

double luminanceOf(Colour colour)
{
    const auto light = [](double channel) { return std::pow((channel / 255 + 0.055) / 1.055, 2.4); };
    return 0.2126 * light(colour.red) + 0.7152 * light(colour.green) + 0.0722 * light(colour.blue);
}

/// The one depth of a colour against which black and white both have a contrast of 4.5.
Colour betweenBlackAndWhite(Colour colour)
{
    double depth = 0;
    // White needs a luminance of at most 0.183 for a contrast of 4.5 and black at least 0.175, so
    // the depth grows in small steps to land in that gap. At 0.182 white has 1.05 / 0.232, about
    // 4.53.
    while (luminanceOf(palette::darker(colour, depth)) > 0.182 && depth < 0.99)
        depth += 0.005;
    return palette::darker(colour, depth);
}

Drawing lyricBand(Colour colour)
{
    Drawing band;
    // White goes first with its ellipses 5 higher, so it stays visible as a rim along the upper
    // edge.
    for (const auto& [rise, paint] : {std::pair{5.0, palette::white}, {0.0, colour}}) {
        for (double x = -songWidth / 2; x <= songWidth / 2; x += 32)
            band.fill(ellipse({x, 275 - rise}, 20, 9), paint);
        band.fill(rectangle({-songWidth / 2, 272, songWidth, 49}), paint);
    }
    return band;
}

long stepNearest(Duration time)
{
    return std::lround(2 * toSeconds(time));
}

} // namespace

SongBook::SongBook(Pack given, Air tune, Colour trim)
    : pack(std::move(given)), air(std::move(tune)), band(betweenBlackAndWhite(trim)),
      score{air.tempo, air.groove, air.lead, singingKey}
{
}

Duration SongBook::lengthSoFar() const
{
    return score.passages.empty() ? Duration{} : songTimes(score).lastBarEnd;
}

SongScene& SongBook::stage(const Art& backdrop, const std::vector<std::string>& lines, SongScene::Timing timing,
                           Duration start)
{
    // Only the words count from the scene's start: in a section that starts at 12 s, a word sung
    // at 13.5 s is kept as 1.5 s. The lines keep song time.
    const Duration origin = timing == SongScene::Timing::ByFrames ? start : Duration{};
    std::vector<Line> timed;
    std::vector<SongScene::SungWord> words;
    for (const std::string& line : lines) {
        // The count runs on from scene to scene: with four phrases, the fifth line takes the first
        // again. An air needs at least one phrase.
        const Lyric lyric = fitted(line, air.phrases[nextPhrase++ % air.phrases.size()]);
        if (lettering(lyric.shown, 100, palette::ink).bounds().width > 100 * longestLine)
            throw ContentError{"the line \"{}\" is too long for the screen", lyric.shown};
        score.passages.push_back(lyric.passage);
        // The passage has to be in the score by now, since its notes get their place in the song
        // from all that comes before them.
        std::vector<Note> notes = arrange(score).lines.back().melody;
        // The highlight ends two thirds into the last note: one that starts at 10 s and lasts 1.5
        // s ends it at 11 s. This must precede the erasing below, which may remove that note.
        timed.push_back({notes.front().start, notes.back().start + notes.back().length * 2 / 3, lyric.shown});
        // A slurred note carries on the syllable before it. Without those, the index of a note is
        // the number of its syllable.
        std::erase_if(notes, [](const Note& note) { return note.slurred; });
        for (const Lyric::Word& word : lyric.words)
            words.push_back({word.text, notes[word.syllable].start - origin});
    }
    // The scenes are in a list, so the reference given to the caller stays good when later scenes
    // are added.
    return scenes.emplace_back(Staged{SongScene{pack, timing, backdrop, words}, start, timed}).scene;
}

SongScene& SongBook::scene(const Art& backdrop, const std::vector<std::string>& lines)
{
    if (score.passages.empty())
        score.passages.push_back(air.opening);
    return stage(backdrop, lines, SongScene::Timing::ByTheMusic, lengthSoFar());
}

SongScene& SongBook::scene(kit::Scenery scenery, const std::vector<std::string>& lines)
{
    return scene(kit::livelyScenery(scenery, songWidth), lines);
}

SongScene& SongBook::section(kit::Scenery scenery, const std::vector<std::string>& lines, const Art& icon)
{
    // Taken before the opening is added, so that the section includes it. In scene() the opening
    // comes first and lies before the start.
    const Duration start = lengthSoFar();
    score.passages.push_back(air.opening);
    SongScene& scene = stage(kit::livelyScenery(scenery, songWidth), lines, SongScene::Timing::ByFrames, start);
    score.passages.push_back(air.closing);
    scenes.back().icon = icon;
    return scene;
}

/// The player shows a line a quarter of a second before the step of its start, and sets its highlight off at once.
std::string SongBook::timingOf(const std::vector<Line>& lines)
{
    std::string timing;
    // A line from 4.1 s to 6.4 s becomes 4.000000$6.650000$ and its text. The blank entry after it
    // then starts at 7.9 s, rounded to 8. There must be at least one line.
    for (const auto& [start, end, text] : lines)
        timing += fmt::format("{:.6f}${:.6f}${}$", 0.5 * static_cast<double>(stepNearest(start)),
                              toSeconds(end + 250ms), text);
    const double blank = 0.5 * static_cast<double>(stepNearest(lines.back().end + 1500ms));
    return timing + fmt::format("{:.6f}${:.6f}$ $", blank, blank + 0.25);
}

void SongBook::addFrame(Staged& staged, const std::string& layerName)
{
    staged.scene.prop(lyricBand(band));
    pack.movie().state("", staged.scene.layer, layerName);
}

Pack SongBook::wholeSong(const Art& icon, int plays)
{
    score.passages.push_back(air.closing);
    std::vector<Line> lines;
    for (auto staged = scenes.begin(); staged != scenes.end(); ++staged) {
        const auto next = std::next(staged);
        // A little early, so that a thing that dances on the first word is there for its cue.
        const long change = next == scenes.end() ? 0 : std::lround(2 * toSeconds(next->start) - 0.7);
        // The name ends in the step at which the next scene takes over, rounded as dancingOnCues
        // rounds its labels: a next scene at 16 s gives 31.3, so 31. The last scene has 0.
        addFrame(*staged, fmt::format("scene{}_BC_{}", whiteLyrics ? "_WB" : "", change));
        lines.insert(lines.end(), staged->lines.begin(), staged->lines.end());
    }
    pack.sound(pack.movieName, Sound::song(score));
    pack.item(icon).song(pack.movieName, timingOf(lines), plays);
    return std::move(pack);
}

Pack SongBook::sections(int letterNumber)
{
    // Allows for rounding in the music: 12.004 s passes as 12 s, while 12.02 s stops the build.
    const auto inWholeSeconds = [](Duration time) {
        const Duration whole = std::chrono::round<std::chrono::seconds>(time);
        if (std::chrono::abs(time - whole) > 10ms)
            throw ContentError{"a section ends at {} s, which is not a whole second", toSeconds(time)};
        return whole;
    };
    int number = 0;
    for (auto staged = scenes.begin(); staged != scenes.end(); ++staged) {
        const auto next = std::next(staged);
        const Duration end = inWholeSeconds(next == scenes.end() ? lengthSoFar() : next->start);
        addFrame(*staged, "picture_BC");
        pack.item(++number, staged->icon)
            .songSection(pack.movieName, timingOf(staged->lines), inWholeSeconds(staged->start), end)
            .letter(letterNumber);
    }
    pack.sound(pack.movieName, Sound::song(score));
    return std::move(pack);
}

Drawing songIcon(const Drawing& motif, Colour colour)
{
    return kit::icon(motif, colour, kit::IconKind::Song);
}

} // namespace zunto::content
