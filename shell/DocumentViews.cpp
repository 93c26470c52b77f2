/*
 * Hands the document manager's current document to every registered view through a ViewRefresh,
 * whose run takes named steps and returns a failure text that is shown in one information prompt.
 * add registers a view and, when a document is already current, gives it that document at once;
 * show answers each currentDocumentChanged.
 */
#include "shell/DocumentViews.h"

#include "document/Prompts.h"
#include "document/RosterDocument.h"
#include "shell/DocumentManager.h"

DocumentViews::DocumentViews(DocumentManager* manager, QObject* parent) : QObject(parent), documents(manager)
{
    connect(documents, &DocumentManager::currentDocumentChanged, this, &DocumentViews::show);
}

void DocumentViews::add(const QString& name, SetDocument setDocument)
{
    views.push_back({name, std::move(setDocument)});
    RosterDocument* const current = documents->currentDocument();
    if (current == nullptr)
        return;
    const QString failure =
        refresh.run({{name, [&view = views.back(), current] { view.setDocument(current); }}});
    if (!failure.isEmpty())
        prompts().information(failure);
}

// An exception must not leave this slot: Qt's signals do not carry one back to the emitter.
void DocumentViews::show(RosterDocument* document)
{
    std::vector<ViewRefresh::Step> steps;
    steps.reserve(views.size());
    for (const View& view : views)
        steps.push_back({view.name, [&view, document] { view.setDocument(document); }});
    QString failure;
    if (document != nullptr) {
        failure = refresh.run(steps);
    } else {
        for (const ViewRefresh::Step& step : steps) {
            const QString stepFailure = refresh.run({step});
            if (failure.isEmpty())
                failure = stepFailure;
        }
    }
    if (!failure.isEmpty())
        prompts().information(failure);
}
