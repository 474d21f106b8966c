// The report core bound to the fake editor with a food-items grid built by code
// behind its print view, a letter-size page, and what the food tables drew read
// back from the surface's flow: every table row as its cells, in order.
#pragma once

#include "ReportCoreFixture.h"

#include "document/grid/FoodItemsPrintView.h"
#include "document/grid/FooditemsArrayCore.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <QColor>
#include <vector>

namespace ReportTest {

// One grid row: the cells the food tables read.
struct FoodTableRow {
    QString day = {};
    QString meal = {};
    QString food = {};
    QString amount = {};
    QString freq = {};
    QString note = {};
    QString time = {};
    QString quickList = {};
};

// A table of the flow: its column widths and rows of cells.
struct DrawnTable {
    std::vector<double> widths;
    std::vector<ReportSurface::FlowCell> caption;
    std::vector<std::vector<ReportSurface::FlowCell>> rows;
};

class FoodTablesTest : public ReportCoreTest {
protected:
    using Column = FoodItemsGridCore::Column;

    void SetUp() override
    {
        ReportCoreTest::SetUp();
        // Made once the settings folders are the test's own: the grid keeps
        // its column layout there.
        grid_ = std::make_unique<FooditemsArrayCore>();
        grid_->SetupColumns();
        for (int32_t col : {Column::Day, Column::Meal, Column::Description, Column::Freq, Column::Note})
            grid_->Model().SetColHidden(col, false);
        view_.SetFoodItems(grid_.get());
        editor_.foodItems = &view_;
        surface().setPaperWidth(12240);
        surface().setPaperHeight(15840);
        surface().setMarginLeft(720);
        surface().setMarginRight(720);
        surface().StartDoc();
    }
    void TearDown() override
    {
        CurrentNutrients = previousNutrients_;
        editor_.foodItems = nullptr;
        view_.SetFoodItems(nullptr);
        grid_.reset();
        ReportCoreTest::TearDown();
    }

    PrintSurface &surface() { return core_.vsPrinterCtlA(); }

    void WriteRows(const std::vector<FoodTableRow> &rows)
    {
        grid_->SetRowCount(int32_t(rows.size()) + 11);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int32_t r = int32_t(i) + 1;
            const FoodTableRow &g = rows[i];
            const std::pair<int32_t, QString> cells[] = {
                {Column::Day, g.day},   {Column::Meal, g.meal}, {Column::Food, g.food},
                {Column::Quantity, g.amount}, {Column::Freq, g.freq}, {Column::Note, g.note},
                {Column::Time, g.time}, {Column::Description, g.quickList}};
            for (const auto &[col, text] : cells)
                grid_->Model().SetTextMatrix(r, col, text);
        }
    }

    // Nutrients 1 to count named "S1", "S2" ... (short names with outer blanks),
    // and the list of them as the report builds it.
    std::vector<int32_t> ListNutrients(int32_t count)
    {
        NutrientDictionary dictionary = NewNutrientDictionary();
        std::vector<int32_t> list{0};
        for (int32_t id = 1; id <= count; ++id) {
            NutrientRef n = MakeDefinition(id, QStringLiteral("Nutrient %1").arg(id));
            n->ShortName = QStringLiteral(" S%1 ").arg(id);
            n->IsEnabledForView = n->IsEnabledForDB = true;
            n->DecimalPlaces = 1;
            dictionary.Add(NutrientKey(id), n);
            list.push_back(id);
        }
        auto nutrients = std::make_shared<Nutrients>();
        nutrients->LoadFrom(dictionary, {});
        editor_.nutrients = nutrients;
        // The grid's row values are read through the program's nutrients.
        CurrentNutrients = nutrients;
        return list;
    }

    // The row's composition: nutrient id i holds i * 10 + the row.
    void GiveComposition(int32_t row, int32_t nutrients)
    {
        auto composition = std::make_shared<Composition>();
        for (int32_t id = 1; id <= nutrients; ++id)
            composition->SetNutrient(id, float(id * 10 + row));
        grid_->RowCompositions[size_t(row)] = composition;
    }

    std::vector<DrawnTable> Tables()
    {
        std::vector<DrawnTable> tables;
        for (const ReportSurface::FlowBlock &block : core_.vsPrinterCtlA().Flow())
            if (block.kind == ReportSurface::FlowBlock::Kind::Table)
                tables.push_back({block.widths, block.caption, block.rows});
        return tables;
    }
    // Every row of every table, in order.
    std::vector<std::vector<ReportSurface::FlowCell>> Rows()
    {
        std::vector<std::vector<ReportSurface::FlowCell>> rows;
        for (const DrawnTable &table : Tables())
            rows.insert(rows.end(), table.rows.begin(), table.rows.end());
        return rows;
    }
    // The colour the text was drawn in.
    QColor ColourOf(const QString &text)
    {
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(core_.vsPrinterCtlA().Pages()))
            if (t.text.trimmed() == text.trimmed())
                return t.colour;
        return QColor();
    }

    std::unique_ptr<FooditemsArrayCore> grid_;
    const NutrientsRef previousNutrients_ = CurrentNutrients;
    fi view_;
};

} // namespace ReportTest
