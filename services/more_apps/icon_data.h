#pragma once

#include "runtime/scope.h"

namespace zunto {

struct IconRecord {
    std::vector<std::string> storeLinks;
    std::vector<std::string> iconNames;
    std::vector<std::string> videoNames; ///< Only of the icons that have one.
    double version = -1;
};

/// Nothing for text that is not a JSON object with "swfsName".
std::optional<IconRecord> parseIconRecord(std::string_view json);

/// Fetches the record of promotion movies once a start, and keeps a copy for starts without a network.
class moreAppIconData {
public:
    /// Starts the fetch. `storage` is the base address of the maker's file server.
    moreAppIconData(Stage& stage, std::string storage);

    void check();

    const std::vector<std::string>& getIconDataArr() const { return record.storeLinks; }
    const std::vector<std::string>& getIconNames() const { return record.iconNames; }
    const std::vector<std::string>& getVideoArr() const { return record.videoNames; }
    double getLatestVersion() const { return record.version; }

private:
    /// Falls back on the copy if the request fails.
    void fetch(std::function<void(const std::string&)> arrived);
    void renewCopy();
    void readCopy();
    void take(std::string_view json);

    std::string storage;
    IconRecord record;
    Scope scope;
};

} // namespace zunto
