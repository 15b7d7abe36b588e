/*
 * Gives the tests a headless stage, short ways to build clips on it, and a diary of what ran.
 * Callbacks made with note() write to the diary; noted() hands it over and empties it, so a test
 * reads events in batches.
 */
#pragma once

#include "platform/headless/headless_device.h"
#include "runtime/files/files.h"
#include "runtime/movie/movie.h"
#include "runtime/scope.h"

#include <gmock/gmock.h>

namespace zunto {

using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest finds this by its name and argument type and prints points with it when an
// expectation fails.
inline void PrintTo(Point point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

inline SymbolPtr symbolOf(auto body)
{
    return std::make_shared<const Symbol>(std::move(body));
}

inline SymbolPtr boxSymbol(Rect box = {0, 0, 100, 100}, Colour colour = {})
{
    return symbolOf(std::make_shared<const Shape>(std::vector<Figure>{{Path::rectangle(box), Paint::solid(colour)}}));
}

/// A stage with one scope, and a diary in which callbacks note that they ran.
class StageTest : public testing::Test {
protected:
    StageTest() { device.audio.standInLength = 1s; }

    Clip show(Timeline timeline)
    {
        return stage.root().add(stage.instantiate(std::make_shared<Movie>(symbolOf(std::move(timeline)))));
    }

    Clip box(const Clip& parent, std::string name, Rect area = {0, 0, 100, 100})
    {
        return parent.add(stage.makeClip().setName(std::move(name)).drawRect(area, {}));
    }

    Action note(std::string line)
    {
        return [this, line] { diary.push_back(line); };
    }

    std::vector<std::string> noted() { return std::exchange(diary, {}); }

    // The device comes first because the stage, the root and the scope below are made from it.
    HeadlessDevice device;
    Stage& stage = device.stage;
    const Clip root = stage.root();
    Scope scope{stage, "test"};
    std::vector<std::string> diary;
};

} // namespace zunto
