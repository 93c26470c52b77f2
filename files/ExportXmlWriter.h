#pragma once

#include "files/ExportResult.h"
#include "files/VHExportEnvironment.h"

#include <set>
#include <string>

class Roster;
class VHDataCatalog;

// Writes the export document: the whole roster, fully resolved, for the HTML style sheets and the PDF
// stamper. It names the program's caption and asks for the preferred picture size.
class ExportXmlWriter {
public:
    explicit ExportXmlWriter(const VHExportEnvironment& environment)
        : caption(environment.caption), photoSize(environment.photoSize)
    {}

    // Fails ("Export failed"), writing nothing, when the folder of the file name does not exist or the
    // file cannot be written. With pictures every unit names its card's picture, which is added to
    // pictureNames (when given). A statistic whose name or value cannot be written and a picture name
    // that is not a bare file name are skipped with a warning; characters XML does not allow are left out
    // of texts. The catalogue (when given) fills the weapon list.
    ExportResult Write(const Roster* roster, const std::string& fileName, VHDataCatalog* catalog,
                       const std::string& styleSheet, std::set<std::string>* pictureNames,
                       bool withPictures) const;

    // Picture names in the data are bare file names; anything that could lead out of the export folder's
    // "images" folder is refused, by the document and by the copying of the pictures alike.
    static bool IsBarePictureName(const std::string& name);

private:
    std::string caption;
    int photoSize = 0;
};
