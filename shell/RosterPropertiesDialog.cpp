#include "shell/RosterPropertiesDialog.h"

RosterPropertiesDialog::RosterPropertiesDialog(VHXMLTranslator& reader, Preferences& prefs, QWidget* parent)
    : QDialog(parent), reader(reader), preferences(prefs)
{
    setWindowTitle(tr("Roster Properties"));
}

RosterPropertiesDialog::~RosterPropertiesDialog() = default;

void RosterPropertiesDialog::prepare(const Roster& roster, Mode mode)
{
    editedRoster = roster;
    currentMode = mode;
    finishedRoster.reset();
    dropped.clear();
}

void RosterPropertiesDialog::accept()
{
    finishedRoster = editedRoster;
    QDialog::accept();
}

bool RosterPropertiesDialog::writeBack(Roster& roster) const
{
    if (!finishedRoster)
        return false;
    roster = *finishedRoster;
    return true;
}

bool RosterPropertiesDialog::execute(Roster& roster, Mode mode)
{
    prepare(roster, mode);
    if (exec() != QDialog::Accepted)
        return false;
    return writeBack(roster);
}
