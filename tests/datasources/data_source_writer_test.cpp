// Writing a data-source file: sizes a data source can take, what Add stores, and
// SaveAs telling whether it wrote, through a temporary file that is renamed over
// the old one only once every byte is written.
#include "DataSourceTestSupport.h"
#include "tests/common/CommonTestSupport.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace DataSourceWriterTest {

using namespace DataSourceTest;

namespace {

// Turns a thrown CxError into its number so that tables can list expected errors, with 0 for a
// call that raises none. Other exceptions pass through and fail the test.
int32_t ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const CxError &e) {
        return e.Number();
    }
    return 0;
}

TEST(DataSourceWriter, AllocCountsAreSixteenBit)
{
    // 32767 is the largest signed 16-bit count. 65537 is there because cutting it to 16 bits would
    // give 1, a count that looks valid, so the range must be checked before narrowing.
    const struct {
        int32_t size;
        int32_t error;
    } cases[] = {{0, 0}, {1, 0}, {32767, 0}, {32768, CxErr::Overflow}, {65537, CxErr::Overflow},
                 {-1, CxErr::SubscriptOutOfRange}};
    for (const auto &c : cases) {
        // A new object for each case means that a count of 0 after a refused size is not left over
        // from a previous case.
        cxsdrv ds;
        ds.Init(QString(), true, false);
        EXPECT_EQ(ErrorOf([&] { ds.Alloc(c.size); }), c.error) << c.size;
        if (c.error == 0)
            EXPECT_EQ(ds.count(), c.size);
        else
            EXPECT_EQ(ds.count(), 0);
    }
}

TEST(DataSourceWriter, AddStoresAtAPositionBelowTheCount)
{
    cxsdrv ds;
    ds.Init(QString(), true, false);
    ds.Alloc(2);
    // Shortens the long argument list to the two things that vary here. The food's id is the
    // position plus 1, and no measures are passed.
    const auto add = [&](int32_t position, const std::vector<float> &values) {
        ds.Add(position, QStringLiteral("Food"), position + 1, {}, {}, {}, true, -32, -32, -32, values, {}, {}, {}, {},
               {}, false, 0, {}, 0, nullptr, {});
    };
    // Position 2 equals the count, so it is already outside; 0 and 1 are the valid ones.
    EXPECT_EQ(ErrorOf([&] { add(2, {}); }), CxErr::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { add(-1, {}); }), CxErr::SubscriptOutOfRange);

    // Values: none for an empty list or one of upper bound 0, or when all are
    // unknown; ids 0 to 299 only.
    add(0, {5.0f});
    EXPECT_EQ(ds.Record(0).Nutrients.form, FoodNutrients::Form::Empty);
    add(0, std::vector<float>(300, -32.0f));
    EXPECT_EQ(ds.Record(0).Nutrients.form, FoodNutrients::Form::Empty);
    // 301 elements reach one past the last id. The value at 300 must be dropped although it is
    // known, and the entries of -32 are left out, which leaves ids 0 and 299.
    std::vector<float> values(301, -32.0f);
    values[0] = 100;
    values[299] = 2;
    values[300] = 7;
    add(1, values);
    EXPECT_EQ(ds.Record(1).Nutrients.ids, (std::vector<int16_t>{0, 299}));
    // Storing at position 1 again replaces the earlier values. The zero at id 1 stays in the list,
    // since zero is a known amount and differs from unknown.
    add(1, {1.0f, 0.0f, 3.0f});
    EXPECT_EQ(ds.Record(1).Nutrients.ids, (std::vector<int16_t>{0, 1, 2}));
    // Without measures the lists hold element 0 alone; the information 0 to 10.
    EXPECT_EQ(ds.Record(1).MeasNames.Array().UBound(), 0);
    EXPECT_EQ(ds.Record(1).MeasFactors.Array().UBound(), 0);
    EXPECT_EQ(ds.Record(1).Info.Array().UBound(), 10);
    // The question count sits in slot 3 as text, so a count of zero reads "0" and not empty.
    EXPECT_EQ(ds.Record(1).Info.Array().At(3).ToString(), QStringLiteral("0"));
    EXPECT_EQ(ds.Flags(1).hidden, 0);
}

// Gives each test its own folder and records the message boxes SaveAs shows, answering them with
// OK so that no test waits for a user.
class DataSourceSaveAs : public ::testing::Test {
protected:
    QStringList FolderEntries() const
    {
        // Hidden and system files are listed too, so a temporary file left behind shows up even if
        // its name begins with a dot.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
    CommonTest::AnswerBoxes boxes{GlobalX::Msg::ResultOK};
};

TEST_F(DataSourceSaveAs, NoBytesOfALongerOldFileStay)
{
    const QString path = dir.filePath(QStringLiteral("foods.cxs"));
    // The old file is far longer than an empty data source. Had it been overwritten in place
    // without being cut, the rest of the x bytes would follow the new content.
    ASSERT_TRUE(WriteFile(path, QByteArray(100000, 'x')));
    auto ds = Builder().Build();
    ASSERT_TRUE(ds->SaveAs(path));
    EXPECT_EQ(FileBytes(path), ds->ToBytes());
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("foods.cxs")});
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DataSourceSaveAs, MissingFolderIsShownAndNothingWritten)
{
    const QString path = dir.filePath(QStringLiteral("absent/foods.cxs"));
    EXPECT_FALSE(Builder().Build()->SaveAs(path));
    EXPECT_FALSE(QFile::exists(path));
    // The size is asserted first because the next check reads element 0, which would be out of
    // bounds if no box had been shown.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text),
              CommonTest::FlatText(QStringLiteral("Unable to create file ") + path + QStringLiteral("\rPath not found")));
}

TEST_F(DataSourceSaveAs, AFolderInThePlaceOfTheFileIsLeftAlone)
{
    const QString path = dir.filePath(QStringLiteral("taken.cxs"));
    QDir().mkpath(path);
    EXPECT_FALSE(Builder().Build()->SaveAs(path));
    // The path must still be a folder afterwards, and the user is told once.
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// A text the 16-bit count cannot hold is refused before any file is made; the
// old file keeps every byte, and no temporary file is left.
TEST_F(DataSourceSaveAs, TextsOf65535BytesAreRefusedBeforeWriting)
{
    const QString path = dir.filePath(QStringLiteral("foods.cxs"));
    const QByteArray old = Builder(1).Bytes();
    ASSERT_TRUE(WriteFile(path, old));
    // Each of these letters takes one byte in the file, so the character count is also the byte
    // count. The longest accepted text is 65534 bytes, one less than the largest number 16 bits
    // hold.
    const QString longest(65534, QLatin1Char('a'));
    const QString tooLong(65535, QLatin1Char('a'));

    // Each case puts the long text into a different field, because a length check missing for one
    // kind of text would not show in the others.
    const struct {
        const char *what;
        std::function<void(Builder &)> fill;
    } refused[] = {
        {"description", [&](Builder &b) { b.Description(tooLong); }},
        {"food name", [&](Builder &b) { b.Add(tooLong, 1); }},
        {"ingredient text", [&](Builder &b) { b.Add(QStringLiteral("A"), 1).ingredients = tooLong; }},
        {"measure name", [&](Builder &b) { b.Add(QStringLiteral("A"), 1).Measure(tooLong, 1); }},
        {"map-to key", [&](Builder &b) { b.Add(QStringLiteral("A"), 1).mapTo = tooLong; }},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        // The id differs from that of the old file, so a file that was replaced after all would
        // not compare equal.
        Builder b(2);
        c.fill(b);
        // Emptied for each case, since exactly one box is expected per refused save.
        boxes.boxes.clear();
        EXPECT_FALSE(b.Build()->SaveAs(path));
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("foods.cxs")});
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("Unable to create file ")));
    }

    Builder fits(3);
    fits.Description(longest);
    fits.Add(longest, 1).ingredients = longest;
    ASSERT_TRUE(fits.Build()->SaveAs(path));
    // Opened with its records, because the ingredient text is part of the record and not of the
    // indexes.
    auto read = Open(path, true);
    EXPECT_EQ(read->Description(), longest);
    EXPECT_EQ(read->Record(0).IListStr.ToString(), longest);
}

TEST_F(DataSourceSaveAs, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    const QString path = dir.filePath(QStringLiteral("foods.cxs"));
    const QByteArray old = Builder(1).Bytes();
    ASSERT_TRUE(WriteFile(path, old));
    auto source = Builder(2).Build();
    // The administrator may write any folder: as root the write is tried by an
    // account without rights (nobody), in a child process.
    if (geteuid() == 0) {
        // The verdict comes back as the exit code: 0 for a refused save with the right message, 3
        // if the file was written, otherwise 4 plus the number of boxes. A code of 5 thus means
        // one box with another text.
        const int code = TestSupport::RunWithoutRightsIn(dir.path(), [&] {
            const bool wrote = source->SaveAs(path);
            const bool told = boxes.boxes.size() == 1 &&
                              CommonTest::FlatText(boxes.boxes[0].text).endsWith(QStringLiteral("Permission denied"));
            return wrote ? 3 : !told ? 4 + static_cast<int>(boxes.boxes.size()) : 0;
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("foods.cxs")});
        return;
    }
    // Only the folder loses its write permission, which is what creating a temporary file and
    // renaming it needs. The old file's own permissions stay as they were.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool wrote = source->SaveAs(path);
    // The rights come back before the first check, so the temporary folder can be removed even
    // when a check fails.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(FileBytes(path), old);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(CommonTest::FlatText(boxes.boxes[0].text).endsWith(QStringLiteral("Permission denied")));
}

// A write that fails half-way (here the process may write no more than 4 KB
// into one file) leaves the old file whole and no temporary file behind.
TEST_F(DataSourceSaveAs, AWriteFailingHalfWayKeepsTheOldFile)
{
    const QString path = dir.filePath(QStringLiteral("foods.cxs"));
    const QByteArray old = QByteArray(20000, 'o');
    ASSERT_TRUE(WriteFile(path, old));
    Builder b(2);
    // Two hundred foods make the output larger than the 4096 bytes allowed below. A small source
    // could fit and would be saved without an error.
    for (int32_t id = 1; id <= 200; ++id)
        b.Add(QStringLiteral("Food %1").arg(id), id).Value(0, 100);
    auto ds = b.Build();

    struct rlimit previous {};
    getrlimit(RLIMIT_FSIZE, &previous);
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write return an error that SaveAs can handle.
    const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool wrote = ds->SaveAs(path);
    // The limit applies to the whole process, so it is lifted before the checks, which may
    // themselves write output to a file.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousSignal);

    EXPECT_FALSE(wrote);
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("foods.cxs")});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("Unable to create file ")));
}

// The object keeps its content, so a new path gets the same bytes again.
TEST_F(DataSourceSaveAs, OneObjectWrittenTwiceAndOverItself)
{
    Builder b(5);
    // The foods are added with ids and names out of order, so both indexes have to be sorted, and
    // saving twice must give the same result.
    b.Add(QStringLiteral("Pear"), 2).Value(3, 1);
    b.Add(QStringLiteral("apple"), 1);
    auto ds = b.Build();
    const QString first = dir.filePath(QStringLiteral("a.cxs"));
    const QString second = dir.filePath(QStringLiteral("a.CXSBackup"));
    ASSERT_TRUE(ds->SaveAs(first));
    ASSERT_TRUE(ds->SaveAs(second));
    EXPECT_EQ(FileBytes(first), FileBytes(second));
    // Read with every record, so the object holds the full content before it is saved over the
    // very file it came from. The second file serves as the unchanged reference.
    auto read = Open(first, true);
    ASSERT_TRUE(read->SaveAs(first));
    EXPECT_EQ(FileBytes(first), FileBytes(second));
}

} // namespace

} // namespace DataSourceWriterTest
