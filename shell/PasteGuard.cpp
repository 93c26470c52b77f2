#include "shell/PasteGuard.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The text field a key press reaches: the widget itself, or the line edit of a spin box or an editable
// combo box, which hand their keys on to it directly.
QWidget* fieldTakingKeys(QObject* receiver)
{
    if (qobject_cast<QLineEdit*>(receiver) || qobject_cast<QPlainTextEdit*>(receiver) ||
        qobject_cast<QTextEdit*>(receiver))
        return static_cast<QWidget*>(receiver);
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(receiver))
        return spinBox->findChild<QLineEdit*>();
    if (auto* comboBox = qobject_cast<QComboBox*>(receiver))
        return comboBox->lineEdit();
    return nullptr;
}

// The text field a mouse event reaches: a line edit, or the editor whose viewport it is.
QWidget* fieldTakingMouse(QObject* receiver)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(receiver))
        return lineEdit;
    if (!receiver->isWidgetType())
        return nullptr;
    auto* viewport = static_cast<QWidget*>(receiver);
    auto* editor = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget());
    if (editor == nullptr || editor->viewport() != viewport)
        return nullptr;
    if (qobject_cast<QPlainTextEdit*>(editor) || qobject_cast<QTextEdit*>(editor))
        return editor;
    return nullptr;
}

void paste(QWidget* field)
{
    if (PasteGuard::nothingToPaste(field, QClipboard::Clipboard))
        return;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(field))
        lineEdit->paste();
    else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(field))
        plainEdit->paste();
    else if (auto* richEdit = qobject_cast<QTextEdit*>(field))
        richEdit->paste();
}

void pasteThroughGuard(QAction* entry, QWidget* field)
{
    QObject::connect(entry, &QAction::triggered, field, [field] { paste(field); });
    if (PasteGuard::nothingToPaste(field, QClipboard::Clipboard))
        entry->setEnabled(false);
}

} // namespace

PasteGuard::PasteGuard(QObject* parent) : QObject(parent) {}

bool PasteGuard::nothingToPaste(const QWidget* field, QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (data == nullptr)
        return true;
    if (!data->text().isEmpty())
        return false;
    // An editor of rich text takes HTML and pictures as well; the program's other fields plain text only.
    const auto* richEdit = qobject_cast<const QTextEdit*>(field);
    return !(richEdit && richEdit->acceptRichText() && (data->hasHtml() || data->hasImage()));
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            QWidget* field = fieldTakingKeys(watched);
            return field != nullptr && nothingToPaste(field, QClipboard::Clipboard);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            QWidget* field = fieldTakingMouse(watched);
            return field != nullptr && nothingToPaste(field, QClipboard::Selection);
        }
        break;
    case QEvent::Show:
        if (auto* menu = qobject_cast<QMenu*>(watched))
            guardContextMenu(menu);
        break;
    default:
        break;
    }
    return false;
}

void PasteGuard::guardContextMenu(QMenu* menu)
{
    QWidget* owner = menu->parentWidget();
    if (owner == nullptr)
        return;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(owner)) {
        // The line edit's Paste entry is the one connected to its paste slot: by the slot's name in the
        // Qt we ship on, by a member pointer in others.
        for (QAction* entry : menu->actions()) {
            if (QObject::disconnect(entry, SIGNAL(triggered()), lineEdit, SLOT(paste())) ||
                QObject::disconnect(entry, &QAction::triggered, lineEdit, &QLineEdit::paste))
                pasteThroughGuard(entry, lineEdit);
        }
        return;
    }
    QWidget* editor = fieldTakingMouse(owner);
    if (editor == nullptr)
        return;
    // The editors' menus name their standard entries.
    for (QAction* entry : menu->actions()) {
        if (entry->objectName() == QLatin1String("edit-paste")) {
            QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
            pasteThroughGuard(entry, editor);
        }
    }
}
