#pragma once

#include <QMessageBox>

class QFont;

// Qt's message box for a text of any length that stays within the screen. Qt lets a box grow with its
// text up to the largest size a window may have, so a long list or a pasted megabyte made a box taller
// than the screen, its button out of reach. A text that fits in about half the screen's height shows as
// it is; a longer one shows its start and "…", with the whole text behind "Show Details...", where it
// scrolls. The text is always plain, so that a quoted name is never read as markup.
class BoundedMessageBox : public QMessageBox {
    Q_OBJECT
public:
    BoundedMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
                      QWidget* parent = nullptr);

    // The start of the text that, wrapped to width in the font, is at most height pixels tall, with "…"
    // when the rest was left out; the whole text when it fits.
    static QString fittingText(const QString& text, const QFont& font, int width, int height);

protected:
    bool event(QEvent* event) override;

private:
    // Qt makes a box with a line it cannot break as wide as a small screen, its frame past the edges:
    // such a box narrows to the screen about its centre.
    void keepWithinScreen();
};
