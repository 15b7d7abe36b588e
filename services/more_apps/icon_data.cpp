#include "services/more_apps/icon_data.h"

#include "runtime/base/log.h"
#include "runtime/base/pieces.h"
#include "runtime/base/url.h"
#include "runtime/files/store.h"
#include "runtime/ports/network.h"
#include "services/more_apps/more_apps_storage.h"

#include <nlohmann/json.hpp>

namespace zunto {
namespace {

using namespace more_apps;
using Json = nlohmann::json;

std::string textOf(const Json& object, const std::string& key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

} // namespace

std::optional<IconRecord> parseIconRecord(std::string_view json)
{
    const auto flat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    const auto object = Json::parse(json, flat, false);
    if (!object.contains("swfsName") || !object["swfsName"].is_string())
        return std::nullopt;

    IconRecord record;
    for (int number = 1; number <= 99; ++number) {
        auto link = textOf(object, fmt::format("s{}", number));
        if (link.empty())
            break;
        record.storeLinks.push_back(std::move(link));
    }
    const auto entries = textOf(object, "swfsName");
    for (const auto entry : piecesOf(entries, ',')) {
        const auto names = piecesOf(entry, '_');
        record.iconNames.emplace_back(names[0]);
        if (names.size() > 1)
            record.videoNames.emplace_back(names[1]);
    }
    if (object.contains("version") && object["version"].is_number())
        record.version = object["version"].get<double>();
    else
        record.version = numberIn(textOf(object, "version")).value_or(record.version);
    return record;
}

moreAppIconData::moreAppIconData(Stage& stage, std::string storage)
    : storage(std::move(storage)), scope(stage, "icon record")
{
    check();
}

void moreAppIconData::check()
{
    if (storage.empty())
        return readCopy();
    fetch([this](const std::string& json) {
        take(json);
        if (Store{scope.stage().files(), "moreAppVideo"}.number("currVersion") != record.version)
            renewCopy();
    });
}

void moreAppIconData::renewCopy()
{
    fetch([this](const std::string& json) {
        // What is no record, a hotspot's login page for one, must not take the place of a good copy.
        if (!parseIconRecord(json))
            return;
        take(json);
        if (const auto saved = scope.stage().files().replace(copyOf(iconRecordPath), json); !saved)
            log::warn("the icon record is not kept: {}", saved.error());
    });
}

void moreAppIconData::fetch(std::function<void(const std::string&)> arrived)
{
    if (!isHttpsAddress(storage)) {
        log::warn("the icon record is fetched over https only");
        return readCopy();
    }
    scope.fetch({.url = below(storage, iconRecordPath), .maxBytes = maxTextBytes},
                [this, arrived = std::move(arrived)](const Result<std::string>& json) {
                    if (json)
                        arrived(*json);
                    else
                        readCopy();
                });
}

void moreAppIconData::readCopy()
{
    take(scope.stage().files().read(copyOf(iconRecordPath), maxTextBytes).value_or(""));
}

void moreAppIconData::take(std::string_view json)
{
    if (auto parsed = parseIconRecord(json))
        record = std::move(*parsed);
}

} // namespace zunto
