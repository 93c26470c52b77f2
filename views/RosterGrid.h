#pragma once

#include "data/VHImageFolders.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QWidget>
#include <memory>

class QAction;
class QTableView;
class QToolBar;
class RosterDocument;
class RosterGridDelegate;
class RosterGridModel;
class UnitPictureCache;

// The roster grid: one row per combat group and, below each expanded group, one row per unit, with the
// tool bar of the group commands above it. The highlighted row is the document's current selection: a
// row the player highlights becomes current, and the grid highlights whatever the document makes
// current. The group commands act on that group; with none highlighted they are disabled.
class RosterGrid : public QWidget {
    Q_OBJECT
public:
    explicit RosterGrid(QWidget* parent = nullptr);
    ~RosterGrid() override;

    // The document shown; nullptr for none. The grid listens to it and changes the roster only through it.
    void setDocument(RosterDocument* document);
    RosterDocument* document() const { return currentDocument; }
    void setImageFolders(const VHImageFolders& folders);
    // Whether unit pictures are drawn in the grid.
    void setShowPictures(bool show);

    QTableView* view() const { return table; }
    RosterGridModel* model() const { return gridModel; }

    // The grid commands, as the tool bar, the popup menu and the row buttons run them.
    void deleteSelectedGroup();
    void duplicateSelectedGroup();
    void moveSelectedGroup(int direction);
    void renameSelected();
    void setSelectedUnitNumber();
    // Folds or unfolds the group of a group row.
    void toggleCollapsed(int row);

    QAction* deleteAction() const { return actionDelete; }
    QAction* duplicateAction() const { return actionDuplicate; }
    QAction* moveUpAction() const { return actionMoveUp; }
    QAction* moveDownAction() const { return actionMoveDown; }
    QAction* renameAction() const { return actionRename; }
    QAction* setNumberAction() const { return actionSetNumber; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The current group's place in the roster, -1 without one.
    int selectedGroupIndex() const;
    // Highlights the document's current row.
    void showCurrent();
    // Row heights and the group rows' spans, for the model rows from first to last.
    void layOutRows(int first, int last);
    void onRowsReset();
    void onHighlightChanged();
    void updateActions();
    // The model row the player sees highlighted, -1 for none.
    int highlightedRow() const;
    void placeRowButtons();

    RosterDocument* currentDocument = nullptr;
    RosterGridModel* gridModel = nullptr;
    RosterGridDelegate* delegate = nullptr;
    QTableView* table = nullptr;
    QToolBar* toolBar = nullptr;
    std::unique_ptr<UnitPictureCache> pictures;
    // Set while the grid highlights the document's current row itself, or the model changes its rows.
    bool following = false;
    // The cell last written to the debug output, so that one highlight writes one line.
    QPersistentModelIndex reportedCell;
    QAction* actionDelete = nullptr;
    QAction* actionDuplicate = nullptr;
    QAction* actionMoveUp = nullptr;
    QAction* actionMoveDown = nullptr;
    QAction* actionRename = nullptr;
    QAction* actionSetNumber = nullptr;
    QList<QWidget*> rowButtons;
};
