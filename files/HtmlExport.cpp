/*
 * Exports a roster as an HTML page. Export has ExportXmlWriter write the document against the full
 * or short style sheet, collecting the names of the pictures it uses. It then copies the .xsl and
 * .css files of the style sheet folder and those pictures beside the document, applies the style
 * sheet to make the page and asks the platform to open it. Copy problems only add warnings, while
 * a failed write or transform marks the result failed.
 */
#include "files/HtmlExport.h"

#include "files/ExportXmlWriter.h"
#include "files/VHStyleSheetTransform.h"
#include "model/Roster.h"
#include "platform/VHPlatform.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Appends a slash unless the text is empty or already ends in either separator, so a file name can
// be joined by plain concatenation; an empty folder stays empty and leaves the bare name.
std::string AsFolder(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
        return folder;
    return folder + "/";
}

// Lower-cases the extension with its dot, so "Roster.XSL" matches ".xsl"; lowerExtension must
// already be lower case and start with the dot, and a path with no extension gives "" and matches
// nothing else.
bool HasExtension(const fs::path& path, const std::string& lowerExtension)
{
    std::string extension = path.extension().string();
    for (char& character : extension)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return extension == lowerExtension;
}

} // namespace

void HtmlExport::CopyStylesheets(const std::string& sourceFolder, const std::string& extension,
                                 const std::string& targetFolder, const std::function<bool()>& confirmUpgrade,
                                 std::vector<std::string>& warnings)
{
    std::error_code error;
    // The error_code overloads keep filesystem failures from throwing; a missing source folder
    // copies nothing and adds no warning.
    if (!fs::is_directory(sourceFolder, error))
        return;
    std::vector<fs::path> sources;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceFolder, error)) {
        if (entry.is_regular_file(error) && HasExtension(entry.path(), "." + extension))
            sources.push_back(entry.path());
    }
    // Sorting fixes the order in which files are copied and confirmations asked, whatever order
    // the folder lists them in.
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        const fs::path target = fs::path(targetFolder) / source.filename();
        // When the document is saved into the style sheet folder itself, source and target are one
        // file and copying would overwrite it with itself.
        if (fs::exists(target, error) && fs::equivalent(source, target, error))
            continue;
        // A target of another size counts as another version, while one of the same size is
        // overwritten without asking; an empty confirmUpgrade replaces without asking, and a No
        // returns at once, so no later file of this extension is copied either.
        if (fs::exists(target, error) && fs::file_size(target, error) != fs::file_size(source, error) &&
            confirmUpgrade && !confirmUpgrade())
            return;
        if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error))
            warnings.push_back("Cannot copy " + source.string() + ": " + error.message());
    }
}

void HtmlExport::CopyUnitImages(const std::set<std::string>& pictureNames, const VHImageFolders& imageFolders,
                                const std::string& targetFolder, std::vector<std::string>& warnings)
{
    std::error_code error;
    const fs::path imagesFolder = fs::path(targetFolder) / "images";
    for (const std::string& name : pictureNames) {
        // Names that ExportXmlWriter does not accept as bare picture names are warned about and
        // never joined to the images folder.
        if (!ExportXmlWriter::IsBarePictureName(name)) {
            warnings.push_back("Invalid picture name [" + name + "] not copied");
            continue;
        }
        const std::string sourcePath = imageFolders.UnitPicturePath(name);
        // A picture the views would not show is left out quietly; the page shows its name instead.
        if (sourcePath.empty() || !fs::is_regular_file(sourcePath, error))
            continue;
        const fs::path source(sourcePath);
        // The images folder is made only once a picture is really to be copied, so an export
        // without pictures leaves none; if making it fails, the copy below fails and warns.
        if (!fs::is_directory(imagesFolder, error))
            fs::create_directory(imagesFolder, error);
        if (!fs::copy_file(source, imagesFolder / name, fs::copy_options::overwrite_existing, error))
            warnings.push_back("Cannot copy " + source.string() + ": " + error.message());
    }
}

std::string HtmlExport::PagePath(const std::string& documentPath)
{
    fs::path page(documentPath);
    // A document the user named ".html" keeps its name; the page gets a second extension.
    if (HasExtension(page, ".html") || HasExtension(page, ".htm"))
        return documentPath + ".html";
    // Any other name swaps its extension: "army.xml" gives "army.html", and a name without
    // extension gains one.
    return page.replace_extension(".html").string();
}

ExportResult HtmlExport::Export(const Roster* roster, const std::string& documentPath, VHDataCatalog* catalog,
                                const std::string& style, const std::function<bool()>& confirmUpgrade) const
{
    std::set<std::string> pictureNames;
    // "full" uses roster.xsl; any other style uses shortroster.xsl, and the last argument is true
    // only for "full" and "short", so "short no pics" passes false.
    const bool full = style == "full";
    const ExportXmlWriter writer(environment);
    ExportResult result =
        full
            ? writer.Write(roster, documentPath, catalog, "roster.xsl", &pictureNames, true)
            : writer.Write(roster, documentPath, catalog, "shortroster.xsl", &pictureNames, style == "short");
    if (!result.ok)
        return result;

    const std::string targetFolder = fs::path(documentPath).parent_path().string();
    const std::string& styleFolder = environment.styleSheetFolder;
    CopyStylesheets(styleFolder, "xsl", targetFolder, confirmUpgrade, result.warnings);
    CopyStylesheets(styleFolder, "css", targetFolder, confirmUpgrade, result.warnings);
    CopyUnitImages(pictureNames, environment.imageFolders, targetFolder, result.warnings);

    // The copy beside the document is the one a browser would use, so the page is made from it.
    const std::string styleName = full ? "roster.xsl" : "shortroster.xsl";
    std::error_code error;
    std::string styleSheet = (fs::path(targetFolder) / styleName).string();
    // When no copy lies beside the document, for instance because the source folder was missing,
    // the page is made from the style sheet folder's own file.
    if (!fs::is_regular_file(styleSheet, error))
        styleSheet = AsFolder(styleFolder) + styleName;
    const std::string page = PagePath(documentPath);
    std::string reason;
    // On failure the document and the copied files stay where they are; only the result reports
    // the reason.
    if (!VHStyleSheetTransform::Apply(styleSheet, documentPath, page, reason)) {
        result.ok = false;
        result.error = "Export failed: " + reason;
        result.reason = reason;
        return result;
    }
    result.pagePath = page;
    // Not opening the browser is only a warning: the page exists and pagePath is already set.
    if (!Platform().OpenDefault(page))
        result.warnings.push_back("Cannot detect default browser");
    return result;
}
