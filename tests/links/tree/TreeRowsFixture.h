// What the tree's row tests build with: the shipped catalogue made current (the
// contribution lists recorded), compositions made by code and added into one
// another as a calculation adds them, and the database's names answered from
// tables the test fills.
#pragma once

#include "links/tree/IngredientTreeRows.h"
#include "tests/common/PrintQString.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/composition/XList.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace TreeRowsTest {

constexpr int32_t kWeight = 0;
constexpr int32_t kProtein = 3;
constexpr int32_t kFat = 4;

class TableNames : public IngredientTree::NodeNames {
public:
    QString DocName(int32_t docId) override { return docs.value(docId); }
    QString FoodName(const QString &foodKey) override { return foods.value(foodKey); }
    int32_t DocOwnIcon(int32_t docId) override { return icons.value(docId, -1); }

    QHash<int32_t, QString> docs;
    QHash<QString, QString> foods;
    QHash<int32_t, int32_t> icons;
};

class TreeRowsFixture : public ::testing::Test {
protected:
    void SetUp() override { BeginCompositionTest(reports_); }
    void TearDown() override
    {
        EndCompositionTest();
        EXPECT_TRUE(reports_.isEmpty()) << reports_.join(QLatin1Char(' ')).toStdString();
    }

    // A composition with a label, a food key, a document kind and values.
    static CompositionRef Node(const QString &label, const QString &foodKey, int16_t docType,
                               std::initializer_list<std::pair<int32_t, float>> values)
    {
        CompositionRef c = MakeComposition(values);
        c->SetLabel(label);
        c->Setfoodid(foodKey);
        c->Setdoctype(docType);
        return c;
    }
    // A recipe or diet summed from its parts, each recorded as a contribution.
    static CompositionRef Sum(const QString &label, const QString &foodKey, std::initializer_list<CompositionRef> parts)
    {
        auto c = std::make_shared<Composition>();
        c->SetNutrients2Zero();
        c->SetLabel(label);
        c->Setfoodid(foodKey);
        c->Setdoctype(1);
        for (const CompositionRef &part : parts)
            c->Add(part, false);
        return c;
    }

    std::vector<IngredientTree::Row> Rows(const CompositionRef &root, int32_t nutrientId)
    {
        return IngredientTree::RowBuilder(names, nutrientId).Build(root);
    }
    static QStringList Values(const std::vector<IngredientTree::Row> &rows)
    {
        QStringList texts;
        for (const IngredientTree::Row &row : rows)
            texts << row.valueText;
        return texts;
    }
    static QStringList Labels(const std::vector<IngredientTree::Row> &rows)
    {
        QStringList texts;
        for (const IngredientTree::Row &row : rows)
            texts << row.label;
        return texts;
    }

    // The error reports made so far, which the test has now seen.
    QStringList TakeReports() { return std::exchange(reports_, {}); }

    TableNames names;

private:
    QStringList reports_;
};

} // namespace TreeRowsTest
