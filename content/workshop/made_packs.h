#pragma once

#include "content/curriculum/catalogs.h"
#include "content/movie/content_error.h"
#include "content/pack/recipe_book.h"

namespace zunto::content {

struct MadePack {
    std::string recipe;
    Pack pack;
};

/// Runs an action, and puts a name before the message of whatever it throws.
auto onBehalfOf(const std::string& name, const auto& action)
{
    try {
        return action();
    } catch (const std::exception& error) {
        throw ContentError{"{}: {}", name, error.what()};
    }
}

/// Runs the recipes whose names fit the pattern, on all cores, and gives their packs in the order of the book.
std::vector<MadePack> makePacks(const RecipeBook& book, const std::string& pattern);

/// The items of the packs. Throws `ContentError` for one that the application could not show, tell apart or start.
std::vector<Offer> offersOf(const std::vector<MadePack>& packs);

} // namespace zunto::content
