// The roster editing views on the offscreen platform, placed side by side as the main window places
// them: one option ticked in the options panel until the grid, the totals and the messages are up to
// date and the grid's visible rows are painted, with synthetic rosters of 10, 40 and 160 groups; opening
// a roster into the views; and on the largest hostile roster file (15 groups, a unit of each with 256
// chosen options), a unit selected and an option ticked until the options panel is painted.
#include "bench/QtBenchmarkMain.h"
#include "bench/SyntheticRoster.h"
#include "data/VHXMLTranslator.h"
#include "document/RosterDocument.h"
#include "files/VHFileHandler.h"
#include "views/GroupDefBrowser.h"
#include "views/OptionsPanel.h"
#include "views/RosterGrid.h"
#include "views/RosterGridModel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// What the main window does after a change: the totals and the messages.
void updateTotalsAndMessages(const Roster& roster)
{
    benchmark::DoNotOptimize(roster.GetTotalTV());
    benchmark::DoNotOptimize(roster.GetSupportPoints());
    benchmark::DoNotOptimize(roster.GetCommandPoints());
    benchmark::DoNotOptimize(roster.Validate());
}

// The grid with the options panel at its right, in a window of their own, showing the document.
struct EditingViews {
    explicit EditingViews(RosterDocument& document) : document(document)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(grid, 1);
        layout->addWidget(options);
        window.resize(1280, 800);
        window.show();
        grid->setDocument(&document);
        options->setDocument(&document);
        QObject::connect(&document, &RosterDocument::totalsChanged, &window,
                         [&document] { updateTotalsAndMessages(document.roster()); });
    }

    // Highlights the row in the grid, as a click does.
    void select(const RosterSelection& selection)
    {
        const int row = grid->model()->rowOf(selection);
        grid->view()->selectRow(row);
        grid->view()->scrollTo(grid->model()->index(row, 0));
    }

    // The item of the option as the panel lists it now, or nullptr.
    QListWidgetItem* optionItem(int optionIndex) const
    {
        QListWidget* list = options->optionList();
        for (int index = 0; index < list->count(); ++index) {
            if (list->item(index)->data(OptionsPanel::OptionIndexRole).toInt() == optionIndex)
                return list->item(index);
        }
        return nullptr;
    }

    // The first option the panel offers to tick or clear; -1 for none.
    int firstEnabledOption() const
    {
        QListWidget* list = options->optionList();
        for (int index = 0; index < list->count(); ++index) {
            if (list->item(index)->flags() & Qt::ItemIsEnabled)
                return list->item(index)->data(OptionsPanel::OptionIndexRole).toInt();
        }
        return -1;
    }

    RosterDocument& document;
    QWidget window;
    RosterGrid* grid = new RosterGrid;
    OptionsPanel* options = new OptionsPanel;
};

// Clears and chooses the option in turns, by its check box, until the state, the process and the paint
// named by paint are done.
template <typename Paint> void tickInTurns(benchmark::State& state, EditingViews& views, const Paint& paint)
{
    const int optionIndex = views.firstEnabledOption();
    if (optionIndex < 0) {
        state.SkipWithError("no option to tick");
        return;
    }
    bool tick = views.optionItem(optionIndex)->checkState() == Qt::Unchecked;
    for (auto _ : state) {
        // Every change makes the list anew.
        QListWidgetItem* item = views.optionItem(optionIndex);
        if (item == nullptr) {
            state.SkipWithError("the option left the list");
            return;
        }
        item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        QCoreApplication::processEvents();
        paint();
        tick = !tick;
    }
    state.counters["listed"] = views.options->optionList()->count();
}

void BM_TickOption(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    RosterDocument document(std::move(built.roster));
    EditingViews views(document);
    // A unit of the fifth group, in view.
    views.select({QString::fromStdString(document.roster().combatGroups[4].id), 2});
    tickInTurns(state, views, [&views] { views.grid->view()->viewport()->repaint(); });
    state.counters["rows"] = views.grid->model()->rowCount();
}
BENCHMARK(BM_TickOption)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

void BM_OpenRosterIntoViews(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    RosterDocument document(std::move(built.roster));
    RosterDocument empty{Roster()};
    EditingViews views(empty);
    GroupDefBrowser browser;
    browser.resize(280, 800);
    browser.show();
    for (auto _ : state) {
        state.PauseTiming();
        views.grid->setDocument(nullptr);
        views.options->setDocument(nullptr);
        browser.setDocument(nullptr);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        views.grid->setDocument(&document);
        views.options->setDocument(&document);
        browser.setDocument(&document);
        updateTotalsAndMessages(document.roster());
        views.grid->view()->viewport()->repaint();
        browser.repaint();
    }
}
BENCHMARK(BM_OpenRosterIntoViews)->Arg(40)->Unit(benchmark::kMillisecond);

// The largest hostile roster file, read against the bundled game data (loaded once).
std::unique_ptr<RosterDocument> openHostileRoster()
{
    static VHXMLTranslator reader(VH_SOURCE_DIR "/gamedata/xml/");
    VHFileHandler handler(VH_SOURCE_DIR "/gamedata/xml/");
    Roster roster;
    if (!handler
             .LoadRoster(&roster,
                         VH_SOURCE_DIR
                         "/tests/fixtures/hostile/rosterfile/slow-15-groups-256-options-each.vhr",
                         &reader)
             .ok)
        return nullptr;
    return std::make_unique<RosterDocument>(std::move(roster));
}

// Selects the first unit of the first and of the second group in turns.
void BM_HostileSelectUnit(benchmark::State& state)
{
    const std::unique_ptr<RosterDocument> document = openHostileRoster();
    if (!document || document->roster().combatGroups.size() < 2) {
        state.SkipWithError("the hostile roster did not open");
        return;
    }
    EditingViews views(*document);
    const RosterSelection units[] = {{QString::fromStdString(document->roster().combatGroups[0].id), 0},
                                     {QString::fromStdString(document->roster().combatGroups[1].id), 0}};
    int turn = 0;
    for (auto _ : state) {
        views.select(units[turn]);
        QCoreApplication::processEvents();
        views.options->repaint();
        turn = 1 - turn;
    }
    state.counters["listed"] = views.options->optionList()->count();
}
BENCHMARK(BM_HostileSelectUnit)->Unit(benchmark::kMillisecond);

void BM_HostileTickOption(benchmark::State& state)
{
    const std::unique_ptr<RosterDocument> document = openHostileRoster();
    if (!document || document->roster().combatGroups.empty()) {
        state.SkipWithError("the hostile roster did not open");
        return;
    }
    EditingViews views(*document);
    views.select({QString::fromStdString(document->roster().combatGroups[0].id), 0});
    tickInTurns(state, views, [&views] { views.options->repaint(); });
}
BENCHMARK(BM_HostileTickOption)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
