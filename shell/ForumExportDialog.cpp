/*
 * Builds the forum export dialog: a flavour list, a plain-text editor and copy and close buttons.
 * prepare stores the roster and export settings and fills the editor through showText, which asks
 * a handler without game data for the selected flavour's forum text or, for a link flavour, for
 * the reason no link can be made; each change of flavour fills it again. execute runs prepare, the
 * modal loop and release in that order, so the roster pointer is held only while the dialog is
 * open.
 */
#include "shell/ForumExportDialog.h"

#include "document/QtText.h"
#include "files/VHFileHandler.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

// One entry of the flavour list: its label, the format the handler is asked for, and whether it is
// a link flavour.
struct Flavour {
    const char* text;
    ForumFormat format;
    // The text is the roster link alone.
    bool link;
};

// The list's flavours and the forum export format each asks for.
constexpr std::array<Flavour, 6> flavours{{
    {"QX4Forum BBCode (Compact)", ForumFormat::ForumCompact, false},
    {"QX4Forum BBCode (Full)", ForumFormat::ForumFull, false},
    {"QX4Forum Vornhald URL Link", ForumFormat::LinkBBCode, true},
    {"Generic phpBB BBCode", ForumFormat::GenericPhpBB, false},
    {"Generic Vornhald URL", ForumFormat::LinkUrl, true},
    {"Text only", ForumFormat::PlainText, false},
}};

// The flavour last chosen: every showing in this run starts with it, the first with the compact one.
int chosenFlavour = 0;

} // namespace

ForumExportDialog::ForumExportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Export to forum"));

    flavourCombo = new QComboBox(this);
    flavourCombo->setObjectName(QStringLiteral("flavourCombo"));
    for (const Flavour& flavour : flavours)
        flavourCombo->addItem(QString::fromUtf8(flavour.text));
    // Set before the signal is connected, so restoring the last choice is not taken as a change.
    flavourCombo->setCurrentIndex(chosenFlavour);
    connect(flavourCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Stored at once, so a dialog closed with Close still passes the choice to the next
        // showing.
        chosenFlavour = index;
        showText();
    });

    textEdit = new QPlainTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    // No wrapping and both scroll bars kept on show each forum line as one editor line.
    textEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* hintLabel = new QLabel(
        QStringLiteral("Hint: Select format, copy to clipboard, then paste into your forum post."), this);
    hintLabel->setObjectName(QStringLiteral("hintLabel"));
    hintLabel->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    // AcceptRole sends the default button through copyToClipboard, which accepts only after
    // copying; Enter presses it.
    copyButton = buttons->addButton(QStringLiteral("C&opy to clipboard"), QDialogButtonBox::AcceptRole);
    copyButton->setObjectName(QStringLiteral("copyButton"));
    copyButton->setDefault(true);
    QPushButton* closeButton = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ForumExportDialog::copyToClipboard);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(hintLabel, 1);
    bottomRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(flavourCombo);
    layout->addWidget(textEdit, 1);
    layout->addLayout(bottomRow);

    setSizeGripEnabled(true);
    resize(560, 400);
}

void ForumExportDialog::execute(const Roster& roster, const VHExportEnvironment& environment)
{
    prepare(&roster, environment);
    exec();
    release();
}

void ForumExportDialog::prepare(const Roster* roster, const VHExportEnvironment& environment)
{
    this->roster = roster;
    this->environment = environment;
    // Replaces the constructor's title at every showing.
    setWindowTitle(QStringLiteral("BBCode export"));
    showText();
}

void ForumExportDialog::release()
{
    roster = nullptr;
}

ForumFormat ForumExportDialog::format(int flavourIndex)
{
    // An index outside the list, such as -1 from an empty selection, gives plain text.
    if (flavourIndex < 0 || flavourIndex >= static_cast<int>(flavours.size()))
        return ForumFormat::PlainText;
    return flavours[static_cast<std::size_t>(flavourIndex)].format;
}

void ForumExportDialog::showText()
{
    // Without a roster the editor keeps its last text.
    if (!roster)
        return;
    // The texts need no game data: the handler is asked for a text only.
    VHFileHandler handler{std::string()};
    handler.SetExportEnvironment(environment);
    const int index = flavourCombo->currentIndex();
    // Checked against the list as format does, so an index of -1 counts as no link flavour.
    const bool linkFlavour = index >= 0 && index < static_cast<int>(flavours.size()) &&
                             flavours[static_cast<std::size_t>(index)].link;
    // A roster the link reader would refuse has no link: the player reads why, and there is nothing to
    // copy that could pass for a link.
    const std::string refusal = linkFlavour ? handler.LinkFault(roster) : std::string();
    copyButton->setEnabled(refusal.empty());
    // A refusal is read-only and wrapped to the width so the reason reads as prose; the next
    // flavour with a text makes the editor editable and unwrapped again.
    textEdit->setReadOnly(!refusal.empty());
    textEdit->setLineWrapMode(refusal.empty() ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    if (!refusal.empty()) {
        textEdit->setPlainText(fromModelText(refusal));
        return;
    }
    QString text = fromModelText(handler.ExportForumText(roster, format(index)));
    // The editor gets LF line ends, so the clipboard gets LF too.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textEdit->setPlainText(text);
}

void ForumExportDialog::copyToClipboard()
{
    // Checked here as well because the method is public and can be called while a refusal shows.
    if (!copyButton->isEnabled())
        return;
    textEdit->setFocus();
    // The whole text, edits included, is selected as it is copied; then the dialog closes as
    // accepted.
    textEdit->selectAll();
    QApplication::clipboard()->setText(textEdit->toPlainText());
    accept();
}
