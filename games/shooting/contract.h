#pragma once

#include "games/kit/contract.h"

#include <array>

/// What the movies of the asteroid games hold for their drivers.
namespace zunto::shooting {

/// The strips of the sky, "bg1" to "bg3", which stand side by side and scroll.
inline constexpr const char* sky = "bg";
inline constexpr int skyStrips = 3;
inline constexpr const char* rocket = "rocket";
/// The beam that the rocket fires, which plays its child once.
inline constexpr const char* beam = "light";
inline constexpr const char* beamPlay = "lig";
/// The banner of the question: its child, and that child's text field.
inline constexpr const char* question = "question";
inline constexpr const char* questionCard = "que";
inline constexpr const char* questionText = "q_text";
/// The burst of a shot asteroid: the rock, with one frame for each look, and the prize that grows out of it.
inline constexpr const char* blast = "blast";
inline constexpr const char* looksOf = "num";
inline constexpr const char* prize = "startxt";
inline constexpr int looks = 8;
/// The dimmer of a wrong shot, and the rush of stars at the end.
inline constexpr const char* wrong = "wrong";
inline constexpr const char* victory = "victoryAnimation";
/// The asteroids, "star1" and so on; each shows one of the looks and carries a text field.
inline constexpr const char* asteroid = "star";
inline constexpr const char* asteroidText = "txt";
inline constexpr int asteroids = 10;
inline constexpr const char* confetti = contract::confetti;

/// What every asteroid movie holds, with the children that each asteroid and the burst hold.
inline contract::Promises promises(std::initializer_list<std::string_view> ofAsteroid,
                                   std::initializer_list<std::string_view> ofBlast)
{
    contract::Promises promised{rocket, beam, question, blast, wrong, victory};
    promised.addRun(sky, 1, skyStrips).add(contract::below(beam, beamPlay));
    promised.add(contract::below(contract::below(question, questionCard), questionText));
    promised.addBelow(blast, ofBlast);
    for (int k = 1; k <= asteroids; ++k)
        promised.addBelow(contract::numbered(asteroid, k), ofAsteroid);
    return promised.addRun(asteroid, 1, asteroids);
}

/// Shoot the verbs: the first asteroids carry verbs, the others nouns.
namespace verbs {
inline constexpr const char* key = "RocketAstroidVerbGame";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "shoot the verbs_Voxa";
inline constexpr int verbAsteroids = 5;
/// Of an asteroid: the mark of a noun that was shot.
inline constexpr const char* wrongMark = "wrongAnim";
/// Of the prize: its text field.
inline constexpr const char* prizeText = "txt";
inline constexpr const char* popup = "victoryPopup";

inline contract::Promises promises()
{
    contract::Promises promised =
        shooting::promises({looksOf, asteroidText}, {looksOf, prize}).add(popup).add(confetti);
    promised.add(contract::below(contract::below(blast, prize), prizeText));
    for (int k = 1; k <= asteroids; ++k)
        promised.add(contract::below(contract::numbered(asteroid, k), wrongMark));
    return promised;
}
} // namespace verbs

/// Five asteroids of one letter, which each carries.
namespace letters {
inline constexpr const char* key = "ShootTheAsteroid";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "shoot the asteroids_Voxa";
inline constexpr const char* praise = "Bravo!_Voxa";

inline contract::Promises promises()
{
    return shooting::promises({looksOf, prize}, {looksOf}).add(confetti);
}
} // namespace letters

/// Five asteroids of one colour.
namespace colours {
inline constexpr const char* key = "ShootTheAsteroidColors";
inline constexpr const char* music = "Bg1";
inline constexpr const char* instruction = "shoot the asteroids_Voxa";
/// By content number, which is also the frame of each colour's look.
inline constexpr std::array<const char*, 4> words{"brown", "red", "green", "blue"};
/// Of an asteroid's looks: the clip of the colours. Of the burst: the clip that plays, with the colour and the word.
inline constexpr const char* tint = "blast";
inline constexpr const char* burst = "star";
inline constexpr const char* burstTint = "tt";
inline constexpr const char* burstText = "txt";

inline contract::Promises promises()
{
    contract::Promises promised = shooting::promises({looksOf}, {burst});
    for (int k = 1; k <= asteroids; ++k)
        promised.add(contract::below(contract::below(contract::numbered(asteroid, k), looksOf), tint));
    promised.addBelow(contract::below(blast, burst), {burstTint, prize});
    return promised.add(contract::below(contract::below(contract::below(blast, burst), prize), burstText));
}
} // namespace colours

} // namespace zunto::shooting
