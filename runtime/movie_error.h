#pragma once

#include <stdexcept>

namespace zunto {

/// A movie does not offer what its driver needs. The stage catches it, records it and raises `movieBroken`.
class MovieError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zunto
