#pragma once

#include "runtime/files/store.h"
#include "runtime/scope.h"

namespace zunto {

namespace events {
/// A new more-apps feed has been stored.
inline constexpr std::string_view moreapp = "moreapp";
} // namespace events

/// Brings the more-apps feed on the device up to date. The store changes only once every file of the new feed has
/// been written; any failure ends the update in silence, and the next start tries again.
class moreAppChecknDown {
public:
    /// `storage` is the base address of the maker's file server.
    moreAppChecknDown(Stage& stage, std::string storage);

    void check();

private:
    void fetch(const std::string& address, std::size_t maxBytes, std::function<void(std::string)> arrived);
    bool save(const Location& file, std::string_view bytes) const;
    void takeFeed(std::string xml);
    void fetchListedFile(std::size_t index);
    void finish() const;

    std::string storage;
    Store store;
    double version = 0;
    std::string document;
    std::vector<std::string> listedFiles;
    Scope scope;
};

} // namespace zunto
