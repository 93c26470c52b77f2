#include "shell/DocumentManager.h"

#include "document/QtText.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "views/MnemonicText.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>

namespace {

// "&" in a name is shown as typed, not as a shortcut marker.
QString caption(const RosterDocument& document)
{
    return escapeMnemonic(fromModelText(document.roster().name) + QLatin1Char('(') +
                          fromModelText(document.roster().fieldGuide.code) + QLatin1Char(')'));
}

} // namespace

DocumentManager::DocumentManager(QTabBar* tabBar, QObject* parent) : QObject(parent), tabs(tabBar)
{
    connect(tabs, &QTabBar::currentChanged, this, &DocumentManager::tabChosen);
}

DocumentManager::~DocumentManager() = default;

RosterDocument* DocumentManager::document(int index) const
{
    return index >= 0 && index < count() ? documents[static_cast<std::size_t>(index)].get() : nullptr;
}

RosterDocument* DocumentManager::selectedDocument() const
{
    return document(tabs->currentIndex());
}

bool DocumentManager::anyModified() const
{
    return std::any_of(documents.begin(), documents.end(),
                       [](const std::unique_ptr<RosterDocument>& each) { return each->isModified(); });
}

RosterDocument* DocumentManager::add(Roster roster, const QString& fileName)
{
    auto added = std::make_unique<RosterDocument>(std::move(roster));
    added->setFileName(fileName);
    RosterDocument* document = added.get();
    connect(document, &RosterDocument::nameChanged, this, [this, document] { updateCaption(document); });
    connect(document, &RosterDocument::fieldGuideChanged, this,
            [this, document] { updateCaption(document); });
    documents.push_back(std::move(added));
    return document;
}

void DocumentManager::remove(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrent(nullptr);
    documents.erase(documents.begin() + index);
}

void DocumentManager::showTabs(int index)
{
    if (index == -1)
        index = std::max(tabs->currentIndex(), 0);
    {
        const QSignalBlocker blocker(tabs);
        while (tabs->count() > 0)
            tabs->removeTab(0);
        for (const auto& each : documents)
            tabs->addTab(caption(*each));
        index = std::min(index, count() - 1);
        if (index >= 0)
            tabs->setCurrentIndex(index);
    }
    setCurrent(document(index));
}

void DocumentManager::setCurrent(RosterDocument* document)
{
    if (current == document)
        return;
    current = document;
    emit currentDocumentChanged(current);
}

void DocumentManager::updateCaption(const RosterDocument* document)
{
    for (int index = 0; index < count() && index < tabs->count(); ++index) {
        if (documents[static_cast<std::size_t>(index)].get() == document)
            tabs->setTabText(index, caption(*document));
    }
}
