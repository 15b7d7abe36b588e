#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files of the machine that builds. Failures throw `ContentError`.
namespace zunto::content {

/// The absolute path of a file of the project: `sourcePath("data/langXML.xml")`.
std::string sourcePath(std::string_view relative);

std::string readFile(const std::string& path);
std::optional<std::string> readFileIfThere(const std::string& path);
/// A file that a package installs. If it is missing, the error says which package to install.
std::string readPackageFile(const std::string& path, std::string_view package);
/// Makes the folders that lead to the file. It appears whole or not at all, whoever else is writing it.
void writeFile(const std::string& path, std::string_view bytes);
/// The paths, from the folder, of all files below it, sorted. None if there is no such folder.
std::vector<std::string> filesBelow(const std::string& folder);

/// A fresh temporary folder, which goes with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return folder; }
    std::string operator/(std::string_view name) const { return folder + '/' + std::string{name}; }

private:
    std::string folder;
};

} // namespace zunto::content
