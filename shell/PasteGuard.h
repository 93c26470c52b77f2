#pragma once

#include <QClipboard>
#include <QObject>

class QMenu;
class QWidget;

// Keeps a paste with nothing to paste from reaching a text field, where it does nothing at all. Qt 6.4.2,
// the Qt of Debian 12, crashes when a multi-line editor pastes a clipboard that holds no data, as the X11
// clipboard does once the program that copied has closed, and a line edit would drop its selection.
// Installed on the application, it stops the paste keys, the middle-button paste of the X11 selection and
// the Paste entry of the text fields' context menus in every window and dialog.
class PasteGuard : public QObject {
    Q_OBJECT
public:
    explicit PasteGuard(QObject* parent = nullptr);

    // True when the clipboard (or the X11 selection) holds nothing the text field would take.
    static bool nothingToPaste(const QWidget* field, QClipboard::Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Has the menu's Paste entry look at the clipboard when it is chosen, not only when the menu opened.
    static void guardContextMenu(QMenu* menu);
};
