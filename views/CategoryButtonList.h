#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// Categories, each a coloured header over a column of full-width buttons, scrolled as one list: the
// group-definition browser's "Flat view". A button carries an integer of the owner's choosing.
class CategoryButtonList : public QWidget {
    Q_OBJECT
public:
    // The integer each button carries.
    static constexpr const char* ValueProperty = "buttonValue";

    explicit CategoryButtonList(QWidget* parent = nullptr);

    void clear();
    // Appends a category and returns its place.
    int addCategory(const QString& caption, const QColor& colour);
    void setCategoryCaption(int category, const QString& caption);
    // Appends a button to the category.
    QPushButton* addButton(int category, const QString& caption, int value);

    int categoryCount() const { return static_cast<int>(categories.size()); }
    QString categoryCaption(int category) const;
    QList<QPushButton*> buttons(int category) const;

signals:
    void buttonClicked(int value);

private:
    struct Category {
        QLabel* header = nullptr;
        QWidget* body = nullptr;
        QVBoxLayout* layout = nullptr;
        QList<QPushButton*> buttons;
    };

    QWidget* content = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    std::vector<Category> categories;
};
