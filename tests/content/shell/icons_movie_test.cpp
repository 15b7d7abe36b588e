/*
 * Makes an icon of each letter on the same tile, splits the icons into layers and checks that
 * stacking these gives the same figures and that the written movie stays small.
 */
#include "content/kit/icon_frame.h"
#include "content/lettering/lettering.h"
#include "content/shell/shared_layers.h"
#include "content/shell/shell_movies.h"
#include "runtime/movie/movie_file.h"

#include <gmock/gmock.h>

namespace zunto::content {
namespace {

TEST(IconsMovie, TheLettersOfAGameShareItsTileAndLookTheSameForIt)
{
    std::vector<Drawing> pictures;
    std::vector<NamedIcon> icons;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        pictures.push_back(kit::icon(lettering(std::string{letter}, 100, Colour{}), kit::Scenery::Meadow));
        icons.push_back({{letter}, pictures.back()});
    }

    const auto layers = shell::sharedLayers(pictures);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Drawing stacked;
        for (const Drawing& layer : layers[i])
            stacked.add(layer);
        EXPECT_TRUE(stacked.figures() == pictures[i].figures()) << icons[i].name;
        // One layer for the tile and one for the letter.
        EXPECT_EQ(layers[i].size(), 2U) << icons[i].name;
    }

    const auto bytesOf = [](const std::vector<NamedIcon>& some) {
        return writeMovie(iconsMovie(some, 0).movie()).size();
    };
    // All 26 icons must take less than twice the bytes of one, which leaves little room for
    // repeated tiles.
    EXPECT_LT(bytesOf(icons), 2 * bytesOf({icons.front()}));
}

} // namespace
} // namespace zunto::content
