/*
 * Draws a purple banner with a letter as capital and small, "Bb" for b; the letter must be a small
 * one, a to z.
 */
#include "content/activities/letter_sign.h"

#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/lettering/lettering.h"

namespace zunto::content {

Drawing letterSign(char letter)
{
    const std::string both{char(letter - 'a' + 'A'), letter};
    Drawing sign = kit::banner({330, 108}, palette::purple);
    return sign.add(letteringIn({-100, -48, 200, 92}, both, 80, palette::ink));
}

} // namespace zunto::content
