// The brands file as the data-manager tool writes it and the program reads it:
// its bytes, a round trip through a file, the metadata and reserved fields kept
// as read, and what saving does to an old file when it succeeds and when it fails.
#include "BrandsTestSupport.h"

#include "common/BinaryCodec.h"
#include "common/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace BrandsFileIsReadAndWrittenTest {

using namespace BrandsTest;

namespace {

// An empty result stands both for a file that can't be opened and for one with no bytes, so the
// tests compare it with content that is known not to be empty.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT ends only this helper and not the test that called it; the failure is still
// recorded. The file closes when the helper returns, so the bytes are on disk before a test loads
// them.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The names are not in alphabetical order, so a writer that sorted them would be noticed. The
// accented one takes one byte a letter in the file, which makes the three entries 15, 18 and 11
// bytes with their lengths and ids.
const QStringList ThreeNames{QStringLiteral("Diet Cola"), QStringLiteral("Crème Brûlée"), QStringLiteral("Fanta")};

} // namespace

// Fixes the layout that the offsets in the later tests rest on: count at 14, id at 20, name at 28,
// country at 36, reserved texts at 50, reserved block at 60, position 0 from 84 to 90. Numbers are
// little-endian, so version 6 is 0600.
TEST(BrandsFile, EmptyNewFileIsNinetyBytesInTheDataSourceEncoding)
{
    BrandDS brands;
    brands.Init(QStringLiteral("/nowhere/brands.cxp"), true, false);
    const QByteArray expected = QByteArray("Ombrix_DS_P ")
        // version, count, reserved, id, reserved
        + QByteArray::fromHex("0600" "00000000" "0000" "01000000" "00000000"
                              // name, copyright, major, revision, country
                              "0000" "0000" "0000" "0000" "00000000"
                              // release date, description, five reserved texts
                              "0000000000000000" "0000" "00000000000000000000")
        // reserved block, then the name and id of position 0
        + QByteArray(24, '\0') + QByteArray::fromHex("0000" "00000000");
    // Compared as hex so that a failure prints readable bytes.
    EXPECT_EQ(brands.ToBytes().toHex(), expected.toHex());
    EXPECT_EQ(expected.size(), 90);
}

// All names come first and then all ids, each section starting with the blank entry of position 0.
// A count of 3 therefore means four names and four ids.
TEST(BrandsFile, EntriesFollowTheMetadataAsNamesThenIds)
{
    const QByteArray bytes = BrandsFileBytes(ThreeNames);
    BinaryCodec::BinaryReader file(bytes);
    file.Skip(14);
    EXPECT_EQ(file.ReadInt32(), 3);
    // 84 is where the blank name of position 0 begins: the 90 bytes of an empty file less its
    // two-byte length and four-byte id. This holds only while the metadata texts are empty.
    file.Seek(90 - 6);
    EXPECT_EQ(file.ReadCountedText(), QString());
    for (const QString &name : ThreeNames)
        EXPECT_EQ(file.ReadCountedText(), name);
    for (int32_t id : {0, 1001, 1002, 1003})
        EXPECT_EQ(file.ReadInt32(), id);
    EXPECT_TRUE(file.AtEnd());
    // Windows-1252: one byte for each accented letter.
    EXPECT_TRUE(bytes.contains(QByteArray("Cr\xE8me Br\xFBl\xE9" "e")));
}

TEST(BrandsFile, ThreeEntriesRoundTripAndBrandAndKeywordTextsComeBackEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brands.cxp"));
    BrandDS written;
    written.Init(path, true, false);
    written.Alloc(3);
    for (int32_t k = 1; k <= 3; ++k)
        written.Add(k, ThreeNames.at(k - 1), QStringLiteral("brand %1").arg(k), QStringLiteral("keyword %1").arg(k),
                    100 * k);
    // The brand and keyword texts are held in memory after Add, which shows that they are lost by
    // the file and not by Add.
    EXPECT_EQ(written.xBrands(2), QStringLiteral("brand 2"));
    EXPECT_EQ(written.xKeyWords(3), QStringLiteral("keyword 3"));
    ASSERT_TRUE(written.SaveAs(path));

    BrandDS read;
    read.Init(path, false, true);
    ASSERT_EQ(read.count(), 3);
    EXPECT_EQ(read.BrandNames(0), QString());
    EXPECT_EQ(read.BrandIDs(0), 0);
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(read.BrandNames(k), ThreeNames.at(k - 1));
        EXPECT_EQ(read.BrandIDs(k), 100 * k);
    }
    for (int32_t k = 0; k <= 3; ++k) {
        EXPECT_EQ(read.xBrands(k), QString());
        EXPECT_EQ(read.xKeyWords(k), QString());
    }
    EXPECT_EQ(read.LastModified(), QFileInfo(path).lastModified());
    // Writing again what was read gives the same bytes, so loading drops nothing that the file
    // holds.
    EXPECT_EQ(read.ToBytes(), ReadAll(path));
}

TEST(BrandsFile, MetadataRoundTrips)
{
    BrandDS written;
    FillBrands(written, {QStringLiteral("Solo")});
    written.SetName(QStringLiteral("Brands of 2024"));
    written.SetCopyright(2024);
    written.SetVersionMajor(3);
    written.SetRevision(17);
    written.SetCountry(61);
    written.SetReleaseDate(DateValue{45292.5});
    // The euro sign has a place in Windows-1252 but none in Latin-1, so this text comes back whole
    // only if both directions use the former.
    written.SetDescription(QStringLiteral("Products € and ½"));
    written.SetId(424242);

    BrandDS read;
    read.LoadFromBytes(written.ToBytes(), QStringLiteral("brands.cxp"));
    EXPECT_EQ(read.name(), QStringLiteral("Brands of 2024"));
    EXPECT_EQ(read.copyright(), 2024);
    EXPECT_EQ(read.VersionMajor(), 3);
    EXPECT_EQ(read.Revision(), 17);
    EXPECT_EQ(read.Country(), 61);
    EXPECT_EQ(read.ReleaseDate(), DateValue{45292.5});
    EXPECT_EQ(read.Description(), QStringLiteral("Products € and ½"));
    EXPECT_EQ(read.id(), 424242);
}

TEST(BrandsFile, ReservedFieldsAndTheSignaturesCaseAreWrittenBackAsRead)
{
    // Each field gets a value the writer would not choose by itself, so equal bytes at the end can
    // only come from keeping what was read.
    QByteArray bytes = BrandsFileBytes(ThreeNames);
    bytes.replace(0, 12, "ombrix_ds_p ");
    bytes.replace(18, 2, QByteArray::fromHex("3412"));
    bytes.replace(24, 4, QByteArray::fromHex("78563412"));
    // The third reserved text says "x", and the reserved block holds a pattern.
    const qsizetype reservedTexts = 90 - 6 - 24 - 10;
    // The first two reserved texts are empty and take two bytes each, so the third starts 4 bytes
    // in. Its two-byte length is replaced by three bytes, a length of 1 and the letter, and the
    // file grows by one.
    bytes.replace(reservedTexts + 4, 2, QByteArray::fromHex("010078"));
    // Five empty texts would take 10 bytes; the added letter makes it 11, so the block now starts
    // at 61 and not at 60.
    const qsizetype block = reservedTexts + 11;
    for (int i = 0; i < 24; ++i)
        bytes[block + i] = static_cast<char>(i + 1);

    BrandDS read;
    read.LoadFromBytes(bytes + QByteArray("trailing bytes are ignored"), QStringLiteral("brands.cxp"));
    EXPECT_EQ(read.count(), 3);
    EXPECT_EQ(read.BrandNames(3), QStringLiteral("Fanta"));
    // The comparison is with the bytes before the trailing text was added, so that text must not
    // be written back.
    EXPECT_EQ(read.ToBytes().toHex(), bytes.toHex());
}

// Loading accepts both values; the error comes only when the getter converts them. An exception of
// another type is not caught here and fails the test too.
TEST(BrandsFile, CopyrightAndCountryRaiseTheRuntimesErrors)
{
    BrandDS brands;
    brands.Init(QStringLiteral("brands.cxp"), true, false);
    try {
        (void)brands.copyright();
        ADD_FAILURE() << "an empty copyright converted";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::TypeMismatch);
    }

    QByteArray bytes = BrandsFileBytes(ThreeNames);
    // Country is the 32-bit field after name, copyright, major and revision.
    bytes.replace(28 + 2 + 2 + 4, 4, QByteArray::fromHex("70110100"));
    // The bytes 70110100 are 0x00011170, or 70000, which fits the 32-bit field of the file but not
    // the 16-bit number the getter converts it to.
    brands.LoadFromBytes(bytes, QStringLiteral("brands.cxp"));
    try {
        (void)brands.Country();
        ADD_FAILURE() << "a country of 70000 converted";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::Overflow);
    }
}

TEST(BrandsFile, PositionsOutsideTheEntriesAreRefused)
{
    BrandDS brands;
    FillBrands(brands, ThreeNames);
    // With three entries the positions 0 to 3 are valid, 0 being the blank one, so -1 and 4 are
    // the nearest on either side.
    for (int32_t position : {-1, 4}) {
        EXPECT_THROW((void)brands.BrandNames(position), CxError);
        EXPECT_THROW((void)brands.BrandIDs(position), CxError);
        EXPECT_THROW(brands.Add(position, QString(), QString(), QString(), 1), CxError);
    }
    EXPECT_THROW(brands.Alloc(-1), CxError);
}

TEST(BrandsFile, NewIdsLieBetweenZeroAndTheLargestLong)
{
    // The upper limit needs no check, since an int32_t cannot exceed it. Nothing here shows that
    // the ids differ from each other.
    for (int i = 0; i < 100; ++i) {
        const int32_t id = BrandDS::NewId();
        EXPECT_GE(id, 0);
    }
}

TEST(BrandsFileReader, RefusesEmptyShortAndForeignFiles)
{
    // Long enough to pass the size check, so only the signature can refuse it. The two filler
    // cases show the border: 99 bytes are refused for their size, 100 for their header.
    QByteArray wrongSignature = BrandsFileBytes(ThreeNames);
    wrongSignature.replace(0, 12, "Ombrix_DS_B ");
    const struct {
        QByteArray bytes;
        const char *ending;
    } cases[] = {
        {QByteArray(), "file is empty."},
        {BrandsFileBytes({}), "file has an invalid size."},
        {QByteArray(99, 'x'), "file has an invalid size."},
        {wrongSignature, "file has an invalid header."},
        {QByteArray(100, ' '), "file has an invalid header."},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(RefusedAs(c.bytes, QString::fromLatin1(c.ending))) << c.bytes.size() << " bytes";
}

TEST(BrandsFileReader, RefusesACountItsBytesCannotHold)
{
    const QByteArray good = BrandsFileBytes(ThreeNames);
    // In order: 4, 1000, -1, 2147483647, the smallest 32-bit number and -2. With 4, the blank id's
    // first two bytes would pass for an empty fourth name, leaving 14 bytes where five ids need
    // 20. The largest overflows if one is added for position 0.
    for (const char *count : {"04000000", "e8030000", "ffffffff", "ffffff7f", "00000080", "feffffff"}) {
        QByteArray bytes = good;
        bytes.replace(14, 4, QByteArray::fromHex(count));
        EXPECT_TRUE(RefusedAs(bytes, QStringLiteral("file has an invalid size."))) << count;
    }
}

TEST(BrandsFileReader, RefusesTextLengthsLongerThanTheFile)
{
    // A length of 65535 reaches far beyond the 134 bytes of this file, once in the metadata and
    // once among the entries.
    const QByteArray good = BrandsFileBytes(ThreeNames);
    // The name of the data source, and the name of entry 1.
    for (qsizetype at : {qsizetype(28), qsizetype(90 - 6 + 2)}) {
        QByteArray bytes = good;
        bytes.replace(at, 2, QByteArray::fromHex("ffff"));
        EXPECT_TRUE(RefusedAs(bytes, QStringLiteral("file has an invalid size."))) << at;
    }
}

TEST(BrandsFileReader, AFileEndingInsideAnySectionIsOfInvalidSize)
{
    const QByteArray good = BrandsFileBytes(ThreeNames + QStringList{QStringLiteral("Schweppes Indian Tonic")});
    // Makes sure that the cuts go well beyond 100 bytes, into the names and ids, and do not all
    // end at the check for a minimum size.
    ASSERT_GT(good.size(), 130);
    // Starts at 1 because a file of no bytes is refused with other words, as empty.
    for (qsizetype size = 1; size < good.size(); ++size)
        EXPECT_TRUE(RefusedAs(good.left(size), QStringLiteral("file has an invalid size."))) << size;
}

TEST(BrandsFileReader, ARefusedLoadLeavesTheObjectEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brands.cxp"));
    WriteAll(path, BrandsFileBytes(ThreeNames));
    BrandDS brands;
    brands.Init(path, false, true);
    ASSERT_EQ(brands.count(), 3);

    QByteArray damaged = BrandsFileBytes(ThreeNames);
    // Cuts into the last id, so every name can still be read before the load fails. The names read
    // so far, and those of the earlier load, must both be gone afterwards.
    damaged.chop(3);
    WriteAll(path, damaged);
    try {
        brands.Refresh();
        ADD_FAILURE() << "a damaged file loaded";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Description(), QStringLiteral("Cannot read Brands: file has an invalid size."));
    }
    EXPECT_EQ(brands.count(), 0);
    EXPECT_EQ(brands.BrandNames(0), QString());
    EXPECT_FALSE(brands.BrandExists(QStringLiteral("Fanta")));
    QVector<int32_t> positions;
    // Starts as true so that the false below must have been set by the call.
    bool found = true;
    brands.FindMatches(QStringLiteral("fanta"), positions, found, 200);
    EXPECT_FALSE(found);
    EXPECT_EQ(positions, QVector<int32_t>{0});
}

TEST(BrandsFileInit, AMissingFileIsReportedOnceAndFindsNothing)
{
    QTemporaryDir dir;
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    BrandDS brands;
    // A missing file does not throw as a damaged one does: it shows one box and leaves an object
    // that can still be asked.
    brands.Init(dir.filePath(QStringLiteral("brands.cxp")), false, true);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes.front().text), QStringLiteral("Cannot find brands database"));
    EXPECT_EQ(brands.count(), 0);
    EXPECT_FALSE(brands.BrandExists(QStringLiteral("Fanta")));
}

TEST(BrandsFileRefresh, Refresh2ReloadsOnlyAFileNewerThanTheLoadedOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brands.cxp"));
    WriteAll(path, BrandsFileBytes(ThreeNames));
    BrandDS brands;
    brands.Init(path, false, false);
    bool changed = true;
    brands.Refresh2(changed);
    EXPECT_FALSE(changed);

    // Only the file changes here; the object still holds the time of its first load, from which
    // the new time is counted.
    WriteAll(path, BrandsFileBytes({QStringLiteral("Tango")}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Both writes may fall within one tick of the file system's clock, so the time is moved
    // forward by hand. Opening for reading and writing, without truncating, keeps the content.
    ASSERT_TRUE(file.setFileTime(brands.LastModified().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    brands.Refresh2(changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(brands.count(), 1);
    EXPECT_EQ(brands.BrandNames(1), QStringLiteral("Tango"));
}

TEST(BrandsFileSave, ALongerOldFileLeavesNoBytesBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brands.cxp"));
    // Far longer than the new content, so writing over it in place without cutting it off would
    // leave a tail of z.
    WriteAll(path, QByteArray(5000, 'z'));
    BrandDS brands;
    FillBrands(brands, ThreeNames);
    ASSERT_TRUE(brands.SaveAs(path));
    EXPECT_EQ(ReadAll(path), brands.ToBytes());
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("brands.cxp")});
}

TEST(BrandsFileSave, AFileThatCannotBeCreatedIsShownAndReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing folder/brands.cxp"));
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    BrandDS brands;
    FillBrands(brands, ThreeNames);
    EXPECT_FALSE(brands.SaveAs(path));
    // Saving does not make the missing folder.
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const QString shown = CommonTest::FlatText(boxes.boxes.front().text);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Unable to create file ") + path + QLatin1Char(' ')))
        << shown.toStdString();
}

TEST(BrandsFileSave, AFailedWriteLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brands.cxp"));
    const QByteArray old = BrandsFileBytes(ThreeNames);
    WriteAll(path, old);
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    BrandDS brands;
    // A name too long for its 16-bit length: nothing can be written.
    FillBrands(brands, {QStringLiteral("Tango"), QString(70000, QLatin1Char('n'))});
    // The old file must survive with its bytes unchanged, so it may not be emptied before the new
    // content is complete. The folder listing includes hidden files, to find any temporary one
    // left behind.
    EXPECT_FALSE(brands.SaveAs(path));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("brands.cxp")});
}

} // namespace BrandsFileIsReadAndWrittenTest
