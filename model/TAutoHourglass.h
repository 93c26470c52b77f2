#pragma once

// Shows the busy indicator for the lifetime of the object: made as a local at the start of
// a long operation (loading the data set, opening, saving, exporting), it ends with the
// scope on every path. Instances nest; the indicator goes when the outermost one ends.
class TAutoHourglass {
public:
    TAutoHourglass();
    ~TAutoHourglass();
    TAutoHourglass(const TAutoHourglass&) = delete;
    TAutoHourglass& operator=(const TAutoHourglass&) = delete;
};
