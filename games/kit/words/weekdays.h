/*
 * Holds the seven day names, Monday first, and a parallel list of recordings, so one index serves
 * both: 2 gives Wednesday and wednesday_Voxa.
 */
#pragma once

#include "games/kit/words/word_list.h"

namespace zunto {

inline constexpr auto weekDays =
    std::to_array<std::string_view>({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"});
/// Their recordings, in the same order.
inline constexpr auto weekDaysSndArr = std::to_array<std::string_view>(
    {"monday_Voxa", "tuesday_Voxa", "wednesday_Voxa", "thursday_Voxa", "friday_Voxa", "saturday_Voxa", "sunday_Voxa"});

} // namespace zunto
