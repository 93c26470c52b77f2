/*
 * Gives the rest of the program one entry point for saving, loading, linking and exporting
 * rosters. Each method builds the matching helper (file writer or reader, link writer or reader,
 * forum text, XML, HTML or PDF exporter) for that single call and forwards its arguments. The
 * overloads that take a VHXMLTranslator pointer go through WithReader, which wraps the pointer in
 * a VHTranslatorGameData and calls the overload taking VHRosterGameData. OpenRoster decides
 * whether a text is a file path or a link.
 */
#include "files/VHFileHandler.h"

#include "files/ExportXmlWriter.h"
#include "files/ForumText.h"
#include "files/HtmlExport.h"
#include "files/PdfExport.h"
#include "files/RosterFileReader.h"
#include "files/RosterFileWriter.h"
#include "files/RosterLinkReader.h"
#include "files/RosterLinkRules.h"
#include "files/RosterLinkWriter.h"
#include "files/VHRosterReading.h"
#include "files/VHTranslatorGameData.h"
#include "model/VHText.h"

// imageFolders is handed to every RosterFileReader that LoadRoster builds.
VHFileHandler::VHFileHandler(const std::string& dataFolder, const VHImageFolders& imageFolders)
    : dataFolder(dataFolder), imageFolders(imageFolders)
{}

SaveResult VHFileHandler::SaveRoster(const Roster& roster, const std::string& fileName) const
{
    // A fresh writer is built for each save; RosterFileWriter has no fields to keep between saves.
    return RosterFileWriter().Write(roster, fileName);
}

VHRosterLoadResult VHFileHandler::LoadRoster(Roster* roster, const std::string& fileName,
                                             VHRosterGameData& data)
{
    return RosterFileReader(data, imageFolders).Read(roster, fileName);
}

std::string VHFileHandler::RosterToLink(const Roster* roster, bool bbCode) const
{
    // A null roster gives the empty text, the same result as a roster whose link would be refused;
    // LinkFault tells the two cases apart.
    return roster == nullptr ? std::string() : RosterLinkWriter::Write(*roster, bbCode);
}

std::string VHFileHandler::LinkFault(const Roster* roster) const
{
    // Unlike RosterToLink, a null roster yields a message here, so an empty result always means
    // the link can be written.
    return roster == nullptr ? "No roster to link." : RosterLinkRules::Fault(*roster);
}

VHRosterLoadResult VHFileHandler::RosterFromLink(Roster* roster, const std::string& text,
                                                 VHRosterGameData& data)
{
    return RosterLinkReader(data).Read(roster, text);
}

// A file whose name holds "roster$" is still a file: the file test comes first. The text may be a paste of
// any size: what is refused for its length is refused before anything else, and a message quotes only its
// start.
VHRosterLoadResult VHFileHandler::OpenRoster(Roster* roster, const std::string& text, VHRosterGameData& data)
{
    // The whole text is taken as a path for this test.
    if (VHRosterReading::IsRegularFile(text)) {
        return LoadRoster(roster, text, data);
    }
    // Either start marker, plain or percent-encoded, sends the text to the link reader, which
    // finds the link anywhere inside it, for example in the middle of a forum post, and checks its
    // length with RosterLinkRules::LengthFault first.
    if (text.find("roster$") != std::string::npos || text.find("roster%24") != std::string::npos) {
        return RosterFromLink(roster, text, data);
    }
    VHRosterLoadResult result;
    // Past kMaxPathBytes the message names only the size, so a huge paste is not echoed back; a
    // shorter text is quoted in the message.
    if (text.size() > VHRosterReading::kMaxPathBytes) {
        result.error = "The text is " + std::to_string(text.size()) +
                       " bytes long, longer than any file path (at most " +
                       std::to_string(VHRosterReading::kMaxPathBytes) + " bytes), and holds no roster link.";
    } else {
        result.error = Quoted(text) + " is neither a roster file nor a roster link.";
    }
    return result;
}

namespace {

// The overloads with the data reader: without one there is nothing to read the roster with.
template <typename Read> VHRosterLoadResult WithReader(VHXMLTranslator* reader, const Read& read)
{
    // Without a reader the call fails before the roster is touched, and read is never called.
    if (reader == nullptr) {
        VHRosterLoadResult result;
        result.error = "No game data to read the roster with.";
        return result;
    }
    // The wrapper lives only for this one call, so the reader it refers to must outlive it.
    VHTranslatorGameData data(*reader);
    return read(data);
}

} // namespace

VHRosterLoadResult VHFileHandler::LoadRoster(Roster* roster, const std::string& fileName,
                                             VHXMLTranslator* reader)
{
    // The argument is a VHRosterGameData reference, so this call resolves to the data overload
    // rather than recursing into itself.
    return WithReader(reader, [&](VHRosterGameData& data) { return LoadRoster(roster, fileName, data); });
}

VHRosterLoadResult VHFileHandler::RosterFromLink(Roster* roster, const std::string& text,
                                                 VHXMLTranslator* reader)
{
    return WithReader(reader, [&](VHRosterGameData& data) { return RosterFromLink(roster, text, data); });
}

VHRosterLoadResult VHFileHandler::OpenRoster(Roster* roster, const std::string& text, VHXMLTranslator* reader)
{
    return WithReader(reader, [&](VHRosterGameData& data) { return OpenRoster(roster, text, data); });
}

std::string VHFileHandler::ExportForumText(const Roster* roster, ForumFormat format) const
{
    // ForumText is built around exportEnvironment for each call, as are the XML, HTML and PDF
    // exporters below.
    return ForumText(exportEnvironment).Write(roster, format);
}

std::string VHFileHandler::RosterToBBCode(const Roster* roster, std::map<std::string, bool> settings) const
{
    return ForumText(exportEnvironment).BBCode(roster, std::move(settings));
}

std::string VHFileHandler::RosterToPlainText(const Roster* roster) const
{
    return ForumText(exportEnvironment).PlainText(roster);
}

std::string VHFileHandler::OptionListText(const std::vector<Option>* options, bool skipSwaps,
                                          std::map<std::string, bool> settings)
{
    return ForumText::OptionList(options, skipSwaps, std::move(settings));
}

std::string VHFileHandler::AcronymText(const std::string& text, const std::string& title, bool enabled)
{
    return ForumText::Acronym(text, title, enabled);
}

ExportResult VHFileHandler::WriteExportXml(const Roster* roster, const std::string& fileName,
                                           VHDataCatalog* reader, const std::string& styleSheet,
                                           std::set<std::string>* pictureNames, bool withPictures) const
{
    return ExportXmlWriter(exportEnvironment)
        .Write(roster, fileName, reader, styleSheet, pictureNames, withPictures);
}

ExportResult VHFileHandler::ExportHtmlFull(const Roster* roster, const std::string& fileName,
                                           VHDataCatalog* reader, std::set<std::string>* pictureNames,
                                           bool withPictures) const
{
    // The full and short HTML exports differ only in the style sheet name passed on.
    return WriteExportXml(roster, fileName, reader, "roster.xsl", pictureNames, withPictures);
}

ExportResult VHFileHandler::ExportHtmlShort(const Roster* roster, const std::string& fileName,
                                            VHDataCatalog* reader, std::set<std::string>* pictureNames,
                                            bool withPictures) const
{
    return WriteExportXml(roster, fileName, reader, "shortroster.xsl", pictureNames, withPictures);
}

ExportResult VHFileHandler::ExportRosterXml(const Roster* roster, const std::string& fileName,
                                            VHDataCatalog* reader) const
{
    std::set<std::string> discarded;
    // The XML export runs with no style sheet and with pictures; the picture names it collects go
    // into a local set that is dropped.
    return WriteExportXml(roster, fileName, reader, "", &discarded, true);
}

std::string VHFileHandler::ProposedExportFileName(const std::string& rosterName, const std::string& extension)
{
    // The roster name is the user's: it must not choose the folder or make a name the file system refuses.
    std::string name;
    for (char character : rosterName) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte == 0x7F || std::string("/\\:*?\"<>|").find(character) != std::string::npos)
            name += '_';
        else
            name += character;
    }
    const auto first = name.find_first_not_of(" .");
    const auto last = name.find_last_not_of(" .");
    // Leading and trailing spaces and dots are cut: "  .Hive. " becomes "Hive"; a name of only
    // spaces and dots becomes empty.
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    if (name.empty())
        name = "Roster";
    // The extension is given without its dot: "Hive" with "html" gives "Hive.html", and an empty
    // name gives "Roster.html".
    return name + "." + extension;
}

ExportResult VHFileHandler::ExportHtml(const Roster* roster, const std::string& documentPath,
                                       VHDataCatalog* reader, const std::string& style,
                                       const std::function<bool()>& confirmUpgrade) const
{
    // The confirmUpgrade callback is passed through so the exporter can ask the user before it
    // upgrades existing files.
    return HtmlExport(exportEnvironment).Export(roster, documentPath, reader, style, confirmUpgrade);
}

std::string VHFileHandler::HtmlPagePath(const std::string& documentPath)
{
    return HtmlExport::PagePath(documentPath);
}

void VHFileHandler::CopyStylesheets(const std::string& sourceFolder, const std::string& extension,
                                    const std::string& targetFolder,
                                    const std::function<bool()>& confirmUpgrade,
                                    std::vector<std::string>& warnings)
{
    // This and the remaining static methods forward straight to HtmlExport or PdfExport without
    // building an exporter.
    HtmlExport::CopyStylesheets(sourceFolder, extension, targetFolder, confirmUpgrade, warnings);
}

void VHFileHandler::CopyUnitImages(const std::set<std::string>& pictureNames,
                                   const VHImageFolders& imageFolders, const std::string& targetFolder,
                                   std::vector<std::string>& warnings)
{
    HtmlExport::CopyUnitImages(pictureNames, imageFolders, targetFolder, warnings);
}

ExportResult VHFileHandler::ExportPdf(const Roster* roster, const std::string& pdfPath, VHDataCatalog* reader,
                                      bool replaceExisting) const
{
    return PdfExport(exportEnvironment).Export(roster, pdfPath, reader, replaceExisting);
}

std::string VHFileHandler::PdfDocumentPath(const std::string& pdfPath)
{
    return PdfExport::DocumentPath(pdfPath);
}
