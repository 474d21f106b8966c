// The five calculation caches of a session: each query's rows by document id
// in their order, rows read again after a save's notice or a requery, and
// built again after they were released.
#include "CalculationFakes.h"

#include "data/access/RSCache.h"
#include "session/ProgramSchema.h"

using namespace SessionTest;

namespace {

class CalculationCaches : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.Path(QStringLiteral("Caches.CXB"));
        // The tests count on what this content gives the document: three food rows with SeqNo 2 to
        // 4, two measures and one nutrient value. They also need the id after it to be free.
        MakeDatabase(path, ProgramSchema::CurrentVersion, {1, 3, 3, 2});
        session.OpenDB2(path);
        // A fatal failure here keeps the test body from running, so no test works on a session
        // that did not open.
        ASSERT_FALSE(session.iserror());
    }
    // The values of a column over the rows of one document.
    static QStringList Rows(RSCache &cache, int32_t id, const QString &column)
    {
        // FindStart answers with the first and last row of the id, which works because a
        // document's rows lie next to each other in the cache. With first 4 and last 6 the loop
        // reads rows 4, 5 and 6; a first row below zero gives an empty list.
        int32_t first = -1, count = 0, last = -1;
        cache.FindStart(id, first, count, last);
        QStringList out;
        for (int32_t row = first; row >= 0 && row <= last; ++row) {
            const Variant v = cache.value(row, column);
            // Null gets a text of its own so that it cannot be mistaken for an empty value.
            out << (v.IsNull() ? QStringLiteral("<null>") : v.ToString());
        }
        return out;
    }

    // Members are destroyed in reverse order, so the session goes before the services and the
    // folder that are declared ahead of it. Keep it below them.
    Folder folder;
    QString path;
    CalculationServices services;
    DBClass session;
    const int32_t doc = ProgramDatabase::SampleDocumentId(1);
};

TEST_F(CalculationCaches, EachCacheGivesADocumentsRowsInOrder)
{
    // Both statements run before this test reads any cache, since a cache keeps the rows it has
    // read until a requery.
    session.ExecuteSQL(QStringLiteral("UPDATE DocFoods SET Reserved4='true', Reserved5='7' WHERE Id=") +
                       QString::number(doc) + QStringLiteral(" AND SeqNo=3"));
    session.ExecuteSQL(QStringLiteral("INSERT INTO DocOverrideMappings (DocID, Type, MapFoodID) VALUES (") +
                       QString::number(doc) + QStringLiteral(", 2, '1:5')"));
    EXPECT_EQ(Rows(*session.FoodsCache(), doc, QStringLiteral("SeqNo")), (QStringList{"2", "3", "4"}));
    // The column Reserved4 is read under this name. Only the row with SeqNo 3 was given a value,
    // so it shows in the middle of the three.
    EXPECT_EQ(Rows(*session.FoodsCache(), doc, QStringLiteral("IsCompoundIngredient")),
              (QStringList{"<null>", "true", "<null>"}));
    EXPECT_EQ(Rows(*session.FoodsCache(), doc, QStringLiteral("Reserved5")), (QStringList{"<null>", "7", "<null>"}));
    EXPECT_EQ(Rows(*session.FoodsCache(), doc, QStringLiteral("FoodID")), (QStringList{"5000", "5001", "5002"}));
    EXPECT_EQ(Rows(*session.NutrientOverridesCache(), doc, QStringLiteral("Value")), QStringList{"123.5"});
    EXPECT_EQ(Rows(*session.DocumentsCache(), doc, QStringLiteral("Name")), QStringList{"Document 1"});
    EXPECT_EQ(Rows(*session.OverrideMappingsCache(), doc, QStringLiteral("MapFoodID")), QStringList{"1:5"});
    EXPECT_EQ(Rows(*session.MeasuresCache(), doc, QStringLiteral("Measure")), (QStringList{"serve 0", "serve 1"}));
    EXPECT_TRUE(session.IsFoodItems(doc));
    // No document has this id, so there are no food rows to find.
    EXPECT_FALSE(session.IsFoodItems(424242));
}

TEST_F(CalculationCaches, ASavedDocumentsNoticeRequeriesAllFive)
{
    // Read every cache once, so that stale rows would show.
    auto counts = [&] {
        // The sizes come in the order nutrients, foods, documents, mappings, measures. Documents
        // are counted for doc + 1, because the document itself has its one row already and only a
        // new id can show that the documents were read again.
        return QList<qsizetype>{Rows(*session.NutrientOverridesCache(), doc, QStringLiteral("Nutrient")).size(),
                                Rows(*session.FoodsCache(), doc, QStringLiteral("SeqNo")).size(),
                                Rows(*session.DocumentsCache(), doc + 1, QStringLiteral("Name")).size(),
                                Rows(*session.OverrideMappingsCache(), doc, QStringLiteral("Type")).size(),
                                Rows(*session.MeasuresCache(), doc, QStringLiteral("Measure")).size()};
    };
    EXPECT_EQ(counts(), (QList<qsizetype>{1, 3, 0, 0, 2}));
    const QString id = QString::number(doc);
    // The five inserts add one row for each cache, so after a requery every number must rise by
    // exactly one, and a cache left out would show at its place in the list.
    session.ExecuteSQL(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, Value) VALUES (") + id +
                       QStringLiteral(", 200, 1)"));
    session.ExecuteSQL(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName) VALUES (") + id +
                       QStringLiteral(", 9, 'Pear')"));
    session.ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (") +
                       QString::number(doc + 1) + QStringLiteral(", 'New', 2, 2)"));
    session.ExecuteSQL(QStringLiteral("INSERT INTO DocOverrideMappings (DocID, Type) VALUES (") + id +
                       QStringLiteral(", 1)"));
    session.ExecuteSQL(QStringLiteral("INSERT INTO DocMeasures (Id, Measure) VALUES (") + id +
                       QStringLiteral(", 'bowl')"));
    EXPECT_EQ(counts(), (QList<qsizetype>{1, 3, 0, 0, 2})) << "the caches hold their rows until told";
    // The notice names doc alone, yet the new row of doc + 1 must appear too: the caches are read
    // again as a whole, not just for the document named.
    AppEventHub->AdviseDocumentChanged(doc);
    EXPECT_EQ(counts(), (QList<qsizetype>{2, 4, 1, 1, 3}));

    session.ExecuteSQL(QStringLiteral("DELETE FROM DocMeasures WHERE Measure='bowl'"));
    // A direct requery does the same without a notice. The measures, at index 4, go from 3 back to
    // 2 once the bowl is deleted.
    session.RequeryCaches();
    EXPECT_EQ(counts().at(4), 2);
}

TEST_F(CalculationCaches, ReleasedCachesAreBuiltAgainOnTheirNextUse)
{
    // Reading one cache is enough for HasCaches() to be true, so this gives the release below
    // something to release.
    EXPECT_EQ(Rows(*session.FoodsCache(), doc, QStringLiteral("SeqNo")).size(), 3);
    EXPECT_TRUE(session.HasCaches());
    session.TerminateCaches();
    EXPECT_FALSE(session.HasCaches());
    // A requery with nothing to requery does nothing.
    session.RequeryCaches();
    EXPECT_EQ(Rows(*session.MeasuresCache(), doc, QStringLiteral("Measure")).size(), 2);
    EXPECT_TRUE(session.HasCaches());
    // The food rows were read before the release and must come back complete, not only the
    // measures that were asked for first.
    EXPECT_EQ(Rows(*session.FoodsCache(), doc, QStringLiteral("SeqNo")).size(), 3);

    // Closing releases the caches as well, without a call to TerminateCaches().
    session.CloseDB();
    EXPECT_FALSE(session.HasCaches());
    // A closed session hears notices and does nothing.
    AppEventHub->AdviseDocumentChanged(doc);
    // Hearing the notice must not build the caches again, as there is no open database left to
    // read from.
    EXPECT_FALSE(session.HasCaches());
}

} // namespace
