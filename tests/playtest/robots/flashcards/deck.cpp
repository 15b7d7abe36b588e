#include "games/flashcards/contract.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/child.h"

#include <set>

namespace zunto {

/// Tickles each card, asks for its word again, and turns to the next. A deck that goes round for ever is left once
/// every card has been seen.
void playFlashCards(Child& child)
{
    const Clip movie = child.movie();
    const std::size_t cards = movie[flashcards::word].labels().size();
    std::set<std::string, std::less<>> seen;
    while (child.playing() && seen.size() < cards) {
        child.wait(1s);
        seen.emplace(movie[flashcards::word].label());
        child.tapAny(child.seen(std::string{flashcards::card} + "*"));
        child.tap(movie[flashcards::word]);
        child.tapAny(child.seen(std::string{flashcards::background} + "*"));
        child.wait(1500ms);
        child.tap(movie[flashcards::forward]);
    }
}

/// Waits for both sides of each card, tickles both, asks for the first word again, and turns to the next; and
/// leaves once every card has been seen.
void playOpposites(Child& child)
{
    const Clip movie = child.movie();
    const std::size_t cards = movie[flashcards::word].labels().size();
    std::set<std::string, std::less<>> seen;
    while (child.playing() && seen.size() < cards) {
        child.wait(2200ms);
        seen.emplace(movie[flashcards::word].label());
        for (const Clip& card : child.seen(std::string{flashcards::card} + "*"))
            for (const Clip& side : child.seen(card, "o?"))
                child.tap(side);
        child.tap(movie[flashcards::word][flashcards::sideWords[0]]);
        child.tapAny(child.seen(std::string{flashcards::background} + "*"));
        child.wait(1500ms);
        child.tap(movie[flashcards::forward]);
    }
}

} // namespace zunto
