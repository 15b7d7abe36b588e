#pragma once

/// How the application and its web view program talk:
///
///     zunto-web-view ADDRESS PARENT_WINDOW TRUSTED_PEM_FILE
///
/// The parent is 0 where windows cannot be embedded, and the file may be empty. Each message is a line of words. The
/// program ends when its standard input closes.
namespace zunto::web_protocol {

/// To the program, with x, y, width and height: within the parent, or else on the screen.
inline constexpr auto show = "show";

/// From the program, with an encoded address: the page is on its way there.
inline constexpr auto location = "location";
/// From the program: the address that was given or last reported cannot be loaded.
inline constexpr auto failed = "failed";

} // namespace zunto::web_protocol
