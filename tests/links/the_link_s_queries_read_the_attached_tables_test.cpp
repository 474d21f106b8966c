// The texts that read an outside application's attached tables are the Jet
// texts the runs were written against, and every one of them runs on the
// program database with the outside tables attached, answering the rows the
// runs expect.
#include "tests/links/LinkFixtures.h"

#include "common/TextConversions.h"
#include "links/LinkAppClass.h"

using namespace LinkTest;

namespace {

// Checks the SQL that GetQuery gives for a query number and a link kind, first as exact text and
// then by running it. The expected texts are literals that everyQueryText pairs with the kinds.
// The fixture's run() takes its text from GetQuery instead, fills in the placeholders, opens it on
// the session's database and flattens the rows to strings. A running test fills an outside file
// and Documents, then links the outside tables, which must stay linked until its last query.
struct QueryTextCase {
    int32_t number;
    int32_t kind;
    QString text;
};

// Anything but 0 to 3 falls to the recipe-item text, so a number out of range doesn't give an
// empty text here. Ingredient ids are raised by 1000000 before they meet Documents.Id and recipe
// ids are not: ingredient 25 becomes 1000025 and can't be taken for recipe 25.
QString kitchenHandText(int32_t number)
{
    switch (number) {
    case 0:
        // The outer join keeps each ingredient, with a Null Documents.Id where no document
        // matches, and the WHERE then keeps just those rows.
        return QStringLiteral(" SELECT C_ID+1000000 AS ID,C_Desc AS Name, C_Code AS UserId,C_LAstModified AS LastModified"
                              " FROM Documents RIGHT JOIN KHIngredient ON Documents.Id = KHIngredient.C_ID+1000000"
                              " WHERE (((Documents.Id) Is Null));");
    case 1:
        // Only ingredients that have a document can match. The comparison is strict, so a stamp
        // equal to DateCreated is no change; the update-all term lets matched rows through
        // whatever their dates. An EPWt of 0.5 comes out as 500.
        return QStringLiteral("SELECT KH.C_Id+1000000 AS Id,KH.C_Desc AS Name,KH.C_Code AS UserId,KH.C_LastModified AS "
                              "LastModified,KH.C_MeasDesc AS Measure,KH.C_EPWt*1000 AS EPWeight  "
                              " FROM  KHIngredient KH, Documents D"
                              " WHERE KH.C_Id+1000000 = D.Id"
                              " AND (KH.C_LastModified>D.DateCreated OR <IsUpdateAll>=TRUE);");
    case 2:
        return QStringLiteral(" SELECT C_ID AS Id,C_Desc AS Name,C_Code AS UserId,C_LastModified AS LastModified,C_Portion "
                              "AS NumServes"
                              " FROM Documents RIGHT JOIN KHRecipe ON Documents.Id = KHRecipe.C_ID"
                              " WHERE (((Documents.Id) Is Null));");
    case 3:
        return QStringLiteral(" SELECT C_ID AS Id,C_Desc AS Name,C_Code AS UserId,C_LastModified AS LastModified,C_Portion "
                              "AS NumServes"
                              " FROM  KHRecipe KH, Documents D"
                              " WHERE KH.C_Id = D.Id"
                              " AND (KH.C_LastModified>D.DateCreated OR <IsUpdateAll>=TRUE);");
    default:
        // The & operator turns the quantity into text. The ORDER BY gives the items in recipe
        // order, whatever order they were stored in.
        return QStringLiteral("  SELECT R!C_RecipeId AS Id,R!C_Position AS SeqNo,R!C_IngredientId+1000000 AS FoodId,"
                              "I!C_Desc AS FoodName,\"\" & R!C_NetQty AS Amt,I!C_MeasDesc AS Meas"
                              "  FROM KHRecipeItem R,KHIngredient I"
                              "  WHERE R!C_RecipeId=<RecipeId>"
                              "  AND R!C_IngredientId=I!C_Id"
                              "  ORDER BY C_Position");
    }
}

QString caterWareText(int32_t number)
{
    switch (number) {
    case 0:
        return QStringLiteral(" SELECT CXStockID+1000000 AS ID,Descript AS Name, Null AS UserId,Null AS LastModified"
                              " FROM Documents RIGHT JOIN CWIngredient ON Documents.Id = CWIngredient.CXStockID+1000000"
                              " WHERE (((Documents.Id) Is Null));");
    case 1:
        // LastModified is Null here, so there is no date to compare: an ingredient with a document
        // is returned each time, and the text needs no update-all placeholder.
        return QStringLiteral("SELECT CXStockId+1000000 AS Id,Descript AS Name,Null AS UserId,Null AS LastModified,PER AS "
                              "Measure,Null AS EPWeight  "
                              " FROM  CWIngredient CW, Documents D"
                              " WHERE CW.CXStockId+1000000 = D.Id;");
    case 2:
        return QStringLiteral(" SELECT CXRecId AS Id,KIT AS Name,Null AS UserId,Null AS LastModified"
                              " FROM Documents RIGHT JOIN CWRecipe ON Documents.Id = CWRecipe.CXRecID"
                              " WHERE (((Documents.Id) Is Null));");
    case 3:
        return QStringLiteral(" SELECT cxrECID AS Id,KIT AS Name,Null AS UserId,Null AS LastModified"
                              " FROM  CWRecipe CW, Documents D"
                              " WHERE CW.CXRecId = D.Id;");
    default:
        // An item finds its ingredient by code and its recipe by KIT, and the ids come from the
        // joined tables. With no ORDER BY the row order isn't fixed.
        return QStringLiteral("  SELECT R!CXRecId AS Id,Null AS SeqNo,I!CXStockId+1000000 AS FoodId,I!Descript AS "
                              "FoodName,RI!Qty AS Amt, I!PER AS Meas"
                              "  FROM CWRecipeItem RI,CWIngredient I,CWRecipe R"
                              "  WHERE R!CXRecId=<RecipeId>"
                              "  AND RI!INGRED=I!CODE"
                              "  AND RI!KIT=R!KIT;");
    }
}

// Matching is by IPROD against SourceID, not by document id. The left join with the Null test
// keeps the items whose IPROD no document carries.
const QString kBPixNewItemsText = QStringLiteral("  SELECT ItemTbl.*, Documents.SourceID"
                                                 " FROM ItemTbl LEFT JOIN Documents ON ItemTbl.IPROD = Documents.SourceID"
                                                 " WHERE (((Documents.SourceID) Is Null));");

std::vector<QueryTextCase> everyQueryText()
{
    std::vector<QueryTextCase> cases;
    for (int32_t number = 0; number <= 4; ++number) {
        cases.push_back({number, LinkAppClass::KitchenHandLink, kitchenHandText(number)});
        cases.push_back({number, LinkAppClass::CaterWareLink, caterWareText(number)});
        cases.push_back({number, LinkAppClass::CbordLink, caterWareText(number)});
        // Only number 0 has a text of its own for this kind; 1 to 4 are expected to give the
        // KitchenHand texts.
        cases.push_back({number, LinkAppClass::BPixLink, number == 0 ? kBPixNewItemsText : kitchenHandText(number)});
    }
    return cases;
}

// Each row of an open query as its named columns' texts joined by "|".
QStringList readRows(MyRecordset &rows, const QStringList &columns)
{
    QStringList out;
    // Reading starts at the row the recordset stands on. A query without rows gives an empty list,
    // which the tests compare with when nothing should be found.
    for (; !rows.EOF_(); rows.MoveNext()) {
        QStringList cells;
        for (const QString &column : columns)
        {
            const Variant value = rows.FValue(column);
            // Null and empty text both become an empty cell, so an expected "1000026|Sugar|"
            // doesn't tell which of the two the database returned.
            cells << (value.IsNull() ? QString() : value.ToString());
        }
        out << cells.join(QLatin1Char('|'));
    }
    rows.CloseRS();
    return out;
}

QString withPlaceholders(const QString &text, bool isUpdateAll, int32_t recipeId)
{
    // The text can't run until its marks are replaced. With isUpdateAll the condition reads
    // True=TRUE and holds; otherwise False=TRUE leaves the decision to the date. A text without a
    // mark passes through unchanged, so run() can use this for any query.
    QString filled = GlobalX::ReplaceAll(text, LinkAppClass::IsUpdateAllPlaceholder(),
                                         isUpdateAll ? QStringLiteral("True") : QStringLiteral("False"));
    return GlobalX::ReplaceAll(filled, LinkAppClass::RecipeIdPlaceholder(), QString::number(recipeId));
}

const QDateTime kStamp(QDate(2023, 5, 4), QTime(10, 30, 0));

} // namespace

TEST(LinkQueryTexts, EveryNumberAndKindGivesItsText)
{
    LinkAppClass link;
    for (const QueryTextCase &c : everyQueryText())
        EXPECT_EQ(link.GetQuery(c.number, c.kind), c.text) << "query " << c.number << " for kind " << c.kind;
}

TEST(LinkQueryTexts, ANumberOrKindOutsideTheTableIsAnAssertionAndNoText)
{
    struct Case {
        int32_t number;
        int32_t kind;
        const char *tag;
    };
    // Each case breaks one rule. Numbers 5 and -1 lie just outside 0 to 4, while kinds 0 and 5
    // come with numbers that have texts, so the tag shows which of the two arguments was refused.
    const Case cases[] = {{5, 1, "LDF8787"}, {-1, 2, "LDF8787"}, {0, 0, "LDF8782"}, {4, 5, "LDF8782"}};
    LinkAppClass link;
    for (const Case &c : cases) {
        // Made anew for each case, so the signatures read below belong to that call alone.
        TestSupport::ExpectReports reports;
        EXPECT_EQ(link.GetQuery(c.number, c.kind), QString());
        const QStringList signatures = reports.Signatures();
        // The size is tested first because first() must not be called on an empty list.
        EXPECT_TRUE(signatures.size() == 1 && signatures.first().endsWith(QStringLiteral("-A-") + QLatin1String(c.tag)))
            << c.number << "/" << c.kind << ": " << signatures.join(QLatin1Char(' ')).toStdString();
    }
}

class LinkQueriesRun : public ::testing::Test {
protected:
    std::shared_ptr<MyDatabase> db() { return database.Session().DB(); }
    // Runs what GetQuery returns, not the expected literal. The defaults suit queries 0 to 3;
    // query 4 needs a recipe id, as 0 matches none of the recipes added here.
    QStringList run(int32_t number, int32_t kind, const QStringList &columns, bool isUpdateAll = false,
                    int32_t recipeId = 0)
    {
        LinkAppClass link;
        auto rows = db()->OpenRecordset(withPlaceholders(link.GetQuery(number, kind), isUpdateAll, recipeId), 2);
        return readRows(*rows, columns);
    }
    void addDocument(int32_t id, const QString &name, const QDateTime &created = {})
    {
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderId, DocType, DateCreated) "
                                        "VALUES (?, ?, 7, 1, ?)"),
                         {Variant(id), Variant(name), DateOrNull(created)});
    }

    LinkDatabase database;
};

TEST_F(LinkQueriesRun, KitchenHandQueriesFindTheNewTheChangedAndTheItems)
{
    KitchenHandFile file = database.KitchenHand();
    file.AddIngredients({{25, QStringLiteral("Flour "), QStringLiteral("F1"), kStamp, QStringLiteral("kg"), Variant(0.5)},
                         {26, QStringLiteral("Sugar"), {}, kStamp, QStringLiteral("cup"), Variant::Null()},
                         {27, QStringLiteral("Salt"), QStringLiteral("S"), kStamp.addDays(-10), {}, Variant(1.0)}});
    file.AddRecipes({{25, QStringLiteral("Bread"), QStringLiteral("B1"), kStamp, Variant(4.0)},
                     {30, QStringLiteral("Cake"), {}, kStamp, Variant(8.0)}});
    // The bread's position 2 is added before its position 1, so the order expected further down
    // depends on the ORDER BY.
    file.AddRecipeItems({{25, 2, 27, Variant(0.01)}, {25, 1, 25, Variant(2.0)}, {30, 1, 26, Variant(1.5)}});
    // Salt and the bread already have documents: salt's is up to date, the bread's is not.
    addDocument(1000027, QStringLiteral("Salt (S)"), kStamp.addDays(-10));
    // Id 25 belongs to the bread and, before the offset, to the flour. The flour still counts as
    // new, because its document would have to be 1000025.
    addDocument(25, QStringLiteral("Bread (B1)"), kStamp.addDays(-1));
    LinkAppClass::AttachedTables attached(db(), database.Beside(QStringLiteral("KHDATA.MDB")),
                                          LinkAppClass::KitchenHandLink);
    const int32_t kh = LinkAppClass::KitchenHandLink;

    EXPECT_EQ(run(0, kh, {"ID", "Name", "UserId"}),
              QStringList({"1000025|Flour |F1", "1000026|Sugar|"}));
    EXPECT_EQ(run(2, kh, {"Id", "Name", "UserId", "NumServes"}), QStringList({"30|Cake||8"}));

    EXPECT_EQ(run(1, kh, {"Id", "Name", "Measure", "EPWeight"}), QStringList()) << "salt is up to date";
    // Flour and sugar stay out even when all are updated, since they have no document. The salt's
    // weight of 1.0 becomes 1.0*1000 = 1000.
    EXPECT_EQ(run(1, kh, {"Id", "Name", "Measure", "EPWeight"}, true), QStringList({"1000027|Salt||1000"}));
    // The bread is stamped a day after its document, so it is returned with or without update-all;
    // the cake has no document and is in neither result.
    EXPECT_EQ(run(3, kh, {"Id", "Name", "UserId", "NumServes"}), QStringList({"25|Bread|B1|4"}));
    EXPECT_EQ(run(3, kh, {"Id", "Name", "UserId", "NumServes"}, true), QStringList({"25|Bread|B1|4"}));

    // The items in their order in the recipe, the amount as text.
    EXPECT_EQ(run(4, kh, {"Id", "SeqNo", "FoodId", "FoodName", "Amt", "Meas"}, false, 25),
              QStringList({"25|1|1000025|Flour |2|kg", "25|2|1000027|Salt|0.01|"}));
    EXPECT_EQ(run(4, kh, {"Id", "FoodId", "Amt", "Meas"}, false, 30), QStringList({"30|1000026|1.5|cup"}));
}

TEST_F(LinkQueriesRun, ChangedKitchenHandRecordsAreThoseStampedAfterTheirDocument)
{
    KitchenHandFile file = database.KitchenHand();
    file.AddIngredients({{1, QStringLiteral("Older"), {}, kStamp, {}, Variant::Null()},
                         {2, QStringLiteral("Same"), {}, kStamp, {}, Variant::Null()},
                         {3, QStringLiteral("Newer"), {}, kStamp, {}, Variant::Null()},
                         {4, QStringLiteral("Unstamped"), {}, {}, {}, Variant::Null()}});
    // One second is enough for the record to count as changed, while the equal dates of the next
    // document are not.
    addDocument(1000001, QStringLiteral("Older"), kStamp.addSecs(-1));
    addDocument(1000002, QStringLiteral("Same"), kStamp);
    addDocument(1000003, QStringLiteral("Newer"), kStamp.addDays(1));
    addDocument(1000004, QStringLiteral("Unstamped"), kStamp);
    LinkAppClass::AttachedTables attached(db(), database.Beside(QStringLiteral("KHDATA.MDB")),
                                          LinkAppClass::KitchenHandLink);

    EXPECT_EQ(run(1, LinkAppClass::KitchenHandLink, {"Id"}), QStringList({"1000001"}));
    // A Null stamp compared with a date gives Null, not True, so record 4 is missing above; Null
    // OR True is True, so updating all brings it in.
    EXPECT_EQ(run(1, LinkAppClass::KitchenHandLink, {"Id"}, true),
              QStringList({"1000001", "1000002", "1000003", "1000004"}));
}

TEST_F(LinkQueriesRun, CaterWareQueriesFindEveryLinkedRecordAndTheItemsByCode)
{
    CaterWareFile file = database.CaterWare();
    file.AddIngredients({{25, QStringLiteral("Butter"), QStringLiteral("kg"), QStringLiteral("BUT")},
                         {26, QStringLiteral("Milk"), QStringLiteral("l"), QStringLiteral("MLK")}});
    file.AddRecipes({{40, QStringLiteral("Sauce")}, {41, QStringLiteral("Toast")}});
    file.AddRecipeItems({{QStringLiteral("Sauce"), QStringLiteral("BUT"), Variant(0.25)},
                         {QStringLiteral("Sauce"), QStringLiteral("MLK"), Variant(1.0)},
                         {QStringLiteral("Toast"), QStringLiteral("BUT"), Variant(0.01)}});
    addDocument(1000026, QStringLiteral("Milk"));
    addDocument(41, QStringLiteral("Toast"));
    LinkAppClass::AttachedTables attached(db(), database.Beside(QStringLiteral("Caterd97.MDB")),
                                          LinkAppClass::CaterWareLink);
    for (int32_t cw : {LinkAppClass::CaterWareLink, LinkAppClass::CbordLink}) {
        EXPECT_EQ(run(0, cw, {"ID", "Name", "UserId", "LastModified"}), QStringList({"1000025|Butter||"}));
        EXPECT_EQ(run(1, cw, {"Id", "Name", "UserId", "LastModified", "Measure", "EPWeight"}),
                  QStringList({"1000026|Milk|||l|"}));
        EXPECT_EQ(run(2, cw, {"Id", "Name"}), QStringList({"40|Sauce"}));
        EXPECT_EQ(run(3, cw, {"Id", "Name"}), QStringList({"41|Toast"}));
        QStringList sauce = run(4, cw, {"Id", "SeqNo", "FoodId", "FoodName", "Amt", "Meas"}, false, 40);
        // Sorted because the text fixes no order. Toast's butter item is kept out by the recipe id
        // 40.
        sauce.sort();
        EXPECT_EQ(sauce, QStringList({"40||1000025|Butter|0.25|kg", "40||1000026|Milk|1|l"}));
    }
}

TEST_F(LinkQueriesRun, BPixTextsRunOnTheItemTable)
{
    BPixDataFile file = database.BPix();
    file.AddItems({{QStringLiteral("RM1"), QStringLiteral("Oats"), QStringLiteral("A"), QStringLiteral("kg")},
                   {QStringLiteral("P1"), QStringLiteral("Muesli"), QStringLiteral("B"), {}}});
    database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderId, DocType, SourceID) "
                                    "VALUES (5555, 'Oats', 7, 1, 'RM1')"));
    // The new-items text names the outside table itself rather than its
    // attached name.
    LinkAppClass::LinkTable(*db(), QStringLiteral("ItemTbl"),
                            LinkAppClass::ConnectText(database.Beside(QStringLiteral("MFGPro.MDB"))),
                            QStringLiteral("ItemTbl"));
    // Oats is left out because a document carries RM1. P1 has no match in the join, hence the
    // empty SourceID cell at the end.
    EXPECT_EQ(run(0, LinkAppClass::BPixLink, {"IPROD", "Idesc", "ICLAS", "SourceID"}), QStringList({"P1|Muesli|B|"}));
    // The link was made by LinkTable and not by an AttachedTables object, so the test removes it
    // itself.
    db()->TableDefs()->Delete(QStringLiteral("ItemTbl"));
}
