#pragma once

#include "files/ExportResult.h"
#include "files/VHExportEnvironment.h"

#include <string>

class Roster;
class VHDataCatalog;

// The PDF export beneath its file dialog: the export document beside the PDF and the stamper's program
// and arguments. The caller starts the stamper without waiting.
class PdfExport {
public:
    explicit PdfExport(const VHExportEnvironment& environment) : environment(environment) {}

    // Writes "pdfroster.xml" beside the PDF and answers the stamper's program and arguments.
    // replaceExisting first deletes the PDF and the document.
    ExportResult Export(const Roster* roster, const std::string& pdfPath, VHDataCatalog* catalog,
                        bool replaceExisting) const;
    static std::string DocumentPath(const std::string& pdfPath);

private:
    VHExportEnvironment environment;
};
