/*
 * Runs an XSLT transformation with libxslt. It parses the style sheet, then the input document,
 * and applies the sheet under security preferences that forbid writing files, creating folders and
 * any network access. The result is saved to the output path. A MessageCollector lives for the
 * whole call and gathers the libraries' error messages into a local string, which each failure
 * appends to its reason. Each library object is held by a unique_ptr with its matching free
 * function, so every early return releases what was made so far.
 */
#include "files/VHStyleSheetTransform.h"

#include <cstdarg>
#include <cstdio>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <memory>

namespace {

// libxml2 and libxslt report through a global callback; the messages of one transformation are
// collected here instead of going to stderr.
void CollectMessage(void* context, const char* format, ...)
{
    // A longer message is cut to 511 bytes; vsnprintf still ends the buffer with a NUL.
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    static_cast<std::string*>(context)->append(buffer);
}

class MessageCollector {
public:
    explicit MessageCollector(std::string& messages) : messages(messages)
    {
        // The handlers are set for the collector's lifetime, so it has to be built before the
        // first parse to catch its messages.
        xmlSetGenericErrorFunc(&messages, CollectMessage);
        xsltSetGenericErrorFunc(&messages, CollectMessage);
    }
    ~MessageCollector()
    {
        // Null restores the libraries' default handlers, so later messages do not go to a string
        // that no longer exists.
        xmlSetGenericErrorFunc(nullptr, nullptr);
        xsltSetGenericErrorFunc(nullptr, nullptr);
    }
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;

private:
    std::string& messages;
};

struct StyleSheetFree {
    void operator()(xsltStylesheetPtr sheet) const { xsltFreeStylesheet(sheet); }
};
struct DocumentFree {
    void operator()(xmlDocPtr document) const { xmlFreeDoc(document); }
};
struct ContextFree {
    void operator()(xsltTransformContextPtr context) const { xsltFreeTransformContext(context); }
};
struct SecurityFree {
    void operator()(xsltSecurityPrefsPtr prefs) const { xsltFreeSecurityPrefs(prefs); }
};

std::string Reason(const std::string& what, const std::string& messages)
{
    return messages.empty() ? what : what + ": " + messages;
}

} // namespace

bool VHStyleSheetTransform::Apply(const std::string& styleSheetPath, const std::string& xmlPath,
                                  const std::string& outputPath, std::string& error)
{
    std::string messages;
    MessageCollector collector(messages);

    std::unique_ptr<xmlDoc, DocumentFree> sheetDocument(
        xmlReadFile(styleSheetPath.c_str(), nullptr, XML_PARSE_NONET));
    if (!sheetDocument) {
        error = Reason("Cannot read the style sheet " + styleSheetPath, messages);
        return false;
    }
    // On success the style sheet owns the document it was parsed from.
    std::unique_ptr<xsltStylesheet, StyleSheetFree> sheet(xsltParseStylesheetDoc(sheetDocument.get()));
    if (!sheet) {
        error = Reason("Cannot use the style sheet " + styleSheetPath, messages);
        return false;
    }
    // Until here, a failed sheet parse left the document to its own pointer to free; from now on
    // the sheet frees it.
    sheetDocument.release();

    std::unique_ptr<xmlDoc, DocumentFree> document(xmlReadFile(xmlPath.c_str(), nullptr, XML_PARSE_NONET));
    if (!document) {
        error = Reason("Cannot read the export document " + xmlPath, messages);
        return false;
    }

    std::unique_ptr<xsltSecurityPrefs, SecurityFree> security(xsltNewSecurityPrefs());
    // Each listed action is denied, so a sheet cannot write or create files or folders, nor read
    // or write over the network. Reading local files stays allowed.
    for (xsltSecurityOption option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                      XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(security.get(), option, xsltSecurityForbid);
    std::unique_ptr<xsltTransformContext, ContextFree> context(
        xsltNewTransformContext(sheet.get(), document.get()));
    // The preferences apply only to this context. If they cannot be attached, the call fails
    // rather than running without them.
    if (!context || xsltSetCtxtSecurityPrefs(security.get(), context.get()) != 0) {
        error = Reason("Cannot prepare the style sheet " + styleSheetPath, messages);
        return false;
    }

    std::unique_ptr<xmlDoc, DocumentFree> result(
        xsltApplyStylesheetUser(sheet.get(), document.get(), nullptr, nullptr, nullptr, context.get()));
    // A transformation that stops or hits an error can still return a document; the context state
    // catches that case.
    if (!result || context->state != XSLT_STATE_OK) {
        error = Reason("The style sheet " + styleSheetPath + " failed", messages);
        return false;
    }
    // Saving follows the sheet's xsl:output settings, such as the output method and encoding.
    if (xsltSaveResultToFilename(outputPath.c_str(), result.get(), sheet.get(), 0) < 0) {
        error = Reason("Cannot write " + outputPath, messages);
        return false;
    }
    return true;
}
