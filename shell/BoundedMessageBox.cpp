#include "shell/BoundedMessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QtMath>
#include <algorithm>

namespace {

const QChar ellipsis(0x2026);
const QChar zeroWidthSpace(0x200B);

// Room for the window frame on each side of a box, until the frame is known.
constexpr int frameAllowance = 8;
// No box shows more than this much text, whatever the screen: past it a box is not read, only scrolled.
constexpr qsizetype shownCharactersAtMost = 4000;
// The details are a scrolled editor, but laying out a pasted megabyte would still keep the program busy,
// and a line takes time by the square of its length: a list of many lines is kept, one huge line cut.
constexpr qsizetype detailCharactersAtMost = 100000;
constexpr qsizetype detailLineCharactersAtMost = 2000;

// The height of the text wrapped as the box's label wraps it: at word boundaries, and anywhere inside a
// word that is wider than the line.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    document.setTextWidth(width);
    return qCeil(document.size().height());
}

QString cutAt(const QString& text, qsizetype length)
{
    // Never between the two halves of a character beyond the basic plane.
    if (length > 0 && length <= text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    QString start = text.left(length);
    while (start.endsWith(QLatin1Char('\n')) || start.endsWith(QLatin1Char('\r')))
        start.chop(1);
    return start + ellipsis;
}

// The text for "Show Details...": each line and the whole within their bounds.
QString detailText(const QString& text)
{
    QString details;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (!details.isEmpty())
            details += QLatin1Char('\n');
        const QString shownLine =
            line.size() <= detailLineCharactersAtMost
                ? line.toString()
                : cutAt(line.left(detailLineCharactersAtMost).toString(), detailLineCharactersAtMost);
        if (details.size() + shownLine.size() > detailCharactersAtMost) {
            details += ellipsis;
            break;
        }
        details += shownLine;
    }
    return details;
}

// Qt breaks a message's lines at word boundaries only, and cuts off at the box's edge a word wider than
// the box can be (a pasted link, a long path). Such a word gets invisible break opportunities, as many
// characters apart as the widest letter fits in that width, so that it wraps like the rest.
QString withBreaksInLongWords(const QString& text, const QFontMetrics& metrics, int width)
{
    const qsizetype perLine = std::max(width / std::max(metrics.horizontalAdvance(QLatin1Char('W')), 1), 8);
    QString broken;
    qsizetype run = 0;
    for (const QChar character : text) {
        if (character.isSpace()) {
            run = 0;
        } else if (run >= perLine && !character.isLowSurrogate()) {
            broken += zeroWidthSpace;
            run = 0;
        }
        broken += character;
        if (!character.isSpace())
            ++run;
    }
    return broken;
}

} // namespace

BoundedMessageBox::BoundedMessageBox(Icon icon, const QString& caption, const QString& text,
                                     StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, caption, QString(), buttons, parent)
{
    setTextFormat(Qt::PlainText);
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // Qt wraps a message at no less than half the screen's width (at most 500 pixels); the icon and the
    // margins take some of that. Half the height is left for the buttons, the frame and the details.
    const int width = std::max(qMin(available.width() / 2, 500) - 120, 100);
    const auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFont font = label != nullptr ? label->font() : this->font();
    const QString shown = fittingText(text, font, width, available.height() / 2);
    // The widest Qt lets the text be: the screen's width on a small screen, else at most 1000 pixels, less
    // the icon and the margins.
    const int widest =
        std::min(available.width() <= 1024 ? available.width() : std::min(available.width() - 480, 1000),
                 available.width() - 2 * frameAllowance) -
        120;
    setText(withBreaksInLongWords(shown, QFontMetrics(font), widest));
    if (shown != text) {
        setDetailedText(detailText(text));
        // Qt's details are a hundred pixels tall, a few lines of a long list; a large screen gives more.
        if (auto* details = findChild<QTextEdit*>())
            details->setFixedHeight(std::max(details->minimumHeight(), available.height() / 4 - 50));
    }
    // "Show Details..." sizes the box anew; this runs after the box's own handler of the click, which was
    // connected first.
    if (const auto* buttons = findChild<QDialogButtonBox*>())
        connect(buttons, &QDialogButtonBox::clicked, this, &BoundedMessageBox::keepWithinScreen);
}

bool BoundedMessageBox::event(QEvent* event)
{
    const bool handled = QMessageBox::event(event);
    // Qt sizes the box when it shows and when its layout asks.
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        keepWithinScreen();
    return handled;
}

void BoundedMessageBox::keepWithinScreen()
{
    const QRect available = screen()->availableGeometry();
    const int frame = std::max(frameGeometry().width() - width(), 2 * frameAllowance);
    const int widest = available.width() - frame;
    if (width() <= widest || layout() == nullptr)
        return;
    const int narrowedBy = width() - widest;
    setFixedSize(widest, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(widest) : height());
    move(pos().x() + narrowedBy / 2, pos().y());
    // As Qt does after sizing the box: the new size asks for no further layout.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

QString BoundedMessageBox::fittingText(const QString& text, const QFont& font, int width, int height)
{
    if (text.size() <= shownCharactersAtMost && wrappedHeight(text, font, width) <= height)
        return text;
    // The longest start that fits with its "…": the height only grows with the length.
    qsizetype fits = 0;
    qsizetype tooLong = std::min(text.size(), shownCharactersAtMost) + 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (wrappedHeight(cutAt(text, middle), font, width) <= height)
            fits = middle;
        else
            tooLong = middle;
    }
    // A list reads best cut after a whole line, "…" on a line of its own, where one fits.
    for (qsizetype lineEnd = fits > 0 ? text.lastIndexOf(QLatin1Char('\n'), fits - 1) : -1; lineEnd > 0;
         lineEnd = text.lastIndexOf(QLatin1Char('\n'), lineEnd - 1)) {
        const QString wholeLines = text.left(lineEnd) + QLatin1Char('\n') + ellipsis;
        if (wrappedHeight(wholeLines, font, width) <= height)
            return wholeLines;
    }
    return cutAt(text, fits);
}
