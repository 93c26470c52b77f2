#include "shell/DocumentManager.h"

#include "document/QtText.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "views/MnemonicText.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>

namespace {

// "&" in a name is shown as typed, not as a shortcut marker; a long name shows its start.
QString caption(const RosterDocument& document)
{
    return escapeMnemonic(excerpt(fromModelText(document.roster().name)) + QLatin1Char('(') +
                          fromModelText(document.roster().fieldGuide.code) + QLatin1Char(')'));
}

} // namespace

DocumentManager::DocumentManager(QTabBar* tabBar, QObject* parent) : QObject(parent), tabs(tabBar)
{
    connect(tabs, &QTabBar::currentChanged, this, &DocumentManager::tabChosen);
}

DocumentManager::~DocumentManager()
{
    // The views let go of the current document before the documents go.
    setCurrent(nullptr);
}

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
    // The first tab of an empty bar becomes the selected one; that is no choice of the player's.
    const QSignalBlocker blocker(tabs);
    tabs->addTab(caption(*document));
    return document;
}

void DocumentManager::remove(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrent(nullptr);
    {
        // The tab bar selects a neighbour of a removed selected tab; that is no choice of the player's.
        const QSignalBlocker blocker(tabs);
        if (index < tabs->count())
            tabs->removeTab(index);
    }
    documents.erase(documents.begin() + index);
}

void DocumentManager::showTabs(int index)
{
    if (index == -1)
        index = std::max(tabs->currentIndex(), 0);
    {
        const QSignalBlocker blocker(tabs);
        while (tabs->count() > count())
            tabs->removeTab(tabs->count() - 1);
        while (tabs->count() < count())
            tabs->addTab(QString());
        for (int each = 0; each < count(); ++each)
            updateCaption(each);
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
    for (int index = 0; index < count(); ++index) {
        if (documents[static_cast<std::size_t>(index)].get() == document)
            updateCaption(index);
    }
}

void DocumentManager::updateCaption(int index)
{
    const QString text = caption(*documents[static_cast<std::size_t>(index)]);
    if (index < tabs->count() && tabs->tabText(index) != text)
        tabs->setTabText(index, text);
}
