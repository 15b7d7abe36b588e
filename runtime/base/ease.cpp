/*
 * Maps elapsed time to progress. The power, sine, back and bounce curves are written in their "in"
 * form only; out mirrors such a curve, inOut joins both halves, and eased picks the combination
 * and pins the two ends.
 */
#include "runtime/base/ease.h"

#include <cmath>
#include <numbers>

namespace zunto {
namespace {

using Curve = double (*)(double);

template <int exponent>
double power(double t)
{
    return std::pow(t, exponent);
}

double sine(double t)
{
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double back(double t)
{
    constexpr double overshoot = 1.70158;
    // Dips to about -0.1 near t = 0.42 before it rises.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Four parabolas, each a quarter as high as the next.
double bounce(double t)
{
    // u runs backwards from 2.75 to 0, so the full-height parabola comes last. Neighbouring pieces
    // are both zero where they meet, which leaves no jump.
    const double u = (1 - t) * 2.75;
    const double middle = u < 1 ? 0 : u < 2 ? 1.5 : u < 2.5 ? 2.25 : 2.625;
    const double reach = u < 1 ? 1 : u < 2 ? 0.5 : u < 2.5 ? 0.25 : 0.125;
    return reach * reach - (u - middle) * (u - middle);
}

double out(Curve in, double t)
{
    return 1 - in(1 - t);
}

double inOut(Curve in, double t)
{
    // Both halves reach 0.5 in the middle, as in(1) is 1. With a square, 0.25 gives 0.125 and 0.75
    // gives 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double eased(Ease ease, double t)
{
    if (t <= 0)
        return 0;
    // Some formulas miss 1 by themselves: ExpoOut would end at 1 - 1/1024.
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Hold: return 0;
    case Ease::QuadIn: return power<2>(t);
    case Ease::QuadOut: return out(power<2>, t);
    case Ease::QuadInOut: return inOut(power<2>, t);
    case Ease::CubicIn: return power<3>(t);
    case Ease::CubicOut: return out(power<3>, t);
    case Ease::CubicInOut: return inOut(power<3>, t);
    case Ease::QuintIn: return power<5>(t);
    case Ease::QuintOut: return out(power<5>, t);
    case Ease::SineIn: return sine(t);
    case Ease::SineOut: return out(sine, t);
    case Ease::SineInOut: return inOut(sine, t);
    case Ease::BackIn: return back(t);
    case Ease::BackOut: return out(back, t);
    case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / 0.3);
    case Ease::BounceIn: return bounce(t);
    case Ease::BounceOut: return out(bounce, t);
    case Ease::BounceInOut: return inOut(bounce, t);
    case Ease::QuintInOut: return inOut(power<5>, t);
    case Ease::ExpoOut: return 1 - std::exp2(-10 * t);
    }
    return t;
}

} // namespace zunto
