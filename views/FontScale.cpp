/*
 * Divides the ten digits' measured width by 60, so 72 pixels give 1.2 and a width of 100 becomes
 * 120; a zero measure keeps 1.0.
 */
#include "views/FontScale.h"

#include <cmath>

namespace FontScale {

namespace {

constexpr double kLayoutDigitsWidth = 60.0;

} // namespace

double factor(const Measure& measure)
{
    const int digits = measure("0123456789");
    return digits > 0 ? digits / kLayoutDigitsWidth : 1.0;
}

int scaled(int layoutWidth, double factor)
{
    return static_cast<int>(std::lround(layoutWidth * factor));
}

} // namespace FontScale
