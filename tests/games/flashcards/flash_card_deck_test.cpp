/*
 * Checks the flash card decks: timing, order, arrows, taps, backgrounds, sounds and card sizes.
 * Some tests open a deck as a Visit, as the app would. Others take the fruit movie, leave its own
 * game and let a FlashCardDeck with different rules play it, mostly through Replay, so that one
 * movie serves several rule sets. The word label is the common thread: its key names the card
 * ("fruit" + key), the background ("bg" + key) and the spoken word. Many waits are set against a
 * card's turn of about six seconds.
 */
#include "games/flashcards/flash_card_deck.h"
#include "runtime/driver.h"
#include "runtime/movie/movie.h"
#include "runtime/movie_error.h"
#include "tests/games/flashcards/deck_visit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace zunto {
namespace {

using namespace testing;

/// The fruit deck's movie, played by a deck of other rules. The host is out of the way.
struct Replay {
    explicit Replay(const DeckRules& rules) : deck(visit.stage(), rules)
    {
        // The visit's own deck has to go first, or two decks would move the same clips.
        visit.leave();
        // Listens before setHome() puts the deck to work, so an early end would be noticed too.
        host.on(events::goBackToMainSongPage, [this] { ended = true; });
        deck.setHome(host.addToRoot(visit.movie()), 0);
    }
    void run(Duration time) { visit.device.run(time); }

    // Members are built in this order and destroyed in reverse: the host and the deck need the
    // visit's stage from their first moment to their last.
    Visit visit{"FlashCardFruits"};
    Scope host{visit.stage(), "host"};
    FlashCardDeck deck;
    bool ended = false;
};

/// The decks that end after their last card.
constexpr auto endingDecks = std::to_array<std::string_view>(
    {"FlashCardFruits", "FlashCardShapes", "FlashCardInsects", "FlashCardVegetable", "FlashCardFood",
     "FlashCardVehicle", "FlashCardBirds", "FlashCardMyHouse", "FlashCardProfession"});

TEST(FlashCardDeck, LeftAloneItSpeaksEveryCardOnceOnItsOwnBackgroundAndEnds)
{
    for (const std::string_view deck : endingDecks) {
        SCOPED_TRACE(deck);
        Visit visit{deck};
        // The label has one entry for each card, so its length gives the size of the deck.
        const std::size_t cards = visit["nameText"].labels().size();
        EXPECT_GE(cards, 10U);
        std::set<std::string> words;
        visit.takeHeard();
        for (std::size_t card = 0; card < cards; ++card) {
            // Looks at a card three seconds in, then lets the other three pass. The exact list
            // shows that the word was spoken once since the look at the card before.
            visit.child.wait(3s);
            EXPECT_THAT(visit.takeHeard(), ElementsAre(wordShown(visit)));
            EXPECT_THAT(backgroundsShown(visit), ElementsAre("bg" + wordShown(visit)));
            words.insert(wordShown(visit));
            visit.child.wait(3s);
        }
        // As many different words as turns, so no card came twice and none was left out.
        EXPECT_EQ(words.size(), cards);
        // The end falls between 0.4 and 0.6 seconds after the last card's six: with ten cards, not
        // yet at 60.4 seconds but by 60.6.
        visit.child.wait(400ms);
        EXPECT_FALSE(visit.finished());
        visit.child.wait(200ms);
        EXPECT_TRUE(visit.finished());
    }
}

TEST(FlashCardDeck, ArrowsAnswerOnlyAtRestAndRestartTheTimer)
{
    Visit visit{"FlashCardFruits"};
    const std::string first = wordShown(visit);
    // The first card is still on its way in, so the arrow is ignored.
    touch(visit, "rightArrow");
    visit.child.wait(4s);
    EXPECT_EQ(wordShown(visit), first);

    touch(visit, "leftArrow"); // To the last card.
    visit.child.wait(800ms);
    const std::string last = wordShown(visit);
    // Ignored as well, 800 ms after the last arrow. Were it taken, the deck would go on from the
    // last card.
    touch(visit, "rightArrow");
    // Now 5.8 seconds after the left arrow, which came 4 seconds into the first card. Without a
    // restart the remaining 2 seconds would have run out long ago.
    visit.child.wait(5s);
    EXPECT_NE(last, first);
    EXPECT_THAT(backgroundsShown(visit), ElementsAre("bg" + last));
    ASSERT_FALSE(visit.finished());
    visit.child.wait(1s);
    EXPECT_TRUE(visit.finished());
}

TEST(FlashCardDeck, ATapOnANewWordNeverSpeaksTheOldOne)
{
    Visit visit{"FlashCardFruits"};
    visit.child.wait(1s);
    touch(visit, "rightArrow");
    // A moment when the new word is already shown but not yet spoken, so a tap could still bring
    // up the old sound.
    visit.child.wait(850ms);
    visit.takeHeard();
    touch(visit, "nameText");
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    visit.child.wait(500ms);
    touch(visit, "nameText");
    // The word is heard twice, once from the card itself and once from the tap.
    EXPECT_THAT(visit.takeHeard(), ElementsAre(wordShown(visit), wordShown(visit)));
}

TEST(FlashCardDeck, AnInterruptedBackgroundGivesWay)
{
    Visit visit{"FlashCardFruits"};
    visit.child.wait(1s);
    touch(visit, "rightArrow");
    // The last one showing is the one coming in. Stopped here, it never reaches the end of its
    // entry.
    visit.child.showing("bg*").back().stop(); // As one with a very long entry.
    visit.child.wait(1200ms);
    const std::string second = "bg" + wordShown(visit);

    touch(visit, "rightArrow");
    visit.child.wait(300ms); // The next is on its way in.
    // Two are in sight, the halted one and its successor; the first card's background must not be
    // a third.
    EXPECT_THAT(backgroundsShown(visit), ElementsAre(second, _));
    visit.child.wait(900ms);
    EXPECT_THAT(backgroundsShown(visit), ElementsAre("bg" + wordShown(visit)));
}

TEST(FlashCardDeck, ATappedCardSoundsItsCuesOnceAndBackgroundTapsGoRound)
{
    Visit visit{"FlashCardFruits"};
    visit.child.wait(600ms);
    const Clip card = visit["fruit" + wordShown(visit)];
    visit.takeHeard();
    visit.child.tap(card);
    // The second tap comes while the cues are running and must not start them again.
    visit.child.tap(card);
    visit.child.wait(2s);
    // One label is "stop", where the card comes to rest, and each of the others sounds once. A
    // card with three labels gives two sounds.
    EXPECT_EQ(visit.takeHeard().size(), card.labels().size() - 1);
    EXPECT_EQ(card.label(), "stop");

    const Clip background = visit["bg" + wordShown(visit)];
    const int rest = background.frame();
    std::vector<int> steps;
    for (int tap = 0; tap < 4; ++tap) {
        visit.child.tapAt({900, 200});
        steps.push_back(background.frame() - rest);
    }
    // The background has four pictures: three taps step through the others and the fourth returns
    // to the first.
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 0));
    EXPECT_THAT(visit.takeHeard(), AllOf(SizeIs(4), Each(wordShown(visit))));
}

TEST(FlashCardDeck, ASingleBackgroundStaysInSight)
{
    for (const DeckRules& rules : {fruitDeck, insectDeck, houseDeck}) {
        SCOPED_TRACE(rules.pack);
        Visit visit{"FlashCardFruits"};
        visit.leave();
        // Renaming hides the other backgrounds from the deck, which finds them by name, so a
        // single one is left for all the cards.
        for (const Clip& background : visit.movie().childrenContaining("bg"))
            background.setName(background.name() == "bgapple" ? "bgapple" : "lost");
        Scope host{visit.stage(), "host"};
        FlashCardDeck deck{visit.stage(), rules};
        deck.setHome(host.addToRoot(visit.movie()), 0);
        EXPECT_TRUE(visit["bgapple"].visible());
        // Long enough for the deck to turn, when the one background has to follow itself and must
        // not be put away as the old one.
        visit.device.run(9s);
        EXPECT_TRUE(visit["bgapple"].visible());
        EXPECT_EQ(visit["bgapple"].label(), "stop");
    }
}

TEST(FlashCardDeck, AMovieWithoutBackgroundsIsBrokenAndNoCrash)
{
    Visit visit{"FlashCardFruits"};
    visit.leave();
    for (const Clip& background : visit.movie().childrenContaining("bg"))
        background.setName("lost");
    FlashCardDeck deck{visit.stage(), fruitDeck};
    // The deck is built outside the check, so the error has to come from setHome().
    EXPECT_THROW(deck.setHome(visit.movie(), 0), MovieError);
}

TEST(FlashCardDeck, LaterDecksTurnFromTheStartAndACardCutShortComesBackWhole)
{
    Replay replay{insectDeck};
    Visit& visit = replay.visit;
    const std::string first = wordShown(visit);
    replay.run(200ms); // The first card is still growing.
    // These rules take the arrow while the card is growing, where the fruit deck ignores it.
    touch(visit, "rightArrow");
    replay.run(1s);
    EXPECT_NE(wordShown(visit), first);

    touch(visit, "leftArrow");
    replay.run(1100ms);
    ASSERT_EQ(wordShown(visit), first);
    // The card was cut short when small, so it must grow to its full size again: 0.75 * 768 = 576,
    // and 92.16 for the word.
    EXPECT_NEAR(visit["fruit" + first].height(), 0.75 * 768, 1);
    EXPECT_NEAR(visit["nameText"].height(), 0.12 * 768, 1);
}

TEST(FlashCardDeck, AnEndlessDeckGoesRoundInTheSameOrder)
{
    Replay replay{animalDeck};
    const std::size_t cards = replay.visit["nameText"].labels().size();
    std::vector<std::string> shown;
    // Starts in the middle of the first card, so that steps of six seconds keep landing in the
    // middle of the next ones.
    replay.run(3s);
    for (std::size_t card = 0; card < 2 * cards; ++card) {
        shown.push_back(wordShown(replay.visit));
        EXPECT_THAT(backgroundsShown(replay.visit), ElementsAre("bg" + shown.back()));
        replay.run(6s);
    }
    // The second round must repeat the first card by card. With both ends given, equal() also
    // fails if the lengths differ.
    EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + long(cards), shown.begin() + long(cards), shown.end()));
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), cards);
    EXPECT_FALSE(replay.ended);
}

TEST(FlashCardDeck, TheHouseWaitsForCardAndBackgroundAndClicksAtEveryTap)
{
    Replay replay{houseDeck};
    Visit& visit = replay.visit;
    const std::string first = wordShown(visit);
    replay.run(300ms);
    // Too early for this deck, whose first card has not come to rest.
    touch(visit, "rightArrow");
    replay.run(300ms);
    EXPECT_EQ(wordShown(visit), first);

    visit.takeHeard();
    const Clip card = visit["fruit" + first];
    touch(visit, "fruit" + first);
    touch(visit, "fruit" + first);
    replay.run(2s);
    const auto heard = visit.takeHeard();
    EXPECT_EQ(std::ranges::count(heard, "SfxComputerError14"), 2);
    // Both taps click, but the cues run once: 2 clicks and one sound for each label other than
    // "stop".
    EXPECT_EQ(heard.size(), 2 + card.labels().size() - 1);

    touch(visit, "rightArrow");
    replay.run(800ms); // The background has come in, and the card not yet.
    const std::string second = wordShown(visit);
    EXPECT_NE(second, first);
    // Must be ignored, although the background alone would be ready.
    touch(visit, "rightArrow");
    replay.run(300ms);
    EXPECT_EQ(wordShown(visit), second);
    // By now 1100 ms have passed since the last arrow that counted. Card and background are both
    // in, and the deck turns again.
    touch(visit, "rightArrow");
    replay.run(1100ms);
    EXPECT_NE(wordShown(visit), second);
}

TEST(FlashCardDeck, SomeCuesPlayTheDecksOwnSounds)
{
    struct Case {
        PackCue cue;
        std::string_view label;
        std::optional<std::string> file;
    };
    // The tractor's cue allows text before "PS_" and after the name, as in "_loud", but not a
    // further digit, so "Tractor12" is refused. The birds' cues allow neither a prefix nor a
    // number in between. In both, upper and lower case matter.
    const auto cases = std::to_array<Case>({
        {tractorCue, "PS_14_Tractor1", "Tractor1"},
        {tractorCue, "PS_2_Tractor1_loud", "Tractor1"},
        {tractorCue, "OPS_14_Tractor1", "Tractor1"},
        {tractorCue, "PS_14_tractor1", std::nullopt},
        {tractorCue, "PS_14_Tractor12", std::nullopt},
        {birdCue, "PS_Sparrow1edited", "Sparrow1edited"},
        {birdCue, "PS_Bells2edited", "Bells2edited"},
        {birdCue, "PS_SfxObjectDrop12edited", "SfxObjectDrop12edited"},
        {birdCue, "PS_3_Sparrow1edited", std::nullopt},
        {birdCue, "OPS_Sparrow1edited", std::nullopt},
        {birdCue, "PS_sparrow1edited", std::nullopt},
    });
    for (const Case& test : cases)
        EXPECT_EQ(test.cue(test.label), test.file) << test.label;
}

TEST(FlashCardDeck, AVehicleDeckWithoutItsLargeCardPlaysOn)
{
    DeckRules rules = vehicleDeck;
    // The movie replayed is the fruit deck's, so its root frame has to be used with the vehicle
    // rules.
    rules.rootFrame = fruitDeck.rootFrame;
    Replay replay{rules};
    replay.run(7s);
    // After seven seconds the second card shows, at the common size of 0.6 * 768 = 460.8.
    EXPECT_NEAR(replay.visit["fruit" + wordShown(replay.visit)].height(), 0.6 * 768, 1);
}

TEST(FlashCardDeck, TheEndlessDecksComeBackToTheirFirstCard)
{
    for (const std::string_view deck : {"FlashCardAnimals", "FlashCardActionWords", "FlashCardPartsOfTheBody"}) {
        SCOPED_TRACE(deck);
        Visit visit{deck};
        const std::size_t cards = visit["nameText"].labels().size();
        EXPECT_GE(cards, 10U);
        visit.child.wait(1s);
        const std::string first = wordShown(visit);
        // Exactly one round, so the deck is again one second into the same card.
        visit.child.wait(6s * cards);
        EXPECT_EQ(wordShown(visit), first);
        EXPECT_FALSE(visit.over());
    }
}

/// Turns the deck until that card shows.
void turnTo(Visit& visit, std::string_view key)
{
    // The limit keeps a missing key from turning the deck for ever. The assertion after the loop
    // then fails, but it leaves this function alone and the calling test goes on.
    for (int turn = 0; turn < 20 && wordShown(visit) != key; ++turn) {
        touch(visit, "rightArrow");
        visit.child.wait(1200ms);
    }
    ASSERT_EQ(wordShown(visit), key);
}

TEST(FlashCardDeck, ATappedCardSoundsWhatItsDeckHasForIt)
{
    struct Case {
        std::string_view deck;
        std::string_view card;
        std::string_view sound;
    };
    const auto cases = std::to_array<Case>({
        {"FlashCardVehicle", "tractor", "Tractor1"},
        {"FlashCardBirds", "dove", "Sparrow1edited"},
        {"FlashCardBirds", "peacock", "Bells2edited"},
        {"FlashCardBirds", "penguin", "SfxObjectDrop12edited"},
        {"FlashCardMyHouse", "bed", "SfxComputerError14"},
        {"FlashCardAnimals", "cow", "tap cow"},
        {"FlashCardProfession", "chef", "SfxComputerError14"},
    });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.card);
        Visit visit{test.deck};
        turnTo(visit, test.card);
        // Lets the card settle, and its own word be spoken and cleared, before the tap.
        visit.child.wait(600ms);
        visit.takeHeard();
        touch(visit, "fruit" + std::string{test.card});
        visit.child.wait(2s);
        EXPECT_THAT(visit.takeHeard(), Contains(test.sound));
        EXPECT_THAT(visit.problems(), IsEmpty());
    }
}

TEST(FlashCardDeck, TheTrainIsTheLargerCardAtEveryShowing)
{
    Visit visit{"FlashCardVehicle"};
    const std::size_t cards = visit["nameText"].labels().size();
    // Once through the deck to the right and then a few cards back, so sizes are checked from both
    // directions.
    for (std::size_t card = 0; card < cards + 3; ++card) {
        visit.child.wait(2s);
        const Clip shown = visit["fruit" + wordShown(visit)];
        // The card "12" stands at 0.8 * 768 = 614.4 and the others at 460.8, so a size carried
        // over to the next card would show.
        EXPECT_NEAR(shown.height(), (wordShown(visit) == "12" ? 0.8 : 0.6) * 768, 1) << wordShown(visit);
        touch(visit, card < cards ? "rightArrow" : "leftArrow");
        // This second and the two at the top of the loop stay well below a card's six, so the deck
        // turns by the arrows and not by itself.
        visit.child.wait(1s);
    }
}

} // namespace
} // namespace zunto
