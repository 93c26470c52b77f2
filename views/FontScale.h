#pragma once

#include <functional>
#include <string>

// The pixel widths of the roster grid's columns and of the weapons table were laid out for a small font,
// 8 points at 96 dots per inch, whose ten digits take 60 pixels. A platform font is usually wider, so
// those widths grow with it in the same proportion.
namespace FontScale {

// The width of a text in pixels, in the font the widths are for.
using Measure = std::function<int(const std::string&)>;

// How much wider the measured font is than the one the widths were laid out for.
double factor(const Measure& measure);
// A laid-out width in the measured font.
int scaled(int layoutWidth, double factor);

} // namespace FontScale
