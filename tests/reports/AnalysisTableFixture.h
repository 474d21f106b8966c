// A report core bound to an editor whose facades read a person and goals, over
// nutrients a test lists by code, with a recipe's serves in a food-items grid
// that is never shown and a started document on the core's surface.
#pragma once

#include "PersonAndGoals.h"
#include "ReportFakes.h"

#include "tests/common/PrintQString.h"

#include "document/grid/FoodItemsPrintView.h"
#include "document/grid/FooditemsArrayCore.h"
#include "nutrients/model/Nutrients.h"
#include "reports/AnalysisTable.h"
#include "reports/ReportCore.h"
#include "reports/surface/PrintSurface.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ReportTest {

constexpr float NoValue = -32.0f;

class AnalysisTableTest : public ::testing::Test {
protected:
    static constexpr int32_t Recipe = 1;
    static constexpr int32_t DietRecord = 2;

    void SetUp() override
    {
        editor_.db = &control_;
        editor_.style = DietRecord;
        grid_ = std::make_unique<FooditemsArrayCore>();
        foodItems_.SetFoodItems(grid_.get());
        editor_.foodItems = &foodItems_;
        core_.setDoc(&editor_);
        surface().StartDoc();
    }
    void TearDown() override { core_.setDoc(nullptr); }

    PrintSurface &surface() { return core_.vsPrinterCtlA(); }

    // A nutrient enabled for view and for the database, in the order added.
    Nutrient &Add(int32_t id, const QString &name, const QString &units, int16_t decimals = 2)
    {
        NutrientRef n = MakeDefinition(id, name);
        n->Units = n->FormattedUnit = units;
        n->DecimalPlaces = decimals;
        n->IsEnabledForView = n->IsEnabledForDB = true;
        definitions_.push_back(n);
        editor_.nutrients.reset();
        return *n;
    }
    // The collection of the nutrients added so far, bound to the editor.
    std::shared_ptr<Nutrients> Loaded()
    {
        if (!editor_.nutrients) {
            NutrientDictionary dictionary = NewNutrientDictionary();
            for (const NutrientRef &n : definitions_)
                dictionary.Add(NutrientKey(n->id), n);
            auto nutrients = std::make_shared<Nutrients>();
            nutrients->LoadFrom(dictionary, {});
            editor_.nutrients = nutrients;
        }
        return editor_.nutrients;
    }
    // The document's amount ("" its own total, "PerServe", "Per100g").
    void SetAmount(int32_t id, double amount, const QString &unitCode = QString())
    {
        editor_.grid.values[unitCode][id] = amount;
    }
    void SetReference(const char *kind, int32_t id, float value) { editor_.person.kinds[QLatin1String(kind)][id] = value; }
    // A recipe of so many serves (typed in the grid's serves box).
    void SetServes(const QString &serves)
    {
        if (!grid_->IsNumberOfServes())
            grid_->ServesButton_Click();
        grid_->SetServesText(serves);
    }

    QString Row(const Nutrient &nutrient, int32_t shown, bool label = false)
    {
        Loaded();
        int32_t last = -1;
        return AnalysisTable::BuildAnalysisRow(core_, nutrient, shown, label, last);
    }

    // The flow blocks the surface has drawn so far.
    const std::vector<ReportSurface::FlowBlock> &Flow() { return surface().Flow(); }
    float Print(int32_t rows, int32_t columns, bool label = false, float width = 0)
    {
        Loaded();
        AnalysisTable::PrintAnalysisTable(core_, surface(), rows, columns, label, width);
        return width;
    }

    std::vector<NutrientRef> definitions_;
    FakeDatabaseControl control_;
    PersonAndGoalsEditor editor_;
    std::unique_ptr<FooditemsArrayCore> grid_;
    fi foodItems_;
    ReportCore core_;
};

} // namespace ReportTest
