// Typing a food of the shipped sample into the food-items grid as a user does:
// its name into the row's Food cell, the hit clicked in the search list, then
// the grams chosen from the measures list.
#pragma once

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "foods/widgets/FoodList2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace MainWinDocumentTest {

// Each character as a key on the focused widget.
inline void TypeKeys(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// Each character as a key on the focused widget, as a keyboard that has the
// vulgar fractions types them.
inline void TypeText(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focused = QApplication::focusWidget();
        if (c.unicode() < 128)
            QTest::keyClick(focused, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The food typed into the row's Food cell and its hit in the search list
// clicked and taken with Enter: the keyboard is then in the row's Quantity.
inline void TakeSampleFood(FooditemsArray *grid, int32_t row, const QString &typed, const QString &name)
{
    using Column = FoodItemsGridCore::Column;
    GridView *cells = grid->Grid();
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(row, Column::Food).center());
    TypeKeys(typed);
    FoodList2 *list = grid->findChild<FoodList2 *>(QStringLiteral("FIEditLB"));
    ASSERT_TRUE(list);
    GridModel &hits = *list->Foods()->Model();
    int32_t found = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int32_t r = 1; r < hits.Rows(); ++r)
                if (hits.TextMatrix(r, 1) == name)
                    found = r;
            return list->isVisible() && list->IsFilterComplete() && found > 0;
        },
        5000))
        << name.toStdString();
    list->Foods()->ShowCell(found, 1);
    GridView *foods = list->Foods();
    QTest::mouseClick(foods->viewport(), Qt::LeftButton, {}, foods->CellRectPixels(found, 1).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(grid->Core().FoodName(row), name);
}

// The food taken as above, then the grams chosen from the measures list.
inline void AddSampleFood(FooditemsArray *grid, int32_t row, const QString &typed, const QString &name,
                          const QString &grams)
{
    ASSERT_NO_FATAL_FAILURE(TakeSampleFood(grid, row, typed, name));
    TypeKeys(grams);
    auto *measures = grid->findChild<MeasuresListBox *>();
    ASSERT_TRUE(measures);
    ASSERT_TRUE(QTest::qWaitFor([measures] { return measures->List()->isVisible(); }, 2000));
    GridModel &offered = *measures->List()->Model();
    int32_t gRow = -1;
    for (int32_t r = 0; r < offered.Rows() && gRow < 0; ++r)
        if (offered.TextMatrix(r, 0) == QStringLiteral("g"))
            gRow = r;
    ASSERT_GE(gRow, 0);
    measures->List()->ShowCell(gRow, 0);
    QTest::mouseClick(measures->List()->viewport(), Qt::LeftButton, {}, measures->RowRectPixels(gRow).center());
    ASSERT_EQ(grid->Core().FoodQty(row), grams + QStringLiteral("g"));
}

} // namespace MainWinDocumentTest
