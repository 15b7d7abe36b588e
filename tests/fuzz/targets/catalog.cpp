/*
 * Tries the bytes as a list of packs and as a catalog, and sends a catalog on through the
 * application: loading from a file, browsing, cancelling downloads and launching. One rig serves
 * all inputs, so each starts from the state that the last one left.
 */
#include "app/items/driver_lookup.h"
#include "player/download/pack_list.h"
#include "tests/fuzz/targets/fuzz_target.h"
#include "tests/fuzz/targets/rig.h"

namespace zunto {
namespace {

/// Reads a grade's catalog or the list of packs, shows the first categories, and launches an item of each.
class CatalogTarget final : public FuzzTarget {
public:
    bool take(std::string_view bytes) override
    {
        const std::vector<PackInfo> packs = parsePackList(bytes);
        // The text is thrown away; what counts is that odd sizes can be formatted.
        for (const PackInfo& pack : packs)
            pack.sizeText();
        const auto categories = parseCatalog(bytes);
        // Bytes that are no catalog are still accepted if they list at least one pack.
        if (!categories)
            return !packs.empty();

        content::writeFile(rig.applicationFolder / "fuzzed_Data.xml", bytes);
        rig.host->catalog.loadXML("fuzzed");
        rig.device.runFrames(2);
        // Three categories at most, so that an input with hundreds of them does not slow the
        // fuzzer.
        for (std::size_t k = 0; k < categories->size() && k < 3; ++k)
            browse((*categories)[k]);
        return true;
    }

private:
    void browse(const Category& category)
    {
        stories_MainDoc& host = *rig.host;
        for (const CatalogItem& item : category.items) {
            driverNameOf(item);
            contentNumber(item.name);
            category.setDownloadZip(item.name);
        }
        rig.device.stage.turn([&] { host.catalog.loadCategoryBtn(category.key); });
        for (const Clip& panel : rig.device.stage.root().childrenContaining("rightVert_content"))
            rig.poke(panel);
        // Downloads begun while browsing are dropped before the launch, which then starts with
        // none of them under way.
        rig.device.stage.turn([&] { host.downloads.cancel(); });
        // An empty category has no last item to launch.
        if (!category.items.empty())
            rig.device.stage.turn([&] { host.catalog.fnLoadSwfFrame(category.items.back().name); });
        rig.device.runFrames(2);
    }

    FuzzRig rig;
};

} // namespace

std::unique_ptr<FuzzTarget> makeCatalogTarget()
{
    return std::make_unique<CatalogTarget>();
}

} // namespace zunto
