#pragma once

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace zunto {

/// An open file of the system, closed when it goes.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return number >= 0; }
    int get() const { return number; }
    /// Some file systems report a full disk only here.
    bool close() { return number < 0 || ::close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

} // namespace zunto
