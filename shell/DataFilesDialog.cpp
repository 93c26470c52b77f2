#include "shell/DataFilesDialog.h"

#include "model/Roster.h"

DataFilesDialog::DataFilesDialog(VHXMLTranslator& reader, Preferences& prefs, QWidget* parent)
    : QDialog(parent), reader(reader), preferences(prefs)
{
    setWindowTitle(tr("Datafiles"));
}

DataFilesDialog::~DataFilesDialog() = default;

void DataFilesDialog::showBrowser()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}
