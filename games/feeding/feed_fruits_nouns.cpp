#include "games/feeding/feed_fruits_nouns.h"

#include "games/feeding/contract.h"

namespace zunto {

namespace nc = feeding::nounCards;

/// The eaters wait, and the example card shows a noun that no card shows yet.
void FeedFruitsNouns::deal()
{
    for (int k = 1; k <= nc::eaters; ++k)
        scene.child(nc::eater, k).gotoAndStop(nc::Waiting);
    if (const auto spare = spareWord())
        fieldAt(scene.child(nc::card, nc::cards + 1).gotoAndStop(nc::exampleFrame), nc::fedText)
            .setText(std::string{*spare});
}

/// The eater shows the noun that it took.
void FeedFruitsNouns::cardTaken(int eater, const std::string& word)
{
    fedWords[std::size_t(eater - 1)] = word;
    showFed(eater);
}

void FeedFruitsNouns::showFed(int eater) const
{
    fieldAt(scene.child(nc::eater, eater).gotoAndStop(nc::Fed), nc::fedText).setText(fedWords[std::size_t(eater - 1)]);
}

/// Back from eating, its card is drawn anew, and shows again the noun that it took.
void FeedFruitsNouns::swallowed(const Clip& /*fruit*/)
{
    const Clip eating = scene.child(nc::eater, 1).gotoAndStop(nc::Eating)[nc::eating];
    fieldAt(eating, nc::eatingText).setText(lastWord());
    scope.atFrame(eating, eating.frameCount(), [this] { showFed(1); });
    roundWon();
}

} // namespace zunto
