#pragma once

#include "content/movie/content_error.h"

#include <gmock/gmock.h>

#include <functional>

namespace zunto::content {

/// The message with which an action stops the build.
inline std::string refusalOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "it was accepted";
}

} // namespace zunto::content
