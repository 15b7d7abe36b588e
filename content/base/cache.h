#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zunto::content {

/// Keeps what is slow to make. A key must say everything that decides the bytes; it may be of any length.
/// Any number of threads and programs can share one cache, and an entry that was damaged counts as absent.
class Cache {
public:
    explicit Cache(std::string folder) : folder(std::move(folder)) {}

    /// "zunto-content" in the user's cache folder.
    static std::string usualFolder();

    bool has(std::string_view key) const { return find(key).has_value(); }
    std::optional<std::string> find(std::string_view key) const;
    void keep(std::string_view key, std::string_view bytes) const;
    /// The entry, made and kept first if it is absent.
    std::string obtain(std::string_view key, const std::function<std::string()>& make) const;

private:
    std::string pathOf(std::string_view key) const;

    std::string folder;
};

} // namespace zunto::content
