#include "services/rating/feedback_mail.h"

#include "runtime/base/pieces.h"
#include "runtime/base/url.h"
#include "runtime/files/files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>

namespace zunto {
namespace {

struct Model {
    std::string_view name;
    std::array<std::string_view, 4> identifiers;
};

constexpr Model models[]{
    {"iPhone 1G", {"iPhone1,1"}},
    {"iPhone 3G", {"iPhone1,2"}},
    {"iPhone 3GS", {"iPhone2,1"}},
    {"iPhone 4", {"iPhone3,1", "iPhone3,2", "iPhone3,3"}},
    {"iPhone 4S", {"iPhone4,1"}},
    {"iPhone 5", {"iPhone5,1", "iPhone5,2"}},
    {"iPhone 5c", {"iPhone5,3", "iPhone5,4"}},
    {"iPhone 5s", {"iPhone6,1", "iPhone6,2"}},
    {"iPhone 6", {"iPhone7,2"}},
    {"iPhone 6 plus", {"iPhone7,1"}},
    {"iPod Touch 1G", {"iPod1,1"}},
    {"iPod Touch 2G", {"iPod2,1"}},
    {"iPod Touch 3G", {"iPod3,1"}},
    {"iPod Touch 4G", {"iPod4,1"}},
    {"iPod Touch 5G", {"iPod5,1"}},
    {"iPad", {"iPad1,1"}},
    {"iPad 2", {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}},
    {"iPad Mini", {"iPad2,5", "iPad2,6", "iPad2,7"}},
    {"iPad 3", {"iPad3,1", "iPad3,2", "iPad3,3"}},
    {"iPad 4", {"iPad3,4", "iPad3,5", "iPad3,6"}},
    {"iPad Air", {"iPad4,1", "iPad4,2", "iPad4,3"}},
    {"iPad Mini 2", {"iPad4,4", "iPad4,5", "iPad4,6"}},
    {"iPad Mini 3", {"iPad4,7", "iPad4,8", "iPad4,9"}},
    {"iPad Air 2", {"iPad5,3", "iPad5,4"}},
    {"Simulator", {"i386", "x86_64"}},
};

} // namespace

std::string_view iOSDeviceName(std::string_view identifier)
{
    for (const Model& model : models)
        if (!identifier.empty() && std::ranges::count(model.identifiers, identifier) > 0)
            return model.name;
    return identifier;
}

DeviceDetails detectDevice(std::string_view operatingSystem)
{
    const auto words = piecesOf(operatingSystem, ' ');
    if (!operatingSystem.starts_with("iP") || words.size() < 4)
        return {};
    return {.deviceType = std::string{iOSDeviceName(words[3])}, .osVersion = std::string{words[2]}};
}

std::string getAppVersion(const Files& files)
{
    pugi::xml_document descriptor;
    descriptor.load_string(files.read(inApp("application.xml")).value_or("").c_str());
    return descriptor.document_element().child_value("versionNumber");
}

std::string feedbackLink(std::string_view supportEmail, std::string_view appVersion, const DeviceDetails& device)
{
    const auto body = fmt::format("Hello,\n\nYour feedback for us : <br><br><br><br><b>{0}<br>{0}"
                                  "<br>----- DO NOT EDIT BELOW -----<br>Tindraly(Zunto English)-GP Version : {1}"
                                  "<br>Device Type : {2}<br> Version : {3}<br>",
                                  std::string(48, '*'), appVersion, device.deviceType, device.osVersion);
    return fmt::format("mailto:{}?subject={}&body={}", supportEmail, percentEncoded("Feedback for Fennock App"),
                       percentEncoded(body));
}

} // namespace zunto
