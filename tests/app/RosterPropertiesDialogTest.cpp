/*
 * Checks the roster properties dialog against the bundled data set and against small data folders
 * written on the spot. Each case fills the dialog with prepare in new-roster or edit mode and
 * finds its widgets by object name. It drives them as a player would, then calls accept or reject
 * and reads the answer back through chosenSetup. A set-up is turned into a roster with NewRoster,
 * or given to an existing roster through RosterEdits. init gives every case a fresh
 * ScriptedPrompts. The dialog's messages and questions are expected in its log, and cleanup fails
 * a case that leaves any of its queued answers unused.
 */
#include "shell/RosterPropertiesDialog.h"

#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "data/VHXMLTranslator.h"
#include "files/RosterLinkWriter.h"
#include "model/Roster.h"
#include "roster/NewRoster.h"
#include "roster/RosterEdits.h"
#include "shell/GameData.h"
#include "shell/PictureRow.h"
#include "shell/Preferences.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using AppTestSupport::bundledGameData;
using AppTestSupport::bundledReader;

// The roster properties dialog on the bundled data set: filled from a set-up, driven through its widgets
// and read back as a set-up on OK, which the library then builds a roster from or gives to one.
class RosterPropertiesDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each case, so the log, queued answers, presets and lengths of one case never
    // leak into the next.
    void init();
    // Runs after each case; the unanswered entries are joined one per line into the failure text,
    // then the prompts are dropped until the next init.
    void cleanup();

    // The dialog object is kept between prepare calls in several cases, so these cases also cover
    // what it remembers from one roster to the next.
    void firstNewRosterStartsOnTheFirstEntries();
    void newRosterByLists();
    void newRosterByPictures();
    void hoverNamesThePictureAndLeavingKeepsTheName();
    void keyboardMoveInAPictureRowChoosesAsAClickDoes();
    void nextNewRosterStartsWhereTheLastOneEnded();
    void extensionsExcludeEachOther();
    void excludeIdsAreSplitTrimmedAndNeverExcludeTheirOwner();
    void fieldGuideWithoutTagsDisablesRosterOptions();
    void choosingAnotherArmyKeepsThePlWhenOffered();
    // QtTest runs the case below once for each row this function adds, fetching the row's columns
    // by name.
    void badTVKeepsTheDialogOpenAndWritesNothing_data();
    void badTVKeepsTheDialogOpenAndWritesNothing();
    void customTVAsksAndCancelKeepsThePreviousLimit();
    void plNotOfferedKeepsTheDialogOpen();
    void editModeShowsTheRosterAndLocksItsArmy();
    void editModeWritesNameTVAndPL();
    void editModeOkWithoutAChangeChangesNothing();
    void editModeChangedOptionOrExtensionRebuildsTheRoster();
    void editModeOfAnArmyNoLongerInTheDataKeepsItsOwnLevelsAndOptions();
    void newRosterWithoutAnyArmyKeepsTheDialogOpen();
    void rememberedEntriesBeyondAChangedDataFolderFallBackToTheFirst();
    void cancelWritesNothing();
    void aSetUpTheCallerRefusesKeepsTheDialogOpen();
    void looksLikeADialog();

private:
    // Each case gets a dialog of its own on the bundled game data, so choices remembered by one
    // dialog never reach another case.
    std::unique_ptr<RosterPropertiesDialog> makeDialog();
    // A new roster of the bundled data: faction and army by name, the option at that place, set up in the
    // dialog and built by the library.
    Roster newRoster(RosterPropertiesDialog& dialog, const QString& faction, const QString& army,
                     int rosterOption = 0);

    // Created in init and reset in cleanup; the cases queue answers in it and read the messages
    // and questions it logged.
    std::unique_ptr<ScriptedPrompts> prompts;
};

namespace {

// Looks a widget up by object name; qFatal ends the whole run instead of returning null, so a
// renamed widget stops at once with its name rather than crashing later on a null pointer.
template <typename Widget> Widget* child(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Picks the entry of that text as the player does: the list's activation.
void choose(QComboBox* combo, const QString& text)
{
    // The text must match an entry exactly; a missing text fails here, and because QVERIFY returns
    // only from this helper, the calling case goes on after the failure is recorded.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // setCurrentIndex alone does not raise activated, which Qt sends only for a user's choice, so
    // the signal is raised by hand to run the dialog's handlers for a player's pick.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Gathers the entry texts in order, so a comparison checks both the entries and their order.
QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts << combo->itemText(index);
    return texts;
}

// Reads the button texts inside the rosterOptions box, which is empty when the army offers no
// options.
QStringList rosterOptionTexts(QWidget* dialog)
{
    QStringList texts;
    for (const QRadioButton* button :
         child<QGroupBox>(dialog, "rosterOptions")->findChildren<QRadioButton*>())
        texts << button->text();
    return texts;
}

// Returns null when the army has fewer options than that index; newRoster relies on this to skip a
// missing button.
QRadioButton* rosterOption(QWidget* dialog, int index)
{
    return dialog->findChild<QRadioButton*>(QStringLiteral("rosterOption%1").arg(index));
}

// A PictureRow is passed in as a QListWidget, so these clicks go through the list's own mouse
// handling.
void clickItem(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    // The item is scrolled into view first, so the rectangle from visualItemRect lies inside the
    // viewport, in the viewport's coordinates, where the click is sent.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void toggleItem(QListWidget* list, const QString& text)
{
    // The text must name exactly one item; the check state is flipped directly, without a mouse
    // click.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    found.front()->setCheckState(found.front()->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// A data root of its own: the rule sets given, no weapons, perks or cards.
void writeDataFolder(const QTemporaryDir& root, const QByteArray& rulesets)
{
    // Makes xml and its empty datacards folder, then writes the three files named below into xml.
    const QDir folder(root.filePath("xml"));
    QVERIFY(folder.mkpath("datacards"));
    // Each pair is a file name and its whole contents; only rulesets.xml differs from one case to
    // the next.
    for (const auto& [name, text] : {std::pair<const char*, QByteArray>{"weapons.xml", "<weapons/>"},
                                     {"perks.xml", "<perklist/>"},
                                     {"rulesets.xml", rulesets}}) {
        QFile file(folder.filePath(name));
        // A failed open fails the case but only returns from this helper, so the later files are
        // still tried.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
}

// Fills the dialog from an open roster as the properties command does.
void prepareEdit(RosterPropertiesDialog& dialog, const Roster& roster)
{
    // Passes the roster's own field guide, so an army that is no longer in the data can still show
    // its levels and options.
    dialog.prepare(RosterSetup::Of(roster), RosterPropertiesDialog::Mode::EditRoster, roster.fieldGuide);
}

// Gives the roster the set-up OK answered, as the properties command does; the roster's own set-up
// without an answer.
RosterEdits::Result applyChosen(const RosterPropertiesDialog& dialog, Roster& roster)
{
    // The optional is empty when the dialog was cancelled or refused its input.
    const std::optional<RosterSetup> setup = dialog.chosenSetup();
    if (!setup)
        qWarning("no set-up was chosen");
    // Without an answer the roster gets its own set-up, so the calling case goes on with the
    // roster as it was and fails on its own checks.
    return RosterEdits(roster).ApplySetup(setup.value_or(RosterSetup::Of(roster)), bundledReader());
}

// One extension item's check box and enabled flag, as the exclusion cases read them.
struct ItemState {
    bool checked;
    bool enabled;
};

ItemState state(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // A text that is missing or that matches more than one item reads as unchecked and disabled.
    if (found.size() != 1)
        return {false, false};
    // Enabled comes from the ItemIsEnabled flag that the dialog clears on excluded extensions.
    return {found.front()->checkState() == Qt::Checked, (found.front()->flags() & Qt::ItemIsEnabled) != 0};
}

} // namespace

void RosterPropertiesDialogTest::init()
{
    prompts = std::make_unique<ScriptedPrompts>();
}

void RosterPropertiesDialogTest::cleanup()
{
    QVERIFY2(prompts->unanswered.isEmpty(), qPrintable(prompts->unanswered.join('\n')));
    prompts.reset();
}

std::unique_ptr<RosterPropertiesDialog> RosterPropertiesDialogTest::makeDialog()
{
    // The bundled data is loaded by the test support, with the fixed factions and armies the cases
    // compare against.
    return std::make_unique<RosterPropertiesDialog>(bundledGameData());
}

Roster RosterPropertiesDialogTest::newRoster(RosterPropertiesDialog& dialog, const QString& faction,
                                             const QString& army, int rosterOption)
{
    // An empty set-up starts the dialog on its remembered entries, or on the first entries before
    // any roster has been made.
    dialog.prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    // The faction is chosen first, because the army list holds only the chosen faction's armies.
    choose(child<QComboBox>(&dialog, "factionCombo"), faction);
    choose(child<QComboBox>(&dialog, "fieldGuideCombo"), army);
    // The option index is optional: an army with fewer options keeps whatever button prepare
    // checked.
    if (QRadioButton* button = ::rosterOption(&dialog, rosterOption))
        button->setChecked(true);
    dialog.accept();
    // A refused accept leaves the result unset and the set-up empty; the warning names the army,
    // and a default Roster is returned so the caller's checks fail.
    if (dialog.result() != QDialog::Accepted || !dialog.chosenSetup()) {
        qWarning("new roster of %s not accepted", qPrintable(army));
        return Roster();
    }
    // The library builds the roster from the set-up alone; the dialog keeps its choices, which the
    // next prepare in new-roster mode starts from.
    NewRosterResult built = NewRoster(*dialog.chosenSetup(), bundledReader());
    if (!built.ok)
        qWarning("new roster of %s not built", qPrintable(army));
    return built.roster;
}

void RosterPropertiesDialogTest::firstNewRosterStartsOnTheFirstEntries()
{
    auto dialog = makeDialog();
    // This is the dialog's first prepare, so nothing is remembered yet and each list starts on its
    // first entry.
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);

    QCOMPARE(dialog->windowTitle(), QStringLiteral("New roster"));
    const auto* rulesets = child<QComboBox>(dialog.get(), "rulesetCombo");
    // The bundled data set has these two rule sets, in this order.
    QCOMPARE(items(rulesets), (QStringList{"Ironclash", "Ironclash Skirmish"}));
    QCOMPARE(rulesets->currentText(), QStringLiteral("Ironclash"));
    const auto* factions = child<QComboBox>(dialog.get(), "factionCombo");
    QCOMPARE(items(factions), (QStringList{"Ashen Concord", "Veyr Dominion", "Free Marches of Ostra"}));
    QCOMPARE(factions->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(dialog.get(), "fieldGuideCombo")->currentText(),
             QStringLiteral("Foundry Host"));
    QCOMPARE(child<QLabel>(dialog.get(), "factionName")->text(), QStringLiteral("Ashen Concord"));
    QCOMPARE(child<QLabel>(dialog.get(), "fieldGuideName")->text(), QStringLiteral("Foundry Host"));
    // Both pictures are loaded from the bundled data; a missing one would leave a null pixmap, as
    // the tagless data folder below shows.
    QVERIFY(!child<QLabel>(dialog.get(), "factionImage")->pixmap().isNull());
    QVERIFY(!child<QLabel>(dialog.get(), "fieldGuideImage")->pixmap().isNull());
    // The rows hold one picture per faction and one per army of the current faction: three
    // factions, and two armies for Ashen Concord.
    QCOMPARE(child<PictureRow>(dialog.get(), "factionPictures")->count(), 3);
    QCOMPARE(child<PictureRow>(dialog.get(), "fieldGuidePictures")->count(), 2);
    // The notes show the chosen rule set's description until an extension is clicked.
    QVERIFY(child<QPlainTextEdit>(dialog.get(), "notesEdit")
                ->toPlainText()
                .startsWith("Ironclash, the standard"));

    // The rule set's default extension is ticked.
    auto* extensions = child<QListWidget>(dialog.get(), "extensionList");
    // All three extensions are listed, though only the default one starts ticked.
    QCOMPARE(extensions->count(), 3);
    QVERIFY(state(extensions, "Night Engagements").checked);
    QVERIFY(!state(extensions, "Foundry Prototypes").checked);

    QCOMPARE(child<QLineEdit>(dialog.get(), "nameEdit")->text(), QStringLiteral("New Roster"));
    // 750 is the starting limit out of 15 entries; entry 0 is the custom entry used in the custom
    // TV case.
    QCOMPARE(child<QComboBox>(dialog.get(), "tvCombo")->currentText(), QStringLiteral("750"));
    QCOMPARE(child<QComboBox>(dialog.get(), "tvCombo")->count(), 15);
    // Foundry Host offers the levels 1 to 4 and starts on 2.
    QCOMPARE(items(child<QComboBox>(dialog.get(), "plCombo")), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(child<QComboBox>(dialog.get(), "plCombo")->currentText(), QStringLiteral("2"));
    QCOMPARE(rosterOptionTexts(dialog.get()),
             (QStringList{"Standard doctrine", "Siege doctrine: Brakk lances are Core, no recon pairs"}));
    // The first roster option is checked on a new roster, so OK always answers a tag for an army
    // that has options.
    QVERIFY(rosterOption(dialog.get(), 0)->isChecked());
}

void RosterPropertiesDialogTest::newRosterByLists()
{
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);

    // Veyr Dominion's army list replaces Ashen Concord's before Storm Wardens can be found in it.
    choose(child<QComboBox>(dialog.get(), "factionCombo"), "Veyr Dominion");
    choose(child<QComboBox>(dialog.get(), "fieldGuideCombo"), "Storm Wardens");
    // The levels follow the army: Storm Wardens offer 1 to 3 where Foundry Host offered 1 to 4.
    QCOMPARE(items(child<QComboBox>(dialog.get(), "plCombo")), (QStringList{"1", "2", "3"}));
    QCOMPARE(rosterOptionTexts(dialog.get()),
             (QStringList{"Border watch", "Tempest vow: Highguard are Core, no couriers"}));
    rosterOption(dialog.get(), 1)->setChecked(true);
    toggleItem(child<QListWidget>(dialog.get(), "extensionList"), "Foundry Prototypes");
    child<QLineEdit>(dialog.get(), "nameEdit")->setText("Wardens of the Pass");
    // The TV combo can be edited, so a limit not in its list is typed as edit text.
    child<QComboBox>(dialog.get(), "tvCombo")->setEditText("1200");
    child<QComboBox>(dialog.get(), "plCombo")->setCurrentText("3");

    dialog->accept();

    // Accepted only after the name, limit and level all checked out, so the set-up below is
    // filled.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The dialog builds nothing and so shows no note: that is the new-roster command's.
    QVERIFY(prompts->log.isEmpty());
    // The set-up carries codes and tags, not the shown names: Storm Wardens give VD-SW, and the
    // second option gives the tag Tempest.
    const std::optional<RosterSetup> setup = dialog->chosenSetup();
    QVERIFY(setup);
    QCOMPARE(setup->name, std::string("Wardens of the Pass"));
    QCOMPARE(setup->tvLimit, 1200);
    QCOMPARE(setup->pl, 3);
    QCOMPARE(setup->fieldGuideCode, std::string("VD-SW"));
    QCOMPARE(setup->ruleset, std::string("Ironclash"));
    QCOMPARE(setup->rosterOption, std::string("Tempest"));
    // The set holds the toggled extension and the default one that was already ticked, kept in
    // sorted order.
    QCOMPARE(setup->extensions, (std::set<std::string>{"Foundry Prototypes", "Night Engagements"}));
}

void RosterPropertiesDialogTest::newRosterByPictures()
{
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    // The dialog is shown and exposed first, because mouse clicks need its laid-out item
    // rectangles.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // Row 2 is the third faction; clicking it sets the faction combo and replaces the army list.
    clickItem(child<PictureRow>(dialog.get(), "factionPictures"), 2);
    QCOMPARE(child<QComboBox>(dialog.get(), "factionCombo")->currentText(),
             QStringLiteral("Free Marches of Ostra"));
    QCOMPARE(child<QLabel>(dialog.get(), "factionName")->text(), QStringLiteral("Free Marches of Ostra"));
    QCOMPARE(items(child<QComboBox>(dialog.get(), "fieldGuideCombo")),
             (QStringList{"Ostran Freeholds", "Border Militia"}));

    // Row 1 of the army pictures is the second army of Free Marches of Ostra.
    clickItem(child<PictureRow>(dialog.get(), "fieldGuidePictures"), 1);
    QCOMPARE(child<QComboBox>(dialog.get(), "fieldGuideCombo")->currentText(),
             QStringLiteral("Border Militia"));
    QCOMPARE(child<QLabel>(dialog.get(), "fieldGuideName")->text(), QStringLiteral("Border Militia"));
    // Border Militia offer only levels 1 and 2.
    QCOMPARE(items(child<QComboBox>(dialog.get(), "plCombo")), (QStringList{"1", "2"}));

    // No option was picked by hand, so the first one, Charter, is answered.
    dialog->accept();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(prompts->log.isEmpty());
    QVERIFY(dialog->chosenSetup());
    QCOMPARE(dialog->chosenSetup()->fieldGuideCode, std::string("FM-BM"));
    QCOMPARE(dialog->chosenSetup()->rosterOption, std::string("Charter"));
    QCOMPARE(dialog->chosenSetup()->pl, 2);
}

void RosterPropertiesDialogTest::hoverNamesThePictureAndLeavingKeepsTheName()
{
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* pictures = child<PictureRow>(dialog.get(), "factionPictures");

    // The pointer rests on the second faction picture without clicking.
    QTest::mouseMove(pictures->viewport(), pictures->visualItemRect(pictures->item(1)).center());
    QCOMPARE(child<QLabel>(dialog.get(), "factionName")->text(), QStringLiteral("Veyr Dominion"));
    // Only the name changes: the selection stays until a click.
    QCOMPARE(child<QComboBox>(dialog.get(), "factionCombo")->currentIndex(), 0);
    // Moving onto another widget leaves the hovered name in the label; it is not put back to the
    // selected faction.
    QTest::mouseMove(child<QLineEdit>(dialog.get(), "nameEdit"));
    QCOMPARE(child<QLabel>(dialog.get(), "factionName")->text(), QStringLiteral("Veyr Dominion"));
    // Hidden here because this dialog was shown but never accepted or rejected.
    dialog->hide();
}

void RosterPropertiesDialogTest::keyboardMoveInAPictureRowChoosesAsAClickDoes()
{
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* factions = child<PictureRow>(dialog.get(), "factionPictures");
    auto* armies = child<PictureRow>(dialog.get(), "fieldGuidePictures");
    auto* factionImage = child<QLabel>(dialog.get(), "factionImage");

    // One key press on one row and the faction and army the dialog must show after it.
    struct Step {
        PictureRow* row;
        Qt::Key key;
        const char* faction;
        const char* army;
    };
    // A faction move resets the army to that faction's first one: Right goes from Ashen Concord to
    // Veyr Dominion and shows Lance Court, End goes to Free Marches of Ostra with Ostran
    // Freeholds, and Left comes back to Veyr Dominion. Army moves keep the faction.
    const Step steps[] = {
        {factions, Qt::Key_Right, "Veyr Dominion", "Lance Court"},
        {factions, Qt::Key_End, "Free Marches of Ostra", "Ostran Freeholds"},
        {factions, Qt::Key_Left, "Veyr Dominion", "Lance Court"},
        {armies, Qt::Key_Right, "Veyr Dominion", "Storm Wardens"},
        {armies, Qt::Key_Home, "Veyr Dominion", "Lance Court"},
        {armies, Qt::Key_End, "Veyr Dominion", "Storm Wardens"},
    };
    for (const Step& step : steps) {
        // Names the key code and the row in failure messages, so a failing step can be told apart.
        const QString pressed = QStringLiteral("%1 on %2").arg(int(step.key)).arg(step.row->objectName());
        // The cache key identifies the pixmap, so a change shows that a new faction picture was
        // loaded, not only the label text.
        const qint64 pictureBefore = factionImage->pixmap().cacheKey();
        // The row gets focus first, so the key reaches it as the focused widget just as a player's
        // key press would.
        step.row->setFocus();
        QTest::keyClick(step.row, step.key);
        QCOMPARE(child<QComboBox>(dialog.get(), "factionCombo")->currentText(), QString(step.faction));
        QCOMPARE(child<QLabel>(dialog.get(), "factionName")->text(), QString(step.faction));
        QCOMPARE(child<QComboBox>(dialog.get(), "fieldGuideCombo")->currentText(), QString(step.army));
        QCOMPARE(child<QLabel>(dialog.get(), "fieldGuideName")->text(), QString(step.army));
        QVERIFY2(!child<QLabel>(dialog.get(), "fieldGuideImage")->pixmap().isNull(), qPrintable(pressed));
        // Only faction steps change the faction picture; army steps leave it.
        if (step.row == factions)
            QVERIFY2(factionImage->pixmap().cacheKey() != pictureBefore, qPrintable(pressed));
    }
    // The army's own levels and options follow it.
    QCOMPARE(items(child<QComboBox>(dialog.get(), "plCombo")), (QStringList{"1", "2", "3"}));
    QCOMPARE(rosterOptionTexts(dialog.get()),
             (QStringList{"Border watch", "Tempest vow: Highguard are Core, no couriers"}));

    // Enter takes the army shown.
    QTest::keyClick(armies, Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->chosenSetup());
    QCOMPARE(dialog->chosenSetup()->fieldGuideCode, std::string("VD-SW"));
}

void RosterPropertiesDialogTest::nextNewRosterStartsWhereTheLastOneEnded()
{
    auto dialog = makeDialog();
    // Ends on the third faction and its second army, which the dialog remembers.
    newRoster(*dialog, "Free Marches of Ostra", "Border Militia");

    // An empty set-up again, so the remembered faction and army are the only reason the dialog
    // starts there.
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    QCOMPARE(child<QComboBox>(dialog.get(), "factionCombo")->currentText(),
             QStringLiteral("Free Marches of Ostra"));
    QCOMPARE(child<QComboBox>(dialog.get(), "fieldGuideCombo")->currentText(),
             QStringLiteral("Border Militia"));
    QCOMPARE(child<QLabel>(dialog.get(), "fieldGuideName")->text(), QStringLiteral("Border Militia"));
    // The picture row follows the remembered army to its second place.
    QCOMPARE(child<PictureRow>(dialog.get(), "fieldGuidePictures")->currentRow(), 1);
}

void RosterPropertiesDialogTest::extensionsExcludeEachOther()
{
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    auto* extensions = child<QListWidget>(dialog.get(), "extensionList");

    // Ticking Foundry Prototypes unticks and disables Relics of the First War, the extension it
    // excludes.
    toggleItem(extensions, "Foundry Prototypes");
    QVERIFY(state(extensions, "Foundry Prototypes").checked);
    QCOMPARE(state(extensions, "Relics of the First War").checked, false);
    QCOMPARE(state(extensions, "Relics of the First War").enabled, false);

    // Unticking it enables Relics again but leaves it unticked; the earlier tick is not restored.
    toggleItem(extensions, "Foundry Prototypes");
    QCOMPARE(state(extensions, "Relics of the First War").checked, false);
    QCOMPARE(state(extensions, "Relics of the First War").enabled, true);

    // Clicking an extension shows its file's description.
    extensions->setCurrentItem(extensions->findItems("Relics of the First War", Qt::MatchExactly).front());
    QVERIFY(!child<QPlainTextEdit>(dialog.get(), "notesEdit")
                 ->toPlainText()
                 .startsWith("Ironclash, the standard"));
}

void RosterPropertiesDialogTest::excludeIdsAreSplitTrimmedAndNeverExcludeTheirOwner()
{
    // A rule set of its own: "a" excludes " b ", "c" and itself in one list with an empty id among them.
    QTemporaryDir folder;
    // A's list " b ,, a,c" splits on commas into " b ", "", " a" and "c"; trimmed, these are b, an
    // empty id, a and c. A ignores its own id and the empty one, so only B and C are excluded. C's
    // empty list excludes nothing.
    writeDataFolder(folder, R"(<rulesets><armies name="Test"><period>p</period><extensions>
        <extension name="A" id="a" exclude_ids=" b ,, a,c"/>
        <extension name="B" id="b"/>
        <extension name="C" id="c" exclude_ids=""/>
        <extension name="D" id="d"/>
        <extension name="NoId"/>
      </extensions><faction name="F"><army name="G" code="G1"/></faction></armies></rulesets>)");
    const std::unique_ptr<GameData> data = AppTestSupport::gameDataAt(folder.path());
    RosterPropertiesDialog dialog(*data);
    dialog.prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    auto* extensions = child<QListWidget>(&dialog, "extensionList");
    // The extension with no id is listed as well, making five.
    QCOMPARE(extensions->count(), 5);

    toggleItem(extensions, "A");
    QVERIFY(state(extensions, "A").checked);
    // A named itself in its list but stays enabled, since an extension never excludes its owner.
    QVERIFY(state(extensions, "A").enabled);
    QVERIFY(!state(extensions, "B").enabled);
    QVERIFY(!state(extensions, "C").enabled);
    // D is named in no list and stays enabled.
    QVERIFY(state(extensions, "D").enabled);
    // An empty id is never excluded, though "a" names an empty id between its commas.
    QVERIFY(state(extensions, "NoId").enabled);
    // The item with no id can still be ticked while A is ticked.
    toggleItem(extensions, "NoId");
    QVERIFY(state(extensions, "NoId").checked);
}

void RosterPropertiesDialogTest::fieldGuideWithoutTagsDisablesRosterOptions()
{
    // A field guide without tags: no option buttons, the box disabled, and OK leaves no tag.
    QTemporaryDir folder;
    // Army G has levels but no tags and no picture in the datacards folder.
    writeDataFolder(folder, R"(<rulesets><armies name="Test"><period>p</period>
        <faction name="F"><army name="G" code="G1"><pls>1, 2</pls></army></faction></armies></rulesets>)");
    const std::unique_ptr<GameData> data = AppTestSupport::gameDataAt(folder.path());
    RosterPropertiesDialog dialog(*data);
    RosterSetup setup;
    setup.rosterOption = "Old";
    // A leftover tag from an earlier set-up, which the dialog must not pass on for a guide with no
    // options.
    dialog.prepare(setup, RosterPropertiesDialog::Mode::NewRoster);

    QVERIFY(!child<QGroupBox>(&dialog, "rosterOptions")->isEnabled());
    QVERIFY(rosterOptionTexts(&dialog).isEmpty());
    // The levels come from the guide's text "1, 2", split and trimmed.
    QCOMPARE(items(child<QComboBox>(&dialog, "plCombo")), (QStringList{"1", "2"}));
    // The field guide's picture is missing: the box stays empty.
    QVERIFY(child<QLabel>(&dialog, "fieldGuideImage")->pixmap().isNull());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.chosenSetup());
    QVERIFY(dialog.chosenSetup()->rosterOption.empty());
    QCOMPARE(dialog.chosenSetup()->fieldGuideCode, std::string("G1"));
    // The library builds the roster from the same data root, with no tags.
    const NewRosterResult built = NewRoster(*dialog.chosenSetup(), data->reader());
    QVERIFY(built.ok);
    QVERIFY(built.roster.tags.empty());
    QCOMPARE(built.roster.fieldGuide.code, std::string("G1"));
}

void RosterPropertiesDialogTest::choosingAnotherArmyKeepsThePlWhenOffered()
{
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    auto* levels = child<QComboBox>(dialog.get(), "plCombo");
    // Veyr Dominion starts on Lance Court, whose levels must include 3 for it to be set here.
    choose(child<QComboBox>(dialog.get(), "factionCombo"), "Veyr Dominion");
    levels->setCurrentText("3");
    choose(child<QComboBox>(dialog.get(), "fieldGuideCombo"), "Storm Wardens");
    // Storm Wardens offer 1 to 3, so the chosen 3 is kept across the army change.
    QCOMPARE(levels->currentText(), QStringLiteral("3"));
    choose(child<QComboBox>(dialog.get(), "factionCombo"), "Free Marches of Ostra");
    choose(child<QComboBox>(dialog.get(), "fieldGuideCombo"), "Border Militia");
    // Border Militia offer only 1 and 2, so 3 cannot be kept and the level reads 1.
    QCOMPARE(levels->currentText(), QStringLiteral("1"));
}

void RosterPropertiesDialogTest::badTVKeepsTheDialogOpenAndWritesNothing_data()
{
    // The text put on the clipboard and pasted into the TV field.
    QTest::addColumn<QString>("pasted");
    // What the field takes of it, and the message quotes: no more characters than the largest limit has.
    QTest::addColumn<QString>("taken");
    // Each of these is taken as pasted but is not a whole number from 1 to 1000000.
    QTest::newRow("letters") << "lots"
                             << "lots";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("negative") << "-500"
                              << "-500";
    QTest::newRow("fraction") << "750.5"
                              << "750.5";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("number then letters") << "750pts"
                                         << "750pts";
    // Roster files and links hold no larger limit.
    QTest::newRow("just past the bound") << "1000001"
                                         << "1000001";
    QTest::newRow("two million") << "2000000"
                                 << "2000000";
    // The field holds seven characters, the length of 1000000, so "99999999999" is cut to its
    // first seven, "9999999".
    QTest::newRow("more digits than the largest limit") << "99999999999"
                                                        << "9999999";
    // A pasted megabyte of nines is cut to the same seven characters.
    QTest::newRow("a pasted megabyte") << QString(1024 * 1024, QLatin1Char('9')) << "9999999";
}

void RosterPropertiesDialogTest::badTVKeepsTheDialogOpenAndWritesNothing()
{
    QFETCH(QString, pasted);
    QFETCH(QString, taken);
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    // A changed name, which must not reach any set-up while the limit is refused.
    child<QLineEdit>(dialog.get(), "nameEdit")->setText("Changed");
    auto* tvField = child<QComboBox>(dialog.get(), "tvCombo")->lineEdit();
    // Pasting through the clipboard takes the line edit's paste path, where its length limit cuts
    // the text as it would for a player.
    QGuiApplication::clipboard()->setText(pasted);
    tvField->selectAll();
    tvField->paste();
    QCOMPARE(tvField->text(), taken);
    // Shown, so a refused accept can be seen by the dialog staying visible.
    dialog->show();

    dialog->accept();

    // The dialog stays open, shows one message quoting the text the field took, and answers no
    // set-up.
    QVERIFY(dialog->isVisible());
    QCOMPARE(
        prompts->log,
        QStringList{
            QStringLiteral("The TV limit must be a whole number from 1 to 1000000, not \"%1\".").arg(taken)});
    QVERIFY(!dialog->chosenSetup());

    // Mended, OK goes through.
    prompts->log.clear();
    // Spaces around the number are allowed; " 900 " gives the limit 900.
    child<QComboBox>(dialog.get(), "tvCombo")->setEditText(" 900 ");
    dialog->accept();
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->chosenSetup());
    QCOMPARE(dialog->chosenSetup()->tvLimit, 900);
    // The name typed before the refused attempt is kept for the accepted one.
    QCOMPARE(dialog->chosenSetup()->name, std::string("Changed"));
}

void RosterPropertiesDialogTest::customTVAsksAndCancelKeepsThePreviousLimit()
{
    auto dialog = makeDialog();
    Roster roster = newRoster(*dialog, "Ashen Concord", "Foundry Host");
    // The roster's own limit, 1250, is not an entry of the combo, and a cancelled question keeps
    // it.
    roster.SetTVLimit(1250);
    auto* tv = child<QComboBox>(dialog.get(), "tvCombo");

    struct Case {
        std::optional<QString> answer;
        int expected;
    };
    // 2100 and the largest limit 1000000 are taken as answered; an empty answer stands for Cancel
    // and keeps 1250.
    for (const Case& step : {Case{QStringLiteral("2100"), 2100}, Case{QStringLiteral("1000000"), 1000000},
                             Case{std::nullopt, 1250}}) {
        prepareEdit(*dialog, roster);
        // Entry 0 is the custom entry; accepting on it asks for a limit.
        tv->setCurrentIndex(0);
        QCOMPARE(tv->currentText(), QStringLiteral("custom"));
        prompts->log.clear();
        // One answer for the one question; cleanup fails the case if it is left unused.
        prompts->inputs.enqueue(step.answer);
        dialog->accept();
        QCOMPARE(prompts->log, QStringList{"Please enter TV"});
        // The question is filled with 750 in each round, not with the roster's limit.
        QCOMPARE(prompts->presets.last(), QStringLiteral("750"));
        // The question takes no more characters than the largest limit has, as the field does.
        QCOMPARE(prompts->maxLengths.last(), 7);
        QVERIFY(dialog->chosenSetup());
        QCOMPARE(dialog->chosenSetup()->tvLimit, step.expected);
    }

    // An answer that is no number keeps the dialog open.
    prepareEdit(*dialog, roster);
    dialog->show();
    tv->setCurrentIndex(0);
    prompts->log.clear();
    // Not a number, so after the question the dialog shows a message and stays open, which makes
    // two logged entries.
    prompts->inputs.enqueue(QStringLiteral("many"));
    dialog->accept();
    QVERIFY(dialog->isVisible());
    QCOMPARE(prompts->log.size(), 2);
    // Closed by hand, as the refused accept left it open.
    dialog->reject();
}

void RosterPropertiesDialogTest::plNotOfferedKeepsTheDialogOpen()
{
    auto dialog = makeDialog();
    Roster roster = newRoster(*dialog, "Veyr Dominion", "Storm Wardens");
    // A level Storm Wardens do not offer, as a file or a link may hold.
    roster.pl = 4; // Storm Wardens offer 1 to 3.

    prepareEdit(*dialog, roster);
    auto* levels = child<QComboBox>(dialog.get(), "plCombo");
    // No entry matches 4, so the level combo has no selection.
    QCOMPARE(levels->currentIndex(), -1);
    child<QLineEdit>(dialog.get(), "nameEdit")->setText("Changed");
    dialog->show();
    prompts->log.clear();
    dialog->accept();
    QVERIFY(dialog->isVisible());
    // The refused OK names the problem and answers nothing; the changed name waits for the next
    // try.
    QCOMPARE(prompts->log, QStringList{"Please choose a PL that the army offers."});
    QVERIFY(!dialog->chosenSetup());

    levels->setCurrentText("3");
    dialog->accept();
    QVERIFY(!dialog->isVisible());
    QVERIFY(applyChosen(*dialog, roster).ok);
    // The name typed before the refused OK is still applied with the mended level.
    QCOMPARE(roster.pl, 3);
    QCOMPARE(roster.name, std::string("Changed"));
}

void RosterPropertiesDialogTest::editModeShowsTheRosterAndLocksItsArmy()
{
    auto dialog = makeDialog();
    // Option 1 of Ostran Freeholds is the one tagged Levy, which the roster holds.
    Roster roster = newRoster(*dialog, "Free Marches of Ostra", "Ostran Freeholds", 1);
    roster.name = "Old Hands";
    roster.SetTVLimit(1100);
    roster.pl = 3;
    // Of two tags of its field guide, the later one in the field guide's list is the roster option.
    roster.tags.insert("Charter");
    // Another army shown last must not leak into the edit.
    newRoster(*dialog, "Veyr Dominion", "Lance Court");

    prepareEdit(*dialog, roster);

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Roster properties"));
    QCOMPARE(child<QComboBox>(dialog.get(), "factionCombo")->currentText(),
             QStringLiteral("Free Marches of Ostra"));
    QCOMPARE(child<QComboBox>(dialog.get(), "fieldGuideCombo")->currentText(),
             QStringLiteral("Ostran Freeholds"));
    // Rule set, faction and army cannot be changed in edit mode.
    for (const char* locked : {"rulesetCombo", "factionCombo", "fieldGuideCombo"})
        QVERIFY2(!child<QWidget>(dialog.get(), locked)->isEnabled(), locked);
    // The picture rows are hidden in edit mode, as they can only choose another faction or army.
    QVERIFY(child<PictureRow>(dialog.get(), "factionPictures")->isHidden());
    QVERIFY(child<PictureRow>(dialog.get(), "fieldGuidePictures")->isHidden());
    // Extensions stay editable, and changing them rebuilds the roster, as a later case checks.
    QVERIFY(child<QListWidget>(dialog.get(), "extensionList")->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog.get(), "nameEdit")->text(), QStringLiteral("Old Hands"));
    QCOMPARE(child<QComboBox>(dialog.get(), "tvCombo")->currentText(), QStringLiteral("1100"));
    QCOMPARE(child<QComboBox>(dialog.get(), "plCombo")->currentText(), QStringLiteral("3"));
    // Charter is the earlier option in the list and Levy the later one, so Levy's button is
    // checked.
    QVERIFY(rosterOption(dialog.get(), 1)->isChecked());

    dialog->accept();
    QVERIFY(dialog->chosenSetup());
    QCOMPARE(dialog->chosenSetup()->rosterOption, std::string("Levy"));
    QCOMPARE(dialog->chosenSetup()->fieldGuideCode, std::string("FM-OF"));
    QVERIFY(applyChosen(*dialog, roster).ok);
    // Applying the answer keeps only Levy, so the second tag is gone.
    QCOMPARE(roster.tags, (std::set<std::string>{"Levy"}));
    QCOMPARE(roster.fieldGuide.code, std::string("FM-OF"));
}

void RosterPropertiesDialogTest::editModeWritesNameTVAndPL()
{
    auto dialog = makeDialog();
    // Kept unchanged, so each field of the edited copy can be compared against it.
    const Roster original = newRoster(*dialog, "Ashen Concord", "Foundry Host");

    prepareEdit(*dialog, original);
    child<QLineEdit>(dialog.get(), "nameEdit")->setText("Renamed");
    child<QComboBox>(dialog.get(), "tvCombo")->setCurrentText("1500");
    child<QComboBox>(dialog.get(), "plCombo")->setCurrentText("4");
    prompts->log.clear();
    dialog->accept();

    // Editing never shows the note.
    QVERIFY(prompts->log.isEmpty());
    Roster roster = original;
    const RosterEdits::Result applied = applyChosen(*dialog, roster);
    QVERIFY(applied.ok);
    // setupChanged reports that the name, limit or level differs from the roster's own set-up.
    QVERIFY(applied.setupChanged);
    QCOMPARE(roster.name, std::string("Renamed"));
    QCOMPARE(roster.GetTVLimit(), 1500);
    QCOMPARE(roster.pl, 4);
    // The id, army, tags and extensions are all kept; only the three edited values change.
    QCOMPARE(roster.id, original.id);
    QCOMPARE(roster.fieldGuide.code, original.fieldGuide.code);
    QCOMPARE(roster.tags, original.tags);
    QCOMPARE(roster.extensions, original.extensions);
    QVERIFY(applied.warnings.empty());
}

void RosterPropertiesDialogTest::editModeOkWithoutAChangeChangesNothing()
{
    auto dialog = makeDialog();
    // Option 1 of Foundry Host gives the Siege tag; one combat group is added, so the output
    // compared below covers a group too.
    Roster siege = newRoster(*dialog, "Ashen Concord", "Foundry Host", 1);
    RosterEdits(siege).AddGroup(*siege.fieldGuide.FindGroupDef("Cindermaul Breakers", ""));
    Roster withoutOption = siege;
    // A copy without a roster option, though the army offers two.
    withoutOption.tags.clear();
    // Held together though each excludes the other, as a file or link may bring them.
    Roster exclusiveExtensions = siege;
    // Both extensions together, though the dialog would not let a player tick them both.
    exclusiveExtensions.extensions = {"Foundry Prototypes", "Relics of the First War"};

    struct Case {
        const char* name;
        // A reference is safe here, as the three rosters outlive the loop.
        const Roster& roster;
        // The option button the dialog must check, or -1 for none.
        int shownOption;
    };
    for (const Case& sample :
         {Case{"no roster option", withoutOption, -1}, Case{"one roster option", siege, 1},
          Case{"extensions that exclude each other", exclusiveExtensions, 1}}) {
        prepareEdit(*dialog, sample.roster);
        // Only the shown option's button is checked; with -1 none is, and the dialog does not pick
        // one of its own.
        for (int option = 0; option < 2; ++option)
            QVERIFY2(rosterOption(dialog.get(), option)->isChecked() == (option == sample.shownOption),
                     sample.name);
        // Every extension the roster holds is ticked, including the pair that exclude each other.
        for (const std::string& extension : sample.roster.extensions)
            QVERIFY2(
                state(child<QListWidget>(dialog.get(), "extensionList"), QString::fromStdString(extension))
                    .checked,
                sample.name);

        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The dialog answers the roster's own set-up, which changes nothing.
        QVERIFY2(dialog->chosenSetup() == RosterSetup::Of(sample.roster), sample.name);
        Roster edited = sample.roster;
        const RosterEdits::Result applied = applyChosen(*dialog, edited);
        QVERIFY2(applied.ok && !applied.setupChanged, sample.name);
        QVERIFY2(edited.tags == sample.roster.tags, sample.name);
        QVERIFY2(edited.extensions == sample.roster.extensions, sample.name);
        // The whole roster written as a link is the same before and after, a wider check than the
        // fields above.
        QCOMPARE(RosterLinkWriter::Write(edited, false), RosterLinkWriter::Write(sample.roster, false));
        // The group keeps its id, so an unchanged OK does not rebuild the groups.
        QCOMPARE(edited.combatGroups.front().id, sample.roster.combatGroups.front().id);
        QVERIFY2(applied.warnings.empty(), sample.name);
    }

    // Picking an option where the roster had none is a change.
    prepareEdit(*dialog, withoutOption);
    // Option 0 on the roster without any option is a real change.
    rosterOption(dialog.get(), 0)->setChecked(true);
    dialog->accept();
    Roster edited = withoutOption;
    QVERIFY(applyChosen(*dialog, edited).setupChanged);
    // The tag of option 0 is Standard, which replaces the empty set.
    QCOMPARE(edited.tags, (std::set<std::string>{"Standard"}));
}

void RosterPropertiesDialogTest::editModeChangedOptionOrExtensionRebuildsTheRoster()
{
    auto dialog = makeDialog();
    Roster roster = newRoster(*dialog, "Ashen Concord", "Foundry Host");
    // The Smelter Walker comes only with the Foundry Prototypes extension, which this roster does
    // not have yet.
    QVERIFY(roster.fieldGuide.FindGroupDef("Prototype Smelter Walker", "") == nullptr);
    QVERIFY(roster.fieldGuide.FindGroupDef("Cindermaul Breakers", "") != nullptr);
    RosterEdits(roster).AddGroup(*roster.fieldGuide.FindGroupDef("Cindermaul Breakers", ""));
    // Kept to show that the group survives the rebuild with the same id.
    const std::string breakersId = roster.combatGroups.back().id;

    // The extension and the option: the field guide is built again and the groups stand on it.
    prepareEdit(*dialog, roster);
    // Adds Foundry Prototypes and picks the Siege option, so one OK changes both the extensions
    // and the tag.
    toggleItem(child<QListWidget>(dialog.get(), "extensionList"), "Foundry Prototypes");
    rosterOption(dialog.get(), 1)->setChecked(true);
    dialog->accept();
    const RosterEdits::Result rebuilt = applyChosen(*dialog, roster);
    QVERIFY(rebuilt.ok);
    QCOMPARE(roster.extensions, (std::set<std::string>{"Foundry Prototypes", "Night Engagements"}));
    QCOMPARE(roster.tags, (std::set<std::string>{"Siege"}));
    QVERIFY(roster.fieldGuide.FindGroupDef("Prototype Smelter Walker", "") != nullptr);
    // Under the Siege option the Brakk Siege Lance is Core, as the option's text says.
    QCOMPARE(roster.fieldGuide.FindGroupDef("Brakk Siege Lance", "")->type, std::string("Core"));
    QCOMPARE(roster.combatGroups.size(), std::size_t(1));
    // The rebuilt field guide still holds the Breakers, so the only group stays with its id and
    // gives no warning.
    QCOMPARE(roster.combatGroups.front().id, breakersId);
    QVERIFY(rebuilt.warnings.empty());
    QVERIFY(prompts->log.isEmpty());

    // A group of the extension with an option chosen: dropping the extension takes both, and says so.
    RosterEdits edits(roster);
    const std::string smelterId =
        edits.AddGroup(*roster.fieldGuide.FindGroupDef("Prototype Smelter Walker", "")).newGroupId;
    // The group just added is the last one; its options are read from it to find Experimental
    // Cooling.
    const CombatGroup& smelter = roster.combatGroups.back();
    const auto cooling =
        std::find_if(smelter.availableOptions.begin(), smelter.availableOptions.end(),
                     [](const Option& option) { return option.text == "Experimental Cooling"; });
    QVERIFY(cooling != smelter.availableOptions.end());
    QVERIFY(
        edits.SetOptionChosen(smelterId, 0, int(cooling - smelter.availableOptions.begin()), true).tickTaken);

    prepareEdit(*dialog, roster);
    // Unticking Foundry Prototypes removes the Smelter Walker from the field guide.
    toggleItem(child<QListWidget>(dialog.get(), "extensionList"), "Foundry Prototypes");
    dialog->accept();
    const RosterEdits::Result dropped = applyChosen(*dialog, roster);
    QCOMPARE(roster.extensions, (std::set<std::string>{"Night Engagements"}));
    QVERIFY(roster.fieldGuide.FindGroupDef("Prototype Smelter Walker", "") == nullptr);
    // The group is dropped with its chosen option; only the Breakers remain.
    QCOMPARE(roster.combatGroups.size(), std::size_t(1));
    QCOMPARE(roster.groupsById.count(smelterId), std::size_t(0));
    QVERIFY(!dropped.warnings.empty());
    // The first warning names the dropped group, so the player learns what was removed.
    QVERIFY2(dropped.warnings.front().find("Prototype Smelter Walker") != std::string::npos,
             dropped.warnings.front().c_str());
}

void RosterPropertiesDialogTest::editModeOfAnArmyNoLongerInTheDataKeepsItsOwnLevelsAndOptions()
{
    auto dialog = makeDialog();
    Roster roster = newRoster(*dialog, "Veyr Dominion", "Storm Wardens");
    // A name, code and level list that no army in the data has, as an older roster file may hold.
    roster.fieldGuide.name = "Retired Wardens";
    roster.fieldGuide.code = "VD-XX";
    roster.fieldGuide.pls = "2,3";

    prepareEdit(*dialog, roster);
    // The army combo shows only the roster's own guide, at index 0.
    QCOMPARE(child<QComboBox>(dialog.get(), "fieldGuideCombo")->currentIndex(), 0);
    // The levels come from the roster's own list "2,3", not from Storm Wardens' 1 to 3.
    QCOMPARE(items(child<QComboBox>(dialog.get(), "plCombo")), (QStringList{"2", "3"}));
    // The options are still those of the roster's own guide, which it kept when its name and code
    // changed.
    QCOMPARE(rosterOptionTexts(dialog.get()),
             (QStringList{"Border watch", "Tempest vow: Highguard are Core, no couriers"}));
    dialog->accept();
    QVERIFY(dialog->chosenSetup());
    // The answer keeps the code the data does not know, so applying it keeps the roster on its own
    // guide.
    QCOMPARE(dialog->chosenSetup()->fieldGuideCode, std::string("VD-XX"));
    Roster edited = roster;
    QVERIFY(applyChosen(*dialog, edited).ok);
    QCOMPARE(edited.fieldGuide.code, std::string("VD-XX"));
}

void RosterPropertiesDialogTest::newRosterWithoutAnyArmyKeepsTheDialogOpen()
{
    QTemporaryDir folder;
    // A rule set file with no rule set, so there is no faction or army to choose.
    writeDataFolder(folder, "<rulesets/>");
    const std::unique_ptr<GameData> data = AppTestSupport::gameDataAt(folder.path());
    RosterPropertiesDialog dialog(*data);
    dialog.prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    QCOMPARE(child<QComboBox>(&dialog, "rulesetCombo")->count(), 0);
    QCOMPARE(child<QComboBox>(&dialog, "fieldGuideCombo")->count(), 0);
    QVERIFY(child<QLabel>(&dialog, "factionImage")->pixmap().isNull());
    dialog.show();
    // Refused with one message; the dialog stays open and answers nothing.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompts->log, QStringList{"Please choose an army."});
    QVERIFY(!dialog.chosenSetup());
    // Closed by hand, as the refused accept left it open.
    dialog.reject();
}

void RosterPropertiesDialogTest::rememberedEntriesBeyondAChangedDataFolderFallBackToTheFirst()
{
    QTemporaryDir wide;
    // Two factions, the second with two armies, so G3 is a remembered entry that is not the first
    // one.
    writeDataFolder(wide, R"(<rulesets><armies name="Test"><period>p</period>
        <faction name="F1"><army name="G1" code="G1"/></faction>
        <faction name="F2"><army name="G2" code="G2"/><army name="G3" code="G3"/></faction>
        </armies></rulesets>)");
    QTemporaryDir narrow;
    writeDataFolder(narrow, R"(<rulesets><armies name="Test"><period>p</period>
        <faction name="N1"><army name="H1" code="H1"/></faction></armies></rulesets>)");
    const std::unique_ptr<GameData> data = AppTestSupport::gameDataAt(wide.path());
    RosterPropertiesDialog dialog(*data);
    dialog.prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    choose(child<QComboBox>(&dialog, "factionCombo"), "F2");
    choose(child<QComboBox>(&dialog, "fieldGuideCombo"), "G3");
    // Cancelled, but the faction and army chosen are still remembered for the next new roster.
    dialog.reject();

    Preferences narrowData;
    narrowData.setDataRoot(narrow.path());
    // The dialog was built on this same GameData, so the next prepare sees the narrower folder,
    // where F2 and G3 are not.
    QVERIFY(data->apply(narrowData));
    dialog.prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    // The remembered entries are not found, so faction, army, label and picture row all fall back
    // to the first.
    QCOMPARE(child<QComboBox>(&dialog, "factionCombo")->currentText(), QStringLiteral("N1"));
    QCOMPARE(child<QComboBox>(&dialog, "fieldGuideCombo")->currentText(), QStringLiteral("H1"));
    QCOMPARE(child<QLabel>(&dialog, "fieldGuideName")->text(), QStringLiteral("H1"));
    QCOMPARE(child<PictureRow>(&dialog, "fieldGuidePictures")->currentRow(), 0);
    dialog.accept();
    QVERIFY(dialog.chosenSetup());
    QCOMPARE(dialog.chosenSetup()->fieldGuideCode, std::string("H1"));
}

void RosterPropertiesDialogTest::cancelWritesNothing()
{
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    child<QLineEdit>(dialog.get(), "nameEdit")->setText("Never");
    // Rejected after a change, and still no set-up is answered.
    dialog->reject();
    QVERIFY(!dialog->chosenSetup());

    // Run as the commands run it, Cancel answers nothing and hands nothing over.
    bool committed = false;
    // Runs the callback once the modal dialog is shown, so execute can return when Cancel is
    // clicked.
    AppTestSupport::whenModalShown(
        [](QWidget* shown) { shown->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click(); });
    const std::optional<RosterSetup> answer =
        dialog->execute(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster, FieldGuide(),
                        [&committed](const RosterSetup&) { return committed = true; });
    QVERIFY(!answer);
    QVERIFY(!committed);
}

void RosterPropertiesDialogTest::aSetUpTheCallerRefusesKeepsTheDialogOpen()
{
    auto dialog = makeDialog();
    std::vector<RosterSetup> handed;
    bool stayedOpen = false;
    // Clicks OK, records whether the dialog is still showing, changes the name and clicks OK
    // again, all while the modal dialog runs.
    AppTestSupport::whenModalShown([&stayedOpen](QWidget* shown) {
        auto* ok = shown->findChild<QPushButton*>(QStringLiteral("okButton"));
        ok->click();
        stayedOpen = shown->isVisible();
        shown->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText("Second Try");
        ok->click();
    });
    // The caller refuses the first set-up (it has told the player why) and takes the second.
    const std::optional<RosterSetup> answer =
        dialog->execute(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster, FieldGuide(),
                        [&handed](const RosterSetup& setup) {
                            handed.push_back(setup);
                            // Returns false for the first set-up and true for the second, so OK is
                            // refused once.
                            return handed.size() > 1;
                        });
    QVERIFY(stayedOpen);
    QCOMPARE(handed.size(), std::size_t(2));
    // The first set-up carried the default name, so the name edit had not been changed before the
    // first click.
    QCOMPARE(handed.front().name, std::string("New Roster"));
    QVERIFY(answer);
    QCOMPARE(answer->name, std::string("Second Try"));
    // The answer is the set-up the callback took, not a reading of the widgets made later.
    QVERIFY(*answer == handed.back());
    // The default first army, Foundry Host, has the code AC-FH.
    QCOMPARE(answer->fieldGuideCode, std::string("AC-FH"));
}

void RosterPropertiesDialogTest::looksLikeADialog()
{
    auto dialog = makeDialog();
    dialog->prepare(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster);
    // Writes a picture of the new-roster dialog; an empty path means no picture was written.
    const QString newPath = AppTestSupport::grabToPng(dialog.get(), "roster-properties-new");
    QVERIFY(!newPath.isEmpty());
    dialog->hide();

    // An army with two options, with the second one chosen, so the edit picture shows the locked
    // army and an option.
    Roster roster = newRoster(*dialog, "Veyr Dominion", "Lance Court", 1);
    prepareEdit(*dialog, roster);
    QVERIFY(!AppTestSupport::grabToPng(dialog.get(), "roster-properties-edit").isEmpty());
    dialog->hide();
}

// QTEST_MAIN supplies the test's main function, and the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(RosterPropertiesDialogTest)
#include "RosterPropertiesDialogTest.moc"
