/*
 * Shows the current roster's summary: a group box with the elided title, an info line, the army
 * picture and an editable description, then a totals table and the validation messages, side by
 * side in a splitter. Document signals refresh individual parts, and refresh redraws them all. The
 * filling flag keeps description text set by code from being written back to the document. Clicks
 * on the box start a rename, and resizes of the box refit its title.
 */
#include "views/RosterInfoPanel.h"

#include "document/Prompts.h"
#include "document/QtText.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "model/TdCombatGroupTypes.h"
#include "views/MnemonicText.h"

#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

const QString RosterInfoPanel::descriptionPlaceholder = QStringLiteral("Write roster description here");

namespace {

constexpr int pictureSize = 48;

// showTotals writes these rows by position 0 to 4, so this order must match it.
const QStringList totalKeys = {QStringLiteral("Group count"), QStringLiteral("Threat Value"),
                               QStringLiteral("Veterans/PL"), QStringLiteral("Support Pts"),
                               QStringLiteral("Command Pts")};

// Descriptions are stored with CR LF line breaks, as the roster files have always held them.
QString storedDescription(const QString& edited)
{
    // Folding CR LF to LF first stops existing breaks from becoming CR CR LF: "a\r\nb\nc" becomes
    // "a\r\nb\r\nc".
    QString text = edited;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString shownDescription(const std::string& stored)
{
    QString text = fromModelText(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

RosterInfoPanel::RosterInfoPanel(QWidget* parent)
    : QWidget(parent), box(new QGroupBox(QStringLiteral("Roster"))), info(new QLabel), picture(new QLabel),
      description(new QPlainTextEdit), totals(new QTableWidget(0, 2)), messages(new QListWidget)
{
    box->setObjectName(QStringLiteral("rosterBox"));
    box->setToolTip(QStringLiteral("Click to rename the roster"));
    box->setCursor(Qt::PointingHandCursor);
    // The filter catches the box's clicks (rename) and resizes (title refit).
    box->installEventFilter(this);
    // The title is cut to the box's width, so the box takes no width from it (fitTitle).
    box->setMinimumWidth(minimumBoxWidth);
    info->setObjectName(QStringLiteral("infoLabel"));
    picture->setObjectName(QStringLiteral("armyPicture"));
    picture->setFixedSize(pictureSize, pictureSize);
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setAlignment(Qt::AlignCenter);
    description->setObjectName(QStringLiteral("descriptionEdit"));
    description->setPlaceholderText(descriptionPlaceholder);
    description->setCursor(Qt::IBeamCursor);
    description->setTabChangesFocus(true);
    connect(description, &QPlainTextEdit::textChanged, this, &RosterInfoPanel::onDescriptionEdited);

    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(6, 4, 6, 6);
    boxLayout->addWidget(info);
    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addWidget(description, 1);
    boxLayout->addLayout(row, 1);

    totals->setObjectName(QStringLiteral("totalsTable"));
    totals->horizontalHeader()->hide();
    totals->verticalHeader()->hide();
    totals->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    totals->horizontalHeader()->setStretchLastSection(true);
    // Each totals row is one text line tall plus 4 pixels.
    totals->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    totals->setSelectionBehavior(QAbstractItemView::SelectRows);
    totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals->setShowGrid(false);
    totals->setFocusPolicy(Qt::NoFocus);
    // The rows must exist before setTotal places items in them.
    totals->setRowCount(totalKeys.size());
    for (int index = 0; index < totalKeys.size(); ++index)
        setTotal(index, totalKeys[index], QString());
    totals->setMinimumWidth(170);

    messages->setObjectName(QStringLiteral("messageList"));
    // A long message wraps rather than hiding behind a scroll bar.
    messages->setWordWrap(true);
    messages->setResizeMode(QListView::Adjust);
    messages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = messages->palette();
    palette.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
    messages->setPalette(palette);
    // Clicking a message puts its full text in the list's tooltip.
    connect(messages, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { messages->setToolTip(item ? item->text() : QString()); });

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(box);
    splitter->addWidget(totals);
    splitter->addWidget(messages);
    // The totals column gets no stretch, so the box and messages share extra width 3 : 4, and no
    // pane can be collapsed to nothing.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 0);
    splitter->setStretchFactor(2, 4);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    clear();
}

void RosterInfoPanel::setDocument(RosterDocument* newDocument)
{
    // Setting the same document again skips a refresh, but passing nullptr always clears.
    if (newDocument != nullptr && newDocument == document)
        return;
    if (document)
        disconnect(document, nullptr, this, nullptr);
    document = newDocument;
    if (document) {
        connect(document, &RosterDocument::totalsChanged, this, &RosterInfoPanel::showTotals);
        connect(document, &RosterDocument::groupsReset, this, &RosterInfoPanel::refresh);
        connect(document, &RosterDocument::nameChanged, this, &RosterInfoPanel::showTitle);
        connect(document, &RosterDocument::fieldGuideChanged, this, [this] {
            showTitle();
            showInfoLine();
        });
    }
    refresh();
}

void RosterInfoPanel::setImageFolders(const VHImageFolders& folders)
{
    imageFolders = folders;
    // Without a document there is no roster path to load from.
    if (document)
        showPicture();
}

QString RosterInfoPanel::total(const QString& key) const
{
    // Searches column 0 for the key; an unknown key or missing value gives an empty string.
    for (int row = 0; row < totals->rowCount(); ++row) {
        if (totals->item(row, 0) && totals->item(row, 0)->text() == key)
            return totals->item(row, 1) ? totals->item(row, 1)->text() : QString();
    }
    return QString();
}

void RosterInfoPanel::setTotal(int row, const QString& key, const QString& value)
{
    // Both items of the row are replaced, and the table takes ownership of them. Keys are bold and
    // values right-aligned.
    auto* keyItem = new QTableWidgetItem(key);
    QFont bold = keyItem->font();
    bold.setBold(true);
    keyItem->setFont(bold);
    totals->setItem(row, 0, keyItem);
    auto* valueItem = new QTableWidgetItem(value);
    valueItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totals->setItem(row, 1, valueItem);
}

void RosterInfoPanel::clear()
{
    // Held during clearing so the description's textChanged writes nothing back.
    filling = true;
    fullTitle.clear();
    box->setTitle(QString());
    info->clear();
    picture->clear();
    description->clear();
    // The description is disabled while no roster is shown.
    description->setEnabled(false);
    for (int row = 0; row < totalKeys.size(); ++row)
        setTotal(row, totalKeys[row], QString());
    messages->clear();
    messages->setToolTip(QString());
    filling = false;
}

void RosterInfoPanel::refresh()
{
    if (!document) {
        clear();
        return;
    }
    showTitle();
    showInfoLine();
    showPicture();
    showTotals();
    filling = true;
    description->setEnabled(true);
    const QString shown = shownDescription(document->roster().description);
    // Text is set only when it differs, so a refresh does not reset the cursor and undo history of
    // an unchanged description.
    if (description->toPlainText() != shown)
        description->setPlainText(shown);
    filling = false;
}

void RosterInfoPanel::showTitle()
{
    if (!document)
        return;
    const Roster& roster = document->roster();
    QString title;
    // A roster still carrying the default name shows only the field guide name.
    if (roster.name != Roster::kDefaultName)
        title = excerpt(fromModelText(roster.name)) + QLatin1Char(' ');
    // The untrimmed title is kept so fitTitle can elide it again for each new box width.
    fullTitle = title + fromModelText(roster.fieldGuide.name);
    fitTitle();
}

void RosterInfoPanel::fitTitle()
{
    // A group box is as wide as its title at least: a long name would push the window past the screen.
    const int room = std::max(box->width() - 2 * titleMargin, titleMargin);
    box->setTitle(escapeMnemonic(box->fontMetrics().elidedText(fullTitle, Qt::ElideRight, room)));
}

void RosterInfoPanel::showInfoLine()
{
    if (!document)
        return;
    const Roster& roster = document->roster();
    // Tags follow the field guide code, joined by ", "; when the code is empty the line starts
    // with the first tag.
    QString line = fromModelText(roster.fieldGuide.code);
    for (const std::string& tag : roster.tags) {
        if (!line.isEmpty())
            line += QStringLiteral(", ");
        line += fromModelText(tag);
    }
    info->setText(line);
}

void RosterInfoPanel::showTotals()
{
    if (!document)
        return;
    const Roster& roster = document->roster();
    // Updates are paused while the list is refilled, so it repaints once rather than once per
    // message.
    messages->setUpdatesEnabled(false);
    messages->clear();
    for (const std::string& message : roster.Validate()) {
        auto* item = new QListWidgetItem(fromModelText(message), messages);
        item->setToolTip(item->text());
    }
    messages->setUpdatesEnabled(true);

    setTotal(0, totalKeys[0], QString::number(static_cast<int>(roster.combatGroups.size())));
    // Threat value and veterans read as "current/limit".
    setTotal(1, totalKeys[1], QStringLiteral("%1/%2").arg(roster.GetTotalTV()).arg(roster.GetTVLimit()));
    setTotal(2, totalKeys[2],
             QStringLiteral("%1/%2").arg(roster.CountGroups(cgtVeteran, false)).arg(roster.pl));
    setTotal(3, totalKeys[3], QString::number(roster.GetSupportPoints()));
    setTotal(4, totalKeys[4], QString::number(roster.GetCommandPoints()));
}

void RosterInfoPanel::showPicture()
{
    // Cleared first, so an image folder root that is not set, a missing file or a failed load
    // leaves the picture empty.
    picture->clear();
    if (!document)
        return;
    const QString path = fromModelPath(document->roster().GetImagePath(imageFolders));
    QPixmap pixmap;
    if (!imageFolders.Root().empty() && QFileInfo(path).isFile() && pixmap.load(path))
        picture->setPixmap(
            pixmap.scaled(picture->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void RosterInfoPanel::onDescriptionEdited()
{
    // Edits made while the panel fills the description, or with no document, are not stored.
    if (filling || !document)
        return;
    document->setDescription(storedDescription(description->toPlainText()));
}

void RosterInfoPanel::renameRoster()
{
    if (!document)
        return;
    const std::optional<QString> name =
        prompts().inputText(QStringLiteral("Roster name"), QStringLiteral("Enter name of the roster"),
                            fromModelText(document->roster().name));
    // A cancelled prompt leaves the name unchanged; the title is shown again either way.
    if (name)
        document->setName(*name);
    showTitle();
}

bool RosterInfoPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A release on the box renames and consumes the event. A resize refits the title and passes
    // through.
    if (watched == box && event->type() == QEvent::MouseButtonRelease && document) {
        renameRoster();
        return true;
    }
    if (watched == box && event->type() == QEvent::Resize)
        fitTitle();
    return QWidget::eventFilter(watched, event);
}
