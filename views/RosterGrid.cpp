#include "views/RosterGrid.h"

#include "views/OptionsPanel.h"

#include <QHBoxLayout>

RosterGrid::RosterGrid(QWidget* parent) : QWidget(parent)
{
    options = new OptionsPanel(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(options);
}

RosterGrid::~RosterGrid() = default;

void RosterGrid::setDocument(RosterDocument* document)
{
    currentDocument = document;
}
void RosterGrid::setImageFolders(const VHImageFolders& folders)
{
    options->setImageFolders(folders);
}
void RosterGrid::setOptionsOnLeft(bool) {}
void RosterGrid::setShowUnavailableOptions(bool show)
{
    options->setShowUnavailable(show);
}
void RosterGrid::setShowOptionCode(bool show)
{
    options->setShowOptionCode(show);
}
void RosterGrid::setShowPictures(bool show)
{
    options->setShowPictures(show);
}
void RosterGrid::selectRow(int) {}
void RosterGrid::deleteSelectedGroup() {}
void RosterGrid::duplicateSelectedGroup() {}
void RosterGrid::moveSelectedGroup(int) {}
void RosterGrid::renameSelected() {}
void RosterGrid::setSelectedUnitNumber() {}
void RosterGrid::toggleCollapsed(int) {}
void RosterGrid::reloadRows() {}
void RosterGrid::restoreSelection() {}
void RosterGrid::showSelectionInPanel() {}
void RosterGrid::updateActions() {}
void RosterGrid::onCurrentRowChanged(int) {}
void RosterGrid::onOptionsChanged() {}
void RosterGrid::placeRowButtons() {}
