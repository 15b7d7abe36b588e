#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zunto::content {

/// The Noto pictures by name. Their one JSON file is large and mostly unused, so it is only indexed, not parsed.
class NotoSet {
public:
    explicit NotoSet(std::string iconsJson);
    NotoSet(const NotoSet&) = delete;
    NotoSet& operator=(const NotoSet&) = delete;

    /// The picture as an SVG document.
    std::optional<std::string> document(std::string_view name) const;

private:
    std::string json;
    std::map<std::string_view, std::size_t> bodyStarts;
};

} // namespace zunto::content
