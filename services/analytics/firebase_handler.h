#pragma once

#include "runtime/files/location.h"

#include <map>
#include <optional>

namespace zunto {

class Stage;

struct Events {
    static constexpr auto CATEGORY_OPENED_SUBSCRIBED = "Category_Opened_Subscribed";
    static constexpr auto GAME_OPENED_SUBSCRIBED = "Game_Opened_Subscribed";
    static constexpr auto SETTING = "Setting_Btn_Click";
    static constexpr auto USER_RATED = "User_Rated";
    static constexpr auto FEEDBACK = "Feedback_Click";

    // Known to the reports, but raised by no screen.
    static constexpr auto LANGUAGE_CHANGE = "Language_Changed";
    static constexpr auto TAPSWIPE_TOOLS = "TapSwipe_Tools";
    static constexpr auto PANEL_OPENED_SUBSCRIBED = "Panel_Opened_Subscribed";
    static constexpr auto USER_APP_UPDATE = "User_App_Update";
    static constexpr auto AD_SHOWN = "Ad_Shown";
    static constexpr auto AD_CLICKED = "Ad_Clicked";
    static constexpr auto AD_REWARD_GRANTED = "Ad_Reward_Granted";
    static constexpr auto CUSTOM_RATEBOX = "Custom_Ratebox_Opened";
};

struct Params {
    // Reports are keyed by this very spelling.
    static constexpr auto CATEGORY_NAME_SUBSCRIBED = "category_name_subscriped";
    static constexpr auto GAME_NAME_SUBSCRIBED = "game_name_subscriped";
    static constexpr auto TOOL_NAME = "tool_name";

    // Known to the reports, but carried by no event.
    static constexpr auto LANGUAGE = "language";
    static constexpr auto PANEL_NAME = "panel_name";
    static constexpr auto AD_TYPE = "ad_type";
    static constexpr auto BUTTON_NAME = "button_name";
};

/// Records usage events, one JSON object to a line, in a file in storage. Nothing is sent anywhere.
class FirebaseHandler {
public:
    static constexpr Events events{};
    static constexpr Params params{};
    /// A log that would grow past this loses its older half.
    static constexpr std::size_t maxLogBytes = 256 << 10;

    static Location logFile() { return inStorage("analytics.jsonl"); }

    explicit FirebaseHandler(Stage& stage) : stage(stage) {}

    /// Until this has run, events are dropped.
    void init();
    /// An event that cannot be recorded is dropped.
    void fireEvent(std::string_view eventName, const std::map<std::string, std::string>& firebaseParams = {});

private:
    /// Keeps the newest whole lines that fit in that many bytes.
    void trim(std::size_t room);

    Stage& stage;
    std::optional<std::size_t> logBytes;
};

} // namespace zunto
