/*
 * Turns the text of the settings file into a Settings value, or into a failure that names the
 * first problem found. readSettings() fetches the text and hands it to parseSettings(), which
 * checks the keys one by one against a table of members.
 */
#include "app/settings.h"

#include "runtime/files/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace zunto {

Result<Settings> parseSettings(std::string_view json)
{
    const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    // With exceptions off, a syntax error gives a discarded value, which is not an object either,
    // so one test covers both.
    if (!document.is_object())
        return failure("the settings are not a JSON object");

    Settings settings;
    // The pointers lead into the local `settings`, so the table must not outlive it. A new text
    // setting needs a row here, or its key is refused.
    const std::map<std::string_view, std::string*> texts{
        {"contentScript", &settings.content.script},
        {"archiveBucket", &settings.content.bucket},
        {"primaryMirror", &settings.content.primaryMirror},
        {"alternativeMirror", &settings.content.alternativeMirror},
        {"moreAppsStorage", &settings.moreApps.storage},
        {"outsideLinkPrefix", &settings.moreApps.outsideLinkPrefix},
        {"makerSite", &settings.makerSite},
        {"storeSite", &settings.storeSite},
        {"supportEmail", &settings.supportEmail},
        {"interstitialAdUnit", &settings.adUnits.INTERSTETIAL_ID},
        {"bannerAdUnit", &settings.adUnits.BANNER_ID},
        {"rewardedAdUnit", &settings.adUnits.REWARD_ID},
        {"nativeAdUnit", &settings.adUnits.NATIVE_ID},
        {"secondNativeAdUnit", &settings.adUnits.NATIVE_ID2},
        {"trustedCertificate", &settings.trustedCertificate},
    };
    for (const auto& [key, value] : document.items()) {
        if (key == "probeSites") {
            // An empty list passes, since all_of holds for no elements.
            if (!value.is_array() || !std::ranges::all_of(value, &nlohmann::json::is_string))
                return failure("the setting \"probeSites\" is not a list of texts");
            value.get_to(settings.probeSites);
        } else if (!texts.contains(key)) {
            return failure("there is no setting \"" + key + "\"");
        } else if (!value.is_string()) {
            return failure("the setting \"" + key + "\" is not a text");
        } else {
            value.get_to(*texts.at(key));
        }
    }
    // front() needs an element; without probe sites the reachability target keeps its default.
    if (!settings.probeSites.empty())
        settings.content.reachability = settings.probeSites.front();
    return settings;
}

Result<Settings> readSettings(const Files& files)
{
    const auto json = files.read(inApp(settingsFileName));
    return json ? parseSettings(*json) : failure(json.error());
}

} // namespace zunto
