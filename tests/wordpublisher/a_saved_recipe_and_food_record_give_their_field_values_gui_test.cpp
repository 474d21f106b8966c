// The field values of the real editor on a copy of the standard template with
// the shipped sample foods: a saved recipe of one sample food and a food record
// of the same food, built through the editor's own source as the tool window
// builds them.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "../mainwin/SampleFoodRows.h"

#include "document/grid/FoodItemsPrintView.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "analysis/reference/ReferenceFacades.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labels/LabelSpec.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/NutrientIds.h"
#include "nutrients/model/Nutrients.h"
#include "wordpublisher/FieldValues.h"
#include "wordpublisher/widgets/EditorFieldValueSource.h"

namespace a_saved_recipe_and_food_record_give_their_field_values_gui_test {
namespace {

using namespace MainWinDocumentTest;
using namespace WordPublisher;

const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");

class EditorFieldValues : public ActiveSampleWindow {
protected:
    // A saved document of that kind holding 100 g of the sample egg; its id.
    int32_t SavedWithEgg(int32_t kind, const QString &name)
    {
        bool cancel = false;
        window_->CreateNew(kind, cancel);
        EXPECT_FALSE(cancel);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), name);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        FooditemsArray *items = Doc()->FoodItemsGrid();
        EXPECT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
        AddSampleFood(items, 1, QStringLiteral("egg"), kEgg, QStringLiteral("100"));
        QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(Doc()->isnew()) << "Ctrl+S saved the document";
        // The grid recalculates on its timer; the values are read once it has.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Doc()->IsRecalculating(); }, 5000));
        return Doc()->docid();
    }
    FieldValueTable Build()
    {
        EditorFieldValueSource source(*Doc());
        FieldValueTable table;
        BuildFieldValues(source, document_, table);
        return table;
    }
    int EntriesStarting(const FieldValueTable &table, const QString &prefix) const
    {
        int n = 0;
        for (int i = 0; i < table.Count(); ++i)
            n += table.NameAt(i).startsWith(prefix) ? 1 : 0;
        return n;
    }
    DocumentVariableMap document_;
};

TEST_F(EditorFieldValues, ASavedRecipeGivesItsNameFoodsPanelAndNutrients)
{
    const int32_t id = SavedWithEgg(kRecipe, QStringLiteral("Egg custard"));
    if (HasFatalFailure())
        return;
    const FieldValueTable table = Build();

    EXPECT_EQ(table.Value(QStringLiteral("DOCNAME")), QStringLiteral("Egg custard"));
    EXPECT_EQ(table.Value(QStringLiteral("DOCID")), QString::number(id));
    EXPECT_EQ(table.Value(QStringLiteral("DOCDB")), path_);
    EXPECT_EQ(document_.GetVariable(DocIdVariable), QString::number(id));
    EXPECT_EQ(document_.GetVariable(IsDietVariable), QStringLiteral("False"));
    EXPECT_EQ(document_.GetVariable(IsUpdatedVariable), QStringLiteral("True"));
    EXPECT_EQ(table.Value(QStringLiteral("$PERSON")), QStringLiteral("False"));
    EXPECT_EQ(table.Value(QStringLiteral("$NIP")), QStringLiteral("True"));

    // The one food row, and the blank row after it.
    EXPECT_EQ(table.Value(QStringLiteral("FLCOUNT")), QStringLiteral("2"));
    EXPECT_EQ(table.Value(QStringLiteral("FL_1_12")), kEgg);
    EXPECT_EQ(table.Value(QStringLiteral("FL_1_13")), QStringLiteral("100g"));
    EXPECT_EQ(table.Value(QStringLiteral("FL_2_12")), QStringLiteral(" "));
    // The weight without serves set: the recipe's own yield of the egg.
    EXPECT_EQ(table.Value(QStringLiteral("YIELDW")), QStringLiteral("100"));

    // Every panel row of the recipe's label, under its nutrient.
    LabelSpec label;
    label.setDoc(Doc()->DocC());
    ASSERT_GT(label.NutrientCount(), 0);
    EXPECT_EQ(table.Value(QStringLiteral("NIP_N_") + QString::number(label.NutrientId(0))), label.NutrientName(0));

    // The A_ families of exactly the nutrients enabled for view and for the database.
    std::shared_ptr<Nutrients> nutrients = Doc()->Nutrients();
    ASSERT_TRUE(nutrients);
    int enabled = 0;
    for (int16_t i = 0; i < nutrients->count(); ++i)
        enabled += nutrients->items(i)->IsEnabledForView && nutrients->items(i)->IsEnabledForDB ? 1 : 0;
    ASSERT_GT(enabled, 0);
    EXPECT_EQ(EntriesStarting(table, QStringLiteral("A_N_")), enabled);
    const QString energy = QString::number(NutrientIds::EnergyDF);
    ASSERT_TRUE(table.Contains(QStringLiteral("A_PER100G_") + energy));
    // 100 g of egg has energy: at least a known part of it, not the unknown mark.
    const QString per100 = table.Value(QStringLiteral("A_PER100G_") + energy);
    EXPECT_TRUE(!per100.isEmpty() && (per100.at(0).isDigit() || per100.startsWith(QLatin1Char('>'))))
        << per100.toStdString();
    EXPECT_EQ(per100, table.Value(QStringLiteral("A_AVGDAY_") + energy));
}

TEST_F(EditorFieldValues, AFoodRecordOffersThePersonAndNoPanel)
{
    SavedWithEgg(kFoodRecord, QStringLiteral("Breakfast record"));
    if (HasFatalFailure())
        return;
    const FieldValueTable table = Build();
    EXPECT_EQ(table.Value(QStringLiteral("DOCNAME")), QStringLiteral("Breakfast record"));
    EXPECT_EQ(document_.GetVariable(IsDietVariable), QStringLiteral("True"));
    EXPECT_EQ(table.Value(QStringLiteral("$PERSON")), QStringLiteral("True"));
    EXPECT_EQ(table.Value(QStringLiteral("$METHOD")), QStringLiteral("False"));
    EXPECT_EQ(table.Value(QStringLiteral("$SI")), QStringLiteral("False"));
    EXPECT_EQ(EntriesStarting(table, QStringLiteral("NIP_")), 0);
    EXPECT_EQ(table.Value(QStringLiteral("FL_1_12")), kEgg);
}

} // namespace
} // namespace a_saved_recipe_and_food_record_give_their_field_values_gui_test
