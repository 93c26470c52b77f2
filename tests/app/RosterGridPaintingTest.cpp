// What the roster grid paints of a unit's cells, rendered into a recording device and measured with the
// font each text was drawn in: every line ends left of the unit's picture and inside its cell, and a line
// too long for that ends in "…" with the whole text in the cell's tooltip. Then the bundled data: the
// skills, stats and section of every unit fit beside a long name, every weapon mount fits its column, and
// so does every weapon of a Foundry Host unit with an option that gives it a fourth.

#include "AppTestSupport.h"
#include "FieldGuideChoices.h"
#include "RecordingPaintDevice.h"
#include "data/VHXMLTranslator.h"
#include "document/RosterDocument.h"
#include "model/CombatGroup.h"
#include "model/GroupDef.h"
#include "model/Operation.h"
#include "model/Target.h"
#include "roster/NewRoster.h"
#include "roster/RosterEdits.h"
#include "rules/OptionChoices.h"
#include "views/RosterGrid.h"
#include "views/RosterGridModel.h"
#include "views/RosterGridTexts.h"

#include <QTableView>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

// Registers the column key with Qt's meta-type system, so the data table can hold a Key column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(RosterGridColumnKey)

namespace {

using Key = RosterGridColumnKey;

// Builds a fresh roster through NewRoster for the "AC-FH" field guide of the "Ironclash" ruleset.
// The PL defaults to 2, and the roster option and extensions are empty unless given. qFail only
// records the failure: the function goes on and returns made.roster either way.
Roster foundryHost(int pl = 2, const std::string& rosterOption = "",
                   const std::set<std::string>& extensions = {})
{
    RosterSetup setup;
    setup.ruleset = "Ironclash";
    setup.fieldGuideCode = "AC-FH";
    setup.pl = pl;
    setup.rosterOption = rosterOption;
    setup.extensions = extensions;
    NewRosterResult made = NewRoster(setup, AppTestSupport::bundledReader());
    if (!made.ok)
        QTest::qFail("The Foundry Host cannot be set up", __FILE__, __LINE__);
    return std::move(made.roster);
}

// Linear search on the option's text. The first match wins when two options share a text, and -1
// means the group offers no such option.
int optionIndex(const CombatGroup& group, const QString& text)
{
    for (std::size_t index = 0; index < group.availableOptions.size(); ++index) {
        if (QString::fromStdString(group.availableOptions[index].text) == text)
            return static_cast<int>(index);
    }
    return -1;
}

// Finds the visual column that holds the key by asking the model's column list. It returns the
// first match, or -1 when the model has no such column.
int columnOf(const RosterGridModel& model, Key key)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.columns().keyAt(column) == static_cast<int>(key))
            return column;
    }
    return -1;
}

// The room a unit cell of the column gives its lines, as the grid lays it out.
int textRoom(RosterGrid& grid, Key key)
{
    // Takes the indent and the picture's share off the column's current width. For instance, a
    // 200-pixel column with an indent of 6 and 50 pixels of picture room leaves 144 for text.
    return grid.view()->columnWidth(columnOf(*grid.model(), key)) - kUnitTextIndent - unitPictureRoom(key);
}

// The metrics are captured by value, so the returned measure stays usable after the font argument
// is gone. qCeil rounds a fractional advance up, so a text 75.2 pixels wide counts as 76 and
// cannot pass against a room of 75.
RosterGridTexts::Measure fontMeasure(const QFont& font)
{
    return [metrics = QFontMetricsF(font)](const std::string& text) {
        return qCeil(metrics.horizontalAdvance(QString::fromStdString(text)));
    };
}

// Every field guide of the bundled data, however it is set up.
void forEachFieldGuide(const std::function<void(const FieldGuide&)>& visit)
{
    // Each choice is built into a FieldGuide of its own, so nothing carries over from the previous
    // build. A choice that BuildFieldGuide turns down is skipped without failing the test.
    VHXMLTranslator& reader = AppTestSupport::bundledReader();
    for (const FieldGuideChoice& choice : EveryFieldGuideChoice(reader)) {
        FieldGuide fieldGuide;
        if (reader.BuildFieldGuide(choice.ruleset, choice.code, choice.extensions, choice.tags, fieldGuide))
            visit(fieldGuide);
    }
}

} // namespace

class RosterGridPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void paintedLinesEndBeforeThePictureAndTheCellEnd_data();
    void paintedLinesEndBeforeThePictureAndTheCellEnd();
    void everySkillsCellOfTheBundledDataShowsWholeBesideALongName();
    void everyWeaponMountOfTheBundledDataShowsWhole();
    void everyWeaponOfAFoundryHostUnitWithOneOptionShows();
};

// Each row names a group definition of the Foundry Host and the unit of it to inspect. It also
// gives an optional custom name, unit number and option to tick, and the column whose cell is
// measured.
void RosterGridPaintingTest::paintedLinesEndBeforeThePictureAndTheCellEnd_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("option");
    QTest::addColumn<Key>("key");
    // Every item of the cell is painted whole; else the item that is cut.
    QTest::addColumn<QString>("cut");

    QTest::newRow("a plain unit") << "Vanguard Lance" << 0 << ""
                                  << ""
                                  << "" << Key::Skills << "";
    QTest::newRow("a unit in a section") << "Foundry Command Lance" << 0 << ""
                                         << ""
                                         << "" << Key::Skills << "";
    QTest::newRow("a short name and a section") << "Foundry Command Lance" << 1 << "Rex"
                                                << ""
                                                << "" << Key::Skills << "";
    // This is the only row with a cut item: the long name beside a number and a section cannot
    // fit, so this row takes the ellipsis and tooltip checks.
    QTest::newRow("a long name, a number and a section")
        << "Foundry Command Lance" << 0 << "Old Ironsides the Unbreakable"
        << "12"
        << "" << Key::Skills << "Old Ironsides the Unbreakable";
    // The Weapons rows have no picture to stop before, so their lines are only held to the cell's
    // right edge.
    QTest::newRow("four weapons, one added before the others")
        << "Foundry Command Lance" << 0 << ""
        << ""
        << "Spotter-Guided Salvo" << Key::Weapons << "";
    QTest::newRow("four weapons, one added among the others") << "Vanguard Lance" << 0 << ""
                                                              << ""
                                                              << "Rivet Gun" << Key::Weapons << "";
}

void RosterGridPaintingTest::paintedLinesEndBeforeThePictureAndTheCellEnd()
{
    QFETCH(QString, definition);
    QFETCH(int, unitIndex);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, option);
    QFETCH(Key, key);
    QFETCH(QString, cut);

    // The roster starts at the default PL of 2. The group added below is found later as
    // combatGroups.back().
    RosterDocument document(foundryHost());
    const GroupDef* groupDef = document.roster().fieldGuide.FindGroupDef(definition.toStdString(), "");
    QVERIFY(groupDef != nullptr);
    // addGroup appends the group, and its id is used for the rename, number and option edits that
    // follow.
    const QString groupId = QString::fromStdString(document.addGroup(*groupDef).newGroupId);
    if (!name.isEmpty())
        QVERIFY(document.renameUnit(groupId, unitIndex, name).ok);
    if (!number.isEmpty())
        QVERIFY(document.setUnitNumber(groupId, unitIndex, number).ok);
    if (!option.isEmpty()) {
        // The option is looked up on the last group, the one just added, by its displayed text.
        const int index = optionIndex(document.roster().combatGroups.back(), option);
        QVERIFY(index >= 0);
        // Ticking is checked through tickTaken, so an option that the rules refuse fails the row
        // here rather than later in the paint checks.
        QVERIFY(document.setOptionChosen(groupId, unitIndex, index, true).tickTaken);
    }

    RosterGrid grid;
    // Pointing the grid at the bundled images gives Skills cells a unit picture to draw, and the
    // check below needs that picture.
    grid.setImageFolders(
        VHImageFolders((AppTestSupport::gameDataDir() + QStringLiteral("/images/")).toStdString(),
                       VHImageFolders::kLineArtFirst));
    grid.resize(1400, 400);
    grid.setDocument(&document);
    grid.show();
    // Waiting for exposure lets the view lay out its columns and rows before the viewport is
    // rendered.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView* view = grid.view();
    // Unit rows follow their group's own row, so unit 0 is row 1. This counts on the added group's
    // row being the grid's first row.
    const int row = 1 + unitIndex;
    const QModelIndex cell = grid.model()->index(row, columnOf(*grid.model(), key));
    const QRect cellRect = view->visualRect(cell);
    // The device has the viewport's size and records in viewport coordinates, the same space
    // visualRect uses, so recorded origins can be tested against cellRect directly.
    RecordingPaintDevice device(view->viewport()->size());
    view->viewport()->render(&device);

    std::vector<RecordingPaintDevice::Text> lines;
    // A text belongs to the cell when its origin lies inside it. A text that starts in a
    // neighbouring cell is left out even if it runs into this one.
    for (const RecordingPaintDevice::Text& text : device.texts()) {
        if (cellRect.contains(text.origin.toPoint()))
            lines.push_back(text);
    }
    QVERIFY(!lines.empty());
    // QRect::right() is the last pixel inside, so one is added. A cell at x 100 that is 50 wide
    // has right() 149 and lets text end at 150.
    qreal textEnd = cellRect.right() + 1;
    if (key == Key::Skills) {
        // The first recorded picture that overlaps the cell is taken as the unit's picture, and
        // its left edge becomes the limit for every line.
        const auto picture =
            std::find_if(device.pictures().begin(), device.pictures().end(),
                         [&cellRect](const QRectF& rect) { return cellRect.intersects(rect.toRect()); });
        QVERIFY2(picture != device.pictures().end(), "the unit's picture is drawn");
        textEnd = picture->left();
    }
    for (const RecordingPaintDevice::Text& line : lines) {
        QVERIFY2(
            line.right() <= textEnd,
            qPrintable(
                QStringLiteral("\"%1\" ends at %2, past %3").arg(line.text).arg(line.right()).arg(textEnd)));
    }

    const CombatGroup& group = document.roster().combatGroups.back();
    // unitItems gives the separate pieces the column shows for this unit. Each piece other than
    // the cut one must appear inside some painted line, as a substring.
    const RosterGridTexts::UnitItems items = RosterGridTexts::unitItems(
        static_cast<int>(key), group, group.units[static_cast<std::size_t>(unitIndex)]);
    const auto painted = [&lines](const QString& text) {
        return std::any_of(lines.begin(), lines.end(), [&text](const RecordingPaintDevice::Text& line) {
            return line.text.contains(text);
        });
    };
    for (const std::string& item : items.items) {
        const QString text = QString::fromStdString(item);
        if (text != cut)
            QVERIFY2(painted(text), item.c_str());
    }
    // For the cut item, the whole text must be missing from the painted lines while its first six
    // characters are there. Some line must end in U+2026, and the cell's tooltip must still hold
    // the whole text.
    if (!cut.isEmpty()) {
        QVERIFY(!painted(cut));
        QVERIFY(painted(cut.left(6)));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const RecordingPaintDevice::Text& line) {
            return line.text.endsWith(QChar(0x2026));
        }));
        QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(cut));
    }
}

// Works on the texts alone: unitCell is called with the view's own font measure and the Skills
// column's width, and nothing is painted.
void RosterGridPaintingTest::everySkillsCellOfTheBundledDataShowsWholeBesideALongName()
{
    RosterGrid grid;
    const RosterGridTexts::Measure measure = fontMeasure(grid.view()->font());
    const int width = grid.view()->columnWidth(columnOf(*grid.model(), Key::Skills));
    const int room = textRoom(grid, Key::Skills);
    std::set<std::string> sections;
    // Sections can also come from options whose operations target a unit with a "section"
    // attribute. Such units exist only once the option is taken, so they are gathered here apart
    // from the units of each group.
    const auto addSectionsOf = [&sections](const std::vector<Option>& options) {
        for (const Option& option : options) {
            for (const Operation& operation : option.operations) {
                for (const Target& target : operation.targets) {
                    if (target.kind == "unit" && !target.GetAttribute("section").empty())
                        sections.insert(target.GetAttribute("section"));
                }
            }
        }
    };
    int units = 0;
    forEachFieldGuide([&](const FieldGuide& fieldGuide) {
        addSectionsOf(fieldGuide.options);
        for (const GroupDef& definition : fieldGuide.groupDefs) {
            addSectionsOf(definition.options);
            // Constructing a CombatGroup from the definition gives its default units.
            const CombatGroup group(definition);
            // The unit is taken by value, so giving it the long name leaves the group untouched.
            for (Unit unit : group.units) {
                if (!unit.section.empty())
                    sections.insert(unit.section);
                // The name takes the first line, cut; skills, stats and section share the other two.
                unit.customName = "Old Ironsides the Unbreakable";
                const RosterGridTexts::UnitCell cell =
                    RosterGridTexts::unitCell(static_cast<int>(Key::Skills), group, unit, measure, width);
                // The first line must carry the whole custom name. Only the lines after it are
                // measured against the room.
                QCOMPARE(cell.lines[0], unit.customName);
                for (std::size_t line = 1; line < cell.lines.size(); ++line)
                    QVERIFY2(measure(cell.lines[line]) <= room,
                             (definition.name + ": " + cell.lines[line]).c_str());
                ++units;
            }
        }
    });
    // These lower bounds keep the test from passing on data that was never read: with no field
    // guides, the loops would check nothing.
    QVERIFY(units > 100);
    // Units that options add may come with a section of their own.
    QVERIFY(sections.size() >= 6);
    // Each section is measured with the "Section = " prefix in front, against the Skills column's
    // text room.
    for (const std::string& section : sections)
        QVERIFY2(measure("Section = " + section) <= room, section.c_str());
}

void RosterGridPaintingTest::everyWeaponMountOfTheBundledDataShowsWhole()
{
    RosterGrid grid;
    const RosterGridTexts::Measure measure = fontMeasure(grid.view()->font());
    const int room = textRoom(grid, Key::Weapons);
    int mounts = 0;
    // Goes through every datacard the reader knows, not only the Foundry Host's, and checks the
    // text each weapon mount is given.
    for (const auto& [cardName, card] : AppTestSupport::bundledReader().GetAllDatacards()) {
        for (const WeaponRef& mount : card.weapons) {
            const std::string text = RosterGridTexts::weaponMountText(mount);
            QVERIFY2(measure(text) <= room, (cardName + ": " + text).c_str());
            ++mounts;
        }
    }
    // A lower bound on the mounts seen, so an empty card list cannot pass.
    QVERIFY(mounts > 20);
}

void RosterGridPaintingTest::everyWeaponOfAFoundryHostUnitWithOneOptionShows()
{
    RosterGrid grid;
    const RosterGridTexts::Measure measure = fontMeasure(grid.view()->font());
    const int width = grid.view()->columnWidth(columnOf(*grid.model(), Key::Weapons));
    const int room = textRoom(grid, Key::Weapons);
    int fourWeapons = 0;
    // Every doctrine, with no extension and with each alone, at the PL that offers every option.
    std::vector<std::set<std::string>> extensionChoices = {{}};
    // Each extension is tried alone, after the empty set already in the list. Extensions are never
    // combined.
    for (const std::string& extension : AppTestSupport::bundledReader().GetExtensionNames("Ironclash"))
        extensionChoices.push_back({extension});
    // The empty string stands for a roster with no roster option.
    for (const std::string rosterOption : {"", "Standard", "Siege"}) {
        for (const std::set<std::string>& extensions : extensionChoices) {
            const Roster host = foundryHost(4, rosterOption, extensions);
            for (const GroupDef& definition : host.fieldGuide.groupDefs) {
                // A fresh copy of the host per definition keeps earlier definitions' groups out of
                // the roster. The group added here is always combatGroups.back().
                Roster bare = host;
                const std::string groupId = RosterEdits(bare).AddGroup(definition).newGroupId;
                const std::size_t unitCount = bare.combatGroups.back().units.size();
                for (int unitIndex = 0; unitIndex < static_cast<int>(unitCount); ++unitIndex) {
                    // Only the options that OptionChoices marks available are tried, each on its
                    // own copy of the roster so that no two options combine.
                    const OptionChoices choices = OptionChoices::For(bare, groupId, unitIndex, false);
                    for (const OptionChoices::Entry& entry : choices.options) {
                        if (!entry.available)
                            continue;
                        Roster taken = bare;
                        RosterEdits(taken).SetOptionChosen(groupId, unitIndex, entry.optionIndex, true);
                        const CombatGroup& group = taken.combatGroups.back();
                        // Taking an option can leave the group with fewer units than before. A
                        // unit index past the new end is skipped.
                        if (unitIndex >= static_cast<int>(group.units.size()))
                            continue;
                        const Unit& unit = group.units[static_cast<std::size_t>(unitIndex)];
                        // A unit with more weapons than the cell has lines is counted. The final
                        // check needs at least one, so the case where weapons outnumber the lines
                        // is reached.
                        if (unit.datacard.weapons.size() > RosterGridTexts::kLineCount)
                            ++fourWeapons;
                        const RosterGridTexts::UnitCell cell = RosterGridTexts::unitCell(
                            static_cast<int>(Key::Weapons), group, unit, measure, width);
                        // Every line of the weapons cell must fit the room, including any line
                        // that has to hold more than one weapon.
                        for (const std::string& line : cell.lines)
                            QVERIFY2(measure(line) <= room, (definition.name + " / " + unit.datacardName +
                                                             " / " + entry.name + ": " + line)
                                                                .c_str());
                    }
                }
            }
        }
    }
    QVERIFY(fourWeapons > 0);
}

QTEST_MAIN(RosterGridPaintingTest)
#include "RosterGridPaintingTest.moc"
