#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zunto {

/// The scheme in lower case, without its ":"; empty if the text does not start with one.
std::string schemeOf(std::string_view address);
/// Whether the text is "http://" or "https://", a host and perhaps more, without a control character.
bool isWebAddress(std::string_view text);
/// The same, for "https://" only and without a blank.
bool isHttpsAddress(std::string_view text);
/// The address of a path below a base address, which may end in "/" or not.
std::string below(std::string_view base, std::string_view path);

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncoded(std::string_view text);
/// Nothing if a "%" is not followed by two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view text);

} // namespace zunto
