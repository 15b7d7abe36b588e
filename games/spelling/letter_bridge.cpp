/*
 * Lays planks out in a row with the word's gaps in the middle, then mends the gaps as matching
 * letters are brought to them. `placingUp` must run before `take` and `whole` mean anything for a
 * word. A plank's frame is the sole record of whether it is broken, so all three work through it.
 */
#include "games/spelling/letter_bridge.h"

#include "games/spelling/contract.h"

#include "runtime/movie_error.h"

#include <algorithm>

namespace zunto {
namespace {

constexpr int wholeFrame = 1;
constexpr int brokenFrame = 2;
constexpr double plankOverlap = 0.5;

bool broken(const Clip& slot)
{
    return slot.frame() == brokenFrame;
}

} // namespace

std::vector<Clip> slotsOf(const Clip& container)
{
    std::vector<Clip> slots = container.childrenContaining(spelling::train::tile);
    std::ranges::sort(slots, {}, &Clip::name);
    return slots;
}

LetterBridge::LetterBridge(const Clip& container) : container(container), slots(slotsOf(container)) {}

void LetterBridge::placingUp(std::string_view word)
{
    if (slots.size() < word.size())
        throw MovieError{container.path() + " has too few planks"};
    // Mends whatever an earlier word left broken.
    for (const Clip& slot : slots)
        slot.gotoAndStop(wholeFrame).show();

    std::vector<Clip> across = slots;
    // Moves planks from the end to the front so that the word's planks, first by name, land in the
    // middle. With 10 planks and 4 letters, 3 move and 3 remain on the right; with 9 planks, 2 and
    // 3.
    std::ranges::rotate(across, across.end() - (std::ssize(across) - std::ssize(word)) / 2);
    // Puts the first plank's centre on the container's left edge: for widths of 800 and 100,
    // `edge` is -450 and the plank goes to -400.
    double edge = -container.width() / 2 - across.front().width() / 2;
    for (const Clip& slot : across) {
        slot.moveTo({edge + slot.width() / 2, 0});
        edge += slot.width() - plankOverlap;
    }

    for (std::size_t i = 0; i < word.size(); ++i)
        plank(i).gotoAndStop(brokenFrame).field(spelling::train::wantedLetter).setText({word[i]}).hide();
}

bool LetterBridge::take(const TextField& letter)
{
    // For a double letter either gap will do; a mended one no longer counts as broken, so it
    // cannot take a second tile.
    const auto gap = std::ranges::find_if(slots, [&](const Clip& slot) {
        return broken(slot) && slot[spelling::train::wantedLetter].overlaps(letter) &&
               slot.field(spelling::train::wantedLetter).text() == letter.text();
    });
    if (gap == slots.end())
        return false;
    gap->gotoAndStop(wholeFrame)[spelling::train::plankLetter]
        .field(spelling::train::letterField)
        .setText(letter.text());
    return true;
}

bool LetterBridge::whole() const
{
    return std::ranges::none_of(slots, broken);
}

void LetterBridge::clearLetters() const
{
    // `placingUp` leaves these letters in place, so clearing them is a separate call.
    for (const Clip& slot : slots)
        slot[spelling::train::plankLetter].field(spelling::train::letterField).setText("");
}

} // namespace zunto
