#pragma once

#include "content/songs/song_book.h"

/// Tunes for verses of four lines, each of seven syllables: TUM-ti TUM-ti TUM-ti TUM.
namespace zunto::content::airs {

/// In four beats to the bar. With its opening and closing a verse is ten bars long.
Air bright();
Air barnDance();
Air marching();
Air swinging();
Air tropical();
Air rolling();

Air skipping();
Air rocking();

} // namespace zunto::content::airs
