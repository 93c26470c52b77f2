// The group-definition browser on field guides of the bundled data set and on a small hand-made one:
// categories and their limit texts per PL, both views alike, preview then add in both views.

#include "views/GroupDefBrowser.h"

#include "AppTestSupport.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "roster/RosterSetup.h"
#include "views/CategoryButtonList.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {

// The load result is not checked here, so a missing fixture shows up later as an empty roster; the
// document owns the moved roster.
std::unique_ptr<RosterDocument> openFixture()
{
    Roster roster;
    AppTestSupport::loadFixtureRoster(QStringLiteral("e2e/legal-ac-cl/roster.vhr"), roster);
    return std::make_unique<RosterDocument>(std::move(roster));
}

// Every definition costs 100 TV, which gives captions such as "100TV Allies (ALLY)"; the default
// army "OWN" matches the faction that otherTypesShareACategoryInBothViews sets, so those captions
// carry no army suffix.
GroupDef definition(const std::string& name, const std::string& type, const std::string& army = "OWN")
{
    GroupDef result;
    result.name = name;
    result.type = type;
    result.army = army;
    result.tv = 100;
    return result;
}

// The roster's own set-up with the changes made by change, given to the document.
template <typename Change> bool setUp(RosterDocument& document, const Change& change)
{
    // Starts from the roster's current set-up so that only the field that change touches differs.
    RosterSetup setup = RosterSetup::Of(document.roster());
    change(setup);
    // Only whether the document accepted the set-up is returned; callers wrap it in QVERIFY.
    return document.applySetup(setup, AppTestSupport::bundledReader()).ok;
}

QStringList rootCaptions(const QTreeWidget* tree)
{
    QStringList captions;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        captions.append(tree->topLevelItem(index)->text(0));
    return captions;
}

QStringList flatCaptions(const CategoryButtonList* list)
{
    QStringList captions;
    for (int index = 0; index < list->categoryCount(); ++index)
        captions.append(list->categoryCaption(index));
    return captions;
}

// Builds the expected caption as prefix, the field guide's limit text for that type and PL, and a
// closing parenthesis; prefixes hold the opening one.
QString limitCaption(const char* prefix, TdCombatGroupTypes type, int pl)
{
    return QLatin1String(prefix) + QString::fromStdString(FieldGuide::GetGroupLimitText(type, pl)) +
           QLatin1Char(')');
}

// The tree item of the definition at that index.
QTreeWidgetItem* definitionItem(QTreeWidget* tree, int definitionIndex)
{
    // Walks every item at any depth, so definitions inside sub-groups are found too.
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        // Both roles are checked, because category and sub-group items can carry index values that
        // would match by chance.
        if ((*it)->data(0, GroupDefBrowser::KindRole).toInt() == GroupDefBrowser::DefinitionItem &&
            (*it)->data(0, GroupDefBrowser::IndexRole).toInt() == definitionIndex)
            return *it;
    }
    // A null result is used by the tests to show that a definition is absent.
    return nullptr;
}

QString categoryOf(QTreeWidgetItem* item)
{
    // Climbs to the top-level item, which is always the category, however many sub-group levels
    // lie between.
    while (item->parent() != nullptr)
        item = item->parent();
    return item->text(0);
}

} // namespace

class GroupDefBrowserTest : public QObject {
    Q_OBJECT
private slots:
    void categoriesWithTheirLimitsInBothViews();
    void onlyThePlChangedRecaptions();
    void theSameRosterAgainKeepsTheTree();
    void otherTypesShareACategoryInBothViews();
    void flatViewPreviewThenAdd();
    void treeViewPreviewThenAdd();
    void addsFromTheCurrentFieldGuide();
    void treeMenuExpandsClosesAndAutoExpands();
    void noDocumentEmptiesBothViews();
    void previewScrollsToItsLastUnit();
    void screenshot();
};

void GroupDefBrowserTest::categoriesWithTheirLimitsInBothViews()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    browser.setDocument(document.get());
    const int pl = document->roster().pl;
    const QStringList expected = {
        limitCaption("Core (", cgtCore, pl), limitCaption("Auxiliary (", cgtAuxiliary, pl),
        limitCaption("Specialist (", cgtSpecialist, pl), limitCaption("Elite (", cgtElite, pl)};
    // Only the first four roots are the fixed categories; further roots for other types may follow
    // them.
    QCOMPARE(rootCaptions(browser.tree()).mid(0, 4), expected);
    // The flat view must have the same categories in the same order as the tree's roots.
    QCOMPARE(flatCaptions(browser.flatView()), rootCaptions(browser.tree()));
    QCOMPARE(browser.tabs()->tabText(0), QStringLiteral("Tree view"));
    QCOMPARE(browser.tabs()->tabText(1), QStringLiteral("Flat view"));

    // Every definition once in each view, under the same category.
    const FieldGuide& guide = document->roster().fieldGuide;
    int buttonCount = 0;
    for (int category = 0; category < browser.flatView()->categoryCount(); ++category) {
        for (QPushButton* button : browser.flatView()->buttons(category)) {
            // Each button holds its definition's index into groupDefs, which links it to its tree
            // item.
            const int index = button->property(CategoryButtonList::ValueProperty).toInt();
            QTreeWidgetItem* item = definitionItem(browser.tree(), index);
            QVERIFY(item != nullptr);
            QCOMPARE(categoryOf(item), browser.flatView()->categoryCaption(category));
            QCOMPARE(item->text(0), button->text());
            const GroupDef& shown = guide.groupDefs[static_cast<std::size_t>(index)];
            // Caption rule: TV, then "TV ", then the name, then the army in parentheses only when
            // it differs from the guide's faction.
            QCOMPARE(button->text(),
                     QString::number(shown.GetTV()) + QStringLiteral("TV ") +
                         QString::fromStdString(shown.name) +
                         (shown.army == guide.faction
                              ? QString()
                              : QStringLiteral(" (%1)").arg(QString::fromStdString(shown.army))));
            ++buttonCount;
        }
    }
    // The count equals the number of definitions, so no definition is dropped from the flat view.
    QCOMPARE(buttonCount, static_cast<int>(guide.groupDefs.size()));
}

void GroupDefBrowserTest::onlyThePlChangedRecaptions()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    browser.setDocument(document.get());
    // This expansion acts as a marker: it survives only if the tree's items are kept rather than
    // rebuilt.
    browser.tree()->topLevelItem(1)->setExpanded(true);
    QVERIFY(setUp(*document, [](RosterSetup& setup) { setup.pl = 1; }));
    QCOMPARE(rootCaptions(browser.tree()).first(), limitCaption("Core (", cgtCore, 1));
    // Index 3 is Elite in the flat view, matching the order of the tree's fixed roots.
    QCOMPARE(browser.flatView()->categoryCaption(3), limitCaption("Elite (", cgtElite, 1));
    // The same definitions: the tree is not made anew.
    QVERIFY(browser.tree()->topLevelItem(1)->isExpanded());
}

void GroupDefBrowserTest::theSameRosterAgainKeepsTheTree()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    browser.setDocument(document.get());
    QTreeWidget* tree = browser.tree();
    tree->topLevelItem(1)->setExpanded(true);
    QTreeWidgetItem* chosen = definitionItem(tree, 0);
    tree->setCurrentItem(chosen);
    // The first click only previews; the second click further down proves that the preview
    // survived.
    browser.clickDefinition(0);
    const QString preview = browser.previewTitle();

    // The window's refresh hands the same roster over again, its field guide unchanged.
    browser.setDocument(document.get());
    // Same item pointer, current item, expansion and preview: the tree was kept, not rebuilt.
    QCOMPARE(definitionItem(tree, 0), chosen);
    QCOMPARE(tree->currentItem(), chosen);
    QVERIFY(tree->topLevelItem(1)->isExpanded());
    QCOMPARE(browser.previewTitle(), preview);
    // A second click on the previewed entry still adds it.
    QSignalSpy added(&browser, &GroupDefBrowser::addGroupRequested);
    browser.clickDefinition(0);
    QCOMPARE(added.count(), 1);

    // A field guide whose definitions changed is shown anew, and stays so when the roster is handed over:
    // without its extension the field guide has no Relic Brakk Lance.
    const std::size_t definitionCount = document->roster().fieldGuide.groupDefs.size();
    // Clearing the extensions drops exactly one definition, and it is the last index, so that
    // index must vanish from the tree.
    QVERIFY(setUp(*document, [](RosterSetup& setup) { setup.extensions.clear(); }));
    QCOMPARE(document->roster().fieldGuide.groupDefs.size(), definitionCount - 1);
    // Handed over again after the change, the rebuilt tree stays in step with the smaller guide.
    browser.setDocument(document.get());
    QCOMPARE(definitionItem(tree, static_cast<int>(definitionCount - 1)), nullptr);
    QVERIFY(definitionItem(tree, 0) != nullptr);

    // Another roster is shown anew.
    auto other = openFixture();
    tree->topLevelItem(1)->setExpanded(true);
    browser.setDocument(other.get());
    // A different document resets the tree, so the expansion made just before is lost, and the
    // full guide's last definition is back.
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
    QVERIFY(definitionItem(tree, static_cast<int>(definitionCount - 1)) != nullptr);
}

void GroupDefBrowserTest::otherTypesShareACategoryInBothViews()
{
    Roster roster;
    roster.pl = 2;
    roster.fieldGuide.faction = "OWN";
    // Worked case: Line and Allies are Core, Old Guard is Veteran, Hired and Sellswords (Hireling)
    // are both expected under Mercenary, and Odd, with no type, is expected under "Unknown
    // category".
    roster.fieldGuide.groupDefs = {
        definition("Line", "Core"),           definition("Old Guard", "Veteran"),
        definition("Hired", "Mercenary"),     definition("Odd", ""),
        definition("Sellswords", "Hireling"), definition("Allies", "Core", "ALLY")};
    roster.fieldGuide.groupDefs[0].group = "Lances";
    roster.fieldGuide.groupDefs[5].group = "Lances";
    RosterDocument document(std::move(roster));
    GroupDefBrowser browser;
    browser.setDocument(&document);
    const QStringList captions = rootCaptions(browser.tree());
    // Categories past the four fixed ones follow them, even though Auxiliary, Specialist and Elite
    // are empty here.
    QCOMPARE(captions.mid(4), (QStringList{QStringLiteral("Veteran"), QStringLiteral("Mercenary"),
                                           QStringLiteral("Unknown category")}));
    QCOMPARE(flatCaptions(browser.flatView()), captions);
    QCOMPARE(categoryOf(definitionItem(browser.tree(), 1)), QStringLiteral("Veteran"));
    // Flat index 4 is Veteran with one button; index 5 is Mercenary with Hired and Sellswords.
    QCOMPARE(browser.flatView()->buttons(4).size(), 1);
    QCOMPARE(browser.flatView()->buttons(5).size(), 2);
    // Sub-groups: the same heading of another army is a heading of its own.
    QTreeWidgetItem* core = browser.tree()->topLevelItem(0);
    // Core holds only the two sub-group headings, one per army, and the definitions sit beneath
    // them.
    QCOMPARE(core->childCount(), 2);
    QCOMPARE(core->child(0)->text(0), QStringLiteral("Lances"));
    QCOMPARE(core->child(0)->data(0, GroupDefBrowser::KindRole).toInt(), int(GroupDefBrowser::SubGroupItem));
    QCOMPARE(core->child(1)->text(0), QStringLiteral("Lances (ALLY)"));
    QCOMPARE(core->child(1)->child(0)->text(0), QStringLiteral("100TV Allies (ALLY)"));
}

void GroupDefBrowserTest::flatViewPreviewThenAdd()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    browser.setDocument(document.get());
    // Stands in for the window's wiring, so that an emitted request really adds a group to the
    // roster.
    connect(&browser, &GroupDefBrowser::addGroupRequested, document.get(),
            [&document](const GroupDef& added) { document->addGroup(added); });
    QSignalSpy added(&browser, &GroupDefBrowser::addGroupRequested);
    const std::size_t groupsBefore = document->roster().combatGroups.size();
    QPushButton* first = browser.flatView()->buttons(0).at(0);
    QPushButton* other = browser.flatView()->buttons(1).at(0);
    const GroupDef& firstDefinition =
        document->roster().fieldGuide.groupDefs[first->property(CategoryButtonList::ValueProperty).toUInt()];

    // The first click on a button previews without emitting; each later click on that same button
    // emits.
    first->click();
    QCOMPARE(added.count(), 0);
    QCOMPARE(browser.previewTitle(), QString::fromStdString(firstDefinition.name));
    QVERIFY(
        browser.previewText().startsWith(QString::fromStdString(firstDefinition.army) + QLatin1Char('\n')));
    first->click();
    QCOMPARE(added.count(), 1);
    QVERIFY(added.at(0).at(0).value<GroupDef>() == firstDefinition);
    first->click();
    QCOMPARE(added.count(), 2);
    QCOMPARE(document->roster().combatGroups.size(), groupsBefore + 2);
    QCOMPARE(document->roster().combatGroups.back().baseDef.name, firstDefinition.name);

    // Switching to another button only previews it, so the count stays at two.
    other->click();
    QCOMPARE(added.count(), 2);
    QVERIFY(browser.previewTitle() != QString::fromStdString(firstDefinition.name));
}

void GroupDefBrowserTest::treeViewPreviewThenAdd()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    // Shown and exposed so that visualItemRect gives real geometry for the mouse clicks; expandAll
    // makes the definition visible.
    browser.resize(320, 700);
    browser.setDocument(document.get());
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QSignalSpy added(&browser, &GroupDefBrowser::addGroupRequested);
    QTreeWidget* tree = browser.tree();
    tree->expandAll();
    QTreeWidgetItem* category = tree->topLevelItem(0);
    QTreeWidgetItem* item = definitionItem(tree, 0);
    QVERIFY(item != nullptr);
    const QString previewBefore = browser.previewTitle();

    // A click on a category row leaves the preview unchanged.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(category).center());
    QCOMPARE(browser.previewTitle(), previewBefore);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QCOMPARE(browser.previewTitle(), QString::fromStdString(document->roster().fieldGuide.groupDefs[0].name));
    QCOMPARE(added.count(), 0);
    // The double click adds the definition previewed by the single click before it.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QCOMPARE(added.count(), 1);
    QVERIFY(added.at(0).at(0).value<GroupDef>() == document->roster().fieldGuide.groupDefs[0]);
    // A double click on a category only folds it.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(category).center());
    QCOMPARE(added.count(), 1);
}

void GroupDefBrowserTest::addsFromTheCurrentFieldGuide()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    browser.setDocument(document.get());
    QSignalSpy added(&browser, &GroupDefBrowser::addGroupRequested);
    // The definitions are looked up afresh on each call because applySetup replaces the field
    // guide; the result is -1 when the name is absent.
    const auto scouts = [&document] {
        const std::vector<GroupDef>& definitions = document->roster().fieldGuide.groupDefs;
        for (std::size_t index = 0; index < definitions.size(); ++index) {
            if (definitions[index].name == "Ember Scouts")
                return static_cast<int>(index);
        }
        return -1;
    };
    QVERIFY(scouts() >= 0);
    browser.clickDefinition(scouts());
    QCOMPARE(added.count(), 0);
    // The roster took the Ember oath since the definition was previewed: same name, now a Core group,
    // previewed anew before it is added.
    QVERIFY(setUp(*document, [](RosterSetup& setup) { setup.rosterOption = "Ember"; }));
    browser.clickDefinition(scouts());
    QCOMPARE(added.count(), 0);
    browser.clickDefinition(scouts());
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).value<GroupDef>().name, std::string("Ember Scouts"));
    QCOMPARE(added.at(0).at(0).value<GroupDef>().type, std::string("Core"));
}

void GroupDefBrowserTest::treeMenuExpandsClosesAndAutoExpands()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    browser.setDocument(document.get());
    QTreeWidget* tree = browser.tree();
    const QList<QAction*> menu = tree->actions();
    // Expected menu order: expand all, close all, a separator, then the auto-expand toggle, off by
    // default.
    QCOMPARE(menu.size(), 4);
    QCOMPARE(menu[0]->text(), QStringLiteral("Expand all"));
    QCOMPARE(menu[1]->text(), QStringLiteral("Close all"));
    QVERIFY(menu[2]->isSeparator());
    QCOMPARE(menu[3]->text(), QStringLiteral("Auto-expand"));
    QVERIFY(!menu[3]->isChecked());
    menu[3]->trigger();
    QVERIFY(menu[3]->isChecked());
    // Auto-expand opens the chosen item's branch and folds the others.
    tree->topLevelItem(0)->setExpanded(true);
    // The last definition is chosen so its category is likely to differ from the first root, which
    // auto-expand then has to fold.
    tree->setCurrentItem(
        definitionItem(tree, static_cast<int>(document->roster().fieldGuide.groupDefs.size()) - 1));
    QVERIFY(!tree->topLevelItem(0)->isExpanded() ||
            categoryOf(tree->currentItem()) == tree->topLevelItem(0)->text(0));
    QVERIFY(tree->currentItem()->parent()->isExpanded());
    // Expanding all by hand switches auto-expand off, and closing all does the same after it is
    // turned back on.
    menu[0]->trigger();
    QVERIFY(!menu[3]->isChecked());
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        QVERIFY((*it)->childCount() == 0 || (*it)->isExpanded());
    menu[3]->trigger();
    menu[1]->trigger();
    QVERIFY(!menu[3]->isChecked());
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        QVERIFY(!tree->topLevelItem(index)->isExpanded());
}

void GroupDefBrowserTest::noDocumentEmptiesBothViews()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    browser.setDocument(document.get());
    browser.flatView()->buttons(0).at(0)->click();
    const QString preview = browser.previewTitle();
    // A null document empties both views but leaves the last preview in place.
    browser.setDocument(nullptr);
    QCOMPARE(browser.tree()->topLevelItemCount(), 0);
    QCOMPARE(browser.flatView()->categoryCount(), 0);
    QCOMPARE(browser.previewTitle(), preview);
    QSignalSpy added(&browser, &GroupDefBrowser::addGroupRequested);
    // With no document a click emits nothing, even for an index that existed before.
    browser.clickDefinition(0);
    QCOMPARE(added.count(), 0);
}

void GroupDefBrowserTest::previewScrollsToItsLastUnit()
{
    // Four units whose lines wrap in a browser as narrow as the main window's, in a low preview pane.
    auto document = openFixture();
    GroupDefBrowser browser;
    // A width of 260 and splitter sizes of 560 and 80 give wrapping lines in a low preview pane;
    // tab 1 is the flat view, where the button is clicked.
    browser.resize(260, 640);
    browser.setDocument(document.get());
    browser.tabs()->setCurrentIndex(1);
    browser.findChild<QSplitter*>()->setSizes({560, 80});
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QPushButton* lance = nullptr;
    for (int category = 0; category < browser.flatView()->categoryCount(); ++category) {
        for (QPushButton* button : browser.flatView()->buttons(category)) {
            if (button->text() == QStringLiteral("190TV Foundry Command Lance"))
                lance = button;
        }
    }
    QVERIFY(lance != nullptr);
    QTest::mouseClick(lance, Qt::LeftButton);
    // Lets the layout settle so that the label's height and the scroll range are final before they
    // are measured.
    QApplication::processEvents();

    auto* text = browser.findChild<QLabel*>(QStringLiteral("previewText"));
    QVERIFY(text->text().contains(QStringLiteral("  Gantry Spotter - ")));
    // The text is laid out whole, however low the pane.
    QVERIFY2(text->height() >= text->heightForWidth(text->width()),
             qPrintable(QStringLiteral("the preview is cut at %1 of %2 pixels")
                            .arg(text->height())
                            .arg(text->heightForWidth(text->width()))));
    auto* scroll = browser.findChild<QScrollArea*>(QStringLiteral("previewScroll"));
    QVERIFY(scroll != nullptr);
    // A positive maximum shows that the pane really has to scroll for this text.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // Scrolled to its end, the last unit line is in view.
    QCOMPARE(text->mapTo(scroll->viewport(), QPoint(0, text->height())).y(), scroll->viewport()->height());
}

void GroupDefBrowserTest::screenshot()
{
    auto document = openFixture();
    GroupDefBrowser browser;
    browser.resize(300, 640);
    browser.setDocument(document.get());
    browser.tree()->expandAll();
    browser.clickDefinition(0);
    // Both tabs are grabbed, the tree expanded with a preview and then the flat view; a non-empty
    // result counts as rendered.
    QVERIFY(!AppTestSupport::grabToPng(&browser, QStringLiteral("group-definitions-tree")).isEmpty());
    browser.tabs()->setCurrentIndex(1);
    QVERIFY(!AppTestSupport::grabToPng(&browser, QStringLiteral("group-definitions-flat")).isEmpty());
}

QTEST_MAIN(GroupDefBrowserTest)
#include "GroupDefBrowserTest.moc"
