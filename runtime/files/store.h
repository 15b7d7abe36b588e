#pragma once

#include "runtime/files/files.h"

#include <variant>

namespace zunto {

/// A small named record that persists, as "stores/<name>.json" in storage. Nothing is kept in memory, so any number
/// of objects can stand for one store. A corrupt store reads as empty, and a value of another type as absent.
class Store {
public:
    using Value = std::variant<bool, double, std::string>;

    Store(const Files& files, std::string_view name);

    std::optional<bool> flag(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;

    /// These write the store at once. A failure is logged, and leaves the old content.
    bool set(std::string_view key, const Value& value) const;
    /// Several keys in one write.
    bool set(std::initializer_list<std::pair<std::string_view, Value>> entries) const;
    bool erase(std::string_view key) const;

private:
    const Files& files;
    Location file;
};

} // namespace zunto
