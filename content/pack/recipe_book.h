#pragma once

#include "content/pack/pack.h"

namespace zunto::content {

/// Makes one pack. Recipes run side by side on many threads, and must make the same pack every time.
struct Recipe {
    std::string name; ///< For messages, and for choosing recipes on the command line and in the curriculum.
    std::function<Pack()> make;
};

struct RecipeBook {
    std::vector<Recipe> recipes;

    void add(std::string name, std::function<Pack()> make) { recipes.push_back({std::move(name), std::move(make)}); }

    /// The recipes "<name>_1" to "<name>_<count>", for a game that has a movie for each letter or level.
    void add(const std::string& name, int count, const std::function<Pack(int number)>& make)
    {
        for (int number = 1; number <= count; ++number)
            add(fmt::format("{}_{}", name, number), [make, number] { return make(number); });
    }
};

} // namespace zunto::content
