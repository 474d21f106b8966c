// Quantities written on shipped foods twice in a new recipe: pasted as lines of
// "food name<TAB>quantity" with Ctrl+V at row 1's Food cell, then typed by keys
// and Enter on the rows below; each row as the user sees it, the stored text,
// the grams the release's WEIGHT table gives, no mark and known values.
#pragma once

#include "ReleaseWeights.h"
#include "ShippedSampleWindow.h"

#include "../../mainwin/SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "ui/grid/GridModel.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <QVector>
#include <span>
#include <string>

namespace MainWinDocumentTest {

struct QuantityCase {
    const char *food;
    const char *search;
    const char *number;  // the food's number in the release
    const char *written; // pasted, and typed
    const char *stored;
    const char *measure; // the release's measure the row weighs by; "" for grams
    double times;        // of that measure, or grams
};

class PastedAndTypedRows : public NewRecipeWindow {
protected:
    static constexpr int32_t kProtein = 3;

    // The cases pasted at row 1 and typed on the rows after them; what each
    // row should weigh by the release is kept for ExpectEveryRow.
    void PasteThenType(std::span<const QuantityCase> cases)
    {
        using Column = FoodItemsGridCore::Column;
        const QHash<QString, double> release = ReleaseMeasureGrams();
        ASSERT_FALSE(release.isEmpty()) << "the release's WEIGHT table";
        grams_.clear();
        total_ = 0;
        QStringList lines;
        for (const QuantityCase &c : cases) {
            double weight = c.times;
            if (*c.measure) {
                const QString measureKey = QString::fromUtf8(c.number) + QLatin1Char('|') + QString::fromUtf8(c.measure);
                ASSERT_TRUE(release.contains(measureKey)) << measureKey.toStdString();
                weight *= release.value(measureKey);
            }
            grams_ << weight;
            total_ += 2 * weight;
            lines << QString::fromUtf8(c.food) + QLatin1Char('\t') + QString::fromUtf8(c.written);
        }

        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        ClickCell(1, Column::Food);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        const int32_t count = int32_t(cases.size());
        ASSERT_EQ(Core().FoodName(count), QString::fromUtf8(cases.back().food)) << "every line pasted";

        for (int32_t i = 0; i < count; ++i) {
            const QuantityCase &c = cases[size_t(i)];
            SCOPED_TRACE(std::string("typed: ") + c.food + ", " + c.written);
            ASSERT_NO_FATAL_FAILURE(
                TakeSampleFood(Grid(), count + 1 + i, QString::fromUtf8(c.search), QString::fromUtf8(c.food)));
            TypeText(QString::fromUtf8(c.written));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }

    // The row as the user sees it: the stored text, the grams once calculated,
    // no mark, known values.
    void ExpectRow(int32_t row, const QuantityCase &c, double grams)
    {
        using Column = FoodItemsGridCore::Column;
        EXPECT_EQ(Core().FoodName(row).toStdString(), c.food);
        EXPECT_EQ(Core().FoodQty(row).toStdString(), c.stored);
        EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(RowGrams(row) - grams) < 0.01; }, 5000))
            << RowGrams(row) << " g, not " << grams;
        EXPECT_EQ(Core().RowErrorCode(row), 0);
        EXPECT_EQ(Core().Model().TextMatrix(row, Column::ErrorCol), QString());
        const QString shown = Core().NutrientValueText(row, kProtein);
        EXPECT_FALSE(shown.contains(QLatin1Char('?'))) << shown.toStdString();
    }

    // Every pasted row and its typed twin as the user sees it, and the
    // recipe's weight the sum of both: no row of it is "?".
    void ExpectEveryRow(std::span<const QuantityCase> cases, const char *when)
    {
        const int32_t count = int32_t(cases.size());
        for (int32_t i = 0; i < count; ++i) {
            const QuantityCase &c = cases[size_t(i)];
            SCOPED_TRACE(std::string(when) + ", pasted: " + c.food + ", " + c.written);
            ExpectRow(1 + i, c, grams_[i]);
            SCOPED_TRACE("typed");
            ExpectRow(count + 1 + i, c, grams_[i]);
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !Core().IsRecalculating() && qAbs(Core().NutrientValue(0, {}) - total_) < 0.1; }, 5000))
            << when << ": " << Core().NutrientValue(0, {}) << " g, not " << total_;
    }

    QVector<double> grams_;
    double total_ = 0;
};

} // namespace MainWinDocumentTest
