#include "files/PdfExport.h"

#include "files/ExportXmlWriter.h"

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The folder text without a trailing separator, as the stamper takes its folders.
std::string WithoutTrailingSeparator(std::string folder)
{
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

} // namespace

std::string PdfExport::DocumentPath(const std::string& pdfPath)
{
    return (fs::path(pdfPath).parent_path() / "pdfroster.xml").string();
}

ExportResult PdfExport::Export(const Roster* roster, const std::string& pdfPath, VHDataCatalog* catalog,
                               bool replaceExisting) const
{
    const std::string documentPath = DocumentPath(pdfPath);
    if (roster != nullptr && replaceExisting) {
        std::error_code error;
        fs::remove(pdfPath, error);
        fs::remove(documentPath, error);
    }
    // The stamper finds the pictures itself: no style sheet, pictures named.
    std::set<std::string> pictureNames;
    ExportResult result =
        ExportXmlWriter(environment).Write(roster, documentPath, catalog, "", &pictureNames, true);
    if (!result.ok)
        return result;
    result.program = environment.stamperProgram;
    const std::string templates = WithoutTrailingSeparator(environment.templatesFolder);
    result.arguments = {"-i", documentPath, "-o", pdfPath, "-t", templates};
    // One -d per picture folder, in the order the views look in them: the stamper takes a picture from the
    // first that holds it.
    for (const std::string& folder : environment.imageFolders.UnitFolders()) {
        result.arguments.push_back("-d");
        result.arguments.push_back(WithoutTrailingSeparator(folder));
    }
    result.startFailedMessage = "Failed to start the PDF stamper " + environment.stamperProgram;
    return result;
}
