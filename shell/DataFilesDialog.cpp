/*
 * Builds the data-file browser: three read-only table views on tabs and two export buttons. Tables
 * are filled lazily: showBrowser fills the data-card table and the current tab when the window
 * appears from hidden, and a tab switch refills the weapon or perk table. Every fill and the
 * scratch-roster build run through runFill, which keeps the busy cursor up during the work and
 * turns any exception into a message. The CSV export reads the data-card model as last filled; the
 * PDF export builds a roster from the reader and hands it on through a signal.
 */
#include "shell/DataFilesDialog.h"

#include "data/VHXMLTranslator.h"
#include "document/Prompts.h"
#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/TAutoHourglass.h"
#include "model/Unit.h"
#include "shell/CatalogueTableModel.h"
#include "shell/CatalogueTables.h"
#include "shell/DatacardClipboardTable.h"
#include "shell/GameData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>

namespace {

QTableView* makeTableView(CatalogueTableModel* model, const QString& objectName, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setAlternatingRowColors(true);
    // Without wrapping each row stays one line high, which matches the fixed row height set below.
    view->setWordWrap(false);
    view->setShowGrid(true);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font's line height plus 6 pixels spares measuring each row.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultSectionSize(90);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// Columns as wide as their header and first rows need, within bounds, so that a table of thousands of
// cards is not measured cell by cell.
void fitColumns(QTableView* view)
{
    const QFontMetrics metrics = view->fontMetrics();
    const QAbstractItemModel* model = view->model();
    // At most the first 50 rows are measured: a table of 3000 cards costs 50 measurements per
    // column.
    const int sampleRows = std::min(model->rowCount(), 50);
    for (int column = 0; column < model->columnCount(); ++column) {
        // Header text gets 24 pixels of padding and cells 16; the result is clamped to 40..320, so
        // a cell 500 pixels wide still gives a 320-pixel column.
        int width = metrics.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + 24;
        for (int row = 0; row < sampleRows; ++row)
            width =
                std::max(width, metrics.horizontalAdvance(model->index(row, column).data().toString()) + 16);
        view->setColumnWidth(column, std::clamp(width, 40, 320));
    }
}

} // namespace

DataFilesDialog::DataFilesDialog(GameData& data, QWidget* parent) : QDialog(parent), gameData(data)
{
    setObjectName(QStringLiteral("DataFilesDialog"));
    setWindowTitle(tr("Datafiles"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(false);
    resize(960, 600);

    auto* exportPdfButton = new QPushButton(tr("Export all datacards to PDF"), this);
    exportPdfButton->setObjectName(QStringLiteral("exportPdfButton"));
    // Without auto-default a focused button does not become the dialog's default, so Return does
    // not start an export.
    exportPdfButton->setAutoDefault(false);
    auto* exportCsvButton = new QPushButton(tr("Export CSV"), this);
    exportCsvButton->setObjectName(QStringLiteral("exportCsvButton"));
    exportCsvButton->setAutoDefault(false);
    connect(exportPdfButton, &QPushButton::clicked, this, &DataFilesDialog::exportAllDatacards);
    connect(exportCsvButton, &QPushButton::clicked, this, &DataFilesDialog::copyDatacardsToClipboard);

    datacards = new CatalogueTableModel(this);
    weapons = new CatalogueTableModel(this);
    perks = new CatalogueTableModel(this);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setDocumentMode(true);
    tabs->addTab(makeTableView(datacards, QStringLiteral("datacardTable"), tabs), tr("Datacards"));
    tabs->addTab(makeTableView(weapons, QStringLiteral("weaponTable"), tabs), tr("Weapons"));
    // "&&" shows one ampersand; a single "&" would mark the next letter as a shortcut.
    tabs->addTab(makeTableView(perks, QStringLiteral("perkTable"), tabs), tr("Perks && Flaws"));
    // Set before currentChanged is connected, so this fills nothing; showBrowser fills the tab
    // when the window first shows.
    tabs->setCurrentIndex(PerksTab);
    connect(tabs, &QTabWidget::currentChanged, this, &DataFilesDialog::fillTab);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(exportPdfButton);
    buttonRow->addWidget(exportCsvButton);
    buttonRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow);
    layout->addWidget(tabs, 1);
}

DataFilesDialog::~DataFilesDialog() = default;

void DataFilesDialog::showBrowser()
{
    // A window already shown is only brought forward; its tables are not rebuilt, so the views
    // keep their scroll position and selection.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Filled whatever the current tab, since the CSV export reads this table.
    fillDatacards();
    // The tab the window opens on is filled too, so that it never shows an empty table.
    if (tabs->currentIndex() != DatacardsTab)
        fillTab(tabs->currentIndex());
    show();
    raise();
    activateWindow();
}

template <typename Fill> void DataFilesDialog::runFill(const QString& what, Fill fill)
{
    // The message is shown only after the inner block ends, so the busy cursor is gone before the
    // box waits for the user.
    QString failure;
    {
        TAutoHourglass busy;
        try {
            fill();
        } catch (const std::exception& error) {
            // The exception text is read as local 8-bit text.
            failure = tr("The %1 could not be listed: %2").arg(what, QString::fromLocal8Bit(error.what()));
        } catch (...) {
            // Anything not derived from std::exception still gives a message, without detail.
            failure = tr("The %1 could not be listed.").arg(what);
        }
    }
    if (!failure.isEmpty())
        prompts().information(failure);
}

void DataFilesDialog::fillDatacards()
{
    runFill(tr("datacards"), [this] {
        datacards->setTable(CatalogueTables::datacards(gameData.reader().GetAllDatacards()));
        // The view is found by the object name set in makeTableView, and the fresh table gets its
        // column widths measured anew.
        fitColumns(tabs->findChild<QTableView*>(QStringLiteral("datacardTable")));
    });
}

void DataFilesDialog::fillWeapons()
{
    runFill(tr("weapons"), [this] {
        weapons->setTable(CatalogueTables::weapons(gameData.reader().GetAllWeapons()));
        fitColumns(tabs->findChild<QTableView*>(QStringLiteral("weaponTable")));
    });
}

void DataFilesDialog::fillPerks()
{
    runFill(tr("perks and flaws"), [this] {
        perks->setTable(CatalogueTables::perks(gameData.reader().GetAllPerks()));
        fitColumns(tabs->findChild<QTableView*>(QStringLiteral("perkTable")));
    });
}

void DataFilesDialog::fillTab(int tab)
{
    // The data-card tab has no branch here: that table is filled only by showBrowser.
    if (tab == WeaponsTab)
        fillWeapons();
    else if (tab == PerksTab)
        fillPerks();
}

void DataFilesDialog::copyDatacardsToClipboard()
{
    // Copies the table as last filled, not a fresh read from the reader.
    QGuiApplication::clipboard()->setText(datacardClipboardTable(datacards->table()));
    prompts().information(tr("The datacards were copied to clipboard"));
}

Roster DataFilesDialog::allDatacardsRoster(VHXMLTranslator& reader)
{
    Roster scratch;
    CombatGroup group;
    for (const auto& [name, card] : reader.GetAllDatacards()) {
        Unit unit;
        unit.datacard = card;
        // Appended, so that the units stand in catalogue order however many cards there are.
        group.AddUnit(std::move(unit), -1);
    }
    scratch.AddCombatGroup(group);
    return scratch;
}

void DataFilesDialog::exportAllDatacards()
{
    // The optional stays empty when the build throws, so a failed build emits nothing; runFill has
    // already shown why.
    std::optional<Roster> scratch;
    runFill(tr("datacards"), [this, &scratch] { scratch = allDatacardsRoster(gameData.reader()); });
    if (scratch)
        emit exportPdfRequested(*scratch);
}
