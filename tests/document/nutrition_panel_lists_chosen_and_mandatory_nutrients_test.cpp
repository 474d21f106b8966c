// The nutrition panel of a document lists the chosen and the mandatory label
// nutrients that the database shows, in the database's label order, each
// followed at once by its own rows; it is worked out once and kept until the
// document's choice is replaced.
#include "DocumentDatabase.h"

#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"

#include <map>

using namespace DocumentTest;

namespace {

// One label nutrient of a case, by letter; a parent of '-' is the top of the
// panel, 'X' a nutrient that is not on the label list at all.
struct Row {
    char name;
    char parent;
    bool chosen;
    bool mandatory = false;
    bool view = true;
    bool db = true;
};

class NutritionPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        database.Open();
        nutrients = database.Session()->Nutrients();
        ASSERT_NE(nutrients, nullptr);
        // Any nine nutrients of the database stand for the letters A to I and X.
        const char letters[] = "ABCDEFGHIX";
        for (int16_t i = 0, l = 0; i < nutrients->count() && letters[l]; ++i, ++l)
            ids[letters[l]] = nutrients->items(i)->id;
        ASSERT_EQ(ids.size(), 10u);
    }
    void TearDown() override
    {
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
    }

    // Makes the rows the database's label list, in their order, and gives back
    // the document's choice among them (null when nothing is chosen).
    std::shared_ptr<NutList> Arrange(const std::vector<Row> &rows, bool storeChoice = true)
    {
        auto labelNuts = std::make_shared<NutList>();
        auto chosen = std::make_shared<NutList>();
        for (const Row &row : rows) {
            Nutrient &n = *nutrients->Item2(ids.at(row.name));
            n.LabelParentNutID = row.parent == '-' ? -1 : ids.at(row.parent);
            n.IsMandatoryNutrient = row.mandatory;
            n.IsEnabledForView = row.view;
            n.IsEnabledForDB = row.db;
            labelNuts->Add(n.id);
            if (row.chosen)
                chosen->Add(n.id);
        }
        nutrients->SetLabelNuts(labelNuts);
        return storeChoice ? chosen : nullptr;
    }

    QString Letters(const NutList &list) const
    {
        QString out;
        for (int32_t id : list.Ids())
            for (const auto &[letter, letterId] : ids)
                if (letterId == id)
                    out += QLatin1Char(letter);
        return out;
    }

    DocumentDatabase database;
    NutrientsRef nutrients;
    std::map<char, int32_t> ids;
};

TEST_F(NutritionPanel, RowsAreTheQualifyingNutrientsEachFollowedByItsOwn)
{
    const struct Case {
        const char *what;
        std::vector<Row> rows;
        bool storeChoice;
        const char *panel;
    } cases[] = {
        {"depth first, each level in label order, a child listed before its parent",
         {{'E', 'B', true}, {'C', 'A', true}, {'A', '-', true}, {'B', '-', true}, {'D', 'C', true}, {'F', '-', false}},
         true, "ACDBE"},
        {"a mandatory nutrient is shown although not chosen",
         {{'A', '-', false, true}, {'B', 'A', false, true}, {'C', '-', false}}, true, "AB"},
        {"a chosen nutrient hidden from view is left out, its rows with it",
         {{'A', '-', true, false, false}, {'B', 'A', true}, {'C', '-', true, true, false}}, true, ""},
        {"a nutrient the database does not use is left out",
         {{'A', '-', true, true, true, false}, {'B', '-', true}}, true, "B"},
        {"a row under a nutrient that does not qualify is left out",
         {{'A', '-', true}, {'B', 'A', false}, {'C', 'B', true}, {'D', 'X', true}}, true, "A"},
        {"label parents that loop back are never reached",
         {{'A', 'B', true}, {'B', 'A', true}, {'C', 'C', true}, {'D', '-', true}, {'E', 'D', true}}, true, "DE"},
        {"without a choice only the mandatory nutrients show",
         {{'A', '-', true}, {'B', '-', true, true}, {'C', 'B', true}}, false, "B"},
    };
    for (const Case &c : cases) {
        auto doc = database.NewDocument();
        const auto chosen = Arrange(c.rows, c.storeChoice);
        if (chosen)
            doc->setNutLabelDefs(chosen);
        const auto panel = doc->NutLabelDefs2();
        ASSERT_NE(panel, nullptr) << c.what;
        EXPECT_EQ(Letters(*panel), QString::fromLatin1(c.panel)) << c.what;
        EXPECT_EQ(panel->count(), int32_t(qstrlen(c.panel))) << c.what;
    }
}

TEST_F(NutritionPanel, KeptUntilTheChoiceIsReplaced)
{
    auto chosen = Arrange({{'A', '-', true}, {'B', '-', false}, {'C', 'A', false}});
    auto doc = database.NewDocument();
    doc->setNutLabelDefs(chosen);
    const auto first = doc->NutLabelDefs2();
    EXPECT_EQ(Letters(*first), QStringLiteral("A"));

    // Changes that do not go through the document's own setter leave the panel as built.
    chosen->Add(ids.at('B'));
    doc->setDataProperty(QStringLiteral("NutLabelDefs"),
                         Variant(std::static_pointer_cast<CxObject>(std::make_shared<NutList>())));
    EXPECT_EQ(doc->NutLabelDefs2(), first);
    EXPECT_EQ(Letters(*doc->NutLabelDefs2()), QStringLiteral("A"));

    doc->setNutLabelDefs(std::make_shared<NutList>(std::initializer_list<int32_t>{ids.at('B'), ids.at('C')}));
    const auto rebuilt = doc->NutLabelDefs2();
    EXPECT_NE(rebuilt, first);
    EXPECT_EQ(Letters(*rebuilt), QStringLiteral("B"));
}

TEST_F(NutritionPanel, OpeningADocumentWorksItOutAfresh)
{
    database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID) VALUES (?, ?, ?)"),
                     {Variant(int32_t(100)), Variant(QStringLiteral("Label template")),
                      Variant(int32_t(ProgramDatabase::TemplatesFolderId))});
    auto doc = database.NewDocument();
    bool opened = false;
    Arrange({{'A', '-', false, true}, {'B', '-', false}});
    doc->OpenDoc(100, false, true, opened);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Letters(*doc->NutLabelDefs2()), QStringLiteral("A"));

    Arrange({{'A', '-', false}, {'B', '-', false, true}});
    doc->OpenDoc(100, false, true, opened);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Letters(*doc->NutLabelDefs2()), QStringLiteral("B")) << "the panel of the document before was kept";
}

TEST_F(NutritionPanel, ADocumentWithoutADatabaseCannotWorkItOut)
{
    Arrange({{'A', '-', true}});
    DocumentClass doc;
    doc.setNutLabelDefs(std::make_shared<NutList>());
    try {
        doc.NutLabelDefs2();
        ADD_FAILURE() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::ObjectNotSet);
    }
    doc.SetDB2(database.Session());
    EXPECT_EQ(doc.NutLabelDefs2()->count(), 0) << "nothing was kept from the failed read";
}

} // namespace
