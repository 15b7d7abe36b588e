#pragma once

#include "runtime/clip.h"

#include <span>

namespace zunto {

class Language;

/// The boxes at the top of a panel that shows one letter at a time. Box k stands for the k-th header's section. The
/// alphabet's strip has a box for its songs before the capitals; any other has the small letters.
class LetterStrip {
public:
    explicit LetterStrip(Clip clip);

    void label(const Language& language) const;
    void highlight(int box) const;
    /// The number of the box that a touched object belongs to.
    std::optional<int> boxOf(const Clip& touched) const;
    /// The entries of a panel's list that the box shows, from its header on.
    std::span<const std::string> section(std::span<const std::string> entries, int box) const;

private:
    Clip strip;
    bool alphabet;
    int boxes;
};

} // namespace zunto
