// A B-Pix run files each item class as a folder, makes a document for each new
// item and gives every made item one food row per line of its bill of
// materials; every linked item is written again on every run.
#include "tests/links/LinkBPixRun.h"

#include "common/IdPairs.h"
#include "data/access/Workspace.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QSet>

using namespace LinkBPixTest;
using LinkTest::BPixBomLine;
using LinkTest::BPixItem;

namespace {

const QString kBPixNewItemsMessage =
    QStringLiteral("New Ingredients have been added: to map each new ingredient to an appropriate food, from the "
                   "Tools menu click Map Ingredient to Foods.");

class BPixRun : public BPixRunFixture {};

} // namespace

TEST_F(BPixRun, ClassesBecomeAnnouncedFoldersThatHoldTheirItems)
{
    Data().AddItems({{"A1", "Apple", "A", "kg"}, {"A2", "Apricot", "A", "kg"}, {"B1", "Banana", "B", "kg"}});
    // FolderOf gives -1 for a class without a folder. Without this check a folder already in the
    // template could pass for one the run made.
    ASSERT_EQ(FolderOf("A"), -1);
    ASSERT_EQ(FolderOf("B"), -1);
    const int before = FolderCount();

    EXPECT_TRUE(Run());

    const int32_t a = FolderOf("A"), b = FolderOf("B");
    ASSERT_NE(a, -1);
    ASSERT_NE(b, -1);
    EXPECT_EQ(FolderCount(), before + 2);
    EXPECT_EQ(QSet<int32_t>(announced.begin(), announced.end()), (QSet<int32_t>{a, b}));
    EXPECT_EQ(announced.size(), 2);
    for (const auto &[code, folder] : {std::pair{"A1", a}, std::pair{"A2", a}, std::pair{"B1", b}})
        EXPECT_EQ(Rows(QStringLiteral("SELECT FolderID FROM Documents WHERE ID = %1").arg(DocOf(code))),
                  QStringList{QString::number(folder)})
            << code;
    // The task names are joined by a bar and counted from 0, so a current task of 2 means that the
    // run got to its last one.
    EXPECT_EQ(Host().tasks, "Connecting|Updating Folders|Updating Raw materials && Recipes");
    EXPECT_EQ(Host().currentTask, 2);
    EXPECT_FALSE(Host().shown);
    EXPECT_FALSE(AnyTableAttached());

    // The folders are there now: a second run makes and announces none.
    announced.clear();
    EXPECT_TRUE(Run());
    EXPECT_EQ(FolderCount(), before + 2);
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(BPixRun, ARawMaterialAndAProductNewInOneRunGiveTheProductItsFoodRow)
{
    Data().AddItems({{"R1", " Flour ", "Raw", "kg"}, {"P1", "Bread", "Products", "loaf"}});
    // P1 takes 2.5 of R1. The quantity's unit is that of the component, so the row below reads 2.5
    // *kg although the product itself is measured by the loaf.
    Data().AddBom({{"P1", "R1", Variant(2.5)}});

    EXPECT_TRUE(Run());

    const int32_t flour = DocOf("R1"), bread = DocOf("P1");
    ASSERT_NE(flour, 0);
    ASSERT_NE(bread, 0);
    const QString ingredientTemplate =
        QString::number(Database().TemplateId(QStringLiteral("Ingredient"), ProgramDatabase::TemplatesFolderId));
    for (const auto &[id, name, folder] :
         {std::tuple{flour, "Flour", "Raw"}, std::tuple{bread, "Bread", "Products"}}) {
        // Expected for flour: name without its blanks, folder id, template id, the fixed
        // description, method 1, then empty MapTo, cobj and ServeValue, which give the four bars
        // in a row before NUMSERVES.
        EXPECT_EQ(Rows(QStringLiteral("SELECT Name, FolderID, BasedOnTemplateID, Description, CalcMethod, "
                                      "MapTo, cobj, ServeValue, ServeType FROM Documents WHERE ID = %1")
                           .arg(id)),
                  QStringList{QStringLiteral("%1|%2|%3|** EXTERNALLY LINKED ITEM **|1||||NUMSERVES")
                                  .arg(QLatin1String(name))
                                  .arg(FolderOf(QLatin1String(folder)))
                                  .arg(ingredientTemplate)})
            << name;
    }
    // The fields are position, food id, quantity and name. The food id is that of a document made
    // in the same run, so the raw material must have its id before the product's rows are written.
    EXPECT_EQ(FoodRows(bread), QStringList{QStringLiteral("0|%1|2.5 *kg|Flour").arg(flour)});
    EXPECT_TRUE(FoodRows(flour).isEmpty());
    EXPECT_EQ(Measures(flour), QStringList{"*kg"});
    EXPECT_EQ(Measures(bread), QStringList{"*loaf"});
    EXPECT_EQ(Host().information, QStringList{kBPixNewItemsMessage});
    EXPECT_EQ(Host().informationTitles, QStringList{QString()});
}

TEST_F(BPixRun, OnlyComponentsWithADocumentGiveFoodRows)
{
    // kg: a measured component; R2 has no unit, XX is in no item row.
    Data().AddItems({{"R1", "Flour", "Raw", "kg"}, {"R2", "Salt", "Raw", {}}, {"P1", "Bread", "Products", "loaf"}});
    Data().AddBom({{"P1", "R1", Variant(2.0)}, {"P1", "XX", Variant(7.0)}, {"P1", "R2", Variant(3.0)}});

    EXPECT_TRUE(Run());

    const int32_t flour = DocOf("R1"), salt = DocOf("R2"), bread = DocOf("P1");
    const QStringList rows = FoodRows(bread);
    ASSERT_EQ(rows.size(), 2) << rows.join(QLatin1Char('\n')).toStdString();
    // Drops the position, the first field, so that the test does not depend on which component
    // comes first. The positions are checked apart: 0 and 1, with no number used up by XX.
    QSet<QString> lines;
    for (const QString &row : rows)
        lines << row.section(QLatin1Char('|'), 1);
    // Salt has no unit, so its quantity ends in the bare star, 3 *, and the same lack leaves it
    // without a measure row.
    EXPECT_EQ(lines, (QSet<QString>{QStringLiteral("%1|2 *kg|Flour").arg(flour), QStringLiteral("%1|3 *|Salt").arg(salt)}));
    EXPECT_EQ(rows[0].section(QLatin1Char('|'), 0, 0), "0");
    EXPECT_EQ(rows[1].section(QLatin1Char('|'), 0, 0), "1");
    EXPECT_TRUE(Measures(salt).isEmpty());
    EXPECT_EQ(DocsWithSource(), 3);
}

// Whatever the user changed in a linked document, and whatever update-all says,
// the next run writes the item again from the outside data.
TEST_F(BPixRun, AnUnchangedRerunWritesEveryItemAgain)
{
    // The code is written " P1 " here and " P1" in the bill of materials, yet the document is
    // found under P1 and has its one food row, so blanks around a code must not count.
    Data().AddItems({{"R1", "Flour", "Raw", "kg"}, {" P1 ", "Bread", "Products", "loaf"}});
    Data().AddBom({{" P1", "R1", Variant(2.0)}});
    ASSERT_TRUE(Run());
    const int32_t flour = DocOf("R1"), bread = DocOf("P1");
    ASSERT_NE(bread, 0);
    const QStringList breadRows = FoodRows(bread);
    ASSERT_EQ(breadRows.size(), 1);
    Database().Close();

    for (const bool isUpdateAll : {false, true}) {
        SCOPED_TRACE(isUpdateAll ? "update all" : "update changed");
        Database().Execute(QStringLiteral("UPDATE Documents SET Name = 'Renamed', ServeValue = 4, cobj = 'x' "
                                          "WHERE ID IN (%1, %2)")
                               .arg(flour)
                               .arg(bread));
        Database().Execute(
            QStringLiteral("UPDATE Documents SET FolderID = %1 WHERE ID = %2").arg(FolderOf("Raw")).arg(bread));
        // Clears the flour's measures, also the *bag left from the first pass, so that both passes
        // start alike. The run must make *kg again and leave *bag, which does not come from the
        // item's unit.
        Database().Execute(QStringLiteral("DELETE FROM DocMeasures WHERE Id = %1").arg(flour));
        Database().Execute(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (%1, '*bag', 25)")
                               .arg(flour));
        // A row at position 5 that no line of the bill of materials stands behind. It must be gone
        // afterwards, since the rows are replaced and not merely added to.
        Database().Execute(
            QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (%1, 5, 'Stray', '1 *')").arg(bread));

        EXPECT_TRUE(Run(isUpdateAll));
        Database().Close();

        EXPECT_EQ(DocsWithSource(), 2);
        EXPECT_EQ(Rows(QStringLiteral("SELECT Name, FolderID, ServeValue, cobj FROM Documents WHERE ID = %1").arg(flour)),
                  QStringList{QStringLiteral("Flour|%1||").arg(FolderOf("Raw"))});
        EXPECT_EQ(Rows(QStringLiteral("SELECT Name, FolderID, ServeValue, cobj FROM Documents WHERE ID = %1").arg(bread)),
                  QStringList{QStringLiteral("Bread|%1||").arg(FolderOf("Products"))});
        EXPECT_EQ(FoodRows(bread), breadRows);
        EXPECT_EQ(Measures(flour), (QStringList{"*bag", "*kg"}));
        EXPECT_TRUE(Host().information.isEmpty());
    }
}

TEST_F(BPixRun, DrawsUnderAClockThatDoesNotMoveGiveEveryItemItsOwnId)
{
    // With the clock held still, ids that depended on a fresh seed for each draw would repeat, and
    // 200 items give such a repeat many chances to show.
    QVector<BPixItem> items;
    for (int i = 0; i < 200; ++i)
        items.push_back({QStringLiteral("I%1").arg(i), QStringLiteral("Item %1").arg(i), QStringLiteral("Raw")});
    Data().AddItems(items);
    const GlobalX::SeedClock previous = GlobalX::ReplaceSeedClock([] { return uint64_t(987654321); });

    const bool updated = Run();

    // The former clock is put back before the first check: a failing ASSERT leaves the test at
    // once and would otherwise leave the fixed clock to later tests.
    GlobalX::ReplaceSeedClock(previous);
    EXPECT_TRUE(updated);
    QSet<int32_t> ids;
    for (const BPixItem &item : items) {
        const int32_t id = DocOf(item.prod);
        ASSERT_GE(id, 1) << item.prod.toStdString();
        ASSERT_LE(id, 2147483641);
        ids << id;
    }
    // The set keeps a repeated id once, so 200 entries mean that no two items share one.
    EXPECT_EQ(ids.size(), 200);
}

TEST_F(BPixRun, RandomIdsStayWithinTheirRange)
{
    // Draws directly, without a run. DocOf uses 0 for no document, so an id of 0 could not be told
    // from a missing one; the upper bound lies six below the largest int32_t.
    for (int i = 0; i < 2000; ++i) {
        const int32_t id = BPixSynchronisation::RandomId();
        ASSERT_GE(id, 1);
        ASSERT_LE(id, 2147483641);
    }
}

TEST_F(BPixRun, CancelRollsTheItemsBackAndKeepsTheFolders)
{
    // The run pumps once on showing the window and then every tenth row: the
    // second pump comes at the tenth new item.
    QVector<BPixItem> items;
    for (int i = 0; i < 12; ++i)
        items.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i), QStringLiteral("Cancelled")});
    Data().AddItems(items);

    Run(false, 2);

    EXPECT_TRUE(Host().cancelled);
    // The documents made up to the cancel are rolled back while the folder stays, so the folders
    // must be outside the transaction that holds the items.
    EXPECT_EQ(DocsWithSource(), 0);
    EXPECT_NE(FolderOf("Cancelled"), -1);
    EXPECT_TRUE(Host().information.isEmpty());
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_FALSE(AnyTableAttached());
}

TEST(BPixRunTemplates, WithoutATemplateNothingIsWrittenAndTheUserIsTold)
{
    LinkTest::LinkDatabase database(LinkTest::Templates::None);
    database.BPix().AddItems({{"R1", "Flour", "Raw", "kg"}});
    LinkTest::RecordingRunHost host;
    bool updated = true;

    RunBPixSynchronisation(database.Session(), host, false, updated);

    EXPECT_FALSE(updated);
    EXPECT_EQ(host.errors, QStringList{"The Ingredient or recipe template does not exist. It will need to be created "
                                       "before the data can be updated."});
    EXPECT_TRUE(host.information.isEmpty());
    EXPECT_FALSE(host.shown);
    EXPECT_EQ(database.Rows(QStringLiteral("SELECT ID FROM Documents WHERE SourceID = 'R1'")).size(), 0);
    // The folders were made before the items' stage and stay.
    EXPECT_EQ(database.Rows(QStringLiteral("SELECT ID FROM Folders WHERE Name = 'Raw'")).size(), 1);
    EXPECT_EQ(Workspace::Level(), 0);
}

// With only "Recipe" among the templates the items are copied from it.
TEST(BPixRunTemplates, TheRecipeTemplateStandsInForAMissingIngredientTemplate)
{
    LinkTest::LinkDatabase database(LinkTest::Templates::RecipeOnly);
    database.BPix().AddItems({{"R1", "Flour", "Raw", "kg"}});
    LinkTest::RecordingRunHost host;
    bool updated = false;

    RunBPixSynchronisation(database.Session(), host, false, updated);
    database.Close();

    EXPECT_TRUE(updated);
    EXPECT_EQ(database.Rows(QStringLiteral("SELECT BasedOnTemplateID FROM Documents WHERE SourceID = 'R1'")),
              QStringList{QString::number(database.TemplateId(QStringLiteral("Recipe"),
                                                              ProgramDatabase::TemplatesFolderId))});
}

// An item table without a column the run reads fails the update after the new
// items were added: they go, the tables are detached, the error reaches the caller.
TEST(BPixRunErrors, ADatabaseErrorRollsBackDetachesAndPassesOn)
{
    LinkTest::LinkDatabase database;
    // Both files lie beside the program database; the run is given no path and has to find them
    // there.
    LinkTest::OutsideFile marker(database.Beside(QStringLiteral("BPix.MDB")));
    // IUMS, the item's unit, is the column whose lack fails the run. ICOST is absent too, but a
    // run over a table without it succeeds in the tests for left-out items.
    LinkTest::OutsideFile data(database.Beside(QStringLiteral("MFGPro.MDB")),
                               {QStringLiteral("CREATE TABLE ItemTbl (IPROD TEXT(20), Idesc TEXT(100), ICLAS TEXT(50))"),
                                QStringLiteral("CREATE TABLE BOM_Tbl (BPROD TEXT(20), BCHLD TEXT(20), BQREQ DOUBLE)")});
    data.Execute(QStringLiteral("INSERT INTO ItemTbl (IPROD, Idesc, ICLAS) VALUES ('R1', 'Flour', 'Raw')"));
    const QByteArray bytes = [&] {
        QFile file(data.Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    LinkTest::RecordingRunHost host;
    bool updated = true;

    // The error leaves the run as an exception; the checks below show that the flag is reset, the
    // transaction ended and the tables detached before it reaches the caller.
    EXPECT_THROW(RunBPixSynchronisation(database.Session(), host, false, updated), CxError);

    EXPECT_FALSE(updated);
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_FALSE(database.Session().TableExists(QStringLiteral("Items")));
    EXPECT_FALSE(database.Session().TableExists(QStringLiteral("BOM")));
    EXPECT_TRUE(host.information.isEmpty());
    database.Close();
    EXPECT_EQ(database.Rows(QStringLiteral("SELECT ID FROM Documents WHERE SourceID = 'R1'")).size(), 0);
    QFile file(data.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte for byte the same: the run must not write to the outside file, even when it fails.
    EXPECT_EQ(file.readAll(), bytes);
}
