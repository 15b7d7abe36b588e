/*
 * Fills in an Item for the different ways of playing it, by setting its type and its attribute
 * list. Calls can be chained; activity() and song() replace the whole list, while letter() and
 * tracing() leave it alone.
 */
#include "content/pack/item.h"

#include <fmt/format.h>

namespace zunto::content {

Item& Item::letter(int number)
{
    letterNumber = number;
    return *this;
}

Item& Item::tracing()
{
    type = "TRACE";
    return *this;
}

Item& Item::activity(std::string driver, int count, const std::vector<std::string>& sounds, std::string instruction)
{
    type = "COMMONCLASS";
    attributes = {{"ACTIVITYTYPE", std::move(driver)},
                  {"ACTIVITYNUM", std::to_string(count)},
                  {"SOUNDARRAY", fmt::to_string(fmt::join(sounds, ","))},
                  {"STARTSOUND", std::move(instruction)}};
    return *this;
}

Item& Item::song(std::string musicName, std::string timing, int plays)
{
    type = "CONTINUE";
    music = std::move(musicName);
    lyrics = std::move(timing);
    attributes = {{"NUMTIMES", std::to_string(plays)}};
    return *this;
}

Item& Item::songSection(std::string musicName, std::string timing, Duration from, Duration to)
{
    // Has to come first, since song() replaces the attributes to which the two positions are then
    // added.
    song(std::move(musicName), std::move(timing));
    attributes.emplace_back("SONGPOS", fmt::to_string(toSeconds(from)));
    attributes.emplace_back("ENDPOS", fmt::to_string(toSeconds(to)));
    return *this;
}

} // namespace zunto::content
