#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zunto {

/// The scheme in lower case, without its ":"; empty if the text does not start with one.
std::string schemeOf(std::string_view address);
/// Whether the text is "https://", a host and perhaps more, without a blank or a control character.
bool isHttpsAddress(std::string_view text);

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncoded(std::string_view text);
/// Nothing if a "%" is not followed by two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view text);

} // namespace zunto
