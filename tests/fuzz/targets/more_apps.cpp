/*
 * Two targets: one takes a feed through fetching, storing, showing and tapping, against a scripted
 * network, and the other only parses an icon record. The feed's rig outlives each input, so take
 * first clears what the last one left in the script, the storage and the stage.
 */
#include "platform/graphics/images.h"
#include "runtime/files/store.h"
#include "services/more_apps/feed.h"
#include "services/more_apps/feed_update.h"
#include "services/more_apps/icon_data.h"
#include "services/more_apps/more_apps_storage.h"
#include "tests/fuzz/targets/fuzz_target.h"
#include "tests/fuzz/targets/rig.h"

namespace zunto {
namespace {

/// Fetches a feed with its files as an update, lays its thumbnails over the title screen, and taps them.
class FeedTarget final : public FuzzTarget {
public:
    bool take(std::string_view bytes) override
    {
        if (!parseFeed(bytes))
            return false;
        Stage& stage = rig.device.stage;
        // The answers must be in place before the check begins. Stored data from the last input is
        // removed next, and the outcome ignored, as there may be none.
        serve(bytes);
        (void)stage.files().remove(inStorage("stores"));
        moreAppChecknDown update{stage, "https://maker.example/"};
        update.check();
        // The files that the feed names are fetched too, so the screen is built only when no
        // transfer is left.
        rig.device.runUntil([this] { return rig.device.network.transfersUnderWay() == 0; });

        stage.turn([this] {
            // Otherwise thumbnails of the last input could be counted as this one's.
            rig.host->services->removeMoreAppBtn();
            rig.host->gotoScene(Scene::HomeScreen);
        });
        rig.device.runFrames(3);
        const std::vector<Clip> groups = stage.root().childrenContaining("moreAppGroup");
        rig.host->movie.hide(); // Its own art is slow to draw, and its buttons lead away.
        rig.draw();
        for (const Clip& group : groups)
            rig.poke(group);
        rig.device.runFrames(1);
        // A feed that parses but puts nothing on the title screen counts as refused.
        return !groups.empty();
    }

private:
    void serve(std::string_view feed)
    {
        ScriptedNetwork& network = rig.device.network;
        network.forgetScripts();
        network.answer("https://", picture);
        network.answer(std::string{more_apps::versionPath}, "1");
        network.answer(std::string{more_apps::feedPath}, std::string{feed});
    }

    // Encoded once and tiny, since it is decoded again for many inputs.
    const std::string picture = encodePng(blankImage(4, 3, Colour::rgb(0xFF8000)));
    FuzzRig rig;
};

class IconRecordTarget final : public FuzzTarget {
public:
    bool take(std::string_view bytes) override { return parseIconRecord(bytes).has_value(); }
};

} // namespace

std::unique_ptr<FuzzTarget> makeFeedTarget()
{
    return std::make_unique<FeedTarget>();
}

std::unique_ptr<FuzzTarget> makeIconRecordTarget()
{
    return std::make_unique<IconRecordTarget>();
}

} // namespace zunto
