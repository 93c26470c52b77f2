/*
 * Builds a scrolled column of categories, each a coloured bold label over a body widget that lays
 * out its buttons. Categories are addressed by their place in the categories vector, which matches
 * their order on screen. A button's click becomes buttonClicked carrying the integer given when
 * the button was added, which is also kept in the button's property. Out-of-range category places
 * are ignored and give nullptr or empty results.
 */
#include "views/CategoryButtonList.h"

#include "views/MnemonicText.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

CategoryButtonList::CategoryButtonList(QWidget* parent) : QWidget(parent)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content = new QWidget;
    contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(2, 2, 2, 2);
    contentLayout->setSpacing(2);
    // The stretch stays last, below every category, so the categories pack at the top of the
    // scroll area.
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void CategoryButtonList::clear()
{
    for (Category& category : categories) {
        // Deleting the body also deletes the buttons laid out in it, and the stretch stays, so the
        // list is ready for new categories.
        delete category.header;
        delete category.body;
    }
    categories.clear();
}

int CategoryButtonList::addCategory(const QString& caption, const QColor& colour)
{
    Category category;
    category.header = new QLabel(caption);
    category.header->setObjectName(QStringLiteral("categoryHeader"));
    category.header->setContentsMargins(6, 3, 6, 3);
    category.header->setAutoFillBackground(true);
    QPalette palette = category.header->palette();
    palette.setColor(QPalette::Window, colour);
    // The text is fixed to black so the caption stays readable on the pale colour whatever the
    // style's palette.
    palette.setColor(QPalette::WindowText, QColor(Qt::black));
    category.header->setPalette(palette);
    QFont font = category.header->font();
    font.setBold(true);
    category.header->setFont(font);
    category.body = new QWidget;
    category.layout = new QVBoxLayout(category.body);
    category.layout->setContentsMargins(0, 0, 0, 4);
    category.layout->setSpacing(1);
    // Before the closing stretch.
    contentLayout->insertWidget(contentLayout->count() - 1, category.header);
    // Inserting at count() - 1 puts header and body just before the stretch: the first category
    // takes places 0 and 1, the second 2 and 3.
    contentLayout->insertWidget(contentLayout->count() - 1, category.body);
    categories.push_back(category);
    return categoryCount() - 1;
}

void CategoryButtonList::setCategoryCaption(int category, const QString& caption)
{
    if (category >= 0 && category < categoryCount())
        categories[static_cast<std::size_t>(category)].header->setText(caption);
}

QPushButton* CategoryButtonList::addButton(int category, const QString& caption, int value)
{
    if (category < 0 || category >= categoryCount())
        return nullptr;
    Category& target = categories[static_cast<std::size_t>(category)];
    auto* button = new QPushButton(escapeMnemonic(caption));
    button->setProperty(ValueProperty, value);
    button->setToolTip(caption);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 3px 8px; font-weight: bold; }"));
    // The lambda captures the value, so the signal carries it without reading the property back.
    connect(button, &QPushButton::clicked, this, [this, value] { emit buttonClicked(value); });
    target.layout->addWidget(button);
    target.buttons.append(button);
    return button;
}

QString CategoryButtonList::categoryCaption(int category) const
{
    if (category < 0 || category >= categoryCount())
        return {};
    return categories[static_cast<std::size_t>(category)].header->text();
}

QList<QPushButton*> CategoryButtonList::buttons(int category) const
{
    if (category < 0 || category >= categoryCount())
        return {};
    return categories[static_cast<std::size_t>(category)].buttons;
}
