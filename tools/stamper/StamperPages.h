#pragma once

#include <map>
#include <string>
#include <vector>

// Turns Vornhald's export document into the pages of the roster PDF: a summary page of the roster and
// one data-card page per unit, as rich text made from the templates "summary.html" and "datacard.html"
// (placeholders "{{name}}", filled with escaped text). Pictures are named, not loaded: each one the
// pages show is listed with the reference the page uses for it.
class StamperPages {
public:
    struct Picture {
        // The reference inside the page's rich text.
        std::string reference;
        // The file in a pictures folder.
        std::string path;
    };

    // Reads the export document; false with the reason when it cannot be read.
    bool LoadDocument(const std::string& documentPath, std::string& error);
    // Reads "summary.html", "datacard.html" and "stamper.css" of the folder; false with the reason.
    bool LoadTemplates(const std::string& templatesFolder, std::string& error);
    // The whole rich text: the summary, then each unit's card on a page of its own. A picture is taken
    // from the first of the pictures folders that holds it (none without folders); a name that is not a
    // bare file name or a file that no folder holds is left out.
    std::string BuildHtml(const std::vector<std::string>& picturesFolders);

    const std::string& GetStyleSheet() const { return styleSheet; }
    const std::vector<Picture>& GetPictures() const { return pictures; }
    const std::string& GetTitle() const { return title; }

    // Replaces every "{{key}}" of the template by its value (values are inserted as they are).
    static std::string Fill(const std::string& text, const std::map<std::string, std::string>& values);
    static std::string Escape(const std::string& text);

private:
    std::string documentText;
    std::string summaryTemplate;
    std::string cardTemplate;
    std::string styleSheet;
    std::string title;
    std::vector<Picture> pictures;
};
