// The finder's rounds of spelled words: the words drawn with their decoys, each laid out with its picture, its boxes
// and its pieces, spelled letter by letter in order, read out, and followed by the next.

#include "games/balloons/find_the_target.h"
#include "games/kit/draws.h"

#include <cctype>

namespace zunto {
namespace {

std::string capital(char letter)
{
    return std::string(1, char(std::toupper(static_cast<unsigned char>(letter))));
}

} // namespace

std::vector<std::string> withDecoys(Random& random, std::span<const std::string_view> plain, int decoys)
{
    std::vector<std::string> entries;
    for (const std::string_view word : plain) {
        std::string entry{word};
        for (int k = 0; k < decoys; ++k) {
            std::vector<char> free;
            for (char letter = 'a'; letter <= 'z'; ++letter)
                if (entry.find(letter) == std::string::npos)
                    free.push_back(letter);
            if (free.empty())
                break;
            entry += random.pick(free);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void FindTheTarget::spell(std::vector<Clip> all)
{
    const Spelling& rule = *rules.spelling;
    spellers = std::move(all);
    const std::size_t level = content.within(rule.levels.size()) ? *content.index() : rule.levels.size() - 1;
    const WordRange& range = rule.levels.at(level);
    words =
        withDecoys(random, randomSubsetOfArray(random, range.list, range.first, range.last, rule.words), rule.decoys);
    announced = false;
    instruction = sounds.play(packSound(rule.instruction), [this] { announce(); });
    layWord();
}

/// The pieces wait under the screen; those of the word rise into a zigzag row as the picture bounces in, and the
/// word is spoken once they are up, or after the instruction for the first word.
void FindTheTarget::layWord()
{
    const Spelling& rule = *rules.spelling;
    const double wide = spellers.front().width();
    for (std::size_t i = 0; i < spellers.size(); ++i) {
        const Clip& piece = spellers[i];
        piece.moveTo({W / 6 + double(i) * wide, H + piece.height()});
        partOf(piece, rule.skin).show();
    }
    random.ShuffleArray(words);
    const std::string& entry = words.front();
    spelled = entry.substr(0, entry.size() - std::size_t(rule.decoys));

    const Clip picture = scalingheight(movie[rule.picture.name].gotoAndStop(spelled), rule.picture.height);
    placing(picture, W + picture.width(), rule.picture.at * H);
    if (rules.burst)
        movie[rules.burst].gotoAndStop(1).hide();
    layBoxes(spelled.size());

    std::string letters = entry;
    random.ShuffleArray(letters);
    const std::size_t n = letters.size();
    const double x0 = (W - double(n) * wide / 1.5) / 2;
    std::vector<int> carried;
    for (std::size_t i = 0; i < spellers.size(); ++i) {
        const Clip& piece = spellers[i];
        if (i >= n) {
            piece.hide();
            continue;
        }
        carried.push_back(letters[i] - 'a');
        scalingheight(piece, rule.height).gotoAndPlay(1).show();
        partOf(piece, rules.letterIn).field(rules.letterField).setText(std::string(1, letters[i]));
        scope.tween(piece, rule.rise,
                    {.to = {.x = x0 + double(i) * wide / 1.3, .y = (i % 2 == 0 ? rule.upper : rule.lower) * H},
                     .ease = Ease::Linear});
    }
    scope.tween(picture, rule.picture.in, {.to = {.x = W / 2}, .ease = Ease::BounceOut});
    if (announced)
        scope.after(rule.rise, [this] { announce(); });
    answering = false;
    std::vector<int> order;
    for (const char letter : spelled)
        order.push_back(letter - 'a');
    offerInOrder({spellers.begin(), spellers.begin() + std::ptrdiff_t(std::min(n, spellers.size()))}, carried, order);
}

/// The pieces answer once the word has been spoken, and its first box is due.
void FindTheTarget::announce()
{
    announced = true;
    instruction = sounds.play(packSound(spelled), [this] {
        answering = true;
        nowDue(0);
    });
}

void FindTheTarget::miss(const Clip& /*piece*/, Point /*at*/)
{
    if (rules.spelling && rules.spelling->missed)
        sounds.play(packSound(rules.spelling->missed));
}

/// The letter is spoken; the piece bursts out of its skin, and flies into its box while no other piece answers.
void FindTheTarget::popLetter(const Clip& piece, Action done)
{
    const Spelling& rule = *rules.spelling;
    const char letter = spelled.at(placeDue());
    sounds.play(packSound(capital(letter)));
    if (rule.found)
        sounds.play(packSound(rule.found));
    if (rules.burst) { // One still running plays on from where it stands.
        const Clip blast = movie[rules.burst].moveTo(movie.fromRoot(piece.toRoot())).show();
        if (!blast.playing())
            blast.gotoAndPlay(1);
        timelines.atEnd(blast, [blast] { blast.hide().gotoAndStop(1); });
    }
    answering = false;
    partOf(piece.raise(), rule.skin).hide();
    flyIntoBox(piece, letter, [this, done = std::move(done)] {
        answering = true;
        done();
    });
}

/// The pieces left fly off, and the boxes read the word out; the picture comes down as the last box drops, and
/// swells with the boxes as the word is spoken.
void FindTheTarget::wordSpelled()
{
    const Spelling& rule = *rules.spelling;
    answering = false;
    for (const Clip& piece : spellers)
        scope.tween(piece, rule.away, {.to = {.y = -2 * H}, .ease = Ease::Linear});
    const Clip picture = movie[rule.picture.name];
    const Duration every = rules.boxes->readEvery;
    const int letters = int(spelled.size());
    scope.after(every * letters, [this, picture, to = rule.picture.dropTo * H, length = rule.picture.drop] {
        scope.tween(picture, length, {.to = {.y = to}, .ease = Ease::Linear});
    });
    scope.after(every * (letters + 1),
                [this, picture] { zoom(picture, 1.3, [this, picture] { zoom(picture, 0.7); }); });
    readOut(spelled, [this] { wordRead(); });
}

/// After each word but the last the rules' clip plays; then the picture leaves, the boxes clear, and the next word
/// comes once the picture is gone.
void FindTheTarget::wordRead()
{
    const Spelling& rule = *rules.spelling;
    if (words.size() <= 1)
        return nextWord();
    const auto leave = [this] {
        const WordPicture& picture = rules.spelling->picture;
        scope.tween(movie[picture.name], picture.out,
                    {.to = {.x = -W / 2}, .ease = Ease::Linear, .onEnd = [this] { nextWord(); }});
        clearBoxes();
    };
    if (!rule.between)
        return leave();
    if (rule.betweenSound)
        sounds.play(packSound(rule.betweenSound));
    const Clip between = movie[rule.between];
    timelines.playOnce(between, [between, leave] {
        between.gotoAndStop(1).hide();
        leave();
    });
}

void FindTheTarget::nextWord()
{
    scope.killTweens(movie[rules.spelling->picture.name]);
    words.erase(words.begin());
    if (!words.empty())
        return layWord();
    spelledAll();
}

} // namespace zunto
