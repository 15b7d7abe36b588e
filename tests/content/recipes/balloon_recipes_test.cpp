#include "content/pack/pack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zunto::content {

Pack fishBubbles();

namespace {

TEST(BalloonRecipes, TheFishGameSaysBubblesWhereItsFileSaysBalloons)
{
    // The driver plays the file by the name that it shares with the balloon games; the child sees bubbles.
    const Pack pack = fishBubbles();
    const auto file = std::ranges::find_if(pack.sounds, [](const Pack::SoundFile& sound) {
        return sound.path.ends_with("/Pop the balloons with_Voxa.mp3");
    });
    ASSERT_NE(file, pack.sounds.end());
    EXPECT_EQ(file->sound.key(), Sound::instruction("Pop the bubbles with").key());
}

} // namespace
} // namespace zunto::content
