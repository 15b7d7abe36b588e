/*
 * Keeps a flat JSON object in one file and goes back to that file for each call. A getter loads
 * the record and looks up one key, checking its type. A setter or erase loads the whole record,
 * changes it and saves it through Files::replace, so the other keys survive.
 */
#include "runtime/files/store.h"

#include "runtime/base/log.h"

#include <nlohmann/json.hpp>

namespace zunto {
namespace {

using Json = nlohmann::json;

constexpr std::size_t maxStoreBytes = 4 << 20;

Json load(const Files& files, const Location& file)
{
    const auto bytes = files.read(file, maxStoreBytes);
    // A store is flat. Dropping what is nested also keeps a damaged file from nesting deeply enough to crash.
    const auto flat = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    // The last argument turns off parse exceptions: damaged text gives a discarded value, which is
    // not an object and so becomes an empty record below. In {"a":1} the object has depth 0 and
    // the 1 has depth 1, so both stay.
    Json record = bytes ? Json::parse(*bytes, flat, false) : Json{};
    return record.is_object() ? record : Json::object();
}

bool save(const Files& files, const Location& file, const Json& record)
{
    // The replace handler puts a substitute character where a string is not valid UTF-8; the
    // default handler would throw.
    const Result<> saved = files.replace(file, record.dump(2, ' ', false, Json::error_handler_t::replace));
    if (!saved)
        log::warn("cannot save {}: {}", file.path, saved.error());
    return saved.has_value();
}

template <typename T>
std::optional<T> lookUp(const Json& record, std::string_view key, bool (Json::*hasType)() const noexcept)
{
    const auto found = record.find(key);
    // The type is tested first because get throws on a mismatch. With is_number a whole number
    // passes too, so a stored 3 is read as 3.0.
    return found != record.end() && (*found.*hasType)() ? std::optional{found->get<T>()} : std::nullopt;
}

} // namespace

Store::Store(const Files& files, std::string_view name)
    : files(files), file(inStorage("stores") / (std::string{name} + ".json"))
{
}

std::optional<bool> Store::flag(std::string_view key) const
{
    return lookUp<bool>(load(files, file), key, &Json::is_boolean);
}

std::optional<double> Store::number(std::string_view key) const
{
    return lookUp<double>(load(files, file), key, &Json::is_number);
}

std::optional<std::string> Store::text(std::string_view key) const
{
    return lookUp<std::string>(load(files, file), key, &Json::is_string);
}

bool Store::set(std::string_view key, const Value& value) const
{
    return set({{key, value}});
}

bool Store::set(std::initializer_list<std::pair<std::string_view, Value>> entries) const
{
    Json record = load(files, file);
    // The visit stores the plain bool, double or string that the variant holds. If a key occurs
    // twice, the later entry wins.
    for (const auto& entry : entries)
        std::visit([&](const auto& held) { record[std::string{entry.first}] = held; }, entry.second);
    return save(files, file, record);
}

bool Store::erase(std::string_view key) const
{
    Json record = load(files, file);
    record.erase(std::string{key});
    return save(files, file, record);
}

} // namespace zunto
