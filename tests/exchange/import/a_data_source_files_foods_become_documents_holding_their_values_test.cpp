// Each food of a data-source file becomes a document of the open database that
// holds the food's values per 100 g as its own values (known values and status
// codes only, rounded to three decimals, each noted with where it came from),
// the food's measures and ingredient-list texts, and the food id.
#include "DataSourceImportFixture.h"

#include "common/diagnostics/DebugMod.h"

namespace dsimport {

using DocumentsOfADataSourceFile = DataSourceImport;

// Four foods stand for the file. For each one the list of nutrient ids is compared first, so a row
// too many or too few fails, and then each row's note and its value or status. Food 1234 has all
// the kinds at once: a rounded value, a status code, a true zero and an unknown that gets no row.
TEST_F(DocumentsOfADataSourceFile, HoldTheFoodsKnownValuesAndStatusCodesEachNotedWithItsOrigin)
{
    Write(TwentyFiveFoods());
    Open();
    ASSERT_TRUE(Import(folder_.Path(QStringLiteral("Farm.CXS"))).finished) << boxes_.All().toStdString();

    // A value of -1 here stands for a status code kept in Status.
    const struct {
        int32_t food;
        std::vector<std::pair<int32_t, float>> values;
        std::vector<std::pair<int32_t, int>> statuses;
    } cases[] = {
        // weight and energy alone: exactly two entries, the weight first
        {2001, {{0, 100.0f}, {1, 0.5f}}, {}},
        // 12.34567 rounded to 12.346; Trace (-4) kept as its code; the unknown 7 left out
        {1234, {{0, 100.0f}, {1, 1680.0f}, {3, 12.346f}, {18, 0.0f}}, {{4, 4}}},
        {3001, {{0, 100.0f}, {1, 1500.0f}}, {}},
        {5022, {{0, 100.0f}, {1, 121.0f}}, {}},
    };
    for (const auto &c : cases) {
        const std::vector<StoredValue> rows = Values(c.food);
        std::vector<int32_t> expectedIds;
        for (const auto &[id, v] : c.values)
            expectedIds.push_back(id);
        for (const auto &[id, s] : c.statuses)
            expectedIds.push_back(id);
        // For food 1234 the values give 0, 1, 3, 18 and the statuses add 4, which sorts to 0, 1,
        // 3, 4, 18. The ids read back are not sorted here, so the comparison also needs Values to
        // give its rows in ascending nutrient order.
        std::sort(expectedIds.begin(), expectedIds.end());
        std::vector<int32_t> ids;
        for (const StoredValue &row : rows)
            ids.push_back(row.nutrient);
        EXPECT_EQ(ids, expectedIds) << c.food;
        for (const StoredValue &row : rows) {
            // The note names the data source by its own name, not by its file Farm.CXS, followed
            // by the food's id: "copied from Farm & Dairy:2001".
            EXPECT_EQ(row.note.toStdString(), "copied from Farm & Dairy:" + std::to_string(c.food)) << c.food;
            for (const auto &[id, v] : c.values)
                if (id == row.nutrient) {
                    // The float comparison allows only a few units in the last place, so an
                    // unrounded 12.34567 would not pass for 12.346.
                    EXPECT_FLOAT_EQ(row.value.ToSingle(), v) << c.food << " nutrient " << id;
                    EXPECT_TRUE(row.status.IsNull()) << c.food << " nutrient " << id;
                }
            // A row holds either a value or a status, never both. A Trace must leave Value Null,
            // since a 0 there would read as a known zero like that of nutrient 18.
            for (const auto &[id, s] : c.statuses)
                if (id == row.nutrient) {
                    EXPECT_TRUE(row.value.IsNull()) << c.food << " nutrient " << id;
                    EXPECT_EQ(row.status.ToInt32(), s) << c.food << " nutrient " << id;
                }
        }
    }
}

TEST_F(DocumentsOfADataSourceFile, TakeTheFoodsNameIdMeasuresAndIngredientListTexts)
{
    Write(TwentyFiveFoods());
    Open();
    const Outcome o = Import(folder_.Path(QStringLiteral("Farm.CXS")));
    ASSERT_TRUE(o.finished) << boxes_.All().toStdString();
    // The template's id is looked up in the open database, so the table below does not depend on
    // the number the shipped template gives it.
    const int32_t food = ImportRoutines::TemplateDocID(session_, QStringLiteral("Food"));

    const struct {
        const char *column;
        Variant expected;
    } cases[] = {
        {"Name", Variant(QStringLiteral("Cheddar cheese"))},
        {"SourceID2", Variant(QStringLiteral("1234"))},
        {"BasedOnTemplateID", Variant(food)},
        {"FolderID", Variant(o.dataSourceFolder)},
        {"CalcMethod", Variant(int32_t(0))},
        {"IsPublished", Variant(int32_t(-1))},
        {"DefaultMeasure", Variant(QStringLiteral("slice"))},
        {"ilistname", Variant(QStringLiteral("Cheese"))},
        {"ilistsubingredientstatement", Variant(QStringLiteral("milk, salt, cultures"))},
    };
    for (const auto &c : cases) {
        const Variant value = Column(1234, QString::fromLatin1(c.column));
        // The type of the expected value picks the comparison. A Null column counts as empty text
        // or as 0, so CalcMethod passes whether 0 or nothing is stored, while IsPublished must
        // really hold -1.
        if (c.expected.Type() == VarType::String)
            EXPECT_EQ(GlobalX::NullToText(value).toStdString(), c.expected.ToString().toStdString()) << c.column;
        else
            EXPECT_EQ(value.IsNull() ? 0 : value.ToInt32(), c.expected.ToInt32()) << c.column;
    }
    // The document as it opens again.
    DocumentClass doc;
    doc.SetDB2(&session_);
    // OpenDoc reports through this flag, which starts false so that a call leaving it untouched
    // fails the test.
    bool opened = false;
    doc.OpenDoc(1234, false, true, opened);
    ASSERT_TRUE(opened);
    EXPECT_EQ(doc.DataProperty(QStringLiteral("CalcMethod")).ToInt32(), 0);
    EXPECT_EQ(doc.userid2().toStdString(), "1234");

    // The order by name keeps the joined text below stable. The measures are joined with
    // semicolons because a measure's name can itself hold a comma, as "cup, grated" does.
    auto rs = session_.OpenRecordset(QStringLiteral("SELECT Measure, EPWeight FROM DocMeasures WHERE ID=1234 ORDER BY Measure"), 0);
    QStringList measures;
    while (!rs->EOF_()) {
        measures << GlobalX::NullToText(rs->FValue(QStringLiteral("Measure"))) + QLatin1Char('=') +
                        QString::number(rs->FValue(QStringLiteral("EPWeight")).ToSingle());
        rs->MoveNext();
    }
    rs->CloseRS();
    EXPECT_EQ(measures.join(QStringLiteral("; ")).toStdString(), "cup, grated=113; slice=21");

    // Every food keeps its id, the hidden one filed apart; none of them has food rows.
    EXPECT_EQ(DocumentsIn(o.dataSourceFolder), 24);
    EXPECT_EQ(DocumentsIn(o.supercededFolder), 1);
    EXPECT_EQ(Column(3001, QStringLiteral("FolderID")).ToInt32(), o.supercededFolder);
    // Three single ids and the 22 from 5001 to 5022 make the 25 foods, which the two folders share
    // as 24 and 1.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE ID IN (1234, 2001, 3001) OR ID BETWEEN 5001 AND 5022")), 25);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM DocFoods WHERE ID=1234")), 0);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing from Farm & Dairy.")), 1);
}

TEST_F(DocumentsOfADataSourceFile, OfADataSourceNotInstalledHaveTheirValuesButNoMeasuresOrIngredientTexts)
{
    // Written away from every folder the session installs data sources from.
    const QString file = folder_.Path(QStringLiteral("elsewhere/Farm.CXS"));
    ASSERT_TRUE(DataSourceTest::WriteFile(file, TwentyFiveFoods().Bytes()));
    Open();
    ASSERT_TRUE(Import(file).finished) << boxes_.All().toStdString();
    // The same food has two measures when its file is installed, so none here comes from where the
    // file lies and not from the food.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM DocMeasures WHERE ID=1234")), 0);
    EXPECT_EQ(GlobalX::NullToText(Column(1234, QStringLiteral("ilistname"))).toStdString(), "");
    // The name and the five nutrient rows (four values and one status code) show that the document
    // itself was made, so the empty results above are not those of a missing one.
    EXPECT_EQ(GlobalX::NullToText(Column(1234, QStringLiteral("Name"))).toStdString(), "Cheddar cheese");
    EXPECT_EQ(Values(1234).size(), 5u);
}

TEST_F(DocumentsOfADataSourceFile, ADevelopersImportRecordsTheDatabaseAsPublishedUnderTheDataSourcesId)
{
    const QString file = Write(TwentyFiveFoods());
    Open();
    const struct {
        bool developer;
        const char *publishId;
    } cases[] = {{false, ""}, {true, "4321"}};
    // The flag is shared by the whole test program, so it is put back right after each import,
    // before a check can fail.
    const bool before = DebugMod::DeveloperMode;
    // Both cases import into the same database, and the order matters: the developer's import
    // leaves 4321 behind, so the plain import has to come first to find the id still empty.
    for (const auto &c : cases) {
        DebugMod::DeveloperMode = c.developer;
        Import(file);
        DebugMod::DeveloperMode = before;
        const Variant id = session_.DB()->LookupValue(QStringLiteral("SELECT PublishID FROM Properties"), {});
        EXPECT_EQ(GlobalX::NullToText(id).toStdString(), c.publishId) << c.developer;
        // The stored row and the session's own answer are both checked, so a change to one without
        // the other fails.
        EXPECT_EQ(GlobalX::NullToText(session_.PublishID()).toStdString(), c.publishId) << c.developer;
    }
}

} // namespace dsimport
