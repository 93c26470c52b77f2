#pragma once

#include "shell/ViewRefresh.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class DocumentManager;
class RosterDocument;

// The views that show the current document. They follow the document manager's current document: this
// object alone hands it to them, each time another one (or none) becomes current, in the order the views
// were added. A view that throws while it takes a document ends that refresh with the message "Exception
// when updating " + the view's name + " view: " + what it said, and the views after it keep what they
// showed. Letting go is different: when no document is current, every view lets go all the same, since
// the document one of them held may be destroyed right after.
class DocumentViews : public QObject {
    Q_OBJECT
public:
    using SetDocument = std::function<void(RosterDocument*)>;

    explicit DocumentViews(DocumentManager* documents, QObject* parent = nullptr);

    // Adds a view under the name its failures are reported by ("roster grid"); it shows the current
    // document, if there is one, at once.
    void add(const QString& name, SetDocument setDocument);
    template <class View> void add(const QString& name, View* view)
    {
        add(name, [view](RosterDocument* document) { view->setDocument(document); });
    }

private:
    void show(RosterDocument* document);

    struct View {
        QString name;
        SetDocument setDocument;
    };

    DocumentManager* documents;
    std::vector<View> views;
    ViewRefresh refresh;
};
