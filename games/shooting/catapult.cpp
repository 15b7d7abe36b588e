#include "games/shooting/catapult.h"

#include "games/kit/draws.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/parts_of_speech.h"

namespace zunto {
namespace {

using namespace shooting::catapult;

/// The letters, and a second "Z" that is spoken "zed".
constexpr auto RandomLetter = [] {
    std::array<std::string_view, alphabetLetters.size() + 1> all{};
    std::ranges::copy(alphabetLetters, all.begin());
    all.back() = "Z";
    return all;
}();

/// The nouns that the cards may show, each as often as the rounding of -2 + 15u gives it: the ends half as often.
constexpr auto nounIndices = [] {
    std::array<int, 30> all{};
    for (int i = 0; i < 30; ++i)
        all[std::size_t(i)] = 3 + (i + 1) / 2;
    return all;
}();

} // namespace

Catapult::Catapult(Stage& stage)
    : CatapultGame(stage, letters::key,
                   {.screen = letters::screen,
                    .cardHeight = 0.14,
                    .winningScore = 20,
                    .losingTrial = 4,
                    .placesBackButton = true,
                    .showsDimmer = false})
{
}

void Catapult::start()
{
    const std::optional<std::string_view> letter = content.row(RandomLetter);
    if (!letter)
        return;
    passLetter = int(*content.index());
    target = *letter;
    sounds.play(packSound(letters::instruction), [this] { sounds.play(rightVoice()); });
    begin();
}

/// Two other letters from "B" to "Z"; "A" is never one.
void Catapult::drawQuestion()
{
    movie[question].field(questionText).setText("Feed The Letter " + target);
    const auto other = [&](std::optional<std::size_t> not_) {
        return *drawWhere(random, std::views::iota(std::size_t{1}, std::size_t{26}),
                          [&](std::size_t k) { return alphabetLetters[k] != target && k != not_; });
    };
    const std::size_t first = other({});
    const std::size_t second = other(first);
    opt_random = shuffled(random, std::vector<std::string>{target, std::string{alphabetLetters[first]},
                                                           std::string{alphabetLetters[second]}});
}

Location Catapult::rightVoice() const
{
    return passLetter == int(alphabetLetters.size()) ? packSound("ZED_voxa") : packVoice(target);
}

CatapultAdjectiveGame::CatapultAdjectiveGame(Stage& stage)
    : CatapultGame(stage, adjectives::key,
                   {.screen = adjectives::screen,
                    .cardHeight = 0.16,
                    .winningScore = 30,
                    .losingTrial = 30,
                    .placesBackButton = false,
                    .showsDimmer = true})
{
}

void CatapultAdjectiveGame::start()
{
    sounds.play(packSound(adjectives::instruction));
    begin();
}

void CatapultAdjectiveGame::drawQuestion()
{
    movie[question].field(questionText).setText("Feed the Adjectives");
    const int first = random.pick(nounIndices);
    const int second = *drawWhere(random, nounIndices, [&](int k) { return k != first; });
    target = adjectiveWordList[std::size_t(random.randomRange(0, int(adjectiveWordList.size()) - 1))];
    opt_random = shuffled(random, std::vector<std::string>{target, std::string{shortNounWordList[std::size_t(first)]},
                                                           std::string{shortNounWordList[std::size_t(second)]}});
}

Location CatapultAdjectiveGame::rightVoice() const
{
    return packVoice(target);
}

} // namespace zunto
