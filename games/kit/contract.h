#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What a family's contract is made of. Each family keeps, in games/<family>/contract.h, the names of the children that
// its drivers look for, their counts and frames, and the rows of its rules. The recipe places by those names, the
// robot finds by them, and the content build stops where a movie lacks a child that the contract promises. Like the
// word lists, a contract needs no library.
namespace zunto::contract {

/// The confetti of a game's ending, and the dimmer beside it that some endings show. The kit's ending finds them
/// by these names.
inline constexpr const char* confetti = "confity";
inline constexpr const char* dimmer = "blackScreen";

/// "<stem><number>": the name of one of a run of children, such as "anima3".
inline std::string numbered(std::string_view stem, int number)
{
    return std::string{stem} + std::to_string(number);
}

/// "<parent>/<child>": the path of a child below another, as the content build checks it.
inline std::string below(std::string_view parent, std::string_view child)
{
    return std::string{parent} + "/" + std::string{child};
}

/// The paths of children that a movie must hold for its driver, from the movie's root.
class Promises {
public:
    Promises() = default;
    Promises(std::initializer_list<std::string_view> paths)
    {
        for (const std::string_view path : paths)
            add(path);
    }

    Promises& add(std::string_view path)
    {
        paths.emplace_back(path);
        return *this;
    }
    /// "<stem><first>" to "<stem><last>", below `parent` if it is not empty.
    Promises& addRun(std::string_view stem, int first, int last, std::string_view parent = {})
    {
        for (int number = first; number <= last; ++number)
            add(parent.empty() ? numbered(stem, number) : below(parent, numbered(stem, number)));
        return *this;
    }
    /// Each of the names below `parent`.
    Promises& addBelow(std::string_view parent, std::initializer_list<std::string_view> names)
    {
        for (const std::string_view name : names)
            add(below(parent, name));
        return *this;
    }

    const std::vector<std::string>& all() const { return paths; }

private:
    std::vector<std::string> paths;
};

} // namespace zunto::contract
