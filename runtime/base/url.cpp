/*
 * Takes addresses apart by plain character tests and escapes or unescapes bytes. The web address
 * tests build on schemeOf, which yields an empty scheme for text that has none, so such text fails
 * their comparison.
 */
#include "runtime/base/url.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace zunto {
namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterDigitOr(std::string_view marks, char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || marks.contains(c);
}

} // namespace

std::string schemeOf(std::string_view address)
{
    const auto colon = address.find(':');
    // The test for npos comes first because front() needs a text that is not empty.
    if (colon == std::string_view::npos || !isLetter(address.front()))
        return {};
    std::string scheme;
    for (const char c : address.substr(0, colon)) {
        if (!isLetterDigitOr("+-.", c))
            return {};
        // Setting bit 0x20 turns an ASCII capital into its small letter: 'H' is 0x48 and becomes
        // 0x68, 'h'.
        scheme += isLetter(c) ? static_cast<char>(c | 0x20) : c;
    }
    return scheme;
}

bool isWebAddress(std::string_view text)
{
    const auto scheme = schemeOf(text);
    // Lowering the case keeps the length, so the scheme's size also fits the original text.
    const auto rest = text.substr(scheme.size());
    // At least one character other than a slash has to follow "://". The bytes are compared
    // unsigned, so that those of UTF-8 letters do not count as control characters.
    return (scheme == "http" || scheme == "https") && rest.starts_with("://") && rest.size() > 3 && rest[3] != '/' &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

bool isHttpsAddress(std::string_view text)
{
    return isWebAddress(text) && schemeOf(text) == "https" && !text.contains(' ');
}

std::string below(std::string_view base, std::string_view path)
{
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", path);
}

std::string percentEncoded(std::string_view text)
{
    std::string encoded;
    for (const char c : text)
        encoded += isLetterDigitOr("-._~", c) ? std::string{c} : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%') {
            const auto digits = text.substr(at + 1, 2);
            // Both digits have to be consumed: "%41" gives the byte 0x41, while "%4" at the end of
            // the text and "%4x" stop after one digit and fail.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2)
                return std::nullopt;
            at += 2;
        }
        plain += static_cast<char>(byte);
    }
    return plain;
}

} // namespace zunto
