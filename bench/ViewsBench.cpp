// The roster editing views on the offscreen platform, with the synthetic roster of 40 groups: one option
// ticked in the options panel until the grid, the totals and the messages are up to date and the grid's
// visible rows are painted; and opening the roster into the grid and the group-definition browser.
#include "bench/QtBenchmarkMain.h"
#include "bench/SyntheticRoster.h"
#include "shell/RosterDocument.h"
#include "views/GroupDefBrowser.h"
#include "views/OptionsPanel.h"
#include "views/RosterGrid.h"
#include "views/RosterGridModel.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

// What the main window does after a change: the totals and the messages.
void updateTotalsAndMessages(const Roster& roster)
{
    benchmark::DoNotOptimize(roster.GetTotalTV());
    benchmark::DoNotOptimize(roster.GetSupportPoints());
    benchmark::DoNotOptimize(roster.GetCommandPoints());
    benchmark::DoNotOptimize(roster.Validate());
}

void BM_TickOption(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    RosterDocument document(std::move(built.roster));
    RosterGrid grid;
    grid.resize(1280, 800);
    grid.show();
    grid.setDocument(&document);
    QObject::connect(&document, &RosterDocument::totalsChanged, &grid,
                     [&document] { updateTotalsAndMessages(document.roster()); });
    // A unit of the fifth group, in view.
    const int row = grid.model()->rowOf({QString::fromStdString(document.roster().combatGroups[4].id), 2});
    grid.selectRow(row);
    grid.view()->scrollTo(grid.model()->index(row, 0));
    QListWidget* list = grid.optionsPanel()->optionList();
    int optionRow = -1;
    for (int index = 0; index < list->count() && optionRow < 0; ++index) {
        if (list->item(index)->flags() & Qt::ItemIsEnabled)
            optionRow = index;
    }
    if (optionRow < 0) {
        state.SkipWithError("no option to tick");
        return;
    }
    const int optionIndex = list->item(optionRow)->data(OptionsPanel::OptionIndexRole).toInt();
    // Clearing a chosen option and choosing it again are the two halves of a round.
    bool tick = list->item(optionRow)->checkState() == Qt::Unchecked;
    for (auto _ : state) {
        // The item as the list holds it now: every change makes the list anew.
        QListWidgetItem* item = nullptr;
        for (int index = 0; index < list->count() && item == nullptr; ++index) {
            if (list->item(index)->data(OptionsPanel::OptionIndexRole).toInt() == optionIndex)
                item = list->item(index);
        }
        if (item == nullptr) {
            state.SkipWithError("the option left the list");
            return;
        }
        item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        QCoreApplication::processEvents();
        grid.view()->viewport()->repaint();
        tick = !tick;
    }
    state.counters["rows"] = grid.model()->rowCount();
    state.counters["listed"] = list->count();
}
BENCHMARK(BM_TickOption)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_OpenRosterIntoViews(benchmark::State& state)
{
    SyntheticRoster built = MakeSyntheticRoster(static_cast<int>(state.range(0)));
    RosterDocument document(std::move(built.roster));
    RosterGrid grid;
    GroupDefBrowser browser;
    grid.resize(1280, 800);
    browser.resize(280, 800);
    grid.show();
    browser.show();
    for (auto _ : state) {
        state.PauseTiming();
        grid.setDocument(nullptr);
        browser.setDocument(nullptr);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        grid.setDocument(&document);
        browser.setDocument(&document);
        updateTotalsAndMessages(document.roster());
        grid.view()->viewport()->repaint();
        browser.repaint();
    }
}
BENCHMARK(BM_OpenRosterIntoViews)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
