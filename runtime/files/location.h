#pragma once

#include <string>
#include <string_view>

namespace zunto {

/// A file or a folder, by its path below the application folder or below storage. The path may be any text from
/// outside: one that would lead elsewhere names nothing.
struct Location {
    enum class Root { Application, Storage };

    Root root = Root::Application;
    std::string path;

    /// What lies at `name` below this folder.
    Location operator/(std::string_view name) const { return {root, path + "/" + std::string{name}}; }
    friend bool operator==(const Location&, const Location&) = default;
};

inline Location inApp(std::string_view path)
{
    return {Location::Root::Application, std::string{path}};
}

inline Location inStorage(std::string_view path)
{
    return {Location::Root::Storage, std::string{path}};
}

} // namespace zunto
