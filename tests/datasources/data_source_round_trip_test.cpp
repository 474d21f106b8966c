// A data source built food by food and written comes back field for field, read
// with its indexes only or with every record; its names are found by the
// bisection however the index's byte-wise order and the letter case meet.
#include "DataSourceTestSupport.h"

#include <QTemporaryDir>
#include <set>
#include <gtest/gtest.h>

namespace DataSourceRoundTripTest {

using namespace DataSourceTest;

namespace {

// The sample stores this negative number for nutrient 50 of "Salt, trace", and the preloaded test
// expects it back exactly. It has to travel as an ordinary stored value and not be dropped as
// missing.
constexpr float kTrace = -4.0f;

// A recipe summary of one ingredient line, as the writer stores it.
const QString kPieRecipe = QStringLiteral("1\r2.5\r0\r- flour\tFlour\t7:1\t100 g\t\t\t\r");

// Every kind of food the publisher hands over, at known positions.
Builder Sample()
{
    // The order of the Add calls fixes each food's position, 0 for "apple" up to 12 for "Banana".
    // The tests below address foods by these numbers, so append new foods at the end; one inserted
    // in the middle shifts the expected positions.
    Builder b(4242, QStringLiteral("Round Trip Foods"));
    b.Revision(7).Description(QStringLiteral("Foods for the round trip")).ReleaseDate(DateValue{44927.25});
    // The ids have gaps, so the record must keep them as the list {0, 3, 299} and not as a dense
    // run.
    b.Add(QStringLiteral("apple"), 30).Value(0, 100).Value(3, 12.5f).Value(299, 1.0f).Serve(150).Mode(0);
    b.Add(QStringLiteral("Hidden cordial"), 10).Hidden().Liquid().Volume(250, 260).Value(7, 90).Mode(2);
    b.Add(QStringLiteral("All unknown"), 20).Mode(3);
    b.Add(QStringLiteral("Salt, trace"), -5).Value(0, 100).Value(50, kTrace);
    // This id is the largest a 32-bit signed integer holds, and the food before it has a negative
    // one. The ids are also out of order, so the id index has to sort them to be searchable.
    b.Add(QStringLiteral("Milk, mapped"), 2147483647).MapTo(QStringLiteral("12:345")).Measure(QStringLiteral("_cup"), 258);
    // The empty name is deliberate: at position 5 it becomes the placeholder "?Item5?" when the
    // data is written.
    b.Add(QString(), 40);
    // The fields of this food are filled through the returned reference before the next Add, so
    // the reference is not used after the builder has grown.
    Food &pie = b.Add(QStringLiteral("Apple"), 50);
    pie.declarationName = QStringLiteral("Apples");
    pie.ingredients = QStringLiteral("Apple (100%)");
    pie.sourceId = QStringLiteral("S-1");
    pie.refId1 = QStringLiteral("R1");
    pie.refId2 = QStringLiteral("R2");
    pie.questions = 123456;
    pie.recipe = kPieRecipe;
    pie.foodGroup = QStringLiteral("Fruit");
    pie.defMeas = QStringLiteral("cup");
    pie.Measure(QStringLiteral("cup"), 125).Measure(QStringLiteral("slice"), 30);
    b.Add(QStringLiteral("Kimchi \uAE40\uCE58"), 60);
    b.Add(QStringLiteral("apple pie"), 70);
    b.Add(QStringLiteral("Apple-pie, home-made"), 80);
    b.Add(QStringLiteral("O'Brien's stew"), 90);
    b.Add(QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e"), 100);
    b.Add(QStringLiteral("Banana"), 110);
    return b;
}

// Compares what is available without the records. A failed ASSERT here leaves only this helper,
// and the calling test runs on.
void ExpectSameIndexes(cxsdrv &read, cxsdrv &written)
{
    ASSERT_EQ(read.count(), written.count());
    EXPECT_TRUE(read.IsLoaded());
    // The loop includes the position equal to the count: flags and both indexes have one element
    // more than there are foods, while names and ids end at count - 1. With 13 foods, p runs from
    // 0 to 13.
    for (int16_t p = 0; p <= written.count(); ++p) {
        SCOPED_TRACE(p);
        if (p < written.count()) {
            EXPECT_EQ(read.FoodNames(p), written.FoodNames(p));
            EXPECT_EQ(read.FoodIDs(p), written.FoodIDs(p));
        }
        EXPECT_EQ(read.Flags(p), written.Flags(p));
        EXPECT_EQ(read.IdIndex(p), written.IdIndex(p));
        EXPECT_EQ(read.NameIndex(p), written.NameIndex(p));
    }
}

// Only the letters A to Z change case: the index folds no other letter.
QString AsciiCase(QString text, bool upper)
{
    // Upper and lower case of A to Z lie 32 code units apart. "Crème" in upper case therefore
    // becomes "CRèME", with its accented letter untouched.
    for (QChar &c : text) {
        if (upper && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
        else if (!upper && c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return text;
}

// Each test gets a freshly built source and a file saved from it. The in-memory object stays in
// "written" as the reference for what is read back, and the folder is deleted with the fixture.
class DataSourceRoundTrip : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so the tests can rely on the
    // file being there.
    void SetUp() override
    {
        written = Sample().Build();
        path = dir.filePath(QStringLiteral("ROUND TRIP.CXS"));
        ASSERT_TRUE(written->SaveAs(path));
    }
    QTemporaryDir dir;
    std::unique_ptr<cxsdrv> written;
    QString path;
};

TEST_F(DataSourceRoundTrip, MetadataComesBack)
{
    auto read = Open(path);
    EXPECT_EQ(read->id(), 4242);
    EXPECT_EQ(read->name(), QStringLiteral("Round Trip Foods"));
    EXPECT_EQ(read->Revision(), 7);
    EXPECT_EQ(read->Description(), QStringLiteral("Foods for the round trip"));
    // A quarter is exact in binary floating point, so the date and its fraction can be compared
    // for equality.
    EXPECT_EQ(read->ReleaseDate(), DateValue{44927.25});
    EXPECT_EQ(read->Version(), 6);
    // This differs from the stored name "Round Trip Foods". It matches the file name "ROUND
    // TRIP.CXS" without its extension and with only the first letter left in upper case.
    EXPECT_EQ(read->DefaultName(), QStringLiteral("Round trip"));
    EXPECT_TRUE(read->FileTime().isValid());
}

TEST_F(DataSourceRoundTrip, IndexesOnlyThenEveryRecordOnFirstUse)
{
    // Opening without the second argument reads the indexes alone. The index comparison comes
    // before PreLoad, which shows that names, ids and flags do not need the records.
    auto read = Open(path);
    EXPECT_FALSE(read->IsRecordsLoaded());
    ExpectSameIndexes(*read, *written);
    read->PreLoad();
    EXPECT_TRUE(read->IsRecordsLoaded());
    for (int16_t p = 0; p <= written->count(); ++p)
        EXPECT_EQ(read->Record(p), written->Record(p)) << p;
}

TEST_F(DataSourceRoundTrip, PreloadedEveryFieldEqual)
{
    auto read = Open(path, true);
    EXPECT_TRUE(read->IsRecordsLoaded());
    ExpectSameIndexes(*read, *written);
    for (int16_t p = 0; p <= written->count(); ++p)
        EXPECT_EQ(read->Record(p), written->Record(p)) << p;

    // Comparing with the written object would not notice a field already lost while building. The
    // literal values from here on pin position 6 and others to what the sample put in.
    const FoodRecord &pie = read->Record(6);
    EXPECT_EQ(pie.DeclarationName, Variant(QStringLiteral("Apples")));
    EXPECT_EQ(pie.IListStr, Variant(QStringLiteral("Apple (100%)")));
    EXPECT_TRUE(pie.IsAdditive.IsEmpty());
    ASSERT_TRUE(pie.Info.IsArray());
    const VariantArray &info = pie.Info.Array();
    EXPECT_EQ(info.LBound(), 0);
    EXPECT_EQ(info.UBound(), 10);
    // The information list has fixed slots: source id, two reference ids, the question count as
    // text, the recipe and the food group in 0 to 5. Slots 6 to 10 stay empty for this food.
    const QStringList expected{QStringLiteral("S-1"), QStringLiteral("R1"), QStringLiteral("R2"),
                               QStringLiteral("123456"), kPieRecipe, QStringLiteral("Fruit"),
                               QString(), QString(), QString(), QString(), QString()};
    for (int32_t i = 0; i <= 10; ++i)
        EXPECT_EQ(info.At(i).ToString(), expected[i]) << i;
    // Measures count from 1, so two measures give an upper bound of 2: "cup" with 125 at element 1
    // and "slice" at element 2. Names and factors share the same subscripts.
    EXPECT_EQ(pie.MeasNames.Array().UBound(), 2);
    EXPECT_EQ(pie.MeasNames.Array().At(2).ToString(), QStringLiteral("slice"));
    EXPECT_EQ(pie.MeasFactors.Array().At(1).ToSingle(), 125.0f);

    EXPECT_EQ(read->Record(1).CalcMethod, 2);
    // True is stored as -1 and false as 0, so a comparison with 1 would fail for a liquid or
    // hidden food.
    EXPECT_EQ(read->Record(1).IsLiquid, -1);
    EXPECT_EQ(read->Flags(1).hidden, -1);
    EXPECT_EQ(read->Flags(0).hidden, 0);
    EXPECT_EQ(read->Record(2).CalcMethod, 3);
    EXPECT_EQ(read->Record(2).Nutrients.form, FoodNutrients::Form::Empty);
    // Ids and values are parallel lists: element 1 of both belongs to nutrient 50.
    EXPECT_EQ(read->Record(3).Nutrients.ids, (std::vector<int16_t>{0, 50}));
    EXPECT_EQ(read->Record(3).Nutrients.values, (std::vector<float>{100.0f, kTrace}));
    EXPECT_EQ(read->Record(4).CalcMethod, 1);
    EXPECT_EQ(read->Record(4).maptoid, QStringLiteral("12:345"));
    EXPECT_EQ(read->Record(4).MeasNames.Array().At(1).ToString(), QStringLiteral("_cup"));
    EXPECT_EQ(read->Record(0).Nutrients.ids, (std::vector<int16_t>{0, 3, 299}));
}

TEST_F(DataSourceRoundTrip, PlaceholderNameAndCharactersTheFileCannotHold)
{
    auto read = Open(path);
    EXPECT_EQ(read->FoodNames(5), QStringLiteral("?Item5?"));
    // Each of the two Hangul characters turns into one question mark, while the letters and the
    // space before them stay.
    EXPECT_EQ(read->FoodNames(7), QStringLiteral("Kimchi ??"));
    // The writer's own copy is changed the same way.
    EXPECT_EQ(written->FoodNames(5), QStringLiteral("?Item5?"));
    EXPECT_EQ(written->FoodNames(7), QStringLiteral("Kimchi ??"));
    // Both spellings of apple stay, unchanged, next to each other in the index.
    EXPECT_EQ(read->FoodNames(0), QStringLiteral("apple"));
    EXPECT_EQ(read->FoodNames(6), QStringLiteral("Apple"));
    int16_t first = -1;
    // Walks the foods in name order and stops at the first that reads "apple" in any case.
    for (int16_t k = 0; k < read->count(); ++k)
        if (read->FoodNames(read->NameIndex(k)).compare(QStringLiteral("apple"), Qt::CaseInsensitive) == 0) {
            first = k;
            break;
        }
    ASSERT_GE(first, 0);
    // Which of the two equal names comes first is left open, so a set is compared. If another name
    // stood between them, the set would hold a position other than 0 or 6.
    const std::set<int16_t> apples{read->NameIndex(first), read->NameIndex(static_cast<int16_t>(first + 1))};
    EXPECT_EQ(apples, (std::set<int16_t>{0, 6}));
}

TEST_F(DataSourceRoundTrip, TwoPathsGiveIdenticalFiles)
{
    // Equal bytes under another name and extension show that the output does not depend on the
    // path. ToBytes must agree with the files as well.
    const QString second = dir.filePath(QStringLiteral("copy.CXST"));
    ASSERT_TRUE(written->SaveAs(second));
    EXPECT_EQ(FileBytes(second), FileBytes(path));
    EXPECT_EQ(written->ToBytes(), FileBytes(path));
}

TEST_F(DataSourceRoundTrip, EveryStoredNameIsFoundInAnyCaseOfAToZ)
{
    auto read = Open(path);
    for (int16_t p = 0; p < read->count(); ++p) {
        const QString name = read->FoodNames(p);
        // The check compares the text found and not the position: "apple" and "Apple" are equal to
        // the search, so either may lead to position 0 or 6.
        for (const QString &sought : {name, AsciiCase(name, true), AsciiCase(name, false)}) {
            int16_t position = -1;
            ASSERT_TRUE(read->LookupName(sought, position)) << sought.toStdString();
            EXPECT_EQ(read->FoodNames(position).compare(sought, Qt::CaseInsensitive), 0) << sought.toStdString();
        }
    }
    int16_t position = -1;
    ASSERT_TRUE(read->LookupName(QStringLiteral("APPLE PIE"), position));
    EXPECT_EQ(read->FoodNames(position), QStringLiteral("apple pie"));
    ASSERT_TRUE(read->LookupName(QStringLiteral("o'brien's STEW"), position));
    EXPECT_EQ(position, 10);
    ASSERT_TRUE(read->LookupName(QStringLiteral("APPLE-PIE, HOME-MADE"), position));
    EXPECT_EQ(position, 9);
    // The name as the publisher gave it finds what the file holds for it.
    ASSERT_TRUE(read->LookupName(QStringLiteral("Kimchi \uAE40\uCE58"), position));
    EXPECT_EQ(position, 7);
    // Letters beyond A to Z keep their case in the index's order.
    for (const char *absent : {"Apple pi", "Applepie", "Zucchini", "", " apple", "CR\u00C8ME BR\u00DBL\u00C9E"})
        EXPECT_FALSE(read->LookupName(QString::fromUtf8(absent), position)) << absent;
}

TEST_F(DataSourceRoundTrip, EveryIdIsFound)
{
    auto read = Open(path);
    for (int16_t p = 0; p < read->count(); ++p) {
        int16_t position = -1;
        // Ids are unique in the sample, so unlike a name each one must lead back to exactly its
        // own position, including -5 and the largest integer.
        ASSERT_TRUE(read->LookupID(read->FoodIDs(p), position));
        EXPECT_EQ(position, p);
    }
    int16_t position = -1;
    // The absent ids fall below, between and above the stored ones; 35, for example, lies between
    // 30 and 40. The smallest integer is written as a subtraction because 2147483648 does not fit
    // an int and would give the list mixed types.
    for (int32_t absent : {0, 1, 35, 111, -2147483647 - 1, 2147483646})
        EXPECT_FALSE(read->LookupID(absent, position)) << absent;
}

TEST(DataSourceLookups, EmptyDataSourceFindsNothingAtPositionZero)
{
    QTemporaryDir dir;
    const QString path = Builder().WriteTo(dir.path(), QStringLiteral("empty.cxs"));
    auto read = Open(path);
    // Starting from -1 shows that the failed lookup itself sets the position to 0.
    int16_t position = -1;
    EXPECT_FALSE(read->LookupName(QStringLiteral("Apple"), position));
    EXPECT_EQ(position, 0);
    position = -1;
    EXPECT_FALSE(read->LookupID(0, position));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(read->count(), 0);
    EXPECT_TRUE(read->IsLoaded());
}

TEST(DataSourceLookups, AppleApplePieBanana)
{
    Builder b;
    b.Add(QStringLiteral("Banana"), 3);
    b.Add(QStringLiteral("apple pie"), 2);
    b.Add(QStringLiteral("Apple"), 1);
    auto ds = b.Build();
    // The bytes are discarded, but the call comes before the lookup because the search runs on
    // this object and not on a file read back.
    ds->ToBytes();
    int16_t position = -1;
    ASSERT_TRUE(ds->LookupName(QStringLiteral("APPLE PIE"), position));
    EXPECT_EQ(ds->FoodNames(position), QStringLiteral("apple pie"));
}

// Names whose order under the byte-wise fold differs from a locale's: each is
// found among the others by its own text.
TEST(DataSourceLookups, ByteWiseOrderFindsPunctuationAndAccents)
{
    // The fold leaves accented letters alone, so "Éclair" and "éclair" are two different names
    // here, unlike "Apple" and "apple". Likewise "aße" must not be taken for "ASSE", as a locale's
    // rules might do.
    const QStringList names{QStringLiteral("co-op"), QStringLiteral("coop"), QStringLiteral("Co op"),
                            QStringLiteral("co'op"), QStringLiteral("\u00C9clair"), QStringLiteral("eclair"),
                            QStringLiteral("Zebra"), QStringLiteral("_cup"), QStringLiteral("[x]"),
                            QStringLiteral("\u00E9clair"), QStringLiteral("a\u00DFe"), QStringLiteral("ASSE"),
                            QStringLiteral("1 2"), QStringLiteral("\u20ACuro")};
    Builder b;
    int32_t id = 1;
    for (const QString &n : names)
        b.Add(n, id++);
    auto ds = b.Build();
    ds->ToBytes();
    for (const QString &n : names) {
        int16_t position = -1;
        ASSERT_TRUE(ds->LookupName(n, position)) << n.toStdString();
        // The exact text is required, case included, so landing on a neighbour that merely looks
        // alike fails. It also shows that the euro sign survives ToBytes, unlike the Hangul
        // characters above.
        EXPECT_EQ(ds->FoodNames(position), n);
    }
}

} // namespace

} // namespace DataSourceRoundTripTest
