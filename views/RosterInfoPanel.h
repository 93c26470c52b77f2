#pragma once

#include "data/VHImageFolders.h"

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;
class RosterDocument;

// The strip above the roster grid that sums up the roster shown: its title and field-guide line, the
// army picture, the totals, its description (edited in place) and the force-composition messages. A
// click on the title renames the roster.
class RosterInfoPanel : public QWidget {
    Q_OBJECT
public:
    // The placeholder the description editor shows for a roster without one; never stored.
    static const QString descriptionPlaceholder;

    explicit RosterInfoPanel(QWidget* parent = nullptr);

    // The roster shown; nullptr clears every control. The panel follows the document's changes: the
    // totals and messages after every edit, the title with the name and the field guide, everything
    // when the roster is replaced.
    void setDocument(RosterDocument* document);
    void setImageFolders(const VHImageFolders& folders);
    // Asks for a new name ("Roster name") and renames the roster; nothing without a roster.
    void renameRoster();

    QGroupBox* rosterBox() const { return box; }
    QLabel* infoLabel() const { return info; }
    QLabel* pictureLabel() const { return picture; }
    QPlainTextEdit* descriptionEdit() const { return description; }
    QTableWidget* totalsTable() const { return totals; }
    QListWidget* messageList() const { return messages; }
    // The value of a totals row by its key ("Threat Value"), empty when there is none.
    QString total(const QString& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void clear();
    void showTitle();
    // The title as wide as the box lets it be, ending in "…" when it is cut.
    void fitTitle();
    void showInfoLine();
    void showTotals();
    void showPicture();
    void setTotal(int row, const QString& key, const QString& value);
    void onDescriptionEdited();

    static constexpr int minimumBoxWidth = 160;
    // Room beside a group box's title for its frame.
    static constexpr int titleMargin = 12;

    QPointer<RosterDocument> document;
    VHImageFolders imageFolders;
    QString fullTitle;
    bool filling = false;
    QGroupBox* box;
    QLabel* info;
    QLabel* picture;
    QPlainTextEdit* description;
    QTableWidget* totals;
    QListWidget* messages;
};
