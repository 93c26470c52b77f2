/*
 * Prints HTML through a Qt text document onto A4 pages of a PDF writer, with the pages' pictures
 * added as image resources, then moves the finished file onto the output path. The PDF is first
 * written under a random hidden name in the output's folder and is renamed only once it exists.
 * When the rename fails, that temporary file is removed.
 */
#include "StamperPdf.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>
#include <random>

bool StamperPdf::Write(const StamperPages& pages, const std::string& html, const std::string& outputPath,
                       std::string& error)
{
    namespace fs = std::filesystem;
    const fs::path target(outputPath);
    std::error_code fileError;
    if (!target.has_filename()) {
        error = "The output " + outputPath + " names no file";
        return false;
    }
    // A path with no folder part is relative to the working directory, so that directory is the
    // one checked.
    if (!fs::is_directory(target.has_parent_path() ? target.parent_path() : ".", fileError)) {
        error = "The folder of " + outputPath + " does not exist";
        return false;
    }
    std::random_device random;
    // The random suffix keeps two runs on one output apart, and the shared folder keeps the rename
    // on one filesystem.
    const fs::path temporary =
        target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(random()));

    {
        // The writer lives only in this block, so it is finished before the file is checked and
        // renamed.
        QPdfWriter writer(QString::fromStdString(temporary.string()));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The rich text keeps margins of its own when it prints (2 cm), so the page adds none.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(QString::fromStdString(pages.GetTitle()));
        writer.setCreator(QStringLiteral("Vornhald"));

        QTextDocument document;
        document.setDefaultStyleSheet(QString::fromStdString(pages.GetStyleSheet()));
        for (const StamperPages::Picture& picture : pages.GetPictures()) {
            QImage image;
            // A picture that cannot be decoded is left out of its card.
            if (image.load(QString::fromStdString(picture.path)))
                document.addResource(QTextDocument::ImageResource,
                                     QUrl(QString::fromStdString(picture.reference)), image);
        }
        document.setHtml(QString::fromStdString(html));
        document.print(&writer);
    }

    if (!QFile::exists(QString::fromStdString(temporary.string()))) {
        error = "Cannot write " + temporary.string();
        return false;
    }
    fs::rename(temporary, target, fileError);
    if (fileError) {
        fs::remove(temporary, fileError);
        error = "Cannot write " + outputPath;
        return false;
    }
    return true;
}
