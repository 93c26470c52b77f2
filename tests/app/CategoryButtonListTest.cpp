// The flat view's buttons and headings show their captions as the data has them, "&" included.

#include "views/CategoryButtonList.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class CategoryButtonListTest : public QObject {
    Q_OBJECT
private slots:
    void captionsShowAsTheDataHasThem();
};

void CategoryButtonListTest::captionsShowAsTheDataHasThem()
{
    CategoryButtonList list;
    const int category = list.addCategory(QStringLiteral("Scouts & Raiders"), Qt::white);
    QPushButton* button = list.addButton(category, QStringLiteral("120TV Salt & Steel Lancers"), 7);
    QVERIFY(button != nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             QStringLiteral("120TV Salt & Steel Lancers"));
    QVERIFY(QKeySequence::mnemonic(button->text()).isEmpty());
    QCOMPARE(button->toolTip(), QStringLiteral("120TV Salt & Steel Lancers"));
    QCOMPARE(list.categoryCaption(category), QStringLiteral("Scouts & Raiders"));
}

QTEST_MAIN(CategoryButtonListTest)
#include "CategoryButtonListTest.moc"
