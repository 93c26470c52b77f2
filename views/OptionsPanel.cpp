#include "views/OptionsPanel.h"

OptionsPanel::OptionsPanel(QWidget* parent) : QWidget(parent) {}

void OptionsPanel::setContext(RosterDocument* newDocument, const QString& newGroupId, int newUnitIndex)
{
    document = newDocument;
    groupId = newGroupId;
    unitIndex = newUnitIndex;
}
void OptionsPanel::clearContext()
{
    document = nullptr;
    groupId.clear();
    unitIndex = -1;
}
void OptionsPanel::refresh() {}
void OptionsPanel::setShowUnavailable(bool show)
{
    showUnavailable = show;
}
void OptionsPanel::setShowOptionCode(bool show)
{
    showCode = show;
}
void OptionsPanel::setShowPictures(bool show)
{
    showPictures = show;
}
void OptionsPanel::setImageFolders(const VHImageFolders& folders)
{
    imageFolders = folders;
}
void OptionsPanel::onItemChanged(QListWidgetItem*) {}
void OptionsPanel::onItemClicked(QListWidgetItem*) {}
void OptionsPanel::onVeteranClicked(bool) {}
void OptionsPanel::onArmyCommandClicked(bool) {}
void OptionsPanel::showUnitDetails() {}
void OptionsPanel::showOptionCode(int) {}
void OptionsPanel::clearUnitDetails() {}
void OptionsPanel::finishEdit(bool) {}
