// The registry finds the installed data sources: which folders it scans, which
// file of an id wins, what it logs, and how it passes over a file it cannot read.
#include "RegistryTestSupport.h"

#include "common/CxError.h"
#include "datasources/DataSources.h"

namespace RegistryLoadsInstalledDataSourcesTest {

namespace {

using namespace RegistryTest;

// The folders a test can put a file into; FolderOf turns each into its path.
enum class Where { Database, Default, ProgramData, CommonData };

struct Placed {
    Where where;
    const char *fileName;
    Source source;
};

// One run of Refresh with what it must produce. The cases below fill the members by position, so a
// new member or another order means changing them all.
struct LoadCase {
    const char *title;
    std::vector<Placed> files;
    // The folder given to Refresh: the database folder, none, the default folder
    // or a missing one.
    enum { DatabaseFolder, NoFolder, SameAsDefault, MissingFolder } refreshWith = DatabaseFolder;
    bool interview = false;
    bool defaultFolderMissing = false;
    // "id name revision" in registry order.
    QStringList entries;
    // Expected lines in the order they are written. In these, the text after MD5= is the file's
    // base name, as in MD5=old for old.cxs, and a file that is not added is named by its base name
    // instead of its data source's name.
    QStringList log;
    QStringList boxes; // with "<root>" for the test's folder
};

// Fixture for tests that place files themselves and build their own registry, so each can choose
// the folders before the first Refresh.
class RegistryLoading : public Machine {
protected:
    // A file rewritten a minute from now, past the clock's resolution: the
    // time can only be set on an open file.
    static void markRewritten(const QString &path)
    {
        // ReadWrite keeps the contents; WriteOnly alone would empty the file.
        QFile file(path);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    QString FolderOf(Where where) const
    {
        // There is no default branch, so a compiler can warn when a new folder is not handled.
        switch (where) {
        case Where::Database:
            return DatabaseFolder();
        case Where::Default:
            return DefaultFolder();
        case Where::ProgramData:
            return ProgramDataFolder();
        case Where::CommonData:
            return CommonDataFolder();
        }
        return {};
    }
    // Gives the registry's content as texts in its own order, which shows both what was loaded and
    // where a replaced entry ended up. Positions count from 1.
    static QStringList Entries(const DataSources &registry)
    {
        QStringList entries;
        for (int32_t i = 1; i <= registry.count(); ++i) {
            const auto reader = registry.items(i);
            entries << QStringLiteral("%1 %2 %3").arg(reader->id()).arg(reader->name()).arg(reader->Revision());
        }
        return entries;
    }
};

Source named(int32_t id, const char *name, int16_t revision)
{
    return OneFood(id, QLatin1String(name), revision);
}

// Runs each case on a new registry and compares entries, log, message boxes and preloading.
// Folders are scanned in the order database, default, program data, common data, and files within
// a folder by name.
TEST_F(RegistryLoading, FoldersRevisionsAndLogLines)
{
    // A different id in each folder, so the loaded ids tell which folders were scanned.
    const std::vector<Placed> everywhere = {
        {Where::Database, "a.CXS", named(7, "Seven", 1)},
        {Where::Default, "b.CXS", named(8, "Eight", 1)},
        {Where::ProgramData, "c.CXS", named(9, "Nine", 1)},
        {Where::CommonData, "d.CXS", named(10, "Ten", 1)},
    };
    // At equal revisions the file found first stays. A higher one removes the loaded entry and is
    // added at the end: with 7 at revision 3 and then 8 loaded, a 7 at revision 4 gives the order
    // 8, 7. Names sort by character code, so Upper.CXS comes before lower.cxs.
    const LoadCase cases[] = {
        {"equal revisions: the database folder's file stays",
         {{Where::Database, "a.CXS", named(7, "Alpha DB", 2)}, {Where::ProgramData, "b.CXS", named(7, "Alpha Data", 2)}},
         LoadCase::DatabaseFolder,
         false,
         false,
         {"7 Alpha DB 2"},
         {"DATA SOURCE Alpha DB ADDED    ID=7  Revision=2 MD5=a",
          "DATA SOURCE b NOT ADDED    ID=7  Revision=2    Revision 2 already loaded."},
         {}},
        {"a higher revision in the common Data folder replaces the other and comes last",
         {{Where::Database, "old.cxs", named(7, "Seven", 3)},
          {Where::Database, "other.CXS", named(8, "Eight", 1)},
          {Where::CommonData, "new.CXS", named(7, "Seven", 4)}},
         LoadCase::DatabaseFolder,
         false,
         false,
         {"8 Eight 1", "7 Seven 4"},
         {"DATA SOURCE Seven ADDED    ID=7  Revision=3 MD5=old", "DATA SOURCE Eight ADDED    ID=8  Revision=1 MD5=other",
          "DATA SOURCE ID=7  Revision=3 (Seven) REMOVED", "DATA SOURCE Seven ADDED    ID=7  Revision=4 MD5=new"},
         {}},
        {"the database folder is the default folder: every file found twice",
         {{Where::Default, "a.CXS", named(7, "Seven", 1)}},
         LoadCase::SameAsDefault,
         false,
         false,
         {"7 Seven 1"},
         {"DATA SOURCE Seven ADDED    ID=7  Revision=1 MD5=a",
          "DATA SOURCE a NOT ADDED    ID=7  Revision=1    Revision 1 already loaded."},
         {}},
        {"a server database: the default and the two Data folders",
         everywhere,
         LoadCase::NoFolder,
         false,
         false,
         {"8 Eight 1", "9 Nine 1", "10 Ten 1"},
         {"DATA SOURCE Eight ADDED    ID=8  Revision=1 MD5=b", "DATA SOURCE Nine ADDED    ID=9  Revision=1 MD5=c",
          "DATA SOURCE Ten ADDED    ID=10  Revision=1 MD5=d"},
         {}},
        {"an interview: the database and default folders only",
         everywhere,
         LoadCase::DatabaseFolder,
         true,
         false,
         {"7 Seven 1", "8 Eight 1"},
         {"DATA SOURCE Seven ADDED    ID=7  Revision=1 MD5=a", "DATA SOURCE Eight ADDED    ID=8  Revision=1 MD5=b"},
         {}},
        {"extensions: cxs in any case, no backups, no template copies",
         {{Where::Database, "lower.cxs", named(7, "Seven", 1)},
          {Where::Database, "backup.CXSBackup", named(8, "Eight", 1)},
          {Where::Database, "template.CXST", named(9, "Nine", 1)},
          {Where::Database, "Upper.CXS", named(10, "Ten", 1)}},
         LoadCase::DatabaseFolder,
         false,
         false,
         {"10 Ten 1", "7 Seven 1"},
         {"DATA SOURCE Ten ADDED    ID=10  Revision=1 MD5=Upper",
          "DATA SOURCE Seven ADDED    ID=7  Revision=1 MD5=lower"},
         {}},
        {"a missing default folder is passed over silently, a missing database folder is shown",
         {{Where::ProgramData, "c.CXS", named(9, "Nine", 1)}},
         LoadCase::MissingFolder,
         false,
         true,
         {"9 Nine 1"},
         {"DATA SOURCE Nine ADDED    ID=9  Revision=1 MD5=c"},
         {"Folder does not exist: <root>/gone"}},
    };

    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.title);
        // Each case on clean folders.
        for (const QString &folder : {DatabaseFolder(), DefaultFolder(), ProgramDataFolder(), CommonDataFolder()})
            for (const QString &name : QDir(folder).entryList(QDir::Files))
                QFile::remove(QDir(folder).filePath(name));
        // Written only after the folders are emptied, since cases reuse file names such as a.CXS
        // with other contents.
        for (const Placed &p : c.files)
            WriteDataSource(FolderOf(p.where), QLatin1String(p.fileName), p.source);
        GlobalX::SetDefaultFolderPath(c.defaultFolderMissing ? Root() + QStringLiteral("/nowhere") : DefaultFolder());
        // Set before Refresh, which depends on it for the folders it scans and for preloading the
        // records.
        MainModule::InterviewMode = c.interview;
        GlobalX::ClearRecordedMessages();
        // Started just before the refresh, so that the log holds this case's lines only.
        StartLog();

        // A new registry for each case: an entry kept from the last one would change which
        // revision wins.
        DataSources registry;
        switch (c.refreshWith) {
        case LoadCase::DatabaseFolder:
            registry.Refresh(DatabaseFolder());
            break;
        case LoadCase::NoFolder:
            registry.Refresh(QString());
            break;
        case LoadCase::SameAsDefault:
            registry.Refresh(DefaultFolder());
            break;
        case LoadCase::MissingFolder:
            registry.Refresh(Root() + QStringLiteral("/gone"));
            break;
        }

        EXPECT_EQ(Entries(registry), c.entries);
        EXPECT_EQ(LogLines(), c.log);
        QStringList boxes;
        // The test's folder is known only at run time, so it is filled in here, on a copy because
        // the case is const.
        for (const QString &box : c.boxes)
            boxes << QString(box).replace(QStringLiteral("<root>"), Root());
        QStringList shown;
        for (const QString &text : BoxTexts())
            shown << CommonTest::FlatText(text);
        EXPECT_EQ(shown, boxes);
        for (int32_t i = 1; i <= registry.count(); ++i)
            EXPECT_EQ(registry.items(i)->IsRecordsLoaded(), c.interview) << "preloaded in an interview only";
        // The flag is static and outlives the loop, so it is switched off again after each case.
        MainModule::InterviewMode = false;
    }
}

// Puts two unreadable files among two good ones. The good ones must load, and both failures must
// share a single message box.
TEST_F(RegistryLoading, UnreadableFilesAreSkippedWithOneMessage)
{
    const QString empty = DatabaseFolder() + QStringLiteral("/Empty.CXS");
    const QString truncated = ProgramDataFolder() + QStringLiteral("/Truncated.CXS");
    // The temporary file object closes at the end of the statement and leaves a file of zero
    // bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    {
        // The block closes the file, so its bytes are written out before the registry reads it.
        QFile f(truncated);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(145, 'x'));
    }
    WriteDataSource(DatabaseFolder(), QStringLiteral("Good.CXS"), OneFood(7, QStringLiteral("Seven")));
    // This folder is scanned after the one with the truncated file, which shows that the scan goes
    // on after a failure.
    WriteDataSource(CommonDataFolder(), QStringLiteral("Later.CXS"), OneFood(8, QStringLiteral("Eight")));
    GlobalX::SetDefaultFolderPath(DefaultFolder());

    // What the reader itself says of each file.
    auto readerText = [](const QString &path) {
        try {
            cxsdrv reader;
            reader.Init(path, false, false);
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), cxsdrv::ReadErrorNumber);
            return e.Description();
        }
        ADD_FAILURE() << "the reader opened " << path.toStdString();
        return QString();
    };

    DataSources registry;
    registry.Refresh(DatabaseFolder());

    EXPECT_EQ(registry.count(), 2);
    EXPECT_TRUE(registry.Exists(QStringLiteral("7")));
    EXPECT_TRUE(registry.Exists(QStringLiteral("8")));
    const QStringList boxes = BoxTexts();
    // Stops the test here on a wrong count, as front() on an empty list is undefined.
    ASSERT_EQ(boxes.size(), 1);
    // The failures are listed in scan order, each with its path in brackets: first the empty file
    // of the database folder, then the truncated one of the program data folder.
    EXPECT_EQ(CommonTest::FlatText(boxes.front()),
              QStringLiteral("2 data-source files could not be read and were skipped. ") + readerText(empty) + " (" +
                  empty + ") " + readerText(truncated) + " (" + truncated + ")");
    EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Critical);

    // The next refresh tells again, once.
    QFile::remove(truncated);
    // Without this the first refresh's box would still be counted and the size would be 2.
    GlobalX::ClearRecordedMessages();
    registry.Refresh(DatabaseFolder());
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(CommonTest::FlatText(BoxTexts().front()),
              QStringLiteral("A data-source file could not be read and was skipped. ") + readerText(empty) + " (" +
                  empty + ")");
}

// Entries can be reached by id, by id as text and by position. An unknown id gives null, but a
// position out of range throws, so callers must handle the two differently.
TEST_F(RegistryLoading, EntriesByKeyAndByPosition)
{
    WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), OneFood(7, QStringLiteral("Seven")));
    GlobalX::SetDefaultFolderPath(QString());
    DataSources registry;
    EXPECT_EQ(registry.count(), 0);
    EXPECT_EQ(registry.Item(7), nullptr);
    registry.Refresh(DatabaseFolder());

    ASSERT_EQ(registry.count(), 1);
    EXPECT_NE(registry.Item(7), nullptr);
    EXPECT_EQ(registry.Item(7), registry.Item(QStringLiteral("7")));
    // The text must be the plain decimal form of the id; leading zeros are not dropped to make it
    // match.
    EXPECT_EQ(registry.Item(QStringLiteral("007")), nullptr);
    EXPECT_EQ(registry.Item(8), nullptr);
    EXPECT_TRUE(registry.Exists(QStringLiteral("7")));
    EXPECT_FALSE(registry.Exists(QStringLiteral("07")));
    EXPECT_EQ(registry.items(1), registry.Item(7));
    EXPECT_EQ(registry.ItemName(1), QStringLiteral("Seven"));
    // With one entry, 1 is the only valid position; 0 and 2 are its neighbours on either side. The
    // failure after the call is reached only if nothing was thrown.
    for (int32_t position : {0, 2}) {
        try {
            registry.items(position);
            ADD_FAILURE() << "position " << position;
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::SubscriptOutOfRange);
        }
    }
}

// Refresh2 gets no folder and looks again at what the registry has loaded. It reports no change
// for an empty registry or untouched files, and a change once a file was rewritten.
TEST_F(RegistryLoading, ReReadingTellsWhetherAFileChanged)
{
    const QString path = WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), OneFood(7, QStringLiteral("Seven")));
    GlobalX::SetDefaultFolderPath(QString());
    DataSources registry;
    // Starts as true, so the first check passes only if Refresh2 writes to it.
    bool changed = true;
    registry.Refresh2(changed);
    EXPECT_FALSE(changed) << "an empty registry";

    registry.Refresh(DatabaseFolder());
    registry.Refresh2(changed);
    EXPECT_FALSE(changed);

    Source renamed = OneFood(7, QStringLiteral("Seven Renamed"));
    WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), renamed);
    // Comes after the write, which would otherwise set the file's time anew.
    markRewritten(path);
    registry.Refresh2(changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(registry.dsname(7), QStringLiteral("Seven Renamed"));
}

// Empties a file that was loaded before. Refresh2 must report the change and name the file in one
// message, while the other data source keeps answering.
TEST_F(RegistryLoading, AFileDamagedSinceItWasReadIsToldOfAndTheRestGoesOn)
{
    const QString path = WriteDataSource(DatabaseFolder(), QStringLiteral("a.CXS"), OneFood(7, QStringLiteral("Seven")));
    WriteDataSource(DatabaseFolder(), QStringLiteral("b.CXS"), OneFood(8, QStringLiteral("Eight")));
    GlobalX::SetDefaultFolderPath(QString());
    DataSources registry;
    registry.Refresh(DatabaseFolder());
    GlobalX::ClearRecordedMessages();

    {
        // Truncating leaves an empty file under the same path. The block closes it before its time
        // is set.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    markRewritten(path);
    // Starts as false here, so that a true result must come from Refresh2.
    bool changed = false;
    registry.Refresh2(changed);

    EXPECT_TRUE(changed);
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(CommonTest::FlatText(BoxTexts().front()).contains(path));
    // The food of b.CXS is still found, so the failure on a.CXS did not end the re-reading or
    // empty the registry.
    EXPECT_EQ(registry.FoodName(8, 1), QStringLiteral("Milk"));
}

} // namespace

} // namespace RegistryLoadsInstalledDataSourcesTest
