/*
 * Fills and reads the roster set-up dialog. prepare() loads a RosterSetup into the widgets through
 * the cascade selectRuleset, then selectFaction, then selectFieldGuide, each refilling the next
 * list and the parallel vectors (factions, fieldGuides, rosterOptionTags, extensions) whose index
 * i is item i of the matching widget. In edit mode the choosers are disabled and levels and roster
 * options come from the roster's own field guide copy. OK runs accept(), which builds the set-up
 * from preparedSetup plus the entries, hands it to the commit function and closes only when both
 * succeed; execute() wraps prepare, exec and the commit.
 */
#include "shell/RosterPropertiesDialog.h"

#include "data/DataEntry.h"
#include "data/VHXMLTranslator.h"
#include "document/Prompts.h"
#include "document/QtText.h"
#include "files/VHRosterBounds.h"
#include "model/FieldGuide.h"
#include "roster/ExcludedExtensions.h"
#include "shell/GameData.h"
#include "shell/PictureRow.h"
#include "views/MnemonicText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

void showPicture(QLabel* box, const QString& path)
{
    // An empty path or an unreadable file gives a null pixmap, which clears the label instead of
    // showing a stale picture.
    const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (picture.isNull()) {
        box->clear();
        return;
    }
    // The picture fills a square inside the frame: a label 120 wide with a 1-pixel frame gets a
    // picture fitted into 118 by 118, aspect kept.
    const int inner = box->width() - 2 * box->frameWidth();
    box->setPixmap(picture.scaled(inner, inner, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The picture file in the general picture folder; none without a folder or a file.
QString picturePath(const QString& folder, const std::string& file)
{
    // The folder and file are joined as they stand, with no separator added.
    return folder.isEmpty() || file.empty() ? QString() : folder + fromModelText(file);
}

} // namespace

RosterPropertiesDialog::RosterPropertiesDialog(GameData& data, QWidget* parent)
    : QDialog(parent), gameData(data)
{
    setObjectName(QStringLiteral("RosterPropertiesDialog"));
    setWindowTitle(tr("Roster Properties"));
    buildWidgets();
}

RosterPropertiesDialog::~RosterPropertiesDialog() = default;

// --- Filling ---

std::string RosterPropertiesDialog::selectedRuleset() const
{
    // With nothing selected the rule set is the empty string, which the later reader queries
    // receive as is.
    return rulesetCombo->currentIndex() < 0 ? std::string() : toModelText(rulesetCombo->currentText());
}

void RosterPropertiesDialog::prepare(const RosterSetup& setup, Mode mode)
{
    prepare(setup, mode, FieldGuide());
}

void RosterPropertiesDialog::prepare(const RosterSetup& setup, Mode mode, const FieldGuide& fieldGuide)
{
    // The selections of the last call are where a new roster starts.
    const int lastRuleset = prepared ? rulesetCombo->currentIndex() : -1;
    const int lastFaction = prepared ? factionCombo->currentIndex() : -1;
    const int lastFieldGuide = prepared ? fieldGuideCombo->currentIndex() : -1;

    const bool newRoster = mode == Mode::NewRoster;
    preparedSetup = setup;
    currentMode = mode;
    prepared = true;
    // Clearing chosen makes chosenSetup() answer nothing until this preparation is accepted.
    chosen.reset();
    // Edit mode reads faction, field guide name, levels and tags from the roster's own field
    // guide; new mode clears them so nothing of a previous roster leaks in.
    ownFaction = newRoster ? std::string() : fieldGuide.faction;
    ownFieldGuideName = newRoster ? std::string() : fieldGuide.name;
    ownLevels = newRoster ? std::vector<int>() : fieldGuide.GetPLs();
    ownTags = newRoster ? std::vector<VHTag>() : fieldGuide.tags;

    // New mode reuses the remembered index; edit mode looks the roster's text up
    // case-insensitively. An index outside the list falls back to the first entry, or to none on
    // an empty list: remembered 3 with two entries gives 0.
    auto pick = [newRoster](QComboBox* combo, int remembered, const std::string& text) {
        int index = newRoster ? remembered : combo->findText(fromModelText(text), Qt::MatchFixedString);
        if (index < 0 || index >= combo->count())
            index = combo->count() > 0 ? 0 : -1;
        combo->setCurrentIndex(index);
        return index;
    };

    {
        // Blocked so that clearing and refilling the list emits no index changes; the cascade is
        // driven by the explicit calls below.
        const QSignalBlocker blocker(rulesetCombo);
        rulesetCombo->clear();
        for (const std::string& name : gameData.reader().GetRulesetNames())
            rulesetCombo->addItem(fromModelText(name));
    }
    const int rulesetIndex = pick(rulesetCombo, lastRuleset, setup.ruleset);
    // An edited roster whose rule set the data no longer holds keeps its extensions: the list would
    // show another rule set's.
    const bool rulesetShown =
        newRoster || (rulesetIndex >= 0 && rulesetCombo->currentText().compare(fromModelText(setup.ruleset),
                                                                               Qt::CaseInsensitive) == 0);
    selectRuleset(rulesetIndex);
    // selectRuleset() has just refilled the factions and selected the first; this replaces it with
    // the remembered or the roster's own faction.
    selectFaction(pick(factionCombo, lastFaction, ownFaction));
    // An edited roster's field guide is found by its code, which names it uniquely, else by its name.
    const auto byCode = std::find_if(fieldGuides.begin(), fieldGuides.end(), [&setup](const Entry& entry) {
        return entry.code == fromModelText(setup.fieldGuideCode);
    });
    if (!newRoster && byCode != fieldGuides.end()) {
        fieldGuideCombo->setCurrentIndex(static_cast<int>(byCode - fieldGuides.begin()));
        selectFieldGuide(fieldGuideCombo->currentIndex());
    } else {
        selectFieldGuide(pick(fieldGuideCombo, lastFieldGuide, ownFieldGuideName));
    }

    nameEdit->setText(fromModelText(setup.name));
    // Set after the cascade, so the set-up's name, TV and PL override whatever the refills left.
    tvCombo->setCurrentText(QString::number(setup.tvLimit));
    // An unoffered PL gives -1, leaving no selection, and OK then asks for a PL the army offers.
    plCombo->setCurrentIndex(plCombo->findText(QString::number(setup.pl)));

    for (QWidget* chooser : std::initializer_list<QWidget*>{rulesetCombo, factionCombo, fieldGuideCombo,
                                                            factionPictures, fieldGuidePictures})
        chooser->setEnabled(newRoster);
    factionPictures->setVisible(newRoster);
    fieldGuidePictures->setVisible(newRoster);
    extensionList->setEnabled(rulesetShown);

    setWindowTitle(newRoster ? tr("New roster") : tr("Roster properties"));
    nameEdit->setFocus();
    nameEdit->selectAll();
}

void RosterPropertiesDialog::selectRuleset(int index)
{
    // The rule set is read back from the combo, so the caller must set the combo's index before
    // calling this.
    Q_UNUSED(index);
    const std::string ruleset = selectedRuleset();
    fillFactions();

    // A new roster starts with the extensions the rule set selects by default. An edited one shows its
    // own as it holds them, also two that exclude each other, so that OK without a change keeps them;
    // the exclusions apply again once the player ticks or unticks one.
    if (currentMode == Mode::EditRoster) {
        // Without updateExtensions() an edited roster's ticks stay exactly as held.
        fillExtensions(ruleset, preparedSetup.extensions);
    } else {
        std::set<std::string> ticked;
        for (const Extension& extension : gameData.reader().GetExtensions(ruleset))
            if (extension.selected)
                ticked.insert(extension.name);
        fillExtensions(ruleset, ticked);
        // Applies the exclusions at once, so defaults that rule each other out are already
        // resolved.
        updateExtensions();
    }
    notesEdit->setPlainText(fromModelText(gameData.reader().GetRulesetInfo(ruleset)));

    // prepare() overrides this afterwards; when the player changes the rule set it starts on the
    // first faction.
    factionCombo->setCurrentIndex(factionCombo->count() > 0 ? 0 : -1);
    selectFaction(factionCombo->currentIndex());
}

void RosterPropertiesDialog::fillFactions()
{
    const QString folder = gameData.generalPictureFolder();
    // factions, the combo captions and the picture row are filled in one loop so index i is the
    // same faction in each; factions have no code.
    factions.clear();
    QStringList captions;
    std::vector<QString> paths;
    for (const DataEntry& faction : gameData.reader().GetFactionEntries(selectedRuleset())) {
        Entry entry{fromModelText(faction.name), QString(), picturePath(folder, faction.picture)};
        captions << entry.name;
        paths.push_back(entry.picturePath);
        factions.push_back(std::move(entry));
    }
    const QSignalBlocker blocker(factionCombo);
    factionCombo->clear();
    factionCombo->addItems(captions);
    factionPictures->setPictures(paths, captions);
}

void RosterPropertiesDialog::selectFaction(int index)
{
    // -1 from an empty or cleared combo gives no name, no picture and an empty field guide list.
    const bool valid = index >= 0 && static_cast<std::size_t>(index) < factions.size();
    factionName->setText(valid ? factions[static_cast<std::size_t>(index)].name : QString());
    showPicture(factionImage, valid ? factions[static_cast<std::size_t>(index)].picturePath : QString());
    factionPictures->markCurrent(index);

    fieldGuides.clear();
    QStringList captions;
    std::vector<QString> paths;
    if (valid) {
        const QString folder = gameData.generalPictureFolder();
        // The faction is taken from the stored entry, not from the combo text.
        for (const DataEntry& fieldGuide : gameData.reader().GetFieldGuideEntries(
                 selectedRuleset(), toModelText(factions[static_cast<std::size_t>(index)].name))) {
            Entry entry{fromModelText(fieldGuide.name), fromModelText(fieldGuide.code),
                        picturePath(folder, fieldGuide.picture)};
            captions << entry.name;
            paths.push_back(entry.picturePath);
            fieldGuides.push_back(std::move(entry));
        }
    }
    {
        const QSignalBlocker blocker(fieldGuideCombo);
        fieldGuideCombo->clear();
        fieldGuideCombo->addItems(captions);
        // Set under the blocker; the single refresh is the explicit selectFieldGuide() call below.
        fieldGuideCombo->setCurrentIndex(captions.isEmpty() ? -1 : 0);
    }
    fieldGuidePictures->setPictures(paths, captions);
    selectFieldGuide(fieldGuideCombo->currentIndex());
}

void RosterPropertiesDialog::selectFieldGuide(int index)
{
    // Read before the refill: shown "300" with offers 200, 300, 400 stays 300; with offers 200,
    // 400 it becomes 200.
    const QString previousLevel = plCombo->currentText();
    const bool valid = index >= 0 && static_cast<std::size_t>(index) < fieldGuides.size();
    const Entry* entry = valid ? &fieldGuides[static_cast<std::size_t>(index)] : nullptr;
    fieldGuideName->setText(entry ? entry->name : QString());
    showPicture(fieldGuideImage, entry ? entry->picturePath : QString());
    fieldGuidePictures->markCurrent(index);

    std::vector<int> offered;
    std::vector<VHTag> tags;
    // Edit mode ignores the selected entry, so the disabled lists cannot change the levels or
    // options offered.
    if (currentMode == Mode::EditRoster) {
        // The roster keeps its field guide: its levels and options are those of its own copy, also when
        // the data set no longer holds that field guide.
        offered = ownLevels;
        tags = ownTags;
    } else if (entry) {
        const std::string ruleset = selectedRuleset();
        const std::string faction =
            factionCombo->currentIndex() >= 0 ? toModelText(factionCombo->currentText()) : std::string();
        offered = gameData.reader().GetFieldGuidePLs(ruleset, faction, toModelText(entry->code));
        // Only the tags are used; the note is dropped.
        std::string note;
        gameData.reader().GetFieldGuideDetails(ruleset, faction, toModelText(entry->code), note, tags);
    }
    fillPriorityLevels(offered, previousLevel);
    fillRosterOptions(tags);
}

void RosterPropertiesDialog::fillPriorityLevels(const std::vector<int>& offered, const QString& previous)
{
    plCombo->clear();
    for (const int level : offered)
        plCombo->addItem(QString::number(level));
    // findText on the new items; no match picks the first, or none when nothing is offered.
    const int kept = plCombo->findText(previous);
    plCombo->setCurrentIndex(kept >= 0 ? kept : (plCombo->count() > 0 ? 0 : -1));
}

void RosterPropertiesDialog::fillRosterOptions(const std::vector<VHTag>& tags)
{
    // Kept so the button id, which is the tag's index, maps back to the tag's name in
    // enteredSetup().
    rosterOptionTags = tags;
    for (QAbstractButton* button : rosterOptionButtons->buttons()) {
        rosterOptionButtons->removeButton(button);
        delete button;
    }
    // Empties what the layout still holds, such as the label shown when there were no options.
    while (QLayoutItem* item = rosterOptionsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }

    // A new roster starts on the first option; an edited one shows the option it holds, none when it
    // holds none, so that OK without a change adds none.
    int selected = (tags.empty() || currentMode == Mode::EditRoster) ? -1 : 0;
    for (std::size_t index = 0; index < tags.size(); ++index) {
        auto* button = new QRadioButton(escapeMnemonic(fromModelText(tags[index].value)), rosterOptionsBox);
        button->setObjectName(QStringLiteral("rosterOption%1").arg(index));
        rosterOptionButtons->addButton(button, static_cast<int>(index));
        rosterOptionsLayout->addWidget(button);
        if (!preparedSetup.rosterOption.empty() && tags[index].name == preparedSetup.rosterOption)
            selected = static_cast<int>(index);
    }
    if (tags.empty()) {
        auto* none = new QLabel(tr("This army has no roster options."), rosterOptionsBox);
        none->setEnabled(false);
        rosterOptionsLayout->addWidget(none);
    }
    if (selected >= 0)
        rosterOptionButtons->button(selected)->setChecked(true);
    // A disabled box makes enteredSetup() answer no roster option.
    rosterOptionsBox->setEnabled(!tags.empty());
}

void RosterPropertiesDialog::fillExtensions(const std::string& ruleset, const std::set<std::string>& ticked)
{
    // Stored so extension i matches list item i, which updateExtensions() passes to
    // ExcludedExtensions.
    extensions = gameData.reader().GetExtensions(ruleset);
    const QSignalBlocker blocker(extensionList);
    extensionList->clear();
    for (const Extension& extension : extensions) {
        auto* item = new QListWidgetItem(fromModelText(extension.name), extensionList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Ticks are matched by name, so ticked names the rule set no longer holds are simply not
        // shown.
        item->setCheckState(ticked.count(extension.name) > 0 ? Qt::Checked : Qt::Unchecked);
    }
}

void RosterPropertiesDialog::updateExtensions()
{
    // No item-change signals are emitted while the states below are set.
    const QSignalBlocker blocker(extensionList);
    std::vector<bool> ticked;
    for (int index = 0; index < extensionList->count(); ++index)
        ticked.push_back(extensionList->item(index)->checkState() == Qt::Checked);
    // One flag per list index; the loop stops at the shorter of the two sizes.
    const std::vector<bool> excluded = ExcludedExtensions(extensions, ticked);
    for (int index = 0; index < extensionList->count() && static_cast<std::size_t>(index) < excluded.size();
         ++index) {
        QListWidgetItem* item = extensionList->item(index);
        const bool ruledOut = excluded[static_cast<std::size_t>(index)];
        // A ruled-out extension is unticked and greyed; every other one is enabled again, so
        // unticking its rival frees it.
        if (ruledOut)
            item->setCheckState(Qt::Unchecked);
        item->setFlags(ruledOut ? item->flags() & ~Qt::ItemIsEnabled : item->flags() | Qt::ItemIsEnabled);
    }
}

void RosterPropertiesDialog::showExtensionInfo(QListWidgetItem* item)
{
    // A null item, as with no current item, changes nothing.
    if (!item)
        return;
    notesEdit->setPlainText(
        fromModelText(gameData.reader().GetExtensionFileInfo(selectedRuleset(), toModelText(item->text()))));
}

std::set<std::string> RosterPropertiesDialog::tickedExtensions() const
{
    std::set<std::string> ticked;
    for (int index = 0; index < extensionList->count(); ++index)
        if (extensionList->item(index)->checkState() == Qt::Checked)
            ticked.insert(toModelText(extensionList->item(index)->text()));
    return ticked;
}

// --- OK ---

int RosterPropertiesDialog::tvLimitDigits()
{
    // The length of the largest limit written out, e.g. a limit of 5000 gives 4.
    return int(QString::number(VHRosterBounds::kMaxTVLimit).size());
}

std::optional<int> RosterPropertiesDialog::enteredTVLimit()
{
    QString text = tvCombo->currentText().trimmed();
    // The list's first entry, "custom", asks for the limit.
    if (tvCombo->count() > 0 && text.compare(tvCombo->itemText(0), Qt::CaseInsensitive) == 0) {
        const std::optional<QString> answer = prompts().inputNumber(tr("Enter TV"), tr("Please enter TV"),
                                                                    QStringLiteral("750"), tvLimitDigits());
        // Cancelling the question keeps the set-up's own limit instead of failing OK.
        if (!answer)
            return preparedSetup.tvLimit;
        text = answer->trimmed();
    }
    bool ok = false;
    const int limit = text.toInt(&ok);
    // Roster files and links hold no larger limit: a roster past it would open at another limit and
    // could not be shared as a link.
    if (!ok || limit < 1 || limit > VHRosterBounds::kMaxTVLimit) {
        prompts().information(tr("The TV limit must be a whole number from 1 to %1, not \"%2\".")
                                  .arg(QString::number(VHRosterBounds::kMaxTVLimit), excerpt(text)));
        tvCombo->setFocus();
        return std::nullopt;
    }
    return limit;
}

std::optional<RosterSetup> RosterPropertiesDialog::enteredSetup()
{
    const int fieldGuideIndex = fieldGuideCombo->currentIndex();
    const bool newRoster = currentMode == Mode::NewRoster;
    // Only a new roster needs a valid field guide; an edited one keeps the set-up's own.
    if (newRoster &&
        (fieldGuideIndex < 0 || static_cast<std::size_t>(fieldGuideIndex) >= fieldGuides.size())) {
        prompts().information(tr("Please choose an army."));
        return std::nullopt;
    }
    const std::optional<int> tvLimit = enteredTVLimit();
    if (!tvLimit)
        return std::nullopt;
    bool levelOk = false;
    // Without a selection levelOk stays false, so the message is shown instead of saving 0.
    const int level = plCombo->currentIndex() >= 0 ? plCombo->currentText().toInt(&levelOk) : 0;
    if (!levelOk) {
        prompts().information(tr("Please choose a PL that the army offers."));
        plCombo->setFocus();
        return std::nullopt;
    }

    // An edited roster keeps its army, whatever the disabled lists show.
    RosterSetup setup = preparedSetup;
    if (newRoster) {
        setup.ruleset = selectedRuleset();
        setup.fieldGuideCode = toModelText(fieldGuides[static_cast<std::size_t>(fieldGuideIndex)].code);
    }
    setup.name = toModelText(nameEdit->text());
    setup.tvLimit = *tvLimit;
    setup.pl = level;
    if (extensionList->isEnabled())
        setup.extensions = tickedExtensions();
    // checkedId() is -1 with no button checked; that or an index outside the tags gives an empty
    // option.
    const int option = rosterOptionsBox->isEnabled() ? rosterOptionButtons->checkedId() : -1;
    setup.rosterOption = option >= 0 && static_cast<std::size_t>(option) < rosterOptionTags.size()
                             ? rosterOptionTags[static_cast<std::size_t>(option)].name
                             : std::string();
    return setup;
}

void RosterPropertiesDialog::accept()
{
    // OK before any prepare() does nothing.
    if (!prepared)
        return;
    std::optional<RosterSetup> setup;
    bool committed = false;
    // An exception from reading the entries or from the commit is told and leaves the dialog open
    // with the player's entries.
    try {
        setup = enteredSetup();
        // Without a commit function a valid set-up is enough; a commit answering false keeps the
        // dialog open.
        committed = setup && (!commit || commit(*setup));
    } catch (const std::exception& error) {
        prompts().information(
            tr("The roster could not be set up: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    if (!committed)
        return;
    // chosen is set only here, just before the dialog closes as accepted.
    chosen = std::move(setup);
    QDialog::accept();
}

std::optional<RosterSetup> RosterPropertiesDialog::execute(const RosterSetup& setup, Mode mode,
                                                           const FieldGuide& fieldGuide,
                                                           const Commit& commitSetup)
{
    prepare(setup, mode, fieldGuide);
    // The commit is held only for this run and cleared afterwards, so a later OK outside execute()
    // cannot call it.
    commit = commitSetup;
    const int result = exec();
    commit = nullptr;
    // Cancel answers nothing even if a set-up was chosen earlier in this run.
    return result == QDialog::Accepted ? chosen : std::nullopt;
}
