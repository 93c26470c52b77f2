#pragma once

#include "files/ExportResult.h"
#include "files/VHExportEnvironment.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class Roster;
class VHDataCatalog;

// The HTML export beneath its file dialog: the export document, the style sheets and pictures beside it,
// and the HTML page made from them, opened in the browser.
class HtmlExport {
public:
    explicit HtmlExport(const VHExportEnvironment& environment) : environment(environment) {}

    // Style "full", "short" or "short no pics". Writes the document, copies the style sheets and the
    // pictures beside it, writes the HTML page (PagePath) and opens it. confirmUpgrade answers whether a
    // style sheet of another size beside the document is replaced; No keeps it and every later one of its
    // kind.
    ExportResult Export(const Roster* roster, const std::string& documentPath, VHDataCatalog* catalog,
                        const std::string& style, const std::function<bool()>& confirmUpgrade) const;

    static std::string PagePath(const std::string& documentPath);
    // Copies every file of the folder with the extension (ignoring case) into the target folder; what
    // cannot be copied is added to warnings.
    static void CopyStylesheets(const std::string& sourceFolder, const std::string& extension,
                                const std::string& targetFolder, const std::function<bool()>& confirmUpgrade,
                                std::vector<std::string>& warnings);
    // Copies the named pictures into the target folder's "images" folder, each from where the views find
    // it (VHImageFolders::UnitPicturePath); missing ones are left out.
    static void CopyUnitImages(const std::set<std::string>& pictureNames, const VHImageFolders& imageFolders,
                               const std::string& targetFolder, std::vector<std::string>& warnings);

private:
    VHExportEnvironment environment;
};
