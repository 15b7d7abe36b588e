/*
 * Passes disk operations on to the real disk until a chosen one, which fails. Each operation first
 * asks works(), which does the counting, so a call counts even if the disk itself then refuses it.
 */
#include "tests/support/faulty_disk.h"

namespace zunto {
namespace {

auto broken()
{
    return failure("the disk has failed");
}

} // namespace

void FaultyDisk::failAt(int operation, Fault kind)
{
    countdown = operation;
    fault = kind;
    firstFailure.clear();
}

bool FaultyDisk::works(const std::string& path)
{
    if (!countdown)
        return true;
    // After failAt(2, Once) the calls see 1, 0 and -1: the second fails and the third works. With
    // Dead the third fails too.
    const auto left = --*countdown;
    if (left == 0)
        firstFailure = path;
    return left > 0 || (left < 0 && fault == Fault::Once);
}

Result<std::string> FaultyDisk::read(const std::string& path, std::size_t maxBytes)
{
    return works(path) ? DiskFileSystem::read(path, maxBytes) : broken();
}

Result<std::vector<std::string>> FaultyDisk::list(const std::string& folder)
{
    return works(folder) ? DiskFileSystem::list(folder) : broken();
}

Result<> FaultyDisk::write(const std::string& path, std::string_view bytes, bool)
{
    if (works(path))
        return DiskFileSystem::write(path, bytes, false);
    // Zero marks the very operation that fails; later ones of a dead disk write nothing.
    if (countdown == 0)
        (void)DiskFileSystem::write(path, bytes.substr(0, bytes.size() / 2), false);
    return broken();
}

Result<> FaultyDisk::append(const std::string& path, std::string_view bytes)
{
    return works(path) ? DiskFileSystem::append(path, bytes) : broken();
}

Result<> FaultyDisk::makeFolders(const std::string& path)
{
    return works(path) ? DiskFileSystem::makeFolders(path) : broken();
}

Result<> FaultyDisk::rename(const std::string& from, const std::string& to)
{
    return works(from) ? DiskFileSystem::rename(from, to) : broken();
}

Result<> FaultyDisk::remove(const std::string& path)
{
    return works(path) ? DiskFileSystem::remove(path) : broken();
}

} // namespace zunto
