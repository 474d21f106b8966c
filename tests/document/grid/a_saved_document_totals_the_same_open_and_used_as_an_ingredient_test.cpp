// A saved recipe or food record, opened as the editor opens it (its rows in the
// grid, its own values in the overrides pane), totals to what the calculator
// gives for the same document used as an ingredient of that weight, nutrient
// by nutrient: own values and statuses with traces, groups based on another
// food, yield, final weight and moisture, retention, a recipe inside a recipe
// and a food record over two days.
#include "FoodGridFixture.h"

#include "nutrients/composition/Composition.h"
#include "nutrients/model/NutrientIds.h"
#include "overrides/OverrideSet.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace a_saved_document_totals_the_same {
namespace {

using namespace FoodGridTest;
using namespace CalcTest;

constexpr int32_t Egg = 216;
constexpr int32_t Milk_ = 220;
constexpr int32_t Peanuts = 222;

// The pane as the editor fills it when the document opens: the stored
// "Overrides" read into an override set, which the grid asks while it
// recalculates.
class LoadedPane : public OverridesPane {
public:
    QString DataSource() const override { return QStringLiteral("doc"); }
    int16_t count() const override { return set.count(); }
    double NutrientValue(int32_t NutId, float weight) const override { return set.NutrientValue(NutId, weight); }
    QString NutrientNote(int32_t NutId) const override { return set.NutrientNote(NutId); }
    OverrideSet set;
};

struct StoredRow {
    QString key;
    QString qty;
    QString day = {};
    QString profile = {};
};

struct OwnValue {
    int32_t id;
    NutVal value;
    QString note = {};
};

struct SavedDocument {
    const char *what;
    int32_t id;
    int16_t docType;
    QVector<StoredRow> rows;
    QVector<OwnValue> own;
    QVector<std::pair<QString, Variant>> properties = {};
};

class OpenAndUsed : public BoundFoodItemsView {
protected:
    void SetUp() override
    {
        BoundFoodItemsView::SetUp();
        if (HasFatalFailure())
            return;
        view->setDataSource(QStringLiteral("doc"), docControl);
        editor.panes = {&pane};
    }

    // Written as the editor saves it: the grid's rows, the document's
    // properties and the pane's values through the document store.
    void Save(const SavedDocument &d)
    {
        AddDocument(d.id, {}, {}, d.docType);
        Reread();
        ASSERT_TRUE(docControl->OpenDoc(d.id, false));
        view->Update(docControl);
        view->setStyle(d.docType == 2 ? 1 : 0);
        view->SetRowCount(std::max<int32_t>(view->RowCount(), int32_t(d.rows.size()) + 11));
        for (qsizetype i = 0; i < d.rows.size(); ++i) {
            const StoredRow &row = d.rows[i];
            const int32_t r = int32_t(i) + 1;
            const bool heading = row.key.isEmpty();
            view->Model().SetTextMatrix(r, Column::Day, row.day);
            view->Model().SetTextMatrix(r, Column::FoodKey, row.key);
            view->Model().SetTextMatrix(r, Column::Food, heading ? QString() : QStringLiteral("Food ") + row.key);
            view->Model().SetTextMatrix(r, Column::Quantity, row.qty);
            view->Model().SetTextMatrix(r, Column::ProfileID, row.profile);
        }
        view->Update(docControl, true, true);
        for (const auto &[key, value] : d.properties)
            docControl->setDataProperty(key, value);
        OverrideSet own;
        for (const OwnValue &v : d.own) {
            own.setNutrientValue(v.id, -1, v.value);
            own.setNutrientNote(v.id, v.note);
        }
        docControl->setDataProperty(QStringLiteral("Overrides"), own.OverridesToArray(CurrentNutrients.get()));
        bool saved = false;
        docControl->Save(saved, false);
        ASSERT_TRUE(saved) << d.what;
        Reread();
    }

    // The document opened: its rows loaded into the grid, its values into the
    // pane, and the grid's pass run.
    std::shared_ptr<Composition> Open(const SavedDocument &d)
    {
        if (!docControl->OpenDoc(d.id, false))
            return nullptr;
        pane.set.OverridesFromArray(docControl->DataProperty(QStringLiteral("Overrides")));
        view->Update(docControl);
        view->setStyle(d.docType == 2 ? 1 : 0);
        view->Refresh2(true, true);
        return view->DocAnalysis();
    }

    LoadedPane pane;
};

TEST_F(OpenAndUsed, EveryKindOfSavedDocumentTotalsAsTheCalculatorGivesIt)
{
    const auto status = [](int32_t code) { return -NutVal(code); };
    const NutVal Yes = status(1), No = status(2), Trace = status(4);
    const QString Custard = QStringLiteral("60"), Syrup = QStringLiteral("61"), Traced = QStringLiteral("62"),
                  FinalWeight = QStringLiteral("66"), Boiled = QStringLiteral("68");
    const SavedDocument table[] = {
        {"an ingredient of the user's: egg present, milk a trace", 60, 1,
         {{Milk, "200 g"}, {Flour, "50 g"}},
         {{Egg, Yes}, {Milk_, Trace}, {Peanuts, No}, {Protein, 5, QStringLiteral("measured")}}},
        {"an ingredient free of them", 61, 1, {{Sugar, "100 g"}}, {{Egg, No}, {Milk_, 0}, {Peanuts, No}}},
        {"own traces over a present, an absent and a traced allergen", 62, 1,
         {{Custard, "60 g"}, {Syrup, "40 g"}},
         {{Egg, Trace}, {Peanuts, Trace}, {Milk_, Trace}, {Fat, 3}}},
        {"based on another food, with own values per 50 g", 63, 1,
         {{Flour, "250 g"}},
         {{Weight, 50}, {Protein, 4}, {Egg, Trace}},
         {{QStringLiteral("CalcMethod"), Variant(int16_t(1))}, {QStringLiteral("MapToId"), Variant(Milk)}}},
        {"glycaemic index and fatty acids based on other foods", 64, 1,
         {{Flour, "100 g"}, {Syrup, "100 g"}},
         {{GlycaemicIndex, 55}, {Fat, 6}},
         {{QStringLiteral("GICalcMethod"), Variant(int16_t(1))},
          {QStringLiteral("MapGIToId"), Variant(Lentils)},
          {QStringLiteral("FACalcMethod"), Variant(int16_t(1))},
          {QStringLiteral("MapFAToId"), Variant(Milk)}}},
        {"a yield of 80 % and the water overridden", 65, 1,
         {{Flour, "300 g"}, {Milk, "200 g"}},
         {{Water, 30}, {Peanuts, Trace}},
         {{QStringLiteral("YieldType"), Variant(QStringLiteral("Percent"))},
          {QStringLiteral("YieldValue"), Variant(80.0f)}}},
        {"a final weight of 400 g and a final moisture of 20 %", 66, 1,
         {{Flour, "300 g"}, {Milk, "200 g"}, {Traced, "50 g"}},
         {{Protein, 9}},
         {{QStringLiteral("YieldType"), Variant(QStringLiteral("Weight"))},
          {QStringLiteral("YieldValue"), Variant(400.0f)},
          {QStringLiteral("Moisture"), Variant(20.0f)}}},
        {"the yield box as a final moisture", 67, 1,
         {{Flour, "200 g"}, {Milk, "300 g"}},
         {{Egg, No}},
         {{QStringLiteral("YieldType"), Variant(QStringLiteral("Weight"))},
          {QStringLiteral("MoistureType"), Variant(QStringLiteral("TRUE"))},
          {QStringLiteral("YieldValue"), Variant(35.0f)}}},
        {"a boiled row that keeps half its protein", 68, 1,
         {{Flour, "100 g", {}, QString::number(HalfProteinProfile)}, {Milk, "100 g"}},
         {{Weight, 50}, {Fat, 2}}},
        {"a recipe of recipes", 69, 1,
         {{Traced, "150 g"}, {FinalWeight, "50 g"}, {Boiled, "30 g"}},
         {{Milk_, Trace}, {Egg, No}, {Peanuts, Yes}}},
        {"a food record over two days", 70, 2,
         {{{}, {}, "Mon"}, {Flour, "100 g"}, {Traced, "100 g"}, {{}, {}, "Tue"}, {Milk, "250 g"}, {Boiled, "80 g"}},
         {{Peanuts, Trace}, {Protein, 7}}},
    };
    for (const SavedDocument &d : table)
        ASSERT_NO_FATAL_FAILURE(Save(d));

    for (const SavedDocument &d : table) {
        SCOPED_TRACE(d.what);
        const std::shared_ptr<Composition> open = Open(d);
        ASSERT_TRUE(open);
        const NutVal grams = open->Weight();
        ASSERT_GT(grams, 0);
        const Result used = Calc(QString::number(d.id),
                                 QLocale::c().toString(grams, 'g', 9) + QStringLiteral(" g"));
        ASSERT_EQ(used.code, 0);
        // Equal, or within the rounding of a float: the amount reaches the
        // calculator as a text of seven figures, and a food the document is
        // based on is calculated there for 100 g and then scaled.
        QStringList differing;
        for (int32_t id = 0; id < NutrientIds::StoredCount; ++id) {
            const double a = open->Nutrient(id), b = used.Value(id);
            if (a != b && std::fabs(a - b) > 1e-6 * std::max(std::fabs(a), std::fabs(b)))
                differing << QStringLiteral("%1: %2 open, %3 used").arg(id).arg(a, 0, 'g', 9).arg(b, 0, 'g', 9);
        }
        EXPECT_TRUE(differing.isEmpty()) << differing.join(QStringLiteral("; ")).toStdString();
    }
}

} // namespace
} // namespace a_saved_document_totals_the_same
