#include "content/sound/voice/speech_engine.h"

#include "content/base/cache.h"
#include "content/base/disk.h"
#include "content/base/parallel.h"
#include "content/base/tool.h"
#include "content/movie/content_error.h"
#include "content/sound/voice/diction.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

// Festival turns a phrase into a transcript: a line for each phone, with its name, its word and its context.
// hts_engine turns the contexts into frames.
namespace zunto::content {

namespace {

const std::string voiceFile = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";

constexpr std::string_view preamble = R"scheme(
(voice_cmu_us_slt_arctic_hts)
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree simple_phrase_cart_tree)
(defSynthType TranscriptOnly utt)
(Parameter.set 'Synth_Method 'TranscriptOnly)
(define (pronounce word phones) (lex.add.entry (list word nil (lex.syllabify.phstress phones))))
(define weak_words guess_pos)
(define (transcribe text alone path)
  (set! guess_pos (if alone nil weak_words))
  (let ((file (fopen path "w")))
    (mapcar
      (lambda (phone)
        (format file "%s %s %s" (item.name phone) (item.feat phone "R:SylStructure.parent.parent.R:Token.parent.id")
                (hts_feats_output_string phone)))
      (utt.relation.items (utt.synth (eval (list 'Utterance 'Text text))) 'Segment))
    (fclose file)))
)scheme";

std::string transcriptKey(const Phrase& phrase)
{
    return "transcript 1: " + keyOf(phrase);
}

/// A spelling for a word of the pronunciation table that no dictionary has.
std::string standInFor(std::string_view phones)
{
    std::string name = "zaq";
    for (const char character : phones)
        name += character == ' ' ? 'o' : character == '0' ? 'a' : character == '1' ? 'e' : character;
    return name;
}

/// Spellings hold nothing that could end a Scheme string: `wordsOf` sees to that.
std::string commandsFor(const Phrase& phrase, const std::string& path)
{
    std::string commands;
    std::string text;
    for (const SpokenWord& word : phrase) {
        if (word.spelling.empty())
            continue;
        std::string spelling = word.phones.empty() ? word.spelling : standInFor(word.phones);
        std::erase(spelling, '"');
        if (!word.phones.empty())
            commands += fmt::format("(pronounce \"{}\" '({}))\n", spelling, word.phones);
        // A question mark makes this voice drawl, not rise.
        text += spelling + (word.pause == 0 ? " " : word.pause == ',' ? ", " : ". ");
    }
    return commands + fmt::format("(transcribe \"{}\" {} \"{}\")\n", text, phrase.size() == 1 ? "t" : "nil", path);
}

void transcribe(const Cache& cache, std::span<const Phrase* const> phrases)
{
    const ScratchFolder scratch;
    std::string script{preamble};
    // Festival crashes if its heap runs out in mid-phrase, so it is told to collect well before that.
    std::size_t lettersSinceCollecting = 0;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        lettersSinceCollecting += keyOf(*phrases[i]).size();
        if (lettersSinceCollecting > 200) {
            script += "(gc)\n";
            lettersSinceCollecting = keyOf(*phrases[i]).size();
        }
        script += commandsFor(*phrases[i], scratch / std::to_string(i));
    }
    writeFile(scratch / "script.scm", script);
    runTool({"festival", "--heap", "6000000", "--batch", scratch / "script.scm"}, "festival and festvox-us-slt-hts");
    for (std::size_t i = 0; i < phrases.size(); ++i)
        cache.keep(transcriptKey(*phrases[i]), readFile(scratch / std::to_string(i)));
}

struct TranscriptLine {
    std::string phone;
    std::string token; ///< "_1" for the first word that has a spelling.
    std::string context;
};

std::vector<TranscriptLine> linesOf(const std::string& transcript)
{
    std::vector<TranscriptLine> lines;
    std::istringstream text{transcript};
    std::string guessedTime;
    for (TranscriptLine line; text >> line.phone >> line.token >> guessedTime >> guessedTime >> line.context;)
        lines.push_back(line);
    return lines;
}

/// As it comes, the voice stretches every phrase to the variety of timbre of a whole sentence ("global variance").
/// That bends the vowel of a lone word into another, and only the voice's file can switch it off.
const std::string& unstretchedVoice()
{
    static const std::string voice = [] {
        constexpr std::string_view setting = "USE_GV[MCP]:";
        std::string bytes = readPackageFile(voiceFile, "festvox-us-slt-hts");
        const std::size_t at = bytes.find(setting);
        if (at == std::string::npos)
            throw ContentError{"{} lacks the setting {}", voiceFile, setting};
        bytes.at(at + setting.size()) = '0';
        return bytes;
    }();
    return voice;
}

std::vector<VoiceFrame> framesFrom(const std::string& timbreFile, const std::string& pitchFile)
{
    const std::vector<float> timbres = floatsIn(readFile(timbreFile));
    const std::vector<float> logPitches = floatsIn(readFile(pitchFile));
    std::vector<VoiceFrame> frames(logPitches.size());
    constexpr std::size_t terms = VoiceFrame{}.timbre.size();
    if (timbres.size() != frames.size() * terms)
        throw ContentError{"hts_engine gave {} values for {} frames", timbres.size(), frames.size()};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::copy_n(&timbres[i * terms], terms, frames[i].timbre.begin());
        frames[i].hertz = logPitches[i] > 0 ? std::exp(logPitches[i]) : 0;
        frames[i].gain = 1;
    }
    return frames;
}

} // namespace

void SpeechEngine::rehearse(std::span<const Phrase> phrases) const
{
    std::map<std::string, const Phrase*> byKey;
    for (const Phrase& phrase : phrases)
        byKey.emplace(transcriptKey(phrase), &phrase);
    std::vector<const Phrase*> unknown;
    for (const auto& [key, phrase] : byKey) {
        if (!cache.has(key))
            unknown.push_back(phrase);
    }

    constexpr std::size_t batch = 150;
    parallelFor((unknown.size() + batch - 1) / batch, [&](std::size_t i) {
        transcribe(cache, std::span{unknown}.subspan(i * batch, std::min(batch, unknown.size() - i * batch)));
    });
}

Utterance SpeechEngine::say(const Phrase& phrase, double pace) const
{
    rehearse({&phrase, 1});
    const std::vector<TranscriptLine> lines = linesOf(cache.find(transcriptKey(phrase)).value_or(""));
    std::string contexts;
    for (const TranscriptLine& line : lines)
        contexts += line.context + '\n';

    const ScratchFolder scratch;
    writeFile(scratch / "contexts", contexts);
    writeFile(scratch / "voice", unstretchedVoice());
    // Its own samples are not used, and a frame of one sample spares it the work.
    runTool({"hts_engine", "-m", scratch / "voice", "-r", fmt::format("{}", pace), "-p", "1", "-od", scratch / "times",
             "-om", scratch / "timbre", "-of", scratch / "pitch", scratch / "contexts"},
            "htsengine");

    std::vector<std::size_t> wordOfToken;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (!phrase[i].spelling.empty())
            wordOfToken.push_back(i);
    }

    Utterance utterance{.frames = framesFrom(scratch / "timbre", scratch / "pitch")};
    std::istringstream times{readFile(scratch / "times")};
    const auto frameAt = [&](double tenthsOfMicroseconds) {
        return std::min(static_cast<std::size_t>(std::lround(tenthsOfMicroseconds * 1e-7 * sampleRate)),
                        utterance.frames.size());
    };
    for (const TranscriptLine& line : lines) {
        double start = 0;
        double end = 0;
        std::string context;
        times >> start >> end >> context;
        if (line.phone == "pau")
            continue;
        const std::size_t word = wordOfToken.at(std::stoul(line.token.substr(1)) - 1);
        utterance.phones.push_back({line.phone, word, frameAt(start), frameAt(end)});
    }
    if (utterance.phones.empty())
        throw ContentError{"festival finds nothing to say in \"{}\"", keyOf(phrase)};
    enunciate(utterance);
    return utterance;
}

} // namespace zunto::content
