/*
 * These tests build a DataFilesDialog over a GameData, either the bundled data set or a scratch
 * folder written by writeCardFolder. They check its three catalogue tables, the tab-separated
 * clipboard text and the roster of all datacards it hands out for PDF export. makeBrowser attaches
 * a model tester to the datacard table, so every reset the tests cause is also checked against the
 * item-model rules. Tables fill lazily: datacards and perks on showBrowser, weapons only when
 * their tab is chosen. init gives each test a fresh ScriptedPrompts, and cleanup checks it
 * afterwards, so prompt expectations never leak from one test into the next.
 */
#include "shell/DataFilesDialog.h"

#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "data/VHXMLTranslator.h"
#include "model/Roster.h"
#include "shell/CatalogueTableModel.h"
#include "shell/DatacardClipboardTable.h"
#include "shell/GameData.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>

using AppTestSupport::bundledGameData;
using AppTestSupport::bundledReader;

// The data-file browser on the bundled data set: its three tables, the clipboard text and the PDF of
// every card handed to the main window.
class DataFilesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstShowFillsTheDatacardsAndTheTabItOpensOn();
    void datacardColumnsAreTheUnionOfAllStats();
    void weaponTableFillsWhenItsTabIsChosen();
    void eachPerkShowsInOneRow();
    void showingWhileShownOnlyRaises();
    void exportCsvCopiesTheTableAsShown();
    void exportPdfHandsOverEveryCardInCatalogueOrder();
    void moreThan99CardsStayInCatalogueOrder();
    void emptyDataFolderGivesEmptyTablesAndAnEmptyGroup();
    void looksLikeABrowser();

private:
    std::unique_ptr<DataFilesDialog> makeBrowser(GameData& data);

    std::unique_ptr<ScriptedPrompts> prompts;
};

namespace {

// If the file cannot be opened, QVERIFY2 fails the running test with the path as its message.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(text);
}

// A data root whose data folder "xml/" has no rule sets, weapons or perks and holds the given cards.
void writeCardFolder(const QTemporaryDir& root, const QStringList& cardNames)
{
    // Each card is a minimal Walker with the single stat armor 3, and the rule set, weapon and
    // perk files are empty lists. The folder therefore loads with no catalogue entries except the
    // given cards.
    const QDir folder(root.filePath("xml"));
    QVERIFY(folder.mkpath("datacards"));
    writeFile(folder.filePath("rulesets.xml"), "<rulesets/>");
    writeFile(folder.filePath("weapons.xml"), "<weapons/>");
    writeFile(folder.filePath("perks.xml"), "<perklist/>");
    for (const QString& name : cardNames)
        writeFile(folder.filePath("datacards/" + name + ".xml"),
                  "<datacard><name>" + name.toUtf8() +
                      "</name><type>Walker</type><stats><armor>3</armor>"
                      "</stats></datacard>");
}

// Returns the horizontal header text of each column, left to right, so whole header rows can be
// compared with one QCOMPARE.
QStringList headers(const CatalogueTableModel& model)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

// Returns the display text of one cell, or an empty string where the cell holds nothing.
QString cell(const CatalogueTableModel& model, int row, int column)
{
    return model.index(row, column).data().toString();
}

} // namespace

// A fresh ScriptedPrompts for each test, so one test's prompts never carry into the next.
void DataFilesDialogTest::init()
{
    prompts = std::make_unique<ScriptedPrompts>();
}

void DataFilesDialogTest::cleanup()
{
    // Fails the test if the prompts' unanswered list is not empty, printing that list one entry
    // per line.
    QVERIFY2(prompts->unanswered.isEmpty(), qPrintable(prompts->unanswered.join('\n')));
    prompts.reset();
}

std::unique_ptr<DataFilesDialog> DataFilesDialogTest::makeBrowser(GameData& data)
{
    auto browser = std::make_unique<DataFilesDialog>(data);
    // datacardModel() returns a const reference, hence the const_cast. Parented to the browser,
    // the tester lives exactly as long as the dialog and watches every reset of the datacard
    // table.
    new QAbstractItemModelTester(const_cast<CatalogueTableModel*>(&browser->datacardModel()),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest, browser.get());
    return browser;
}

void DataFilesDialogTest::firstShowFillsTheDatacardsAndTheTabItOpensOn()
{
    auto browser = makeBrowser(bundledGameData());
    auto* tabs = browser->findChild<QTabWidget*>("tabs");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Datacards"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Weapons"));
    // The doubled "&" is the tab text that a QTabWidget displays as a single "&", not as a
    // shortcut marker.
    QCOMPARE(tabs->tabText(2), QStringLiteral("Perks && Flaws"));
    // Before the first showBrowser the perk table is still empty; showing the dialog is what fills
    // it.
    QCOMPARE(browser->perkModel().rowCount(), 0);

    browser->showBrowser();

    QVERIFY(browser->isVisible());
    QVERIFY(!browser->isModal());
    QCOMPARE(browser->windowTitle(), QStringLiteral("Datafiles"));
    // The dialog opens on the perks tab, so datacards and perks are filled while the weapon table
    // stays empty until its tab is chosen.
    QCOMPARE(tabs->currentIndex(), int(DataFilesDialog::PerksTab));
    QVERIFY(browser->perkModel().rowCount() > 0);
    QCOMPARE(browser->datacardModel().rowCount(), int(bundledReader().GetAllDatacards().size()));
    QCOMPARE(browser->weaponModel().rowCount(), 0);
    browser->hide();
}

void DataFilesDialogTest::datacardColumnsAreTheUnionOfAllStats()
{
    auto browser = makeBrowser(bundledGameData());
    browser->showBrowser();
    const CatalogueTableModel& table = browser->datacardModel();
    const std::map<std::string, Datacard> catalogue = bundledReader().GetAllDatacards();

    // The std::set both removes duplicate stat names and sorts them. For example, cards with stats
    // {armor} and {armor, speed} give the columns Name, Type, armor, speed.
    std::set<QString> statKeys;
    for (const auto& [name, card] : catalogue)
        for (const auto& [key, value] : card.GetAllStats())
            statKeys.insert(QString::fromStdString(key));
    QStringList expectedHeaders{"Name", "Type"};
    for (const QString& key : statKeys)
        expectedHeaders << key;
    QCOMPARE(headers(table), expectedHeaders);

    // Every card shows each of its own stats under its column, in catalogue order, and nothing else.
    int row = 0;
    for (const auto& [name, card] : catalogue) {
        QCOMPARE(cell(table, row, 0), QString::fromStdString(card.GetName()));
        QCOMPARE(cell(table, row, 1), QString::fromStdString(card.type));
        const std::map<std::string, std::string> stats = card.GetAllStats();
        // A stat that a card lacks must show as an empty cell, not as a zero or a leftover value
        // from another row.
        for (int column = 2; column < expectedHeaders.size(); ++column) {
            const auto found = stats.find(expectedHeaders[column].toStdString());
            QCOMPARE(cell(table, row, column),
                     found == stats.end() ? QString() : QString::fromStdString(found->second));
        }
        ++row;
    }
    browser->hide();
}

void DataFilesDialogTest::weaponTableFillsWhenItsTabIsChosen()
{
    auto browser = makeBrowser(bundledGameData());
    browser->showBrowser();
    auto* tabs = browser->findChild<QTabWidget*>("tabs");
    // Choosing the weapons tab is what fills the weapon table.
    tabs->setCurrentIndex(DataFilesDialog::WeaponsTab);

    const CatalogueTableModel& weapons = browser->weaponModel();
    const std::map<std::string, Weapon> catalogue = bundledReader().GetAllWeapons();
    QCOMPARE(weapons.rowCount(), int(catalogue.size()));
    QCOMPARE(headers(weapons), (QStringList{"Name", "Long Name", "AsString", "Type", "Acc", "Optimal",
                                            "SubOptimal", "Extreme", "Damage", "RoF", "Traits"}));
    // Row 0 is the first weapon in std::map order, that is the smallest key.
    QCOMPARE(cell(weapons, 0, 0), QString::fromStdString(catalogue.begin()->second.name));
    QCOMPARE(cell(weapons, 0, 2), QString::fromStdString(catalogue.begin()->second.AsString()));
    browser->hide();
}

void DataFilesDialogTest::eachPerkShowsInOneRow()
{
    auto browser = makeBrowser(bundledGameData());
    browser->showBrowser();
    const CatalogueTableModel& perks = browser->perkModel();

    // The catalogue enters each perk under up to three keys; its code names it once.
    std::set<std::string> codes;
    // Collecting codes into a set counts each perk once, however many keys it sits under.
    for (const auto& [key, perk] : bundledReader().GetAllPerks())
        codes.insert(perk.code);
    QCOMPARE(perks.rowCount(), int(codes.size()));
    QCOMPARE(perks.columnCount(), 14);
    std::set<QString> shownCodes;
    for (int row = 0; row < perks.rowCount(); ++row)
        QVERIFY2(shownCodes.insert(cell(perks, row, 3)).second, qPrintable(cell(perks, row, 3)));
    browser->hide();
}

void DataFilesDialogTest::showingWhileShownOnlyRaises()
{
    auto browser = makeBrowser(bundledGameData());
    browser->showBrowser();
    // Counts resets of the datacard table: a second showBrowser while the dialog is visible adds
    // none, but showing it again after hide refills it once.
    QSignalSpy resets(&browser->datacardModel(), &QAbstractItemModel::modelReset);
    browser->showBrowser();
    QCOMPARE(resets.count(), 0);
    browser->hide();
    browser->showBrowser();
    QCOMPARE(resets.count(), 1);
    browser->hide();
}

void DataFilesDialogTest::exportCsvCopiesTheTableAsShown()
{
    auto browser = makeBrowser(bundledGameData());
    browser->showBrowser();
    // Clearing the clipboard first ensures the compared text comes from the button click.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(browser->findChild<QPushButton*>("exportCsvButton"), Qt::LeftButton);

    QCOMPARE(prompts->log, QStringList{"The datacards were copied to clipboard"});
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, datacardClipboardTable(browser->datacardModel().table()));
    QVERIFY(text.startsWith("Name\tType\t"));
    QVERIFY(text.endsWith("\r\n"));
    // One header line plus one line per row, each ending in CRLF, hence rowCount() + 1.
    QCOMPARE(text.count("\r\n"), browser->datacardModel().rowCount() + 1);
    // Every line holds one TAB fewer than the table has columns.
    const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    for (const QString& line : lines)
        QCOMPARE(line.count(QLatin1Char(0x09)), browser->datacardModel().columnCount() - 1);
    browser->hide();
}

void DataFilesDialogTest::exportPdfHandsOverEveryCardInCatalogueOrder()
{
    auto browser = makeBrowser(bundledGameData());
    browser->showBrowser();
    std::vector<Roster> handedOver;
    // The lambda copies each roster the signal hands over, so it can be inspected after the click.
    connect(browser.get(), &DataFilesDialog::exportPdfRequested, this,
            [&handedOver](const Roster& scratch) { handedOver.push_back(scratch); });

    QTest::mouseClick(browser->findChild<QPushButton*>("exportPdfButton"), Qt::LeftButton);

    QCOMPARE(handedOver.size(), std::size_t(1));
    const Roster& scratch = handedOver.front();
    // The scratch roster is named "New Roster" with a TV limit of 750, and holds one combat group
    // with one unit per datacard.
    QCOMPARE(scratch.name, std::string("New Roster"));
    QCOMPARE(scratch.GetTVLimit(), 750);
    QCOMPARE(scratch.combatGroups.size(), std::size_t(1));
    const std::vector<Unit>& units = scratch.combatGroups.front().units;
    const std::map<std::string, Datacard> catalogue = bundledReader().GetAllDatacards();
    QCOMPARE(units.size(), catalogue.size());
    std::size_t index = 0;
    std::set<std::string> unitIds;
    for (const auto& [name, card] : catalogue) {
        QCOMPARE(units[index].datacard.cardName, card.cardName);
        unitIds.insert(units[index].id);
        ++index;
    }
    // As many distinct ids as units means no two units share an id.
    QCOMPARE(unitIds.size(), units.size());
    QVERIFY(prompts->log.isEmpty());
    browser->hide();
}

void DataFilesDialogTest::moreThan99CardsStayInCatalogueOrder()
{
    QTemporaryDir folder;
    QStringList names;
    // The names are zero-padded to three digits, "Card 000" to "Card 104", so name order and
    // number order agree. The test then checks that units keep that order past two digits.
    for (int number = 0; number < 105; ++number)
        names << QStringLiteral("Card %1").arg(number, 3, 10, QLatin1Char('0'));
    writeCardFolder(folder, names);
    // The reader is given the xml folder path with its trailing slash.
    VHXMLTranslator reader((folder.path() + "/xml/").toStdString());

    // allDatacardsRoster is static and works on a reader alone, without a dialog.
    const Roster scratch = DataFilesDialog::allDatacardsRoster(reader);

    QCOMPARE(scratch.combatGroups.size(), std::size_t(1));
    const std::vector<Unit>& units = scratch.combatGroups.front().units;
    QCOMPARE(units.size(), std::size_t(105));
    for (std::size_t index = 0; index < units.size(); ++index)
        QCOMPARE(QString::fromStdString(units[index].datacard.GetName()), names[qsizetype(index)]);
}

void DataFilesDialogTest::emptyDataFolderGivesEmptyTablesAndAnEmptyGroup()
{
    QTemporaryDir folder;
    writeCardFolder(folder, {});
    const std::unique_ptr<GameData> data = AppTestSupport::gameDataAt(folder.path());
    auto browser = makeBrowser(*data);
    browser->showBrowser();
    QCOMPARE(browser->datacardModel().rowCount(), 0);
    // With no cards there are no stat columns, only Name and Type.
    QCOMPARE(headers(browser->datacardModel()), (QStringList{"Name", "Type"}));
    QCOMPARE(browser->perkModel().rowCount(), 0);

    const Roster scratch = DataFilesDialog::allDatacardsRoster(data->reader());
    QCOMPARE(scratch.combatGroups.size(), std::size_t(1));
    // An empty catalogue still yields exactly one combat group, with no units in it.
    QVERIFY(scratch.combatGroups.front().units.empty());
    browser->hide();
}

void DataFilesDialogTest::looksLikeABrowser()
{
    auto browser = makeBrowser(bundledGameData());
    browser->showBrowser();
    // Each tab is grabbed to a PNG in turn, and a grab must not come back empty.
    QVERIFY(!AppTestSupport::grabToPng(browser.get(), "datafiles-perks").isEmpty());
    auto* tabs = browser->findChild<QTabWidget*>("tabs");
    tabs->setCurrentIndex(DataFilesDialog::DatacardsTab);
    QVERIFY(!AppTestSupport::grabToPng(browser.get(), "datafiles-datacards").isEmpty());
    tabs->setCurrentIndex(DataFilesDialog::WeaponsTab);
    QVERIFY(!AppTestSupport::grabToPng(browser.get(), "datafiles-weapons").isEmpty());
    browser->hide();
}

QTEST_MAIN(DataFilesDialogTest)
#include "DataFilesDialogTest.moc"
