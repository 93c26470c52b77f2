#pragma once

// Shows the busy indicator for the lifetime of the object: the application makes one as a
// local around a long call into the library (loading the data set, opening, saving,
// exporting), and it ends with the scope on every path. Instances nest; the indicator goes
// when the outermost one ends. The library itself never holds it, so it can never be left
// showing while the application asks the user something.
class TAutoHourglass {
public:
    TAutoHourglass();
    ~TAutoHourglass();
    TAutoHourglass(const TAutoHourglass&) = delete;
    TAutoHourglass& operator=(const TAutoHourglass&) = delete;
};
