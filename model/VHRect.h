#pragma once

// A rectangle in pixels: right and bottom lie one past the last pixel column and row.
struct VHRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const VHRect&) const = default;
};
