#pragma once

#include "data/VHImageFolders.h"
#include "views/RosterGridSelection.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class OptionsPanel;
class QAction;
class QSplitter;
class QTableView;
class QToolBar;
class RosterDocument;
class RosterGridDelegate;
class RosterGridModel;
class UnitPictureCache;

// The roster grid: one row per combat group and, below each expanded group, one row per unit, with the
// tool bar of the group commands above it and the options panel beside it behind a splitter. It holds
// only a group id and a unit position as its selection; after every change it finds the same row again
// and hands it to the options panel.
class RosterGrid : public QWidget {
    Q_OBJECT
public:
    explicit RosterGrid(QWidget* parent = nullptr);
    ~RosterGrid() override;

    // The document shown; nullptr for none. The grid listens to it and changes the roster only through it.
    void setDocument(RosterDocument* document);
    RosterDocument* document() const { return currentDocument; }
    void setImageFolders(const VHImageFolders& folders);
    void setOptionsOnLeft(bool left);
    void setShowUnavailableOptions(bool show);
    void setShowOptionCode(bool show);
    // Whether unit pictures are drawn in the grid and the options panel.
    void setShowPictures(bool show);

    OptionsPanel* optionsPanel() const { return options; }
    QTableView* view() const { return table; }
    RosterGridModel* model() const { return gridModel; }

    RosterGridSelection selection() const { return selected; }
    // Selects the model row (a group or unit row) and shows it in the options panel; -1 selects nothing.
    void selectRow(int row);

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

signals:
    // After every change the grid or its options panel made to the roster.
    void changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringList currentGroupIds() const;
    // The selected group's place in the roster, -1 without one.
    int selectedGroupIndex() const;
    void refreshRows();
    void reloadRows();
    void restoreSelection();
    void showSelectionInPanel();
    void updateActions();
    // The model row the player sees highlighted, -1 for none.
    int highlightedRow() const;
    void onSelectedRowChanged(int row);
    void onOptionsChanged();
    void placeRowButtons();

    RosterDocument* currentDocument = nullptr;
    RosterGridModel* gridModel = nullptr;
    RosterGridDelegate* delegate = nullptr;
    QTableView* table = nullptr;
    QToolBar* toolBar = nullptr;
    QSplitter* splitter = nullptr;
    OptionsPanel* options = nullptr;
    QWidget* gridPane = nullptr;
    std::unique_ptr<UnitPictureCache> pictures;
    RosterGridSelection selected;
    QStringList knownGroupIds;
    bool restoring = false;
    bool keepSelectionOnAdd = false;
    QAction* actionDelete = nullptr;
    QAction* actionDuplicate = nullptr;
    QAction* actionMoveUp = nullptr;
    QAction* actionMoveDown = nullptr;
    QAction* actionRename = nullptr;
    QAction* actionSetNumber = nullptr;
    QList<QWidget*> rowButtons;
};
