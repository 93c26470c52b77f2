#include "views/GroupDefBrowser.h"

GroupDefBrowser::GroupDefBrowser(QWidget* parent) : QWidget(parent) {}

void GroupDefBrowser::setDocument(RosterDocument* document)
{
    currentDocument = document;
}
void GroupDefBrowser::setImageFolders(const VHImageFolders& folders)
{
    imageFolders = folders;
}
QString GroupDefBrowser::previewTitle() const
{
    return {};
}
QString GroupDefBrowser::previewText() const
{
    return {};
}
void GroupDefBrowser::clickDefinition(int) {}
void GroupDefBrowser::activateDefinition(int) {}
void GroupDefBrowser::rebuild() {}
void GroupDefBrowser::recaption() {}
void GroupDefBrowser::previewDefinition(int) {}
void GroupDefBrowser::addDefinition(int, const GroupDef&) {}
QTreeWidgetItem* GroupDefBrowser::categoryNode(int)
{
    return nullptr;
}
void GroupDefBrowser::onTreeClicked(QTreeWidgetItem*) {}
void GroupDefBrowser::onTreeDoubleClicked(QTreeWidgetItem*) {}
