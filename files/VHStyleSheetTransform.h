#pragma once

#include <string>

// Applies one of our XSLT style sheets to an export document and writes the resulting HTML
// page. Browsers no longer apply style sheets to local XML files, so the program renders the
// page itself. The transformation may read neither the network nor write any file of its own.
class VHStyleSheetTransform {
public:
    // Writes the page to outputPath; false with the reason (parser and XSLT messages) on failure.
    static bool Apply(const std::string& styleSheetPath, const std::string& xmlPath,
                      const std::string& outputPath, std::string& error);
};
