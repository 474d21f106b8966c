// Files the reader refuses, and the older files it still opens. A damaged file
// (a count, text length, index entry or array header its bytes cannot hold, a
// field of another shape, an unknown type code, a file cut anywhere) fails with
// the reader's one error and leaves the object empty and unloaded.
#include "DataSourceTestSupport.h"
#include "common/IdPairs.h"
#include "tests/common/CommonTestSupport.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace DataSourceReaderErrorsTest {

using namespace DataSourceTest;

namespace {

// The tail shared by most refusals below. Tests put "Cannot read " and the shown name before it,
// which comes from the file name: damaged.cxs gives "Damaged", cut.cxs gives "Cut".
const QString kInvalidSize = QStringLiteral(": file has an invalid size.");

// Opens bytes as a file named name; the error's description, or "" when it opened.
QString OpenError(const QByteArray &bytes, bool preload, const QString &name = QStringLiteral("damaged.cxs"),
                  cxsdrv *into = nullptr)
{
    // The directory and the file in it are removed when the function returns, so an object passed
    // as into outlives the file it was opened from.
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    WriteFile(path, bytes);
    cxsdrv local;
    cxsdrv &ds = into ? *into : local;
    try {
        ds.Init(path, false, preload);
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), cxsdrv::ReadErrorNumber);
        EXPECT_EQ(e.Source(), QStringLiteral("cxDataSvr.DataSource"));
        EXPECT_EQ(ds.count(), 0);
        EXPECT_FALSE(ds.IsLoaded());
        int16_t position = -1;
        // Id 1 is Bread in ThreeFoods, so a hit here would mean the id index survived the failed
        // opening.
        EXPECT_FALSE(ds.LookupID(1, position));
        return e.Description();
    }
    // An empty result says only that nothing was thrown. A version 3 file also ends here, although
    // it opens without foods.
    return QString();
}

// Three foods and no metadata texts: the id index starts at byte 108.
Builder ThreeFoods()
{
    // Offsets in the tests below depend on these foods. Each index has four two-byte entries, one
    // per food and one blank, so the id index fills 108 to 115, the name index 116 to 123, and the
    // names start at 124. Bread must stay first and keep exactly two nutrients, because the damage
    // offsets count through its record.
    Builder b(501);
    b.Add(QStringLiteral("Bread"), 1).Value(0, 100).Value(3, 8).Measure(QStringLiteral("slice"), 30);
    b.Add(QStringLiteral("Apple"), 2).Value(0, 100);
    b.Add(QStringLiteral("Cheese"), 3);
    return b;
}

void PutInt16(QByteArray &bytes, qsizetype at, int16_t v)
{
    // The type of v sets how many bytes are overwritten, here two. The length of bytes stays the
    // same, so everything after the damaged spot keeps its offset.
    qToLittleEndian(v, bytes.data() + at);
}

void PutInt32(QByteArray &bytes, qsizetype at, int32_t v)
{
    qToLittleEndian(v, bytes.data() + at);
}

// Where the food records begin.
qsizetype RecordsStart(const QByteArray &bytes)
{
    cxsdrv ds;
    BinaryCodec::BinaryReader reader(bytes);
    // Reading the header and both indexes leaves the reader at the first record. Bytes damaged in
    // that front part would throw here, so callers pass an undamaged file or one damaged only in
    // its records.
    ds.ReadHeaderAndIndexes(reader);
    return reader.Position();
}

// The file with its food records rewritten after a change.
QByteArray WithRecords(const QByteArray &bytes, const std::function<void(std::vector<FoodRecord> &)> &change)
{
    cxsdrv ds;
    ds.InitFromBytes(bytes, QStringLiteral("x.cxs"), true);
    std::vector<FoodRecord> records;
    // The bound is inclusive because the blank record is stored as well: three foods give four
    // records. Leaving it out would make the rewritten file one record short.
    for (int16_t p = 0; p <= ds.count(); ++p)
        records.push_back(ds.Record(p));
    change(records);
    // The front is kept byte for byte, count and indexes included, so a change may alter what a
    // record holds but not how many records there are.
    QByteArray out = bytes.left(RecordsStart(bytes));
    BinaryCodec::BinaryWriter w(out);
    for (const FoodRecord &r : records)
        r.Write(w);
    return out;
}

TEST(DataSourceReaderErrors, SizeAndHeader)
{
    const QByteArray good = ThreeFoods().Bytes();
    // Each replacement signature is 12 characters long like the one it replaces, so only the
    // signature differs and the size check still passes.
    QByteArray wrongSignature = good;
    wrongSignature.replace(0, 12, "Ombrix_DS_X ");
    QByteArray brands = good;
    brands.replace(0, 12, "Ombrix_DS_P ");
    struct Case {
        const char *what;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("Cannot read Damaged: file is empty.")},
        {"145 bytes", good.left(145), QStringLiteral("Cannot read Damaged: file has an invalid size.")},
        {"145 zeros", QByteArray(145, '\0'), QStringLiteral("Cannot read Damaged: file has an invalid size.")},
        {"wrong signature", wrongSignature, QStringLiteral("Cannot read Damaged: file has an invalid header.")},
        {"brands signature", brands, QStringLiteral("Cannot read Damaged: file has an invalid header.")},
        {"146 zeros", QByteArray(146, '\0'), QStringLiteral("Cannot read Damaged: file has an invalid header.")},
    };
    // The cases also fix the order of the checks: emptiness, then size, then header. 145 zeros
    // have a bad header too but are reported for their size, while 146 zeros pass the size check
    // and fail on the header.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OpenError(c.bytes, false), c.error);
        // Size and header are checked before preloading makes any difference, so the error is the
        // same either way.
        EXPECT_EQ(OpenError(c.bytes, true), c.error);
    }
}

TEST(DataSourceReaderErrors, SignatureInAnyCaseAndPaddingOpens)
{
    // Letter case and outer blanks are ignored. The third signature moves its blank to the front
    // and so stays 12 characters long.
    for (const char *signature : {"ombrix_ds_b ", "OMBRIX_DS_B ", " Ombrix_DS_B"}) {
        QByteArray bytes = ThreeFoods().Bytes();
        bytes.replace(0, 12, signature);
        cxsdrv ds;
        EXPECT_EQ(OpenError(bytes, true, QStringLiteral("x.cxs"), &ds), QString()) << signature;
        EXPECT_EQ(ds.count(), 3);
    }
}

TEST(DataSourceReaderErrors, MissingFileGivesTheRuntimeFileError)
{
    QTemporaryDir dir;
    cxsdrv ds;
    try {
        // OpenError cannot be used here: it expects the reader's error number, while a missing
        // file raises the file-not-found error instead.
        ds.Init(dir.filePath(QStringLiteral("absent.cxs")), false, false);
        FAIL() << "opened a missing file";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::FileNotFound);
    }
    EXPECT_FALSE(ds.IsLoaded());
}

// Each damage in turn, by where it sits; every one must fail with the reader's
// error however the file is opened (before the mend some crashed or read out
// of bounds, and none was refused).
TEST(DataSourceReaderErrors, DamagedCountsIndexesTextsAndArrays)
{
    const QByteArray good = ThreeFoods().Bytes();
    // Within Bread's record the nutrient field starts at byte 26: type code at 26, dimensions at
    // 28, element count of the pair at 30. The id array follows at 38 with its count at 42 and its
    // two-byte ids at 50 and 52. The value array then starts at 54 with its count at 58, so
    // writing 1 there leaves two ids with one value.
    const qsizetype records = RecordsStart(good);
    // Positions: count at 14, description's length at 44 (empty texts), id index
    // at 108, name index at 116, the first name's length at 124.
    struct Case {
        const char *what;
        std::function<void(QByteArray &)> damage;
        // True when the damage sits in the header, metadata or indexes, which are read at every
        // opening. False when it sits in a record, which an opening without preload does not read.
        bool indexesRefuse;
    } cases[] = {
        {"negative count", [](QByteArray &b) { PutInt16(b, 14, -1); }, true},
        {"count of 32767", [](QByteArray &b) { PutInt16(b, 14, 32767); }, true},
        {"count one too many", [](QByteArray &b) { PutInt16(b, 14, 4); }, true},
        {"description longer than the file", [](QByteArray &b) { PutInt16(b, 44, -1); }, true},
        {"id index entry past the foods", [](QByteArray &b) { PutInt16(b, 110, 3); }, true},
        {"negative id index entry", [](QByteArray &b) { PutInt16(b, 108, -2); }, true},
        {"name index entry past the foods", [](QByteArray &b) { PutInt16(b, 118, 32000); }, true},
        {"name longer than the file", [](QByteArray &b) { PutInt16(b, 124, -1); }, true},
        {"nutrient type code unknown", [records](QByteArray &b) { PutInt16(b, records + 26, 0x00FF); }, false},
        {"nutrient object type", [records](QByteArray &b) { PutInt16(b, records + 26, 9); }, false},
        {"nutrient array of 61 dimensions", [records](QByteArray &b) { PutInt16(b, records + 28, 61); }, false},
        {"nutrient array of -1 dimensions", [records](QByteArray &b) { PutInt16(b, records + 28, -1); }, false},
        {"nutrient pair longer than the file", [records](QByteArray &b) { PutInt32(b, records + 30, 0x7fffffff); }, false},
        {"nutrient ids longer than the file", [records](QByteArray &b) { PutInt32(b, records + 42, 100000); }, false},
        {"negative element count", [records](QByteArray &b) { PutInt32(b, records + 42, -2); }, false},
        {"fewer values than ids", [records](QByteArray &b) { PutInt32(b, records + 58, 1); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The damage is done to a fresh copy, so cases do not add up.
        QByteArray bytes = good;
        c.damage(bytes);
        EXPECT_EQ(OpenError(bytes, true), QStringLiteral("Cannot read Damaged") + kInvalidSize);
        // Without preload a damaged record goes unnoticed at this point, so the file must open.
        // Damage in the front part must still be refused.
        EXPECT_EQ(OpenError(bytes, false).isEmpty(), !c.indexesRefuse);
    }
}

// Fields in a shape the format does not give, though every byte is there.
TEST(DataSourceReaderErrors, FieldsOfAnotherShape)
{
    const QByteArray good = ThreeFoods().Bytes();
    // The array is written with matching counts and data, so the reader can take in every byte and
    // only its check of the dimensions can refuse the field.
    const auto twoDimensional = [](VarType type) {
        VariantArray a(type, {{0, 2}, {0, 2}});
        return Variant(std::move(a));
    };
    struct Case {
        const char *what;
        // The nutrient cases keep two ids beside Bread's two values, so the counts agree and only
        // order or range is wrong. Ids must rise strictly: {3, 0} and {3, 3} both fail, as do -1
        // and 301.
        std::function<void(std::vector<FoodRecord> &)> change;
    } cases[] = {
        {"measure names of two dimensions", [&](auto &r) { r[0].MeasNames = twoDimensional(VarType::String); }},
        {"measure weights of two dimensions", [&](auto &r) { r[1].MeasFactors = twoDimensional(VarType::Single); }},
        {"information of two dimensions", [&](auto &r) { r[2].Info = twoDimensional(VarType::String); }},
        {"ingredient text as a list", [&](auto &r) { r[0].IListStr = r[0].Info; }},
        {"declaration name as a list", [&](auto &r) { r[0].DeclarationName = r[0].Info; }},
        {"additive flag as a list", [&](auto &r) { r[0].IsAdditive = r[0].Info; }},
        {"measure names holding a list",
         [&](auto &r) {
             // The outer array has one dimension, as a list of names should. The fault is element
             // 1, itself a list, so the reader has to check the elements as well as the array.
             VariantArray a(VarType::Variant, 0, 1);
             a.Set(1, r[0].Info);
             r[0].MeasNames = Variant(std::move(a));
         }},
        {"nutrient ids out of order", [&](auto &r) { r[0].Nutrients.ids = {3, 0}; }},
        {"nutrient id past 300", [&](auto &r) { r[0].Nutrients.ids = {0, 301}; }},
        {"negative nutrient id", [&](auto &r) { r[0].Nutrients.ids = {-1, 3}; }},
        {"repeated nutrient id", [&](auto &r) { r[0].Nutrients.ids = {3, 3}; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = WithRecords(good, c.change);
        EXPECT_EQ(OpenError(bytes, true), QStringLiteral("Cannot read Damaged") + kInvalidSize);
        // The same bytes open without preload, which shows that the fault lies in the records
        // alone.
        EXPECT_EQ(OpenError(bytes, false), QString());
    }
}

// Cut at every length from the smallest accepted on: the records are wanted
// whole, and the indexes whole when the file is opened without them.
TEST(DataSourceReaderErrors, CutAnywhere)
{
    const QByteArray good = ThreeFoods().Bytes();
    const qsizetype records = RecordsStart(good);
    for (qsizetype size = cxsdrv::MinimumFileSize; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        const QByteArray cut = good.left(size);
        // One object serves both openings, so a refused file must leave it fit to be initialised
        // again.
        cxsdrv ds;
        try {
            ds.InitFromBytes(cut, QStringLiteral("cut.cxs"), true);
            ADD_FAILURE() << "a cut file opened";
        } catch (const CxError &e) {
            // Any cut from the smallest accepted size on passes the size and header checks, so the
            // failure comes from running out of bytes in the metadata, indexes or records.
            EXPECT_EQ(e.Description(), QStringLiteral("Cannot read Cut") + kInvalidSize);
            EXPECT_FALSE(ds.IsLoaded());
        }
        try {
            ds.InitFromBytes(cut, QStringLiteral("cut.cxs"), false);
            // Success without preload is right only once the header and indexes are whole, that is
            // from the first record's offset on. Shorter cuts must throw.
            EXPECT_GE(size, records);
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), cxsdrv::ReadErrorNumber);
        }
    }
}

// The records are read on first use: a damage found then empties the data
// source once, with one box, and it answers as one without foods after.
TEST(DataSourceReaderErrors, RecordsDamagedFoundOnFirstUse)
{
    QByteArray bytes = ThreeFoods().Bytes();
    // This is the type code of the first record's nutrient field, which the opening below does not
    // reach.
    PutInt16(bytes, RecordsStart(bytes) + 26, 0x00FF);
    cxsdrv ds;
    ds.InitFromBytes(bytes, QStringLiteral("late.cxs"), false);
    // The count comes from the header, so it still reads 3 while the damaged records are unread.
    EXPECT_EQ(ds.count(), 3);
    // The box answerer must exist before PreLoad, which reports the damage in a message box
    // instead of throwing.
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    ds.PreLoad();
    EXPECT_EQ(ds.count(), 0);
    EXPECT_FALSE(ds.IsLoaded());
    // The second call must not read the records again, or a second box would appear and the count
    // below would be 2.
    ds.PreLoad();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(CommonTest::FlatText(boxes.boxes[0].text).contains(QStringLiteral("Cannot read Late: file has an invalid size.")));
}

TEST(DataSourceOlderFiles, VersionThreeOpensEmptyAfterAMessageNamingTheFile)
{
    // The metadata name differs from the file name so that the test can tell which of them the
    // message uses.
    Builder b(7, QStringLiteral("Metadata Name"));
    b.Add(QStringLiteral("Apple"), 1);
    const QByteArray bytes = b.Version(3).Bytes();
    // At 146 bytes the file just passes the size check, since 145 is refused, so the outcome is
    // decided by its version.
    ASSERT_EQ(bytes.size(), 146);
    for (bool preload : {false, true}) {
        // A new answerer for each pass starts with no boxes, so exactly one is expected every
        // time.
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        cxsdrv ds;
        EXPECT_EQ(OpenError(bytes, preload, QStringLiteral("OLDFOODS.CXS"), &ds), QString());
        EXPECT_EQ(ds.count(), 0);
        EXPECT_FALSE(ds.IsLoaded());
        // The version read from the header is kept although the object holds no foods.
        EXPECT_EQ(ds.Version(), 3);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        const QString text = CommonTest::FlatText(boxes.boxes[0].text);
        EXPECT_TRUE(text.contains(QStringLiteral("The data source Oldfoods could not be loaded.")));
        EXPECT_TRUE(text.contains(QStringLiteral("created using an earlier version of Cibolux.")));
        EXPECT_TRUE(text.contains(QStringLiteral("contact Ombrix Software technical support.")));
        EXPECT_FALSE(text.contains(QStringLiteral("Metadata Name")));
    }
}

TEST(DataSourceOlderFiles, VersionFiveRecordsOfTheOlderLayoutWrittenBackExactly)
{
    Builder b(9);
    b.Add(QStringLiteral("Bread"), 4).Value(3, 12.5f).Value(150, 2).Value(200, 9).Measure(QStringLiteral("slice"), 30);
    b.Add(QStringLiteral("Apple"), 2);
    const QByteArray bytes = b.Version(5).Bytes();
    cxsdrv ds;
    ds.InitFromBytes(bytes, QStringLiteral("five.cxs"), true);
    ASSERT_EQ(ds.count(), 2);
    EXPECT_TRUE(ds.IsOldRecordLayout());
    EXPECT_EQ(ds.OldRecord(0).Nutrients[3], 12.5f);
    EXPECT_EQ(ds.OldRecord(0).Nutrients[150], 2.0f);
    // Apple was given no nutrients. In the older layout a nutrient without a value reads as -32,
    // not as zero.
    EXPECT_EQ(ds.OldRecord(1).Nutrients[3], -32.0f);
    // Measures are counted from element 1: the only one added is found there.
    EXPECT_EQ(ds.OldRecord(0).MeasNames.Array().At(1).ToString(), QStringLiteral("slice"));
    // The file is written back in the older layout it was read in, not converted to the current
    // one.
    EXPECT_EQ(ds.ToBytes(), bytes);
}

TEST(DataSourceOlderFiles, CurrentFileWrittenBackExactly)
{
    const QByteArray bytes = ThreeFoods().Bytes();
    cxsdrv ds;
    ds.InitFromBytes(bytes, QStringLiteral("six.cxs"), true);
    EXPECT_EQ(ds.ToBytes(), bytes);
}

// The information list is written with bounds 0 to 10 and read at any length.
TEST(DataSourceOlderFiles, InformationOfAnyLength)
{
    // An upper bound of -1 makes a list without elements, 0 one element, and 5 and 20 lists
    // shorter and longer than the usual eleven.
    for (int32_t upper : {-1, 0, 5, 20}) {
        SCOPED_TRACE(upper);
        const QByteArray bytes = WithRecords(ThreeFoods().Bytes(), [upper](std::vector<FoodRecord> &r) {
            VariantArray info(VarType::String, 0, upper);
            // With bounds 0 to -1 there is no element 0 to set.
            if (upper >= 0)
                info.Set(0, Variant(QStringLiteral("source")));
            r[0].Info = Variant(std::move(info));
        });
        cxsdrv ds;
        ds.InitFromBytes(bytes, QStringLiteral("info.cxs"), true);
        EXPECT_EQ(ds.Record(0).Info.Array().UBound(), upper);
        EXPECT_EQ(ds.ToBytes(), bytes);
    }
}

TEST(DataSourceProperties, NameFromTheFileWhenTheMetadataHasNone)
{
    QTemporaryDir dir;
    auto unnamed = Open(Builder(3).WriteTo(dir.path(), QStringLiteral("SAMPLE2009.CXS")));
    // The extension is dropped and all but the first letter lowered, so SAMPLE2009.CXS becomes
    // Sample2009.
    EXPECT_EQ(unnamed->name(), QStringLiteral("Sample2009"));
    auto named = Open(Builder(3, QStringLiteral("NUTTAB 2006")).WriteTo(dir.path(), QStringLiteral("x.cxs")));
    EXPECT_EQ(named->name(), QStringLiteral("NUTTAB 2006"));
    // The default name still comes from the file name even when the metadata supplies the name
    // shown.
    EXPECT_EQ(named->DefaultName(), QStringLiteral("X"));
}

TEST(DataSourceProperties, CountryFromTheId)
{
    const struct {
        int32_t id;
        int16_t country;
        const char *name;
    } cases[] = {{1, 61, "Australia"},     {33, 61, "Australia"},       {1671994181, 61, "Australia"},
                 {9, 64, "New Zealand"},   {2, 64, "New Zealand"},      {3, 679, "Pacific Islands"},
                 {4, 60, "Malaysia"},      {818823667, 1, "USA"},       {15, 1, "USA"},
                 {16, -1, "Country Code: -1"}, {0, -1, "Country Code: -1"}};
    for (const auto &c : cases) {
        cxsdrv ds;
        ds.Init(QString(), true, false);
        ds.SetId(c.id);
        // The country set here must have no effect: it is set after the id, yet Country answers
        // from the id and 99 never shows. An id without a known country gives -1, and its name is
        // then built from that number.
        ds.SetCountry(99);
        EXPECT_EQ(ds.Country(), c.country) << c.id;
        EXPECT_EQ(ds.Country2(), QString::fromUtf8(c.name)) << c.id;
    }
}

TEST(DataSourceProperties, NewDataSourceIdsFrom256)
{
    GlobalX::Randomize();
    // Ids are drawn at random, so many draws are needed to test the lower limit. It keeps new ids
    // clear of the small ids in the country table above, such as 1 to 33.
    for (int i = 0; i < 10000; ++i) {
        const int32_t id = cxsdrv::NewDataSourceID();
        ASSERT_GE(id, 256);
    }
    cxsdrv ds;
    ds.Init(QString(), true, false);
    EXPECT_GE(ds.id(), 256);
    EXPECT_EQ(ds.Version(), 6);
    // A new data source has no file to read from, so its records count as loaded from the start,
    // with no foods.
    EXPECT_TRUE(ds.IsRecordsLoaded());
    EXPECT_EQ(ds.count(), 0);
}

} // namespace

} // namespace DataSourceReaderErrorsTest
