#pragma once

#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "shell/MainWindow.h"
#include "shell/Preferences.h"

#include <QTest>
#include <QVariant>
#include <memory>

// A main window on the bundled data set with an empty settings store and scripted prompts, as the main
// window tests drive it. By default the store turns the start dialogs off, so that start-up runs alone.
class MainWindowHarness {
public:
    explicit MainWindowHarness(bool startDialogs = false)
    {
        if (!startDialogs) {
            store.setValue(QStringLiteral("ShowAbout"), 0);
            store.setValue(QStringLiteral("ShowSettings"), 0);
        }
    }

    // Shows the window and waits until its first show has run; false when it did not finish in time.
    bool start(const QString& argument = QString())
    {
        preferences.load();
        preferences.setDataRoot(dataRoot);
        window = std::make_unique<MainWindow>(preferences);
        window->setStartArgument(argument);
        window->show();
        return QTest::qWaitFor([this] { return window->started(); }, 10000);
    }

    // Opens a roster file of the fixtures through File > Open Roster. The log keeps what followed the
    // file dialog.
    void openFixture(const QString& relativePath)
    {
        const int dialogEntry = prompts.log.size();
        const int presetEntry = prompts.presets.size();
        prompts.fileNames.enqueue(AppTestSupport::fixturePath(relativePath));
        window->openAction()->trigger();
        if (prompts.log.size() > dialogEntry)
            prompts.log.removeAt(dialogEntry);
        if (prompts.presets.size() > presetEntry)
            prompts.presets.removeAt(presetEntry);
    }

    // The data root the program found; empty as when no place held a data set.
    QString dataRoot = AppTestSupport::gameDataDir();
    AppTestSupport::TempSettingsStore store;
    ScriptedPrompts prompts;
    Preferences preferences;
    std::unique_ptr<MainWindow> window;
};
