#include "services/more_apps/outside_link.h"

#include "runtime/base/log.h"
#include "runtime/base/url.h"
#include "runtime/ports/device.h"
#include "runtime/ports/system.h"
#include "runtime/stage.h"

namespace zunto {

void openOutsideLink(const Stage& stage, const std::string& link)
{
    if (!isHttpsAddress(link))
        return log::warn("a more-apps link is opened over https only");
    stage.device().system.openLink(link);
}

std::string trackedLink(std::string_view target)
{
    constexpr std::string_view appname = "Wordolino";
    const auto page = target.substr(0, target.find('#'));
    return fmt::format("https://{}{}utm_source={}&utm_medium=More_App{}", page, page.contains('?') ? '&' : '?', appname,
                       target.substr(page.size()));
}

} // namespace zunto
