#pragma once

#include "runtime/clip.h"

namespace zunto {

/// The spelling train's bridge: a row of planks, of which one in the middle is broken for each letter of a word.
class LetterBridge {
public:
    LetterBridge() = default;
    explicit LetterBridge(const Clip& container);

    /// Joins the planks up, and breaks those that are to take the word's letters.
    void placingUp(std::string_view word);
    /// Mends the first gap that lies under the tile's letter and wants it. False if there is none.
    bool take(const TextField& letter);
    bool whole() const;
    void clearLetters() const;

    /// The plank of the word's letter at that position, from 0.
    const Clip& plank(std::size_t position) const { return slots.at(position); }

private:
    Clip container;
    std::vector<Clip> slots; ///< By name: the word's planks come first.
};

/// The planks of a bridge or the tiles of a row, by name.
std::vector<Clip> slotsOf(const Clip& container);

} // namespace zunto
