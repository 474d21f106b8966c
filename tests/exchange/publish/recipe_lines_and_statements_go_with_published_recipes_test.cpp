// A published recipe's ingredient statement, and the recipe lines a database
// published as a recipe collection carries: each ingredient by its food key,
// this database's documents under the publication's id.
#include "PublishBuildFixture.h"

#include "common/diagnostics/DebugMod.h"

namespace PublishBuildTest {
namespace {

// Publishes recipes that use other documents as ingredients, then reads back their ingredient
// statements and their recipe lines. The statement depends on how a recipe's declaration name
// compares with that of its ingredient. The lines depend on the publish id stored in the database
// when the session opened, so a test changes that id through ReopenPublishedAs before it compiles.
// The teardown clears the static IDE flag that one case turns on.
class PublishBuildRecipes : public PublishBuildDatabase {
protected:
    void TearDown() override
    {
        DebugMod::IdeMode = false;
        PublishBuildDatabase::TearDown();
    }

    // The session reads the stored publish id when it opens.
    void ReopenPublishedAs(const Variant &id)
    {
        // A Null id puts the database in the state it has before a first publication.
        database.Execute(QStringLiteral("UPDATE Properties SET PublishID=?"), {id});
        database.Open();
        UseSessionNutrients();
    }

    QString StatementOf(cxsdrv &reader, int32_t id)
    {
        const ReadFood f = FoodOf(reader, id);
        return f.record ? f.record->IListStr.ToString() : QStringLiteral("<none>");
    }
};

TEST_F(PublishBuildRecipes, ALoneIngredientOfTheRecipesOwnDeclarationNameGivesItsStatement)
{
    const auto named = [](const char *name) {
        return QHash<QString, Variant>{{QStringLiteral("ilistname"), Variant(QString::fromLatin1(name))}};
    };
    Doc(101, QStringLiteral("Batter mix"), PublishedFolder,
        {Ing(CalcTest::Flour, QStringLiteral("60 g")), Ing(CalcTest::Sugar, QStringLiteral("40 g"))},
        named("Batter mix"));
    // The same line goes into both 102 and 103, which leaves the declaration name to make the
    // difference. The document names all differ, so it is ilistname that is matched: "Batter mix"
    // in 102 equals that of 101, "Pudding" in 103 does not.
    Row mix = Ing(QStringLiteral("101"), QStringLiteral("100 g"));
    mix.compound = true;
    Doc(102, QStringLiteral("Batter mix, packed"), PublishedFolder, {mix}, named("Batter mix"));
    Doc(103, QStringLiteral("Batter pudding"), PublishedFolder, {mix}, named("Pudding"));
    Built b = Compile();
    ASSERT_FALSE(b.failed) << Boxes().join(QLatin1Char('|')).toStdString();
    auto reader = Reopened(*b.writer);
    // The recipe's own statement; the packed mix, whose one ingredient is
    // the mix under the same name, states the same; under another name the
    // ingredient is named with its statement inside.
    EXPECT_EQ(StatementOf(*reader, 101), QStringLiteral("Flour, Sugar"));
    EXPECT_EQ(StatementOf(*reader, 102), QStringLiteral("Flour, Sugar"));
    EXPECT_EQ(StatementOf(*reader, 103), QStringLiteral("Batter mix (Flour, Sugar)"));
}

TEST_F(PublishBuildRecipes, RecipeLinesComeOnlyFromADatabaseAlreadyPublishedAsARecipeCollection)
{
    Doc(101, QStringLiteral("Scone dough"), PublishedFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))},
        {{QStringLiteral("YieldValue"), Variant(80.0f)}});
    // The three lines cover a document of this database, a food of another source given by its
    // full key, and a food with a name known to the test.
    Doc(102, QStringLiteral("Scones"), PublishedFolder,
        {Ing(QStringLiteral("101"), QStringLiteral("200 g")), Ing(QStringLiteral("1234:56"), QStringLiteral("1 cup")),
         Ing(CalcTest::Milk, QStringLiteral("50 g"))});
    // Only the first line gets these texts. They are expected back as its description, note and
    // profile, and the other two lines must return them empty.
    database.Execute(QStringLiteral("UPDATE DocFoods SET Reserved5='2 cups dough', Note='sifted', "
                                    "RetentionFactorID=7 WHERE Id=102 AND SeqNo=1"));
    struct Case {
        Variant storedId;
        bool edition4InTheIde;
        bool lines;
    } cases[] = {{Variant::Null(), false, false}, {Variant(int32_t(5000)), false, false},
                 {Variant(int32_t(30)), false, true},  {Variant(int32_t(31)), false, true},
                 {Variant(int32_t(5000)), true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE((c.storedId.IsNull() ? std::string("Null") : c.storedId.ToString().toStdString()) +
                     (c.edition4InTheIde ? " edition 4 in the IDE" : ""));
        // Reopening comes first in each round, so the edition set below applies to the session
        // that the build will use.
        ReopenPublishedAs(c.storedId);
        if (c.edition4InTheIde)
            session().setDatabaseApplicationEdition(4);
        DebugMod::IdeMode = c.edition4InTheIde;
        // The wizard shows the stored id; a first publication draws a new one.
        Built b = Compile(c.storedId.IsNull() ? QStringLiteral("30") : c.storedId.ToString(), false, true, false);
        ASSERT_FALSE(b.failed);
        auto reader = Reopened(*b.writer);
        std::shared_ptr<RecipeInfoClass> info = reader->GetRecipeInfo(QStringLiteral("102"));
        if (!c.lines) {
            // For the Null case the build is asked for 30 and still writes no lines: the id
            // already stored counts, not the one being published. Either no info at all or one
            // without lines is accepted.
            EXPECT_TRUE(!info || info->AtEnd());
            continue;
        }
        ASSERT_TRUE(info);
        struct Line {
            QString description, name, key, qty, profile, note;
        };
        const QString id = c.storedId.ToString();
        // The database's own document has no source prefix in the recipe, so its key is built from
        // the stored id: 101 becomes "30:101" when 30 is stored. Keys that already name a source
        // stay as they are.
        const Line expected[] = {
            {QStringLiteral("2 cups dough"), QStringLiteral("Scone dough"), id + QStringLiteral(":101"),
             QStringLiteral("200 g"), QStringLiteral("7"), QStringLiteral("sifted")},
            {QString(), session().FoodDisplayName(QStringLiteral("1234:56"), false), QStringLiteral("1234:56"),
             QStringLiteral("1 cup"), QString(), QString()},
            {QString(), QStringLiteral("Milk"), QStringLiteral("1001:2"), QStringLiteral("50 g"), QString(), QString()},
        };
        for (const Line &e : expected) {
            // A fresh Line each round keeps a text from the previous ingredient from passing as
            // this one's.
            Line got;
            ASSERT_FALSE(info->AtEnd());
            // Each call also moves on to the next ingredient, which is why AtEnd is asked before
            // it and again after the last.
            info->GetIngredient(got.description, got.name, got.key, got.qty, got.profile, got.note);
            EXPECT_EQ(got.description, e.description);
            EXPECT_EQ(got.name, e.name);
            EXPECT_EQ(got.key, e.key);
            EXPECT_EQ(got.qty, e.qty);
            EXPECT_EQ(got.profile, e.profile);
            EXPECT_EQ(got.note, e.note);
        }
        EXPECT_TRUE(info->AtEnd());
        // The dough's YieldValue of 80 is read back, while the scones, which have none, give -32.
        EXPECT_FLOAT_EQ(reader->GetRecipeInfo(QStringLiteral("101"))->Yield(), 80);
        EXPECT_FLOAT_EQ(info->Yield(), -32);
    }
}

} // namespace
} // namespace PublishBuildTest
