#pragma once

#include "StamperPages.h"

#include <string>

// Prints the stamper's pages into a PDF file with Qt's PDF writer. The file is written under a temporary
// name beside the target and renamed over it once complete, so a failed run never leaves half a PDF.
class StamperPdf {
public:
    // False with the reason when the PDF cannot be written.
    static bool Write(const StamperPages& pages, const std::string& html, const std::string& outputPath,
                      std::string& error);
};
