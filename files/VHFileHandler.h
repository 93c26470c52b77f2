#pragma once

#include "data/VHImageFolders.h"
#include "files/ExportResult.h"
#include "files/ForumFormat.h"
#include "files/SaveResult.h"
#include "files/VHRosterLoadResult.h"

// Exports (forum texts, export document, HTML and PDF).
#include "files/VHExportEnvironment.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class Option;
class VHDataCatalog;
class Roster;
class VHRosterGameData;
class VHXMLTranslator;

// The one door through which rosters leave and re-enter the program: roster files (".vhr"), roster links
// and the exports. Each shell command builds one with the data folder, makes its call and drops it;
// nothing survives between calls. No exception leaves it: failures come back as values. Each format has
// its own reader or writer (RosterFileReader, RosterFileWriter, RosterLinkReader, RosterLinkWriter and the
// exports); this class hands each call to the one it concerns.
class VHFileHandler {
public:
    // imageFolders: where a roster's picture is looked for when one is filled in for it.
    explicit VHFileHandler(const std::string& dataFolder,
                           const VHImageFolders& imageFolders = VHImageFolders());

    const std::string& GetDataFolder() const { return dataFolder; }
    const VHImageFolders& GetImageFolders() const { return imageFolders; }

    // --- Roster files ---

    // Writes the roster file. A roster without a picture is saved with its default one. The old file is
    // replaced only once the new one is completely on disk. Fails ("Save failed", with the reason) when
    // the folder of the file name does not exist (a bare file name has none) or the file cannot be
    // written. Characters XML does not allow and bytes that are not UTF-8 are dropped or replaced.
    SaveResult SaveRoster(const Roster& roster, const std::string& fileName) const;
    // Reads a roster file, rebuilding every group from the game data and choosing its options again. On
    // success the roster is replaced by the one read (new ids, no file name); on failure it is untouched.
    // Groups, options and extensions that the data no longer has are skipped with a warning; a file past
    // the bounds of VHRosterBounds is refused before anything is built.
    VHRosterLoadResult LoadRoster(Roster* roster, const std::string& fileName, VHRosterGameData& data);

    // --- Roster links ---

    // The roster as a link: "vornhald://roster$..." or, with bbCode, wrapped in the forum's [vh] tag. The
    // empty text for a roster whose link the reader would refuse (its TV limit or PL): see LinkFault.
    std::string RosterToLink(const Roster* roster, bool bbCode) const;
    // Why the roster cannot be written as a link, for the user; empty when it can.
    std::string LinkFault(const Roster* roster) const;
    // Rebuilds a roster from a text that holds a link: the URL form (percent-encoded or not), the BBCode
    // form or a forum post with the link inside. On failure the roster is untouched. A text past the bounds
    // of VHRosterBounds (its length, its items, groups, options and tags) is refused before anything is
    // built; so is a link that names a second rule set.
    VHRosterLoadResult RosterFromLink(Roster* roster, const std::string& text, VHRosterGameData& data);
    // An existing regular file is read as a roster file, any other text holding "roster$" as a link;
    // anything else fails.
    VHRosterLoadResult OpenRoster(Roster* roster, const std::string& text, VHRosterGameData& data);

    // The same with the game data reader; without one they fail.
    VHRosterLoadResult LoadRoster(Roster* roster, const std::string& fileName, VHXMLTranslator* reader);
    VHRosterLoadResult RosterFromLink(Roster* roster, const std::string& text, VHXMLTranslator* reader);
    VHRosterLoadResult OpenRoster(Roster* roster, const std::string& text, VHXMLTranslator* reader);

private:
    std::string dataFolder;
    VHImageFolders imageFolders;

    // ===== Exports: the export document, the HTML and PDF exports and the forum texts =====
    // (ExportXmlWriter, HtmlExport, PdfExport, ForumText)
public:
    // What the exports take from the application: caption, preferences and folders.
    void SetExportEnvironment(const VHExportEnvironment& environment) { exportEnvironment = environment; }
    const VHExportEnvironment& GetExportEnvironment() const { return exportEnvironment; }

    // The export document. Fails ("Export failed"), writing nothing, when the folder of the file name does
    // not exist or the file cannot be written. With pictures every unit names its card's picture, which is
    // added to pictureNames (when given). A statistic whose name or value cannot be written and a picture
    // name that is not a bare file name are skipped with a warning; characters XML does not allow are left
    // out of texts.
    ExportResult WriteExportXml(const Roster* roster, const std::string& fileName, VHDataCatalog* reader,
                                const std::string& styleSheet, std::set<std::string>* pictureNames,
                                bool withPictures) const;
    // The document for "roster.xsl" and for "shortroster.xsl".
    ExportResult ExportHtmlFull(const Roster* roster, const std::string& fileName, VHDataCatalog* reader,
                                std::set<std::string>* pictureNames, bool withPictures) const;
    ExportResult ExportHtmlShort(const Roster* roster, const std::string& fileName, VHDataCatalog* reader,
                                 std::set<std::string>* pictureNames, bool withPictures) const;
    // The document for the PDF stamper: no style sheet, pictures named.
    ExportResult ExportRosterXml(const Roster* roster, const std::string& fileName,
                                 VHDataCatalog* reader) const;

    // The file name the save dialog proposes: the roster's name made safe (no separators), then extension.
    static std::string ProposedExportFileName(const std::string& rosterName, const std::string& extension);
    // The HTML export after its save dialog: style "full", "short" or "short no pics". Writes the document,
    // copies the style sheets and the pictures beside it, writes the HTML page (HtmlPagePath) and opens
    // it. confirmUpgrade answers whether a style sheet of another size beside the document is replaced;
    // No keeps it and every later one of its kind.
    ExportResult ExportHtml(const Roster* roster, const std::string& documentPath, VHDataCatalog* reader,
                            const std::string& style,
                            const std::function<bool()>& confirmUpgrade = nullptr) const;
    static std::string HtmlPagePath(const std::string& documentPath);
    // Copies every file of the folder with the extension (ignoring case) into the target folder; what
    // cannot be copied is added to warnings.
    static void CopyStylesheets(const std::string& sourceFolder, const std::string& extension,
                                const std::string& targetFolder, const std::function<bool()>& confirmUpgrade,
                                std::vector<std::string>& warnings);
    // Copies the named pictures into the target folder's "images" folder, each from where the views find
    // it (VHImageFolders::UnitPicturePath); missing ones are left out.
    static void CopyUnitImages(const std::set<std::string>& pictureNames, const VHImageFolders& imageFolders,
                               const std::string& targetFolder, std::vector<std::string>& warnings);
    // The PDF export after its save dialog: writes "pdfroster.xml" beside the PDF and answers the stamper's
    // program and arguments; the caller starts it without waiting. replaceExisting first deletes the PDF
    // and the document.
    ExportResult ExportPdf(const Roster* roster, const std::string& pdfPath, VHDataCatalog* reader,
                           bool replaceExisting) const;
    static std::string PdfDocumentPath(const std::string& pdfPath);

    // Forum texts, lines ending with CR LF; a value that names no format gives the empty text.
    std::string ExportForumText(const Roster* roster, ForumFormat format) const;
    std::string RosterToBBCode(const Roster* roster, std::map<std::string, bool> settings) const;
    std::string RosterToPlainText(const Roster* roster) const;
    // The unit's options as a BBCode list, or comma-separated with the setting "Short".
    static std::string OptionListText(const std::vector<Option>* options, bool skipSwaps,
                                      std::map<std::string, bool> settings);
    // "[acronym="title"]text[/acronym]" when enabled, else the text.
    static std::string AcronymText(const std::string& text, const std::string& title, bool enabled);

private:
    VHExportEnvironment exportEnvironment;
};
