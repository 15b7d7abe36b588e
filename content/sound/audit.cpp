/*
 * Tests spoken sounds with pocketsphinx and returns a text report. auditWords picks the sounds
 * that say a single known word or name, builds one grammar from all their texts and has batches of
 * recordings recognised in parallel, each by its own run of the tool in its own scratch folder. A
 * result is a hit when it equals the text or is a homophone of it. Separately, the phones that the
 * speech engine gives to the words of all the sounds are compared with the same dictionary. The
 * report has the misses first, then the doubtful words, then the score.
 */
#include "content/sound/audit.h"

#include "content/base/disk.h"
#include "content/base/parallel.h"
#include "content/base/tool.h"
#include "content/sound/signal/mp3.h"
#include "content/sound/sound_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>

namespace zunto::content {

namespace {

const std::string models = "/usr/share/pocketsphinx/model/en-us/";

/// The ways to say each word, by the recogniser's own dictionary.
using Dictionary = std::multimap<std::string, std::string>;

// sound points into the span given to auditWords, so it is valid only as long as those sounds are.
// heard stays empty until recognise fills it in.
struct Candidate {
    const Sound* sound;
    Phrase phrase;
    std::string text;
    std::string heard;
};

Dictionary readDictionary()
{
    Dictionary dictionary;
    std::istringstream lines{readPackageFile(models + "cmudict-en-us.dict", "pocketsphinx-en-us")};
    // The dictionary numbers further ways to say a word, as in "read(2)"; cutting at the bracket
    // files them all under "read". phones keeps the blank in front of its first phone, which the
    // report uses as a separator.
    for (std::string word, phones; lines >> word && std::getline(lines, phones);)
        dictionary.emplace(word.substr(0, word.find('(')), phones);
    return dictionary;
}

/// Sixteen bits at half the rate, with a little room noise round it, as the recogniser was trained on.
std::string recogniserInput(const Recording& recording)
{
    Samples padded(samplesIn(recording.length + 60ms));
    mixInto(padded, decodeMp3(recording.mp3).value(), samplesIn(30ms));
    // Default-seeded, so the same recording gives the same bytes on each run.
    std::minstd_rand noise;
    std::string bytes;
    for (const float sample : quickened(padded, 2)) {
        // The noise is a whole number from -8 to 8. Scaling by 24000 leaves headroom in sixteen
        // bits: a sample of 1.2 still fits, as 28800.
        const int value = static_cast<int>(sample * 24000) + static_cast<int>(noise() % 17) - 8;
        // Low byte first: 300 is written as 44, 1.
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    }
    return bytes;
}

/// The recogniser subtracts the mean timbre from what it hears, to cancel the microphone. The mean of one short word is
/// its vowel, so it is told to keep a running mean of the voice instead.
std::string hearingSettings()
{
    std::istringstream lines{readPackageFile(models + "en-us/feat.params", "pocketsphinx-en-us")};
    std::string settings;
    for (std::string line; std::getline(lines, line);)
        settings += line.starts_with("-cmn ") ? "-cmn live\n" : line + '\n';
    return settings;
}

void recognise(std::span<Candidate> candidates, const std::string& grammar, const Studio& studio)
{
    const ScratchFolder scratch;
    constexpr std::size_t warmUp = 20; // Words that are heard beforehand, for the running mean to settle.
    std::string names;
    // Spreads the warm-up over the batch: of 120 candidates it takes 0, 6, 12 and so on up to 114.
    // These are heard again in their own turn, so the early results can be dropped.
    for (std::size_t i = 0; i < warmUp; ++i)
        names += fmt::format("{}\n", i * candidates.size() / warmUp);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        writeFile(scratch / fmt::format("{}.raw", i), recogniserInput(studio.record(*candidates[i].sound)));
        names += fmt::format("{}\n", i);
    }
    writeFile(scratch / "names", names);
    writeFile(scratch / "grammar", grammar);
    writeFile(scratch / "settings", hearingSettings());
    runTool({"pocketsphinx_batch",
             "-hmm",
             models + "en-us",
             "-featparams",
             scratch / "settings",
             "-dict",
             models + "cmudict-en-us.dict",
             "-jsgf",
             scratch / "grammar",
             "-adcin",
             "yes",
             "-cepdir",
             scratch.path(),
             "-cepext",
             ".raw",
             "-ctl",
             scratch / "names",
             "-hyp",
             scratch / "heard",
             "-remove_silence",
             "no",
             "-bestpath",
             "no"},
            "pocketsphinx");
    std::istringstream lines{readFile(scratch / "heard")};
    std::string skipped;
    // The results come in the order of the names, so the warm-up lines have to go before lines and
    // candidates match up.
    for (std::size_t i = 0; i < warmUp; ++i)
        std::getline(lines, skipped);
    for (Candidate& candidate : candidates) {
        std::getline(lines, candidate.heard);
        // A line ends in a bracketed note, as in "cat (7 -1234)". For a line without one, min
        // turns npos into the line's end, where erase does nothing; at npos it would throw.
        candidate.heard.erase(std::min(candidate.heard.size(), candidate.heard.rfind(" (")));
    }
}

bool soundAlike(const std::string& one, const std::string& other, const Dictionary& dictionary)
{
    const auto [first, last] = dictionary.equal_range(one);
    const auto [otherFirst, otherLast] = dictionary.equal_range(other);
    const auto samePhones = [](const auto& a, const auto& b) { return a.second == b.second; };
    // One shared way to say them is enough, as nobody can hear "sea" from "see". The dictionary
    // has single words as keys, so a text of several words must be equal, and an empty result is a
    // miss.
    return one == other || std::find_first_of(first, last, otherFirst, otherLast, samePhones) != last;
}

std::string phonesOf(const Phrase& phrase, const Cache& cache)
{
    std::string phones;
    for (const Phone& phone : SpeechEngine{cache}.say(phrase, 1).phones)
        phones += " " + phone.name;
    return phones;
}

/// Phones in small letters, with the weak vowels as one: dictionaries differ on those without being wrong.
std::string roughly(const std::string& phones)
{
    std::string rough;
    for (const std::string_view written : splitAtBlanks(phones)) {
        std::string phone{written};
        std::ranges::transform(phone, phone.begin(),
                               [](char letter) { return static_cast<char>(std::tolower(letter)); });
        // "K AH T" and "K IH T" both become " k ax t", and "ao" counts as "aa".
        rough += phone == "ah" || phone == "ih" ? " ax" : phone == "ao" ? " aa" : " " + phone;
    }
    return rough;
}

/// Every word, also of sentences and songs, that the recogniser's dictionary lacks or gives other phones.
std::string doubtfulWords(std::span<const Sound> sounds, const Dictionary& dictionary, const Cache& cache)
{
    // A set, so that a word which many sounds say alike is listed once, and the order does not
    // depend on the threads.
    std::set<std::string> lines;
    std::mutex adding;
    parallelFor(sounds.size(), [&](std::size_t index) {
        for (const Phrase& phrase : sounds[index].source().phrases()) {
            std::map<std::size_t, std::string> phonesByWord;
            for (const Phone& phone : SpeechEngine{cache}.say(phrase, 1).phones)
                phonesByWord[phone.word] += " " + phone.name;
            for (const auto& [word, phones] : phonesByWord) {
                const auto [first, last] = dictionary.equal_range(phrase[word].spelling);
                const auto agrees = [said = roughly(phones)](const auto& entry) {
                    return roughly(entry.second) == said;
                };
                // Agreeing with one entry will do. An absent word has an empty range, for which
                // any_of is false, so it is reported too.
                if (std::any_of(first, last, agrees))
                    continue;
                const std::scoped_lock lock{adding};
                lines.insert(fmt::format("{}:{}, in the dictionary{}\n", phrase[word].spelling, phones,
                                         first == last ? " absent" : first->second));
            }
        }
    });
    return fmt::format("{}", fmt::join(lines, ""));
}

} // namespace

std::string auditWords(std::span<const Sound> sounds, const Cache& cache)
{
    const Dictionary dictionary = readDictionary();
    std::map<std::string, Candidate> byText;

    for (const Sound& sound : sounds) {
        const std::vector<Phrase> phrases = sound.source().phrases();
        const bool named = sound.title().starts_with("word \"") || sound.title().starts_with("letter \"");
        if (!named || phrases.size() != 1)
            continue;
        std::vector<std::string> words;
        for (const SpokenWord& word : phrases.front())
            words.push_back(word.spelling);
        const std::string text = fmt::format("{}", fmt::join(words, " "));
        // The grammar can only use words that the dictionary knows. emplace keeps the first sound
        // with a text, so a text is tested once.
        if (std::ranges::all_of(words, [&](const std::string& word) { return dictionary.contains(word); }))
            byText.emplace(text, Candidate{&sound, phrases.front(), text});
    }

    std::vector<Candidate> candidates;
    std::vector<std::string> texts;
    for (const auto& [text, candidate] : byText) {
        candidates.push_back(candidate);
        texts.push_back(text);
    }
    // Each batch gets the whole list, so a word can also be mistaken for one of another batch.
    const std::string grammar = fmt::format("#JSGF V1.0; grammar words; public <word> = {};", fmt::join(texts, " | "));
    const Studio studio{cache};
    studio.prepare(sounds);
    constexpr std::size_t batch = 120;
    // Rounds up: 250 candidates make batches of 120, 120 and 10, and no candidates make none. The
    // subspans do not overlap, so the threads fill in heard without a lock.
    parallelFor((candidates.size() + batch - 1) / batch, [&](std::size_t i) {
        recognise(std::span{candidates}.subspan(i * batch, std::min(batch, candidates.size() - i * batch)), grammar,
                  studio);
    });

    std::string report;
    std::size_t hits = 0;
    for (const auto& [sound, phrase, text, heard] : candidates) {
        if (soundAlike(text, heard, dictionary))
            ++hits;
        else
            report += fmt::format("{}:{}, heard as \"{}\"\n", text, phonesOf(phrase, cache), heard);
    }
    report += doubtfulWords(sounds, dictionary, cache);
    return report + fmt::format("{} of {} words were recognised.\n", hits, candidates.size());
}

} // namespace zunto::content
