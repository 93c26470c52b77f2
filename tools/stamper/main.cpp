// Vornhald's PDF stamper: reads the export document that the program writes and prints the roster as a
// PDF, a summary page and a data-card page per unit, filled from the templates.
//
//   vornhald-stamper -i pdfroster.xml -o Army.pdf -t templates -d images/units_la -d images/units
//
// A picture is taken from the first -d folder that holds it (none without one).
//
// Exits with 0 when the PDF is written; otherwise prints why on stderr and exits with 1 (2 for wrong
// arguments), leaving any earlier PDF of that name as it was.

#include "StamperPages.h"
#include "StamperPdf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& message, int code)
{
    std::fprintf(stderr, "vornhald-stamper: %s\n", message.c_str());
    return code;
}

int Run(int argc, char** argv)
{
    const std::string usage =
        "usage: vornhald-stamper -i document.xml -o roster.pdf -t templates -d pictures...";
    std::map<std::string, std::string> options;
    std::vector<std::string> pictureFolders;
    for (int index = 1; index < argc; ++index) {
        const std::string flag = argv[index];
        if ((flag != "-i" && flag != "-o" && flag != "-t" && flag != "-d") || index + 1 >= argc)
            return Fail(usage, 2);
        if (flag == "-d")
            pictureFolders.push_back(argv[++index]);
        else
            options[flag] = argv[++index];
    }
    if (options["-i"].empty() || options["-o"].empty() || options["-t"].empty())
        return Fail(usage, 2);

    // The stamper draws no window: without a display it renders offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    StamperPages pages;
    std::string error;
    if (!pages.LoadDocument(options["-i"], error) || !pages.LoadTemplates(options["-t"], error))
        return Fail(error, 1);
    const std::string html = pages.BuildHtml(pictureFolders);
    if (!StamperPdf::Write(pages, html, options["-o"], error))
        return Fail(error, 1);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever the document holds, the stamper ends with a message and a status, never with an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& exception) {
        return Fail(std::string("unexpected failure: ") + exception.what(), 1);
    } catch (...) {
        return Fail("unexpected failure", 1);
    }
}
