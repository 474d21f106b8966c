// What the tests of the post-interview review share: the bound grid over a
// database that carries the review mark (or, in the fixture's unmarked form,
// does not), a data source whose foods have probe categories stored, and the
// grid's rows written as the reviewer finds them, with their notes.
#pragma once

#include "EditingFixture.h"

#include "tests/datasources/DataSourceTestSupport.h"

namespace FoodGridEditingTest {

// Foods of the "Probe foods" data source by their stored categories: a pie
// asked about its ingredients (2), a bar asked only about its brand (512).
const QString kPieWithIngredients = QStringLiteral("1002:1");
const QString kBrandedBar = QStringLiteral("1002:2");

// One row as the review reads it.
struct ReviewRow {
    QString quick{};
    QString food{};
    QString qty{};
    QString note{};
    QString key{};
};

class ReviewGrid : public BoundEditingGrid {
protected:
    void OpenSession() override
    {
        if (marked) {
            database.Execute(QStringLiteral("ALTER TABLE Properties ADD COLUMN IsPIPDatabase BIT"));
            database.Execute(QStringLiteral("UPDATE Properties SET IsPIPDatabase=True"));
        }
        DataSourceTest::Builder probes(1002, QStringLiteral("Probe foods"));
        probes.Add(QStringLiteral("Pie"), 1).Value(0, 100).questions = 2;
        probes.Add(QStringLiteral("Bar"), 2).Value(0, 100).questions = 512;
        ASSERT_TRUE(DataSourceTest::WriteFile(database.Folder().Path(QStringLiteral("Probes.CXS")), probes.Bytes()));
        BoundEditingGrid::OpenSession();
    }

    // The rows from row 1 on, every other row emptied.
    void WriteReviewRows(const QVector<ReviewRow> &rows)
    {
        view->SetRowCount(std::max<int32_t>(int32_t(rows.size()) + 11, 20));
        for (int32_t r = 1; r < cells().Rows(); ++r)
            for (const int32_t col : {int32_t(Column::Description), int32_t(Column::Food), int32_t(Column::Quantity),
                                      int32_t(Column::Note), int32_t(Column::FoodKey)})
                cells().SetTextMatrix(r, col, QString());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const int32_t r = int32_t(i) + 1;
            const ReviewRow &row = rows[i];
            cells().SetTextMatrix(r, Column::Description, row.quick);
            cells().SetTextMatrix(r, Column::Food, row.food);
            cells().SetTextMatrix(r, Column::Quantity, row.qty);
            cells().SetTextMatrix(r, Column::Note, row.note);
            cells().SetTextMatrix(r, Column::FoodKey, row.key);
        }
    }

    // Every warned cell as "row:column=word", in row and column order.
    QStringList Warnings()
    {
        QStringList found;
        for (int32_t r = 0; r < cells().Rows() + 2; ++r)
            for (int32_t col = 0; col < cells().Cols(); ++col)
                if (const int32_t word = edit().PIPWarningCode(r, col))
                    found << QStringLiteral("%1:%2=%3").arg(r).arg(col).arg(word);
        return found;
    }

    // The status messages the grid raises from now on.
    QStringList &CollectStatus()
    {
        QObject::connect(view.get(), &FoodItemsGridCore::StatusMsgChanged,
                         [this](QString &message) { status << message; });
        return status;
    }

    bool marked = true;
    QStringList status;
};

// The same over a database without the review mark.
class UnmarkedReviewGrid : public ReviewGrid {
protected:
    UnmarkedReviewGrid() { marked = false; }
};

} // namespace FoodGridEditingTest
