#pragma once

#include "model/VHRect.h"

#include <string>
#include <vector>

// A list of equally sized images, as the roster properties dialog shows the field guides'
// pictures. Each entry remembers which picture file it shows and where inside the
// width-by-height image it is drawn; an entry without a picture is background only.
class VHImageList {
public:
    struct Entry {
        std::string path;
        bool hasPicture = false;
        VHRect placement;
    };

    VHImageList(int width, int height) : width(width), height(height) {}

    int width = 0;
    int height = 0;
    std::vector<Entry> entries;
};
