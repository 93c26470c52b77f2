#pragma once

#include "data/VHImageFolders.h"
#include "views/OptionsPanelTexts.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class RosterDocument;
class UnitPictureCache;

// The options of the document's current combat group or unit: ticking one chooses it through the
// document, which rebuilds the group; the group's Veteran and Army Cmdr switches and its veteran status
// above the list; the unit's weapons, picture and the code of the option last clicked below it. The panel
// follows the document's current selection and the changes of the roster that decide what it lists;
// it holds the group's id and the unit's position, never a pointer into the roster.
class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    // The option's index in the group's available options, on each list item.
    static constexpr int OptionIndexRole = Qt::UserRole + 1;

    explicit OptionsPanel(QWidget* parent = nullptr);
    ~OptionsPanel() override;

    // The document whose current group or unit the panel shows; nullptr for none. Without a current
    // selection every control is empty and disabled.
    void setDocument(RosterDocument* document);
    // Chooses or clears the option at that index of the group's available options for the group or unit
    // shown, as a tick in the list does.
    void chooseOption(int optionIndex, bool chosen);
    // Whether a group or unit is shown, and which.
    bool hasContext() const;
    QString contextGroupId() const { return groupId; }
    int contextUnitIndex() const { return unitIndex; }

    void setShowUnavailable(bool show);
    void setShowPictures(bool show);
    void setImageFolders(const VHImageFolders& folders);

    QListWidget* optionList() const { return list; }
    QCheckBox* veteranBox() const { return veteran; }
    QCheckBox* armyCommandBox() const { return armyCommand; }
    QLabel* infoLine() const { return info; }
    QTableWidget* weaponsTable() const { return weapons; }
    QLabel* unitNameLabel() const { return unitName; }
    QLabel* weaponsLabel() const { return weaponsSummary; }
    QLabel* pictureLabel() const { return picture; }
    QPlainTextEdit* optionCodeText() const { return optionCode; }
    QTabBar* pageTabs() const { return tabs; }
    // The width that shows the weapons table without scrolling, in the panel's font.
    int preferredWidth() const { return preferredPanelWidth; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the current selection's options, switches and unit details again.
    void refresh();
    void onCurrentChanged();
    // Every control emptied and disabled.
    void clear();
    void showPicture();
    // Gives each column of the weapons table what its caption and texts need; when the table is too
    // narrow for all of them, names and traits share what the other columns leave.
    void fitWeaponColumns();
    void onItemChanged(QListWidgetItem* item);
    void onItemClicked(QListWidgetItem* item);
    void onVeteranClicked(bool checked);
    void onArmyCommandClicked(bool checked);
    void showUnitDetails();
    void showOptionCode(int optionIndex);
    void clearUnitDetails();

    QPointer<RosterDocument> document;
    QString groupId;
    int unitIndex = -1;
    bool updating = false;
    bool showUnavailable = false;
    bool showPictures = true;
    VHImageFolders imageFolders;
    std::unique_ptr<UnitPictureCache> pictures;
    QString shownPictureFile;
    std::vector<OptionsPanelTexts::WeaponRow> shownWeaponRows;
    int preferredPanelWidth = 0;
    QCheckBox* veteran = nullptr;
    QCheckBox* armyCommand = nullptr;
    QLabel* info = nullptr;
    QListWidget* list = nullptr;
    QTabBar* tabs = nullptr;
    QStackedWidget* pages = nullptr;
    QTableWidget* weapons = nullptr;
    QLabel* unitName = nullptr;
    QLabel* weaponsSummary = nullptr;
    QLabel* picture = nullptr;
    QPlainTextEdit* optionCode = nullptr;
};
