/*
 * Builds the options panel: the current group's option list with Veteran and Army Cmdr switches on
 * top, and a tab bar over pages for the unit's weapons table, picture and last clicked option code
 * below. refresh reads OptionChoices for the document's current selection and rebuilds every
 * control with updating raised, so the signals those changes emit are not taken for player input.
 * Ticks and switch clicks become document edits, and the document's signals bring refresh back. An
 * edit that changes nothing is followed by an explicit refresh, which puts the moved control back
 * as the roster stands. The panel keeps only the group id and unit index and looks the group up
 * again on each use.
 */
#include "views/OptionsPanel.h"

#include "document/QtText.h"
#include "document/RosterDocument.h"
#include "document/VornhaldDebug.h"
#include "rules/OptionChoices.h"
#include "views/ColumnWidths.h"
#include "views/FontScale.h"
#include "views/OptionsPanelTexts.h"
#include "views/UnitPictureCache.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns 0 to 6 of the weapons table, and the panel's width, as laid out for the small font
// (FontScale); the rounds column takes the rest. Once shown, the columns take what their texts need.
constexpr int kWeaponColumnWidths[] = {39, 21, 21, 50, 20, 27, 60};
// The panel's width for the small font, scaled like the columns; preferredPanelWidth never falls
// below its scaled value.
constexpr int kPanelWidth = 238;
// The weapons table's columns of free texts: a row's hint shows them whole.
constexpr int kNameColumn = 0;
// fitWeaponColumns marks these two columns as free text, and only they share the room when the
// table is too narrow.
constexpr int kTraitsColumn = 6;
// A walker's weapon row of the bundled data, which the panel is wide enough to show whole at first.
const char* const kTypicalWeaponRow[] = {"Cinder Projector", "+1", "F", "3/6/12", "0", "x6",
                                         "Flame, Blast",     "ooo"};
// The constructor reads one text of this row for every column up to the rounds column, so the row
// needs exactly one text per column.
static_assert(std::size(kTypicalWeaponRow) == OptionsPanelTexts::kWeaponColumns);

// An edit that found nothing to change, or left the roster as it was (a tick the rules refuse), is not
// announced: the panel shows the controls the player moved again as the roster stands.
bool leftAsItWas(const RosterEdits::Result& result)
{
    // On true the caller refreshes by itself. On false it leaves the redraw to the document's
    // groupChanged signal, which setDocument connects to refresh for the shown group, so the panel
    // is not rebuilt twice.
    return !result.ok || result.changedGroups.empty();
}

} // namespace

// Builds and lays out every widget, sizes the weapons table for its font, connects the signals and
// ends with clear(), so every control starts empty and disabled. The picture cache belongs to the
// panel.
OptionsPanel::OptionsPanel(QWidget* parent) : QWidget(parent), pictures(std::make_unique<UnitPictureCache>())
{
    veteran = new QCheckBox(QStringLiteral("Veteran"));
    veteran->setObjectName(QStringLiteral("veteranBox"));
    armyCommand = new QCheckBox(QStringLiteral("Army Cmdr"));
    armyCommand->setObjectName(QStringLiteral("armyCommandBox"));
    info = new QLabel;
    info->setObjectName(QStringLiteral("infoLine"));
    info->setWordWrap(true);
    list = new QListWidget;
    list->setObjectName(QStringLiteral("optionList"));
    list->setUniformItemSizes(true);

    weapons = new QTableWidget(0, OptionsPanelTexts::kWeaponColumns);
    weapons->setObjectName(QStringLiteral("weaponsTable"));
    weapons->verticalHeader()->hide();
    QFont tableFont = weapons->font();
    // Every measurement below uses this smaller font, so it has to be set before the header hints
    // and fontMetrics are read.
    tableFont.setPointSizeF(tableFont.pointSizeF() * 0.9);
    weapons->setFont(tableFont);
    weapons->horizontalHeader()->setMinimumSectionSize(16);
    weapons->verticalHeader()->setDefaultSectionSize(weapons->fontMetrics().height() + 4);
    weapons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    weapons->setSelectionBehavior(QAbstractItemView::SelectRows);
    weapons->setWordWrap(false);
    QStringList header;
    for (const std::string& caption : OptionsPanelTexts::weaponHeader())
        header.append(fromModelText(caption));
    weapons->setHorizontalHeaderLabels(header);
    // The measure runs model text through the table's font metrics. The factor it yields scales
    // the small-font layout widths of the columns and kPanelWidth.
    const double factor = FontScale::factor([metrics = weapons->fontMetrics()](const std::string& value) {
        return metrics.horizontalAdvance(fromModelText(value));
    });
    // Every caption shows whole; the rounds column starts as narrow as its caption and takes whatever
    // room is left (a stretched last section never shrinks below the width it had).
    QHeaderView* weaponsHeader = weapons->horizontalHeader();
    const int roundsColumn = OptionsPanelTexts::kWeaponColumns - 1;
    // Both sums start with the frame on each side. tableWidth adds the width each column is given,
    // and typicalRowWidth adds what the typical row needs.
    int tableWidth = 2 * weapons->frameWidth();
    int typicalRowWidth = tableWidth;
    // A cell's text has the focus frame's margin and a pixel on each side.
    const int cellPadding =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, weapons) + 1) + 1;
    // Each column gets the larger of its scaled layout width and its caption's hint. The rounds
    // column has a layout width of 0, so it starts at its caption's width.
    for (int column = 0; column <= roundsColumn; ++column) {
        const int layoutWidth =
            column < roundsColumn ? FontScale::scaled(kWeaponColumnWidths[column], factor) : 0;
        const int caption = weaponsHeader->sectionSizeHint(column);
        weapons->setColumnWidth(column, qMax(layoutWidth, caption));
        tableWidth += weapons->columnWidth(column);
        typicalRowWidth +=
            qMax(caption,
                 weapons->fontMetrics().horizontalAdvance(QString::fromLatin1(kTypicalWeaponRow[column])) +
                     cellPadding);
    }
    // The panel must fit both the widths just set and the typical row, so the larger of the two
    // sums counts.
    tableWidth = qMax(tableWidth, typicalRowWidth);
    weaponsHeader->setStretchLastSection(true);

    unitName = new QLabel;
    unitName->setObjectName(QStringLiteral("unitName"));
    QFont boldFont = unitName->font();
    boldFont.setBold(true);
    unitName->setFont(boldFont);
    weaponsSummary = new QLabel;
    weaponsSummary->setObjectName(QStringLiteral("weaponsSummary"));
    weaponsSummary->setWordWrap(true);
    picture = new QLabel;
    picture->setObjectName(QStringLiteral("unitPicture"));
    picture->setAlignment(Qt::AlignCenter);
    // The Ignored policy keeps the pixmap's size from pushing the layout. showPicture fits the
    // picture to the label's contents, between 48 and 400 pixels.
    picture->setMinimumSize(48, 48);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* picturePage = new QWidget;
    auto* pictureLayout = new QVBoxLayout(picturePage);
    pictureLayout->addWidget(unitName);
    pictureLayout->addWidget(weaponsSummary);
    pictureLayout->addWidget(picture, 1);

    optionCode = new QPlainTextEdit;
    optionCode->setObjectName(QStringLiteral("optionCode"));
    optionCode->setReadOnly(true);
    optionCode->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // Pages are added in the order of the tabs (0 Weapons, 1 Image, 2 Option code), because the
    // tab's index is passed straight to setCurrentIndex.
    pages = new QStackedWidget;
    pages->addWidget(weapons);
    pages->addWidget(picturePage);
    pages->addWidget(optionCode);
    tabs = new QTabBar;
    tabs->setObjectName(QStringLiteral("pageTabs"));
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->setExpanding(false);
    tabs->setDocumentMode(true);
    tabs->setUsesScrollButtons(false);
    tabs->addTab(QStringLiteral("Weapons"));
    tabs->addTab(QStringLiteral("Image"));
    tabs->addTab(QStringLiteral("Option code"));
    connect(tabs, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    // Resizes of the picture and of the table's viewport reach eventFilter, which redraws the
    // picture or refits the columns.
    picture->installEventFilter(this);
    weapons->viewport()->installEventFilter(this);

    auto* switches = new QHBoxLayout;
    switches->addWidget(veteran);
    switches->addWidget(armyCommand);
    switches->addStretch();
    auto* upper = new QWidget;
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addLayout(switches);
    upperLayout->addWidget(info);
    upperLayout->addWidget(list, 1);
    auto* lower = new QWidget;
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(0);
    lowerLayout->addWidget(pages, 1);
    lowerLayout->addWidget(tabs);
    auto* splitter = new QSplitter(Qt::Vertical);
    // Neither half can be dragged to nothing; 300 to 200 is only the starting share.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setSizes({300, 200});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    // Wide enough for the whole weapons table and a walker's row of weapons, with room for its vertical
    // scroll bar (a card with many weapons).
    const QMargins margins = layout->contentsMargins();
    // Room for the vertical scroll bar is always added, so a card with many weapons does not cover
    // the last column.
    tableWidth += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, weapons);
    preferredPanelWidth =
        qMax(FontScale::scaled(kPanelWidth, factor), tableWidth + margins.left() + margins.right());

    // A tick arrives as itemChanged. Both a current-row change (keys) and a click show the
    // option's code.
    connect(list, &QListWidget::itemChanged, this, &OptionsPanel::onItemChanged);
    connect(list, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { onItemClicked(item); });
    connect(list, &QListWidget::itemClicked, this, &OptionsPanel::onItemClicked);
    connect(veteran, &QCheckBox::clicked, this, &OptionsPanel::onVeteranClicked);
    connect(armyCommand, &QCheckBox::clicked, this, &OptionsPanel::onArmyCommandClicked);

    // Starts out empty, with every control disabled.
    clear();
}

OptionsPanel::~OptionsPanel() = default;

// Setting the same document again does nothing. The old document's connections to the panel are
// dropped before the new ones are made. The QPointer turns null if the document is destroyed.
void OptionsPanel::setDocument(RosterDocument* newDocument)
{
    if (newDocument == document)
        return;
    if (document)
        disconnect(document, nullptr, this, nullptr);
    document = newDocument;
    if (document) {
        connect(document, &RosterDocument::currentChanged, this, &OptionsPanel::onCurrentChanged);
        // Changes to other groups are ignored unless they add, remove or reset groups.
        connect(document, &RosterDocument::groupChanged, this, [this](const QString& changedId) {
            if (changedId == groupId)
                refresh();
        });
        // Another group's coming or going counts towards the roster-wide limits of the options.
        connect(document, &RosterDocument::groupAdded, this, &OptionsPanel::refresh);
        connect(document, &RosterDocument::groupRemoved, this, &OptionsPanel::refresh);
        connect(document, &RosterDocument::groupsReset, this, &OptionsPanel::refresh);
    }
    // Shows the new document's selection, or clears the panel when there is none.
    refresh();
}

bool OptionsPanel::hasContext() const
{
    return document != nullptr && !groupId.isEmpty();
}

// Only the document's own signal calls this, so document is set here.
void OptionsPanel::onCurrentChanged()
{
    // An edit that moved the selection has shown the new one already, when it changed the roster too.
    const RosterSelection current = document->current();
    // For example, with group "G" unit 2 shown and current, nothing is redrawn; an empty selection
    // always clears.
    if (current.groupId != groupId || current.unitIndex != unitIndex || current.isEmpty())
        refresh();
}

// Restores the earlier flag instead of lowering it, so a call made while updating is raised leaves
// it raised.
void OptionsPanel::clear()
{
    groupId.clear();
    unitIndex = -1;
    const bool wasUpdating = updating;
    updating = true;
    // Runs under updating, so the itemChanged signals of the emptied list are ignored.
    list->clear();
    list->setEnabled(false);
    veteran->setChecked(false);
    veteran->setEnabled(false);
    armyCommand->setChecked(false);
    armyCommand->setEnabled(false);
    info->clear();
    clearUnitDetails();
    optionCode->clear();
    updating = wasUpdating;
}

// Also forgets the shown rows and picture file, so the next showUnitDetails rebuilds the table and
// a hidden picture stays blank.
void OptionsPanel::clearUnitDetails()
{
    weapons->setRowCount(0);
    shownWeaponRows.clear();
    weapons->setEnabled(false);
    unitName->clear();
    weaponsSummary->clear();
    picture->clear();
    shownPictureFile.clear();
}

void OptionsPanel::refresh()
{
    // No document counts as an empty selection.
    const RosterSelection current = document ? document->current() : RosterSelection();
    if (current.isEmpty()) {
        clear();
        return;
    }
    // showUnavailable decides whether options that cannot be taken are listed too.
    const OptionChoices choices = OptionChoices::For(document->roster(), toModelText(current.groupId),
                                                     current.unitIndex, showUnavailable);
    if (!choices.found) {
        clear();
        return;
    }
    groupId = current.groupId;
    unitIndex = current.unitIndex;
    const bool wasUpdating = updating;
    updating = true;
    const OptionChoices::GroupInfo& group = choices.group;
    // For example, alwaysVeteran gives a ticked box that cannot be changed, and a group that
    // cannot be veteran gets an empty, disabled box.
    veteran->setEnabled(!group.alwaysVeteran && group.canBeVeteran);
    veteran->setChecked(group.alwaysVeteran || (group.canBeVeteran && group.isVeteran));
    // A group that is the army command group can always be made an ordinary one again.
    armyCommand->setEnabled(group.canBeArmyCommander || group.armyCommandGroup);
    armyCommand->setChecked(group.armyCommandGroup);
    info->setText(fromModelText(OptionsPanelTexts::infoLine(group)));

    // The row is restored after the rebuild. NoUpdate moves only the current item and does not
    // select it. The resulting currentItemChanged falls on onItemClicked while updating is raised,
    // so it is ignored.
    const int currentRow = list->currentRow();
    list->setUpdatesEnabled(false);
    list->clear();
    list->setEnabled(true);
    for (const OptionChoices::Entry& entry : choices.options) {
        auto* item =
            new QListWidgetItem(fromModelText(OptionsPanelTexts::optionCaption(entry.tv, entry.name)));
        // The list row need not equal the option's index in the group's available options, since
        // what For lists depends on showUnavailable. The index therefore travels with the item.
        item->setData(OptionIndexRole, entry.optionIndex);
        // Without ItemIsEnabled the item stays checkable in look but cannot be ticked.
        Qt::ItemFlags itemFlags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        if (entry.enabled)
            itemFlags |= Qt::ItemIsEnabled;
        item->setFlags(itemFlags);
        item->setCheckState(entry.chosen ? Qt::Checked : Qt::Unchecked);
        list->addItem(item);
    }
    if (currentRow >= 0 && currentRow < list->count())
        list->setCurrentRow(currentRow, QItemSelectionModel::NoUpdate);
    list->setUpdatesEnabled(true);
    // A group row leaves the unit pages showing the unit shown last.
    if (unitIndex >= 0)
        showUnitDetails();
    updating = wasUpdating;
}

void OptionsPanel::showUnitDetails()
{
    // The group is looked up by id again. If it is gone or the unit index is past its units, the
    // details shown before stay.
    const CombatGroup* group = document->roster().FindGroupById(toModelText(groupId));
    if (group == nullptr || unitIndex >= static_cast<int>(group->units.size()))
        return;
    const Unit* unit = &group->units[static_cast<std::size_t>(unitIndex)];
    const Datacard& card = unit->datacard;
    unitName->setText(fromModelText(card.GetName()));
    weaponsSummary->setText(fromModelText(OptionsPanelTexts::weaponsSummary(card)));
    weapons->setEnabled(true);
    // A tick rebuilds the unit, and most leave its weapons as they were: the table then stays as it is.
    std::vector<OptionsPanelTexts::WeaponRow> rows = OptionsPanelTexts::weaponRows(card);
    // Rebuilds only when the texts differ or the table's row count does not match them.
    if (rows != shownWeaponRows || weapons->rowCount() != static_cast<int>(rows.size())) {
        weapons->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const OptionsPanelTexts::WeaponRow& cells = rows[static_cast<std::size_t>(row)];
            QStringList tip;
            for (int column = 0; column < OptionsPanelTexts::kWeaponColumns; ++column) {
                const QString cellText = fromModelText(cells[static_cast<std::size_t>(column)]);
                tip.append(cellText);
                auto* item = new QTableWidgetItem(cellText);
                weapons->setItem(row, column, item);
            }
            // The row's texts as its hint.
            for (int column = 0; column < OptionsPanelTexts::kWeaponColumns; ++column)
                weapons->item(row, column)->setToolTip(tip.join(QLatin1Char(',')));
        }
        shownWeaponRows = std::move(rows);
        // Content hints change with the rows, so the columns are refitted here as well as on
        // resize.
        fitWeaponColumns();
    }
    shownPictureFile = fromModelText(card.GetImageFile());
    showPicture();
}

void OptionsPanel::fitWeaponColumns()
{
    // Each column needs the larger of its caption's hint and its contents' hint. ColumnWidths::fit
    // divides the viewport's width among them and gives one width per column, in column order.
    QHeaderView* header = weapons->horizontalHeader();
    const QAbstractItemView* view = weapons;
    std::vector<ColumnWidths::Column> columns;
    for (int column = 0; column < weapons->columnCount(); ++column) {
        const int caption = header->sectionSizeHint(column);
        const bool freeText = column == kNameColumn || column == kTraitsColumn;
        columns.push_back({qMax(caption, view->sizeHintForColumn(column)), freeText, caption});
    }
    const std::vector<int> widths = ColumnWidths::fit(columns, weapons->viewport()->width());
    for (int column = 0; column < weapons->columnCount(); ++column)
        weapons->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}

void OptionsPanel::showPicture()
{
    // Pictures switched off, or a unit without an image file, leave the label blank.
    if (!showPictures || shownPictureFile.isEmpty()) {
        picture->clear();
        return;
    }
    // For example, a 600×300 content area asks for 400×300, and a 30×30 one asks for 48×48.
    const QSize size = picture->contentsRect().size().boundedTo(QSize(400, 400)).expandedTo(QSize(48, 48));
    const QPixmap pixmap = pictures->picture(toModelText(shownPictureFile), size);
    if (pixmap.isNull())
        picture->clear();
    else
        picture->setPixmap(pixmap);
}

void OptionsPanel::showOptionCode(int optionIndex)
{
    // An index outside the group's available options leaves the page showing what it showed.
    if (!hasContext())
        return;
    const CombatGroup* group = document->roster().FindGroupById(toModelText(groupId));
    if (group != nullptr && optionIndex >= 0 &&
        optionIndex < static_cast<int>(group->availableOptions.size()))
        optionCode->setPlainText(fromModelText(
            OptionsPanelTexts::optionCode(group->availableOptions[static_cast<std::size_t>(optionIndex)])));
}

void OptionsPanel::onItemChanged(QListWidgetItem* item)
{
    // Logged only for changes the player makes.
    if (!updating)
        qCDebug(vornhaldDebug) << "ClickCheck";
    // Check states the panel sets itself never count as clicks.
    if (updating || !hasContext() || item == nullptr)
        return;
    const int optionIndex = item->data(OptionIndexRole).toInt();
    const bool chosen = item->checkState() == Qt::Checked;
    // The edit rebuilds this list, so it runs once the item view has finished with the item.
    QMetaObject::invokeMethod(
        this,
        [this, context = groupId, contextUnit = unitIndex, optionIndex, chosen] {
            if (hasContext() && context == groupId && contextUnit == unitIndex)
                chooseOption(optionIndex, chosen);
        },
        Qt::QueuedConnection);
}

void OptionsPanel::chooseOption(int optionIndex, bool chosen)
{
    if (!hasContext())
        return;
    // The document reports the change of the group shown, and the panel shows it again.
    const RosterEdits::Result result = document->setOptionChosen(groupId, unitIndex, optionIndex, chosen);
    if (leftAsItWas(result))
        refresh();
    if (chosen && result.tickTaken)
        showOptionCode(optionIndex);
}

void OptionsPanel::onItemClicked(QListWidgetItem* item)
{
    qCDebug(vornhaldDebug) << "Click";
    // Ignores the current-row change that refresh makes while rebuilding.
    if (updating || item == nullptr)
        return;
    showOptionCode(item->data(OptionIndexRole).toInt());
}

void OptionsPanel::onVeteranClicked(bool checked)
{
    if (updating || !hasContext())
        return;
    // When the roster stays as it was, refresh puts the box back to the group's real state.
    if (leftAsItWas(document->setVeteran(groupId, checked)))
        refresh();
}

void OptionsPanel::onArmyCommandClicked(bool checked)
{
    if (updating || !hasContext())
        return;
    if (leftAsItWas(document->setArmyCommand(groupId, checked)))
        refresh();
}

void OptionsPanel::setShowUnavailable(bool show)
{
    // What the list holds depends on this flag, so the whole list is read again.
    showUnavailable = show;
    refresh();
}

void OptionsPanel::setShowPictures(bool show)
{
    // Only the picture depends on this flag.
    showPictures = show;
    showPicture();
}

void OptionsPanel::setImageFolders(const VHImageFolders& folders)
{
    imageFolders = folders;
    // The cache gets the new folders, and the picture is looked up in them again.
    pictures->setImageFolders(folders);
    showPicture();
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The picture is scaled to the room its page gives it, and the weapons table's columns share theirs.
    if (watched == picture && event->type() == QEvent::Resize)
        showPicture();
    if (watched == weapons->viewport() && event->type() == QEvent::Resize)
        fitWeaponColumns();
    // Events are only observed here and always passed on.
    return QWidget::eventFilter(watched, event);
}
