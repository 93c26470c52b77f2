#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QTabBar;
class Roster;
class RosterDocument;

// The open rosters, one document per tab of the tab bar it is given: tab i shows document i, captioned
// with the roster's name and its field guide's code in parentheses. It owns the documents, whose
// addresses stay put as long as their tabs are open, and knows which one the views show: the views
// follow currentDocumentChanged, which is emitted before a document they may hold goes away. The tabs
// change one at a time, as documents come, go and are renamed, so the tab bar keeps its place.
class DocumentManager : public QObject {
    Q_OBJECT
public:
    explicit DocumentManager(QTabBar* tabBar, QObject* parent = nullptr);
    ~DocumentManager() override;

    int count() const { return static_cast<int>(documents.size()); }
    // The document at index; nullptr outside the list.
    RosterDocument* document(int index) const;
    // The document the views show; nullptr when none.
    RosterDocument* currentDocument() const { return current; }
    // The document of the selected tab, which the views may not show yet; nullptr when no tab is selected.
    RosterDocument* selectedDocument() const;
    bool anyModified() const;

    // Appends a document for the roster and its tab; which tab is selected, and so which document is
    // current, is left to the next showTabs.
    RosterDocument* add(Roster roster, const QString& fileName);
    // Removes the document at index and its tab. There is no current document until the next showTabs,
    // and the views are told so before the document goes.
    void remove(int index);

    // Brings the tabs in line with the documents (a caption that no longer matches is set anew), selects
    // the tab at index and makes its document current: -1 keeps the selected tab (the first when none
    // is), and an index past the end selects the last tab, so a tab stays selected while rosters are
    // open. Selecting a tab here is not the player's choice: tabChosen is not emitted for it.
    void showTabs(int index);

signals:
    // The player chose the tab at index.
    void tabChosen(int index);
    // Another document (or none) became the current one.
    void currentDocumentChanged(RosterDocument* document);

private:
    void setCurrent(RosterDocument* document);
    void updateCaption(const RosterDocument* document);
    void updateCaption(int index);

    QTabBar* tabs;
    std::vector<std::unique_ptr<RosterDocument>> documents;
    RosterDocument* current = nullptr;
};
