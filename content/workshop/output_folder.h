#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace zunto::content {

/// The folder that a build fills. Its ledger says from what each file was made and how it was left, so a file is
/// trusted only if a build that ran to its end wrote it and nothing has touched it since. One build at a time holds it.
class OutputFolder {
public:
    explicit OutputFolder(std::string folder);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;

    /// Whether the last build had this stamp, and all is as it left it.
    bool isCurrent(const std::string& stamp) const;

    /// These give the file's size. Any thread may call them.
    std::size_t put(const std::string& path, std::string_view bytes);
    /// `make` runs unless the file is there already from the same ingredients, which a digest stands for.
    std::size_t put(const std::string& path, const std::string& ingredients, const std::function<std::string()>& make);

    /// Removes the files that this build has not put.
    void removeStale();
    void finish(const std::string& stamp);
    int filesWritten() const { return written; }

private:
    struct Entry {
        std::string ingredients;
        std::string state; ///< Size and time of change.
    };

    std::string stateOf(const std::string& path) const;
    std::string ledgerPath() const { return folder + "/ledger"; }

    std::string folder;
    int lock = -1;
    std::string lastStamp;
    std::map<std::string, Entry> ledger;
    std::set<std::string> wanted;
    int written = 0;
    std::mutex guard;
};

} // namespace zunto::content
