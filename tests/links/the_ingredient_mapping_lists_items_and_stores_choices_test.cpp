// The mapping's rules without a window: the method letters, the word splitter
// and the tries of the automatic search, which documents are listed (unmapped
// only, in use by the interview database or by the database's own food rows),
// storing a choice, the find rule and the position text.
#include "MappingItemsDatabase.h"

#include "links/IngredientMapping.h"

namespace the_ingredient_mapping_lists_items {
namespace {

using namespace IngredientMapping;
using namespace MappingTest;

QStringList NamesOf(const std::vector<Item> &items)
{
    QStringList names;
    for (const Item &item : items)
        names << item.name;
    return names;
}

TEST(IngredientMappingLetters, EveryMethodHasItsLetterAndReadsBack)
{
    struct Case {
        int32_t method;
        const char *letter;
    };
    for (const Case &c : {Case{0, "I"}, Case{1, "M"}, Case{2, "0"}, Case{3, "U"}, Case{4, ""}, Case{-1, ""}})
        EXPECT_EQ(MethodLetter(c.method), QString::fromLatin1(c.letter)) << c.method;

    struct Back {
        const char *letter;
        int32_t method;
    };
    for (const Back &b : {Back{"0", 2}, Back{"U", 3}, Back{"u", 3}, Back{"M", 1}, Back{"m", 1}, Back{"I", 0},
                          Back{"i", 0}, Back{"", 3}, Back{"X", 3}, Back{"MM", 3}})
        EXPECT_EQ(MethodOfLetter(QString::fromLatin1(b.letter)), b.method) << b.letter;
}

TEST(IngredientMappingWords, Str_Extract2TakesTheTextBeforeTheFirstDelimiter)
{
    struct Case {
        QString text;
        QString delimiters;
        QString word;
        QString rest;
    };
    const QString d = AutoSearchDelimiters;
    const Case cases[] = {
        {QStringLiteral("Butter salted"), d, QStringLiteral("Butter"), QStringLiteral("salted")},
        {QStringLiteral("Milk, skim"), d, QStringLiteral("Milk"), QStringLiteral(" skim")},
        {QStringLiteral(" skim"), d, QString(), QStringLiteral("skim")},
        {QStringLiteral("Flour(plain)"), d, QStringLiteral("Flour"), QStringLiteral("plain)")},
        {QStringLiteral("Cheese"), d, QStringLiteral("Cheese"), QString()},
        {QString(), d, QString(), QString()},
        {QStringLiteral("a/b?c"), d, QStringLiteral("a"), QStringLiteral("b?c")},
        {QStringLiteral("50% cream"), d, QStringLiteral("50"), QStringLiteral(" cream")},
        // Delimiters are upper-cased before the comparison: a lower-case letter
        // given as a delimiter no longer matches itself.
        {QStringLiteral("oatxmeal"), QStringLiteral("x"), QStringLiteral("oatxmeal"), QString()},
        {QStringLiteral("oatXmeal"), QStringLiteral("x"), QStringLiteral("oat"), QStringLiteral("meal")},
    };
    for (const Case &c : cases) {
        QString text = c.text;
        EXPECT_EQ(Str_Extract2(text, c.delimiters), c.word) << c.text.toStdString();
        EXPECT_EQ(text, c.rest) << c.text.toStdString();
    }
}

// A name of three words, a space between the first two and a comma and a space
// between the last two, is tried whole, without its first word, as a space and
// the last word, and as the last word alone.
TEST(IngredientMappingWords, TheAutomaticSearchTriesEverShorterTexts)
{
    QString text = QStringLiteral("Milk skim, dried");
    QStringList tries;
    do {
        tries << text;
        Str_Extract2(text, AutoSearchDelimiters);
    } while (!text.isEmpty());
    EXPECT_EQ(tries, (QStringList{QStringLiteral("Milk skim, dried"), QStringLiteral("skim, dried"),
                                  QStringLiteral(" dried"), QStringLiteral("dried")}));
}

TEST(IngredientMappingFind, TheFirstNameAtOrAfterTheTextIsFound)
{
    const QStringList names = {QStringLiteral("Apple"), QStringLiteral("banana"), QStringLiteral("Butter"),
                               QStringLiteral("Cream"), QStringLiteral("flour")};
    struct Case {
        const char *find;
        int32_t index;
    };
    for (const Case &c : {Case{"", 0}, Case{"a", 0}, Case{"APP", 0}, Case{"applf", 1}, Case{"B", 1}, Case{"bu", 2},
                          Case{"BUTTERY", 3}, Case{"c", 3}, Case{"d", 4}, Case{"FLOUR", 4}, Case{"flours", -1},
                          Case{"zz", -1}})
        EXPECT_EQ(FindItem(names, QString::fromLatin1(c.find)), c.index) << c.find;
    EXPECT_EQ(FindItem({}, QString()), -1);
}

TEST(IngredientMappingPosition, TheCounterNamesTheRowAndTheItemCount)
{
    EXPECT_EQ(PositionText(3, 120), QStringLiteral(" 3 of 120."));
    EXPECT_EQ(PositionText(0, 0), QStringLiteral(" 0 of 0."));
    EXPECT_EQ(PositionText(1, 1), QStringLiteral(" 1 of 1."));
}

class IngredientMappingItems : public ::testing::Test {
protected:
    MappingItemsDatabase db;
};

TEST_F(IngredientMappingItems, OnlyMappableDocumentsOutsideTheSpecialFoldersAreListed)
{
    const int32_t butter = db.Add({QStringLiteral("Butter")});
    db.Add({QStringLiteral("almonds"), 1, QString::number(butter)});
    db.Add({QStringLiteral("Water"), 2});
    db.Add({QStringLiteral("Mystery"), 3});
    db.Add({QStringLiteral("Cake"), 0});
    db.Add({QStringLiteral("Salt"), 1, QStringLiteral("1028:99999")});
    db.Add({QStringLiteral("Removed"), 1, {}, kDeletedItemsFolder});
    db.Add({QStringLiteral("Template item"), 1, {}, kTemplatesFolder});
    db.Add({QStringLiteral(":hidden"), 1});
    db.Add({QStringLiteral("Odd,;name"), 1});
    db.Add({QStringLiteral("Comma, semicolon;"), 1});
    db.Add({QStringLiteral("Zucchini"), 4});

    struct Case {
        bool unmappedOnly;
        QStringList names;
    };
    const Case cases[] = {
        // Unmapped only: method 1 with a MapTo and method 2 are left out; a
        // method 1 item without a MapTo (a new ingredient) stays.
        {true, {QStringLiteral("Butter"), QStringLiteral("Comma, semicolon;"), QStringLiteral("Mystery"),
                QStringLiteral("Zucchini")}},
        {false, {QStringLiteral("almonds"), QStringLiteral("Butter"), QStringLiteral("Comma, semicolon;"),
                 QStringLiteral("Mystery"), QStringLiteral("Salt"), QStringLiteral("Water"),
                 QStringLiteral("Zucchini")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NamesOf(LoadItems(db.Session(), {c.unmappedOnly, false})), c.names) << c.unmappedOnly;
}

TEST_F(IngredientMappingItems, EachItemCarriesItsMethodAndTheNameOfAFoodThatStillExists)
{
    const int32_t butter = db.Add({QStringLiteral("Butter")});
    db.Add({QStringLiteral("Salted butter"), 1, QString::number(butter)});
    db.Add({QStringLiteral("Ghost"), 1, QStringLiteral("987654")});
    db.Add({QStringLiteral("Water"), 2});
    const std::vector<Item> items = LoadItems(db.Session(), {false, false});
    ASSERT_EQ(items.size(), 4u);
    QStringList seen;
    for (const Item &item : items)
        seen << QStringLiteral("%1|%2|%3|%4").arg(item.name).arg(item.calcMethod).arg(item.mapTo, item.foodName);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Butter|1||"), QStringLiteral("Ghost|1|987654|"),
                                 QStringLiteral("Salted butter|1|%1|Butter").arg(butter),
                                 QStringLiteral("Water|2||")}));
    EXPECT_EQ(items.front().id, butter);
}

// Without an interview database, in use means that a food row of this database
// uses the item as a food of its own, whatever folder the using document is in.
TEST_F(IngredientMappingItems, WithoutAnInterviewDatabaseTheDatabasesOwnFoodRowsTellWhatIsInUse)
{
    const int32_t flour = db.Add({QStringLiteral("Flour")});
    const int32_t sugar = db.Add({QStringLiteral("Sugar")});
    const int32_t eggs = db.Add({QStringLiteral("Eggs")});
    const int32_t milk = db.Add({QStringLiteral("Milk")});
    db.Add({QStringLiteral("Yeast")});
    const int32_t cake = db.Add({QStringLiteral("Cake"), 0, {}, kRecipesFolder});
    const int32_t oldCake = db.Add({QStringLiteral("Old cake"), 0, {}, kDeletedItemsFolder});
    const int32_t pattern = db.Add({QStringLiteral("Pattern"), 0, {}, kTemplatesFolder});
    db.AddFoodRow(cake, 0, flour);
    db.AddFoodRow(oldCake, 0, sugar);
    db.AddFoodRow(pattern, 0, eggs);
    // The same number as a data-source food is another food.
    db.AddFoodRow(cake, 1, milk, 1028);

    EXPECT_EQ(NamesOf(LoadItems(db.Session(), {true, true})),
              (QStringList{QStringLiteral("Eggs"), QStringLiteral("Flour"), QStringLiteral("Sugar")}));
    EXPECT_EQ(NamesOf(LoadItems(db.Session(), {true, false})).size(), 5);
}

// "koz.mdb" is read when it is there, else "koz.cxb"; an item is in use when its
// name is exactly one of the names recorded there.
TEST_F(IngredientMappingItems, TheInterviewDatabaseTellsWhatIsInUseByExactName)
{
    const int32_t flour = db.Add({QStringLiteral("Flour")});
    db.Add({QStringLiteral("Sugar")});
    db.Add({QStringLiteral("butter")});
    db.Add({QStringLiteral("Eggs")});
    const int32_t cake = db.Add({QStringLiteral("Cake"), 0, {}, kRecipesFolder});
    db.AddFoodRow(cake, 0, flour); // the database's own use counts no more

    struct Case {
        const char *label;
        QStringList mdb; // empty: no koz.mdb
        QStringList cxb; // empty: no koz.cxb
        QStringList inUse;
    };
    const Case cases[] = {
        {"koz.mdb beside koz.cxb", {QStringLiteral("Sugar"), QStringLiteral("Butter"), QString()},
         {QStringLiteral("Eggs"), QStringLiteral("butter")},
         {QStringLiteral("Sugar")}},
        {"koz.cxb alone", {}, {QStringLiteral("Eggs"), QStringLiteral("butter"), QStringLiteral("EGGS")},
         {QStringLiteral("butter"), QStringLiteral("Eggs")}},
        {"names differing only in case", {QStringLiteral("BUTTER"), QStringLiteral("eggs"), QStringLiteral("sugar ")},
         {},
         {}},
    };
    for (const Case &c : cases) {
        QFile::remove(db.Beside(QStringLiteral("koz.mdb")));
        QFile::remove(db.Beside(QStringLiteral("koz.cxb")));
        if (!c.mdb.isEmpty())
            db.WriteInterviewDatabase(QStringLiteral("koz.mdb"), c.mdb);
        if (!c.cxb.isEmpty())
            db.WriteInterviewDatabase(QStringLiteral("koz.cxb"), c.cxb);
        EXPECT_EQ(NamesOf(LoadItems(db.Session(), {true, true})), c.inUse) << c.label;
        // Unticked, the interview database limits nothing.
        EXPECT_EQ(NamesOf(LoadItems(db.Session(), {true, false})).size(), 4) << c.label;
    }
}

// Two spellings of one name recorded in the interviews each mark their own item.
TEST_F(IngredientMappingItems, EverySpellingRecordedInTheInterviewsCounts)
{
    db.Add({QStringLiteral("Butter")});
    db.Add({QStringLiteral("butter")});
    db.Add({QStringLiteral("BUTTER")});
    db.WriteInterviewDatabase(QStringLiteral("koz.mdb"), {QStringLiteral("butter"), QStringLiteral("Butter")});
    QStringList names = NamesOf(LoadItems(db.Session(), {true, true}));
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Butter"), QStringLiteral("butter")}));
}

// The interview database may arrive from Windows in other letter cases; it is
// never written.
TEST_F(IngredientMappingItems, TheInterviewDatabaseIsFoundInAnyCaseAndLeftUnchanged)
{
    db.Add({QStringLiteral("Flour")});
    db.Add({QStringLiteral("Sugar")});
    db.WriteInterviewDatabase(QStringLiteral("KOZ.MDB"), {QStringLiteral("Sugar")});
    QFile file(db.Beside(QStringLiteral("KOZ.MDB")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_EQ(InterviewDatabasePath(db.Path()), db.Beside(QStringLiteral("KOZ.MDB")));
    EXPECT_EQ(NamesOf(LoadItems(db.Session(), {true, true})), QStringList{QStringLiteral("Sugar")});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(InterviewDatabasePath(QString()), QString());
}

TEST_F(IngredientMappingItems, AChoiceStoresMethodAndFoodAndClearsTheCachedCalculation)
{
    struct Case {
        int32_t method;
        QString key;
        int32_t stored;
        QString row; // CalcMethod|MapTo|CObj
    };
    const Case cases[] = {
        {1, QStringLiteral("1028:1001"), 1, QStringLiteral("1|1028:1001|")},
        {1, QString(), 3, QStringLiteral("3||")},
        {0, QString(), 3, QStringLiteral("3||")},
        {2, QString(), 2, QStringLiteral("2||")},
        {3, QString(), 3, QStringLiteral("3||")},
        {3, QStringLiteral("1002"), 3, QStringLiteral("3|1002|")},
    };
    for (const Case &c : cases) {
        const int32_t id = db.Add({QStringLiteral("Item"), 1, QStringLiteral("555")});
        EXPECT_EQ(SetMapping(db.Session(), id, c.method, c.key), std::optional<int32_t>(c.stored)) << c.method;
        EXPECT_EQ(db.Rows(QStringLiteral("SELECT CalcMethod, MapTo, CObj FROM Documents WHERE ID=%1").arg(id)),
                  QStringList{c.row})
            << c.method << " " << c.key.toStdString();
    }
}

TEST_F(IngredientMappingItems, AChoiceForADeletedDocumentStoresNothing)
{
    const int32_t kept = db.Add({QStringLiteral("Kept")});
    const int32_t gone = db.Add({QStringLiteral("Gone")});
    DBClass &session = db.Session();
    session.ExecuteSQL(QStringLiteral("DELETE FROM Documents WHERE ID=?"), {Variant(gone)});
    EXPECT_EQ(SetMapping(session, gone, 1, QStringLiteral("1028:1")), std::nullopt);
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT ID, CalcMethod, MapTo, CObj FROM Documents WHERE ID>=1000")),
              QStringList{QStringLiteral("%1|1||cached").arg(kept)});
}

} // namespace
} // namespace the_ingredient_mapping_lists_items
