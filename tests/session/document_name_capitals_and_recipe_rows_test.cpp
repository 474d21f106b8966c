// Bulk upkeep of a database's rows: capitals at the start of every word of the
// document names, the list of all names, the descriptions of inline recipes in
// diet records (the head's name on its "- " ingredient rows), and the widening
// of the food-item quantity and measure name, which leaves a wide column alone.
#include "DatabaseWithDocuments.h"

#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"

using namespace SessionTest;

namespace {

// Fills DocFoods directly, so each case controls the four columns that decide whether a row is a
// head, an ingredient or neither, and reads the descriptions back as one comparable list.
class RecipeRows : public DatabaseWithDocuments {
protected:
    // Day, meal, quick-list text and description are Variants because Null is a case of its own
    // for each of them. The quick-list text is kept in the column Reserved5.
    void addRow(int32_t doc, int16_t seq, const Variant &day, const Variant &meal, const Variant &quickList,
                const QString &foodName, const Variant &description)
    {
        execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, Day, Meal, Reserved5, FoodName, Description) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {Variant(doc), Variant(seq), day, meal, quickList, Variant(foodName), description});
    }
    // The three reads use the same statement with a full ordering, so equal indexes belong to the
    // same row. A row reads as "600/1 Apple pie", and a Null description as "600/4 <null>".
    QStringList descriptions()
    {
        const QString sql = QStringLiteral("SELECT Id, SeqNo, Description FROM DocFoods ORDER BY Id, SeqNo");
        const QStringList ids = column(sql, QStringLiteral("Id"));
        const QStringList seqs = column(sql, QStringLiteral("SeqNo"));
        const QStringList texts = column(sql, QStringLiteral("Description"));
        QStringList out;
        for (int i = 0; i < ids.size(); ++i)
            out << ids[i] + QLatin1Char('/') + seqs[i] + QLatin1Char(' ') + texts[i];
        return out;
    }
};

const Variant kNull = Variant::Null();

Variant text(const char *value)
{
    return Variant(QString::fromUtf8(value));
}

} // namespace

TEST(DocumentNameCapitals, EveryWordStartsWithACapitalAndNothingIsMadeSmall)
{
    // A letter is raised at the start and after a blank, comma, hyphen, slash, semicolon,
    // ampersand, colon or opening bracket. A full stop, underscore or quotation mark starts no
    // word, so "x.y_z" changes only its first letter. The accented cases show that raising is not
    // limited to plain Latin letters.
    const std::pair<const char *, const char *> cases[] = {
        {"apple pie (home-made), plain/salted", "Apple Pie (Home-Made), Plain/Salted"},
        {"tOAST", "TOAST"},
        {"a", "A"},
        {"", ""},
        {"a-b;c&d/e:f[g(h i,j", "A-B;C&D/E:F[G(H I,J"},
        {"x.y_z\"w", "X.y_z\"w"},
        {"crème brûlée, été", "Crème Brûlée, Été"},
        {"double  blank", "Double  Blank"},
    };
    for (const auto &[from, to] : cases)
        EXPECT_EQ(DBClass::SetICapW(QString::fromUtf8(from)), QString::fromUtf8(to)) << from;
}

TEST_F(DatabaseWithDocuments, EveryDocumentNameIsCapitalisedAndTheListsHearOfIt)
{
    addFolder(40, QStringLiteral("Meals"));
    // The three names cover a change after a blank, a hyphen and a bracket, a name that is already
    // right, and one where only the letters at word starts may change: "tOAST/jam" becomes
    // "TOAST/Jam".
    addDocument(501, QStringLiteral("apple pie (home-made)"), 40, Variant::Null());
    addDocument(502, QStringLiteral("Already Right"), 40, Variant::Null());
    addDocument(503, QStringLiteral("tOAST/jam"), 40, Variant::Null());
    open();
    // The stamp is taken before the update so that a change can be seen. A new UpdateID in
    // Properties is the sign by which lists learn that the names have changed.
    const QStringList stampBefore = column(QStringLiteral("SELECT UpdateID FROM Properties"), QStringLiteral("UpdateID"));
    session_.UpdateCapsForDocNames();
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM Documents WHERE ID>500 ORDER BY ID"), QStringLiteral("Name")),
              (QStringList{QStringLiteral("Apple Pie (Home-Made)"), QStringLiteral("Already Right"),
                           QStringLiteral("TOAST/Jam")}));
    // The session's own lookup must give the new name too, not only the table.
    EXPECT_EQ(session_.DocName(503), QStringLiteral("TOAST/Jam"));
    EXPECT_NE(column(QStringLiteral("SELECT UpdateID FROM Properties"), QStringLiteral("UpdateID")), stampBefore);

    QStringList names;
    session_.AllDocumentNames(names);
    const QStringList stored = column(QStringLiteral("SELECT Name FROM Documents"), QStringLiteral("Name"));
    // The list begins with one empty entry, followed by the names in the order in which the table
    // gives them. It is therefore one longer than the stored names.
    ASSERT_EQ(names.size(), stored.size() + 1);
    EXPECT_EQ(names.front(), QString());
    EXPECT_EQ(names.mid(1), stored);
}

TEST_F(RecipeRows, InlineRecipeRowsAreDescribedByTheirHead)
{
    const Variant d1 = text("Day 1"), breakfast = text("Breakfast"), lunch = text("Lunch");
    // 67 characters long, to go past the limit of 50 for a description. The first 50 end at
    // "lentils and".
    const QString longName = QStringLiteral("Soup, vegetable, home-made with stock, lentils and barley, simmered");
    // A head with two ingredient rows, one already described in other letters.
    addRow(600, 1, d1, breakfast, text("pie"), QStringLiteral("Apple pie"), kNull);
    // Gets "Apple pie", the food name of the head above it. The next row already says the same in
    // capitals and is left so, because the comparison ignores case.
    addRow(600, 2, d1, breakfast, text("- flour"), QStringLiteral("Flour"), kNull);
    addRow(600, 3, d1, breakfast, text("- apple"), QStringLiteral("Apple"), text("APPLE PIE"));
    // A head whose next row of its meal is no ingredient: an ingredient row of
    // another meal between them does not count.
    addRow(600, 4, d1, breakfast, text("tea"), QStringLiteral("Tea"), text("Tea"));
    // The Lunch row is passed over, and the next Breakfast row, "toast", is no ingredient. Tea
    // therefore heads nothing, and its description, which only repeats its food name, is cleared
    // to Null. The sugar row stays Null.
    addRow(600, 5, d1, lunch, text("- sugar"), QStringLiteral("Sugar"), kNull);
    // A head whose description the user wrote keeps it, and its rows stay as they are.
    addRow(600, 6, d1, breakfast, text("toast"), QStringLiteral("Toast"), text("My own words"));
    // The head above says something other than its food name, so that text is taken as the user's
    // own and is not handed on. This row stays Null.
    addRow(600, 7, d1, breakfast, text("- butter"), QStringLiteral("Butter"), kNull);
    // A row without quick-list text heads nothing.
    addRow(600, 8, d1, breakfast, kNull, QStringLiteral("Milk"), text("Milk"));
    // Milk above keeps its description although it equals the food name, unlike Tea, because a row
    // without quick-list text is not treated as a head at all. The long name here has to be cut
    // for both the head and its ingredient.
    addRow(600, 9, d1, breakfast, text("soup"), longName, kNull);
    addRow(600, 10, d1, breakfast, text("- stock"), QStringLiteral("Stock"), kNull);
    // Rows without a day are of the same day.
    addRow(601, 1, kNull, text("Dinner"), text("stew"), QStringLiteral("Stew"), kNull);
    // Two Null days must count as equal here. A plain SQL comparison of Null with Null is not true
    // and would leave this row without its head.
    addRow(601, 2, kNull, text("Dinner"), text("- beef"), QStringLiteral("Beef"), kNull);
    // The last row of its document. The next row in order, the carrot of document 602, has the
    // same Null day and the same meal, so only the document id keeps Bread from becoming its head.
    // Bread is cleared and the carrot stays Null.
    addRow(601, 3, kNull, text("Dinner"), text("bread"), QStringLiteral("Bread"), text("Bread"));
    // Ingredient rows belong to a head of their own document only.
    addRow(602, 1, kNull, text("Dinner"), text("- carrot"), QStringLiteral("Carrot"), kNull);
    open();
    session_.ReportRecipes();
    const QString soup = longName.left(50);
    const QStringList expected{
        QStringLiteral("600/1 Apple pie"), QStringLiteral("600/2 Apple pie"), QStringLiteral("600/3 APPLE PIE"),
        QStringLiteral("600/4 <null>"),    QStringLiteral("600/5 <null>"),    QStringLiteral("600/6 My own words"),
        QStringLiteral("600/7 <null>"),    QStringLiteral("600/8 Milk"),      QStringLiteral("600/9 ") + soup,
        QStringLiteral("600/10 ") + soup,  QStringLiteral("601/1 Stew"),      QStringLiteral("601/2 Stew"),
        QStringLiteral("601/3 <null>"),    QStringLiteral("602/1 <null>"),
    };
    EXPECT_EQ(descriptions(), expected);
    // A second run finds everything as it leaves it.
    session_.ReportRecipes();
    // The first run wrote "Apple pie" into the head itself. The second must still see that as the
    // head's own name and not as words of the user, and the cleared rows must stay cleared.
    EXPECT_EQ(descriptions(), expected);
}

TEST_F(DatabaseWithDocuments, WideningAWideColumnChangesNothing)
{
    execute(QStringList{
        QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (700, 1, 'Rice', '1 cup, heaped')"),
        QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (700, 'cup, heaped', 210)")});
    open();
    // The shape of the whole database is taken, so a change to another table or column would show
    // as well. An empty list of differences means that both calls left the definitions alone.
    const ProgramSchema::Shape before = ProgramSchema::ShapeOf(*session_.DB());
    session_.WidenDocFoodsQty();
    session_.WidenDocMeasuresMeasure();
    const QStringList diff = ProgramSchema::CompareShapes(before, ProgramSchema::ShapeOf(*session_.DB()));
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
    // The shape says nothing about the rows, so the stored values are read separately after
    // closing.
    session_.CloseDB();
    EXPECT_EQ(column(QStringLiteral("SELECT Qty FROM DocFoods WHERE Id=700"), QStringLiteral("Qty")),
              QStringList{QStringLiteral("1 cup, heaped")});
    EXPECT_EQ(column(QStringLiteral("SELECT Measure FROM DocMeasures WHERE Id=700"), QStringLiteral("Measure")),
              QStringList{QStringLiteral("cup, heaped")});
}

TEST_F(DatabaseWithDocuments, ANarrowQuantityIsWidenedWithItsValuesKept)
{
    {
        // The inner block lets go of the database and table objects before the row is inserted and
        // the session opens the file.
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        auto foods = db->TableDefs()->Item(Variant(QStringLiteral("DocFoods")));
        // The wide column has to go first, since a table cannot hold two fields of the same name.
        // The new one takes 10 characters, which leaves room for "1 cup".
        foods->Fields()->Delete(QStringLiteral("Qty"));
        foods->Fields()->Append(foods->CreateField(QStringLiteral("Qty"), Variant(int32_t(DaoType::Text)),
                                                   Variant(int32_t(10))));
        db->CloseDB();
    }
    execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (700, 1, 'Rice', '1 cup')"));
    open();
    session_.WidenDocFoodsQty();
    // The size is read from the definition in the session's open database, where it must have
    // grown from 10 to 255.
    auto field = session_.DB()->TableDefs()->Item(Variant(QStringLiteral("DocFoods")))->Fields()->Item(
        Variant(QStringLiteral("Qty")));
    EXPECT_EQ(field->Size(), 255);
    session_.CloseDB();
    EXPECT_EQ(column(QStringLiteral("SELECT Qty FROM DocFoods WHERE Id=700"), QStringLiteral("Qty")),
              QStringList{QStringLiteral("1 cup")});
}
