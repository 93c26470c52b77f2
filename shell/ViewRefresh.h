#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// Runs the steps of one view refresh in order, once at a time. Selecting a tab inside a refresh asks
// for another refresh in the same call stack; that nested request returns at once. The first exception
// of any kind ends the refresh, later steps are skipped, and the refresh reports it as "Exception when
// updating " + the step's name + " view: " + its message. The guard is released in every case, so that
// the next refresh runs in full.
class ViewRefresh {
public:
    using Step = std::pair<QString, std::function<void()>>;

    // The report of the exception that ended the refresh; empty when every step ran or when a refresh
    // was already running.
    QString run(const std::vector<Step>& steps);
    bool running() const { return isRunning; }

private:
    bool isRunning = false;
};
