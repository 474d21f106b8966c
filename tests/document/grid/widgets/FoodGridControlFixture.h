// What the tests of the food-items control share: the control on a shown, active
// form, alone or bound to the document control "doc" over the calculator's
// database as the document editor hosts it; its rows written by column, clicks
// on cell centres, and the calls a recording editing side was asked to make.
#pragma once

#include "GridCalcFixture.h"
#include "grid/FoodGridFixture.h"
#include "grid/RecordingEditing.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "foods/widgets/FoodList2.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace FoodGridControlTest {

using CalcTest::Flour;
using CalcTest::Milk;
using GridCalcTest::GridRow;
using Column = FoodItemsGridCore::Column;

// A part of the control by its name; the food search list and the measure
// picker it embeds have parts of the same names ("Info"), which are not the control's.
template <typename T = QWidget>
T *OwnPart(const QWidget &control, const QString &name)
{
    for (T *widget : control.findChildren<T *>(name)) {
        bool inList = false;
        for (QObject *up = widget->parent(); up && up != &control; up = up->parent())
            inList = inList || qobject_cast<::FoodList2 *>(up) != nullptr ||
                     qobject_cast<::MeasuresListBox *>(up) != nullptr;
        if (!inList)
            return widget;
    }
    return nullptr;
}

inline QStringList Calls(const FooditemsArray &control)
{
    return dynamic_cast<const RecordingEditing &>(control.Core().Editing()).Calls;
}

// Pixels of a length in twips, as the control converts them.
inline int PxX(const FooditemsArray &control, double twips)
{
    return control.Grid()->TwipsToPixelsX(twips);
}
inline int PxY(const FooditemsArray &control, double twips)
{
    return control.Grid()->TwipsToPixelsY(twips);
}

// Drives a control placed on a form that is shown and active. The view's own
// tests record what it asks of the editing side; the editing tests keep the
// grid's editor (recording false).
struct ControlDriver {
    void Place(QWidget &form, bool recording = true)
    {
        foodItems = new FooditemsArray(&form);
        if (recording)
            foodItems->Core().SetEditing(std::make_shared<RecordingEditing>());
        form.resize(900, 500);
        foodItems->setGeometry(0, 0, 900, 500);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Focus moves only inside the active window.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    FooditemsArrayCore &core() { return foodItems->Core(); }
    GridView &view() { return *foodItems->Grid(); }
    QWidget *viewport() { return view().viewport(); }
    QPoint centre(int32_t row, int32_t col) { return view().CellRectPixels(row, col).center(); }

    // Writes the rows from row 1 on into the control's cells.
    void WriteRows(const QVector<GridRow> &content) { FoodGridTest::WriteRows(core(), content); }
    void click(int32_t row, int32_t col, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(viewport(), button, {}, centre(row, col));
    }

    FooditemsArray *foodItems = nullptr;
};

class ShownControl : public ::testing::Test, public ControlDriver {
protected:
    void SetUp() override { Place(form); }
    QWidget form;
};

class BoundControl : public GridCalcTest::GridCalcFixture, public ControlDriver {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        Place(form);
        if (HasFatalFailure())
            return;
        foodItems->Core().SetHost(&editor);
        foodItems->setDataSource(QStringLiteral("doc"));
    }
};

} // namespace FoodGridControlTest
