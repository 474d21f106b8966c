// The food-items grid's calculation as the document editor hosts it: the
// calculator's SQLite database and small data source, opened through a database
// control "DB" on a form, a document control "doc" bound to it with a new
// document open, the grid's cells in memory and timers the test moves by hand.
#pragma once

#include "FakeEditor.h"
#include "GridModelCells.h"
#include "calc/CalcDatabase.h"

#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"

#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

namespace GridCalcTest {

using namespace CalcTest;

// One grid row's texts by column name; empty texts are left empty.
struct GridRow {
    QString food{};     // column 12
    QString qty{};      // column 13
    QString key{};      // column 4: a data-source key or a document id
    QString day{};      // column 7
    QString meal{};     // column 8
    QString freq{};     // column 15
    QString desc{};     // column 11
    QString time{};     // column 9
    QString compound{}; // column 10
};

class GridCalcFixture : public CalcDatabase {
protected:
    static constexpr int32_t kTemplate = 11;

    void SetUp() override
    {
        CalcDatabase::SetUp();
        if (HasFatalFailure())
            return;
        // A recipe template for new documents.
        AddDocument(kTemplate, {}, {}, 1);
        Reread();
        docControl = new DocumentControl(&form);
        docControl->setObjectName(QStringLiteral("doc"));
        docControl->SetDB(control);
        ASSERT_TRUE(docControl->OpenDoc(kTemplate, true)) << "a new document from the template";
        editor.doc = docControl;
        editor.db = control;
        grid = std::make_unique<FoodItemsGridCore>(rows, [this] {
            auto timer = std::make_unique<ManualGridTimer>();
            timers.push_back(timer.get());
            return timer;
        });
        grid->SetHost(&editor);
        grid->BindDocumentControl(docControl);
    }

    void TearDown() override
    {
        grid.reset();
        CalcDatabase::TearDown();
    }

    void OpenSession() override
    {
        control = new DBCC(&form);
        control->setObjectName(QStringLiteral("DB"));
        control->SetDatabasePath(database.Address());
        ASSERT_NE(control->DBClass(), nullptr) << database.Boxes().All().toStdString();
    }
    void CloseSession() override
    {
        if (control)
            control->SetDatabasePath(QString());
    }
    DBClass &session() override { return *control->DBClass(); }

    // A stored recipe of 100 g of flour and 100 g of milk.
    static constexpr int32_t kCake = 50;
    void AddCake()
    {
        AddDocument(kCake, {Row{Flour, QStringLiteral("100 g")}, Row{Milk, QStringLiteral("100 g")}});
        Reread();
    }

    // Writes the rows from row 1 on (the grid grows to hold them and 10 spare rows).
    void SetRows(const QVector<GridRow> &content)
    {
        grid->SetRowCount(std::max<int32_t>(rows.Rows(), int32_t(content.size()) + 11));
        for (qsizetype i = 0; i < content.size(); ++i) {
            const int32_t r = int32_t(i) + 1;
            const GridRow &g = content[i];
            const std::pair<int32_t, QString> cells[] = {
                {FoodItemsGridCore::Food, g.food},   {FoodItemsGridCore::Quantity, g.qty},
                {FoodItemsGridCore::FoodKey, g.key}, {FoodItemsGridCore::Day, g.day},
                {FoodItemsGridCore::Meal, g.meal},   {FoodItemsGridCore::Freq, g.freq},
                {FoodItemsGridCore::Description, g.desc}, {FoodItemsGridCore::Time, g.time},
                {FoodItemsGridCore::CompoundFlag, g.compound}};
            for (const auto &[col, text] : cells)
                rows.SetTextMatrix(r, col, text);
        }
    }

    // The same rows in the grid and as a stored diet; the grid's "PerDay"
    // against the stored diet's own analysis.
    void ExpectOneTotal(int32_t storedId, const QVector<GridRow> &content)
    {
        QVector<Row> stored;
        for (const GridRow &g : content)
            stored << Row{g.key, g.qty, g.day, g.freq, g.desc};
        AddDocument(storedId, stored, {}, 2);
        Reread();

        SetRows(content);
        grid->setStyle(1);
        grid->Refresh2(true, true);
        ASSERT_TRUE(grid->DocAnalysis());

        DocumentClass doc;
        doc.SetDB2(control->SharedSession());
        bool opened = false;
        doc.OpenDoc(storedId, false, true, opened);
        ASSERT_TRUE(opened);
        int16_t code = -1;
        doc.Recalc(code);
        ASSERT_EQ(code, 0);
        ASSERT_TRUE(doc.Analysis());
        for (const int32_t id : {Weight, Protein, Fat, Water}) {
            const double byGrid = grid->NutrientValue(id, QStringLiteral("PerDay"));
            const double byCalculator = doc.Analysis()->Nutrient(id);
            EXPECT_NEAR(byGrid, byCalculator, 1e-4 * std::max(1.0, std::fabs(byCalculator))) << "nutrient " << id;
        }
    }

    QWidget form;
    DBCC *control = nullptr;
    DocumentControl *docControl = nullptr;
    FakeEditor editor;
    GridModelCells rows{40};
    std::vector<ManualGridTimer *> timers;
    std::unique_ptr<FoodItemsGridCore> grid;
};

} // namespace GridCalcTest
