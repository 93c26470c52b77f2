#pragma once

#include "model/VHRect.h"

#include <ostream>

// Lets test failures show rectangles as their four edges.
inline void PrintTo(const VHRect& rect, std::ostream* out)
{
    *out << "{left " << rect.left << ", top " << rect.top << ", right " << rect.right << ", bottom "
         << rect.bottom << "}";
}
