/*
 * Shows a roster document's field guide as a tree and as a flat button list, both built by
 * rebuild. A category has the same place in the categories vector and in the button list, and both
 * views carry a definition's index in the shown copy of the field guide. Document signals either
 * rebuild the views or only recaption them, depending on whether the definitions or only the PL
 * differ from that copy. Clicks go through previewDefinition and requestGroup, and requestGroup
 * emits addGroupRequested.
 */
#include "views/GroupDefBrowser.h"

#include "document/QtText.h"
#include "document/RosterDocument.h"
#include "views/CategoryButtonList.h"
#include "views/GroupDefTexts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Pale colours, one per group type, the same for the whole run.
QColor categoryColour(int type)
{
    static const QColor colours[] = {QColor(0xd8, 0xe6, 0xf5), QColor(0xdd, 0xef, 0xd8),
                                     QColor(0xf6, 0xe9, 0xd0), QColor(0xee, 0xdc, 0xef),
                                     QColor(0xf5, 0xdc, 0xdc), QColor(0xe4, 0xe4, 0xe4),
                                     QColor(0xdc, 0xef, 0xee), QColor(0xef, 0xef, 0xd6)};
    // Eight colours cycle with the type, so any type gets one, even a type beyond the fixed ones:
    // type 9 gets the second.
    return colours[static_cast<std::size_t>(type) % std::size(colours)];
}

// What decides the entries of both views: a field guide with the same definitions shows the same.
bool sameDefinitions(const FieldGuide& first, const FieldGuide& second)
{
    if (first.code != second.code || first.faction != second.faction ||
        first.groupDefs.size() != second.groupDefs.size())
        return false;
    for (std::size_t index = 0; index < first.groupDefs.size(); ++index) {
        const GroupDef& one = first.groupDefs[index];
        const GroupDef& other = second.groupDefs[index];
        // TV and unit count are compared beside == because the entry captions show the TV and the
        // previews list the units.
        if (!(one == other) || one.GetTV() != other.GetTV() || one.units.size() != other.units.size())
            return false;
    }
    return true;
}

} // namespace

GroupDefBrowser::GroupDefBrowser(QWidget* parent) : QWidget(parent)
{
    tabBar = new QTabBar;
    tabBar->setObjectName(QStringLiteral("browserTabs"));
    tabBar->addTab(QStringLiteral("Tree view"));
    tabBar->addTab(QStringLiteral("Flat view"));
    tabBar->setExpanding(false);

    treeView = new QTreeWidget;
    treeView->setObjectName(QStringLiteral("groupDefTree"));
    treeView->setHeaderHidden(true);
    treeView->setIndentation(15);
    treeView->setUniformRowHeights(true);
    treeView->setFrameShape(QFrame::NoFrame);
    // The actions added below become the tree's right-click menu.
    treeView->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* expandAll = new QAction(QStringLiteral("Expand all"), treeView);
    auto* closeAll = new QAction(QStringLiteral("Close all"), treeView);
    auto* separator = new QAction(treeView);
    separator->setSeparator(true);
    autoExpand = new QAction(QStringLiteral("Auto-expand"), treeView);
    autoExpand->setCheckable(true);
    treeView->addActions({expandAll, closeAll, separator, autoExpand});
    connect(expandAll, &QAction::triggered, this, [this] {
        // Expanding or closing by hand turns auto-expand off, since it would otherwise fold the
        // branches again at the next selection.
        autoExpand->setChecked(false);
        treeView->expandAll();
    });
    connect(closeAll, &QAction::triggered, this, [this] {
        autoExpand->setChecked(false);
        treeView->collapseAll();
    });
    connect(treeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Auto-expand opens the chosen item's branch and folds the others.
        if (!autoExpand->isChecked() || item == nullptr)
            return;
        QTreeWidgetItem* root = item;
        while (root->parent() != nullptr)
            root = root->parent();
        // Every other top-level branch is folded, then the item and each ancestor up to its root
        // is opened; the root's other sub-branches keep their state.
        for (int index = 0; index < treeView->topLevelItemCount(); ++index) {
            if (treeView->topLevelItem(index) != root)
                treeView->topLevelItem(index)->setExpanded(false);
        }
        for (QTreeWidgetItem* open = item; open != nullptr; open = open->parent())
            open->setExpanded(true);
    });
    connect(treeView, &QTreeWidget::itemClicked, this, &GroupDefBrowser::onTreeClicked);
    connect(treeView, &QTreeWidget::itemDoubleClicked, this, &GroupDefBrowser::onTreeDoubleClicked);

    buttons = new CategoryButtonList;
    buttons->setObjectName(QStringLiteral("groupDefButtons"));
    // A flat button's value is the definition's index, the same one the tree items carry in
    // IndexRole.
    connect(buttons, &CategoryButtonList::buttonClicked, this, &GroupDefBrowser::clickDefinition);
    auto* flatPage = new QWidget;
    auto* flatLayout = new QVBoxLayout(flatPage);
    flatLayout->setContentsMargins(0, 0, 0, 0);
    flatLayout->setSpacing(2);
    flatLayout->addWidget(new QLabel(QStringLiteral("  Click once to preview, again to add.")));
    flatLayout->addWidget(buttons, 1);

    pages = new QStackedWidget;
    pages->addWidget(treeView);
    pages->addWidget(flatPage);
    // Tab and page indexes match: the tree is at 0 and the flat page at 1.
    connect(tabBar, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    auto* viewsPane = new QWidget;
    auto* viewsLayout = new QVBoxLayout(viewsPane);
    viewsLayout->setContentsMargins(0, 0, 0, 0);
    viewsLayout->setSpacing(0);
    viewsLayout->addWidget(tabBar);
    viewsLayout->addWidget(pages, 1);

    previewCaption = new QLabel(QStringLiteral("Preview"));
    previewCaption->setObjectName(QStringLiteral("previewCaption"));
    QFont bold = previewCaption->font();
    bold.setBold(true);
    previewCaption->setFont(bold);
    previewLabel = new QLabel;
    previewLabel->setObjectName(QStringLiteral("previewText"));
    previewLabel->setWordWrap(true);
    previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A definition with many units runs longer than the pane: its lines scroll under the caption.
    auto* previewScroll = new QScrollArea;
    previewScroll->setObjectName(QStringLiteral("previewScroll"));
    previewScroll->setFrameShape(QFrame::NoFrame);
    previewScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewScroll->setWidgetResizable(true);
    previewScroll->setWidget(previewLabel);
    auto* previewPane = new QWidget;
    auto* previewLayout = new QVBoxLayout(previewPane);
    previewLayout->setContentsMargins(6, 4, 6, 4);
    previewLayout->addWidget(previewCaption);
    previewLayout->addWidget(previewScroll, 1);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(viewsPane);
    splitter->addWidget(previewPane);
    // The views get three parts of any extra height to the preview's one.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

void GroupDefBrowser::setDocument(RosterDocument* document)
{
    // The same roster again: the browser has followed every change of its field guide and PL through the
    // document's signals, so its views stay as the player left them (expanded categories, selection).
    if (document != nullptr && document == currentDocument)
        return;
    if (currentDocument != nullptr)
        disconnect(currentDocument, nullptr, this, nullptr);
    currentDocument = document;
    if (document != nullptr) {
        connect(document, &RosterDocument::fieldGuideChanged, this, &GroupDefBrowser::onFieldGuideChanged);
        // The PL changes the category captions only.
        connect(document, &RosterDocument::groupsReset, this, &GroupDefBrowser::recaption);
        connect(document, &RosterDocument::totalsChanged, this, &GroupDefBrowser::recaption);
        // When the document is deleted, the browser drops its pointer and empties instead of
        // keeping a dangling one.
        connect(document, &QObject::destroyed, this, [this] { setDocument(nullptr); });
    }
    rebuild();
}

void GroupDefBrowser::setImageFolders(const VHImageFolders& folders)
{
    imageFolders = folders;
}

QString GroupDefBrowser::previewTitle() const
{
    return previewCaption->text();
}

QString GroupDefBrowser::previewText() const
{
    return previewLabel->text();
}

void GroupDefBrowser::onFieldGuideChanged()
{
    // Only a change of definitions rebuilds, which would lose the tree's expansion and selection;
    // any other field guide change just updates the captions.
    if (currentDocument == nullptr || !sameDefinitions(currentDocument->roster().fieldGuide, shownFieldGuide))
        rebuild();
    else
        recaption();
}

void GroupDefBrowser::rebuild()
{
    treeView->clear();
    buttons->clear();
    // Both views and the categories vector are emptied together, keeping their places in step.
    categories.clear();
    if (currentDocument == nullptr) {
        shownFieldGuide = FieldGuide();
        shownPL = 0;
        return;
    }
    shownFieldGuide = currentDocument->roster().fieldGuide;
    shownPL = currentDocument->roster().pl;
    // The four fixed types come first and in order, even when no definition files under them;
    // other types are appended as definitions name them.
    for (int type = cgtCore; type <= cgtElite; ++type)
        categoryFor(type, std::string());
    for (std::size_t index = 0; index < shownFieldGuide.groupDefs.size(); ++index)
        addDefinition(static_cast<int>(index), shownFieldGuide.groupDefs[index]);
}

void GroupDefBrowser::recaption()
{
    // An unchanged PL returns at once, so totalsChanged and groupsReset cost nothing when they
    // leave it alone.
    if (currentDocument == nullptr || currentDocument->roster().pl == shownPL)
        return;
    shownPL = currentDocument->roster().pl;
    for (std::size_t index = 0; index < categories.size(); ++index) {
        const Category& category = categories[index];
        const QString caption =
            fromModelText(GroupDefTexts::categoryCaption(category.type, category.typeText, shownPL));
        // The place index is the same in the button list and the categories vector, since both
        // grow only in categoryFor.
        buttons->setCategoryCaption(static_cast<int>(index), caption);
        category.treeItem->setText(0, caption);
    }
}

int GroupDefBrowser::categoryFor(int type, const std::string& typeText)
{
    for (std::size_t index = 0; index < categories.size(); ++index) {
        if (categories[index].type == type)
            return static_cast<int>(index);
    }
    const QString caption = fromModelText(GroupDefTexts::categoryCaption(type, typeText, shownPL));
    Category category;
    category.type = type;
    category.typeText = typeText;
    buttons->addCategory(caption, categoryColour(type));
    category.treeItem = new QTreeWidgetItem(treeView, {caption});
    category.treeItem->setData(0, KindRole, CategoryItem);
    // A category item's IndexRole holds the group type, not a definition index.
    category.treeItem->setData(0, IndexRole, type);
    QFont bold = category.treeItem->font(0);
    bold.setBold(true);
    category.treeItem->setFont(0, bold);
    category.treeItem->setSizeHint(0, QSize(-1, 20));
    categories.push_back(category);
    return static_cast<int>(categories.size()) - 1;
}

void GroupDefBrowser::addDefinition(int definitionIndex, const GroupDef& definition)
{
    const int category = categoryFor(definition.GetType(), definition.type);
    const QString caption = fromModelText(GroupDefTexts::entryCaption(definition, shownFieldGuide.faction));
    buttons->addButton(category, caption, definitionIndex);

    QTreeWidgetItem* parent = categories[static_cast<std::size_t>(category)].treeItem;
    if (!definition.group.empty()) {
        const QString subGroup =
            fromModelText(GroupDefTexts::subGroupCaption(definition, shownFieldGuide.faction));
        QTreeWidgetItem* found = nullptr;
        for (int child = 0; child < parent->childCount() && found == nullptr; ++child) {
            QTreeWidgetItem* item = parent->child(child);
            // Sub-groups are matched by caption, which includes the army suffix, so one group name
            // under two armies makes two sub-groups.
            if (item->data(0, KindRole).toInt() == SubGroupItem && item->text(0) == subGroup)
                found = item;
        }
        if (found == nullptr) {
            found = new QTreeWidgetItem(parent, {subGroup});
            found->setData(0, KindRole, SubGroupItem);
            // -1 marks a sub-group as standing for no definition.
            found->setData(0, IndexRole, -1);
            found->setSizeHint(0, QSize(-1, 20));
        }
        parent = found;
    }
    auto* item = new QTreeWidgetItem(parent, {caption});
    item->setData(0, KindRole, DefinitionItem);
    item->setData(0, IndexRole, definitionIndex);
    item->setToolTip(0, caption);
    item->setSizeHint(0, QSize(-1, 20));
}

void GroupDefBrowser::previewDefinition(int definitionIndex)
{
    if (definitionIndex < 0 || definitionIndex >= static_cast<int>(shownFieldGuide.groupDefs.size()))
        return;
    // The definition is copied, so the preview stays as shown even after the field guide changes.
    preview = shownFieldGuide.groupDefs[static_cast<std::size_t>(definitionIndex)];
    // previewSet tells a real preview apart from the default definition held at the start.
    previewSet = true;
    previewCaption->setText(fromModelText(preview.name));
    previewLabel->setText(fromModelText(GroupDefTexts::previewText(preview)));
}

void GroupDefBrowser::requestGroup(int definitionIndex)
{
    if (currentDocument == nullptr || definitionIndex < 0 ||
        definitionIndex >= static_cast<int>(shownFieldGuide.groupDefs.size()))
        return;
    // The definition clicked, as the document's field guide holds it now.
    const GroupDef& shown = shownFieldGuide.groupDefs[static_cast<std::size_t>(definitionIndex)];
    // The document's first definition equal to the shown one is emitted; when none equals it, the
    // shown copy is sent.
    for (const GroupDef& current : currentDocument->roster().fieldGuide.groupDefs) {
        if (current == shown) {
            emit addGroupRequested(current);
            return;
        }
    }
    emit addGroupRequested(shown);
}

void GroupDefBrowser::clickDefinition(int definitionIndex)
{
    if (definitionIndex < 0 || definitionIndex >= static_cast<int>(shownFieldGuide.groupDefs.size()))
        return;
    // The test is by value: after a tree click previews a definition, the first click on its flat
    // button already asks for a group, and so does a click on any equal definition.
    if (previewSet && preview == shownFieldGuide.groupDefs[static_cast<std::size_t>(definitionIndex)])
        requestGroup(definitionIndex);
    else
        previewDefinition(definitionIndex);
}

void GroupDefBrowser::activateDefinition(int definitionIndex)
{
    previewDefinition(definitionIndex);
    // An index out of range makes both calls return without effect.
    requestGroup(definitionIndex);
}

void GroupDefBrowser::onTreeClicked(QTreeWidgetItem* item)
{
    // Category and sub-group items carry no definition, so clicks on them preview nothing.
    if (item != nullptr && item->data(0, KindRole).toInt() == DefinitionItem)
        previewDefinition(item->data(0, IndexRole).toInt());
}

void GroupDefBrowser::onTreeDoubleClicked(QTreeWidgetItem* item)
{
    if (item != nullptr && item->data(0, KindRole).toInt() == DefinitionItem)
        activateDefinition(item->data(0, IndexRole).toInt());
}
