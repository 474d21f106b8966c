// The nutrient data cache beside a database: built once, read-only and
// stamped, reused by the next session, rebuilt when its stamp, its content or
// the data sources say it is stale, thrown away by an upgrade, a recipe's
// change and a refresh, and kept in memory when the file cannot be kept.
#include "CalculationFakes.h"

#include "data/access/GlobalDBFunctions.h"
#include "nutrients/composition/Composition.h"
#include "session/ProgramSchema.h"
#include "session/ReferenceValues.h"

using namespace SessionTest;

namespace {

// Sessions are run over Diet.CXB and the Diet.TMP beside it: UpdateNutrientDataCache makes the
// cache available, and NutVal or Per100 then reads from it. The fakes in services count builds and
// file writes, which tells a rebuild from a reuse. A value equal to FakeValueOf(recipe) shows that
// the cache was read, and -32 is what comes back when there is nothing to read. The file counts
// only together with the stamp stored in the database, so the tests disturb one of the two, or the
// right to write them, and look at what the next update does.
class NutrientDataCache : public ::testing::Test {
public:
    void SetUp() override
    {
        path = folder.Path(QStringLiteral("Diet.CXB"));
        MakeDatabase(path, ProgramSchema::CurrentVersion, {2, 4, 2, 2});
        // Only the place where the cache is expected; nothing is built yet, so a test can put a
        // file of its own there first.
        cache = folder.Path(QStringLiteral("Diet.TMP"));
    }
    // Opens a session and makes the cache available; the session stays open.
    std::unique_ptr<DBClass> Open(bool *updated = nullptr, const QString &at = {})
    {
        // A caller that drops the returned session ends it at the end of that statement, which
        // several tests use to leave a finished cache behind.
        auto session = std::make_unique<DBClass>();
        session->OpenDB2(at.isEmpty() ? path : at);
        EXPECT_FALSE(session->iserror());
        // Both flags start at the opposite of what a good first build reports, or a reused cache
        // in the case of cancelled, so an unwritten flag is noticed.
        bool cancelled = true;
        bool built = false;
        session->UpdateNutrientDataCache(cancelled, built);
        EXPECT_FALSE(cancelled);
        if (updated)
            *updated = built;
        return session;
    }
    // Changes the database through a connection of its own, behind the back of any session, and
    // closes it so that the next session finds the change in the file.
    void Execute(const QString &sql)
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)));
        db->CloseDB();
    }

    Folder folder;
    QString path;
    QString cache;
    // Lives as long as the fixture, so the counts run on across the sessions of one test.
    CalculationServices services;
    // The recipe is held in the cache and the diet record is not, so the two show both answers of
    // a lookup and of a change notice.
    const int32_t recipe = ProgramDatabase::SampleDocumentId(0);
    const int32_t dietRecord = ProgramDatabase::SampleDocumentId(1);
};

TEST_F(NutrientDataCache, IsBuiltOnceReadOnlyAndStampedAndReusedByTheNextSession)
{
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    float n100 = 0, nmj = 0, n100dw = 0, wt = 5, kj = 6;
    QString qty = QStringLiteral("1 cup");
    // Before the cache is made available NutVal has nothing to read: all five numbers are
    // overwritten with -32, the 5 and 6 passed in as well, and the quantity is emptied.
    session.NutVal(QString::number(recipe), 0, n100, nmj, n100dw, QString(), wt, kj, qty);
    EXPECT_EQ((std::vector<float>{n100, nmj, n100dw, wt, kj}), (std::vector<float>(5, -32.0f)));
    EXPECT_TRUE(qty.isEmpty());

    bool cancelled = true, updated = false;
    session.UpdateNutrientDataCache(cancelled, updated);
    EXPECT_TRUE(updated);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(services.publisher->builds, 1);
    ASSERT_TRUE(QFileInfo(cache).isFile()) << folder.Listing();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(cache).constData(), &st), 0);
    // The mask takes in the special bits too, so the mode must be exactly read-only for everyone.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    const QFileInfo made(cache);
    // Not every file system records a birth time; the time of the last change stands in for it.
    const QDateTime time = made.birthTime().isValid() ? made.birthTime() : made.lastModified();
    EXPECT_EQ(DBClass::CacheStampText(time), time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + "Z");
    EXPECT_NE(StoredStamp(path), QStringLiteral("<null>"));

    qty = QStringLiteral("1 cup");
    // The first call left -32 here, so the weight is set again to show that a food the cache holds
    // leaves it alone.
    wt = 5;
    session.NutVal(QString::number(recipe), 3, n100, nmj, n100dw, QString(), wt, kj, qty);
    // The fake's values are the document's base value plus the nutrient index, here 3, and its
    // second figure is twice the first.
    EXPECT_FLOAT_EQ(n100, FakeValueOf(recipe) + 3);
    EXPECT_FLOAT_EQ(nmj, n100 * 2);
    EXPECT_EQ(qty, QStringLiteral("1 cup")); // kept for a food the cache holds
    EXPECT_EQ(wt, 5.0f);
    // A diet record is not in the cache.
    session.NutVal(QString::number(dietRecord), 3, n100, nmj, n100dw, QString(), wt, kj, qty);
    EXPECT_EQ(n100, -32.0f);
    EXPECT_TRUE(qty.isEmpty());

    // The cache is already in use, so a second update in the same session reports no update and
    // builds nothing.
    session.UpdateNutrientDataCache(cancelled, updated);
    EXPECT_FALSE(updated);
    EXPECT_EQ(services.publisher->builds, 1);
    session.CloseDB();

    bool again = true;
    auto next = Open(&again);
    EXPECT_FALSE(again);
    EXPECT_EQ(services.publisher->builds, 1);
    // The second session opened the file of the first: one write in all, just as there was one
    // build.
    EXPECT_EQ(services.files->writes, 1);
    EXPECT_FLOAT_EQ(Per100(*next, QString::number(recipe)), FakeValueOf(recipe));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

TEST_F(NutrientDataCache, AStaleFileIsRebuilt)
{
    // Each case spoils a single thing, so a check that went missing shows under its own name in
    // the trace.
    struct Case {
        const char *what;
        std::function<void(NutrientDataCache &)> spoil;
    };
    const std::vector<Case> cases = {
        {"stamp edited by hand",
         [](NutrientDataCache &t) { t.Execute(QStringLiteral("UPDATE Properties SET CXSCacheTimeStamp='2001-02-03 04:05:06'")); }},
        {"stamp edited to text",
         [](NutrientDataCache &t) { t.Execute(QStringLiteral("UPDATE Properties SET CXSCacheTimeStamp='hello'")); }},
        {"stamp cleared",
         [](NutrientDataCache &t) { t.Execute(QStringLiteral("UPDATE Properties SET CXSCacheTimeStamp=NULL")); }},
        {"damaged file",
         [](NutrientDataCache &t) {
             // The cache was left read-only, so it needs write permission before it can be
             // damaged.
             QFile::setPermissions(t.cache, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             QFile f(t.cache);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // Only the first eight bytes are replaced; the rest of the file and the stamp in the
             // database stay as they were.
             f.write("garbage!");
         }},
        {"older than a data-source file loaded at open",
         [](NutrientDataCache &t) {
             // One second newer than the cache is enough to make it stale, though the file and its
             // stamp still agree.
             t.services.sources->server.newest = QFileInfo(t.cache).lastModified().addSecs(1);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Without the file, and with the source's time reset, the first Open has to build whatever
        // the last case left behind.
        QFile::remove(cache);
        services.sources->server.newest = {};
        const int before = services.publisher->builds;
        bool updated = false;
        Open(&updated);
        ASSERT_TRUE(updated);
        c.spoil(*this);
        auto session = Open(&updated);
        EXPECT_TRUE(updated);
        // One build for the fresh cache and one after the spoiling: the first case goes from 0 to
        // 2, the second from 2 to 4.
        EXPECT_EQ(services.publisher->builds, before + 2);
        EXPECT_TRUE(QFileInfo(cache).isFile());
        EXPECT_FLOAT_EQ(Per100(*session, QString::number(recipe)), FakeValueOf(recipe));
    }
}

TEST_F(NutrientDataCache, ADatabaseCopiedAloneBuildsItsOwn)
{
    bool updated = false;
    Open(&updated);
    Folder other;
    const QString copy = other.Path(QStringLiteral("Diet.CXB"));
    // The copy carries the stamp of the first database but has no cache beside it, so a stamp
    // alone must not pass for a valid cache.
    ASSERT_TRUE(QFile::copy(path, copy));
    auto session = Open(&updated, copy);
    EXPECT_TRUE(updated);
    EXPECT_EQ(services.publisher->builds, 2);
    EXPECT_TRUE(QFileInfo(other.Path(QStringLiteral("Diet.TMP"))).isFile()) << other.Listing();
}

TEST_F(NutrientDataCache, SurvivesAnOpenButNotAnUpgrade)
{
    Open();
    ASSERT_TRUE(QFileInfo(cache).isFile());
    {
        DBClass session;
        // Opens without an update, so the file seen afterwards is the old one and not one just
        // rebuilt.
        session.OpenDB2(path);
        EXPECT_TRUE(QFileInfo(cache).isFile()) << "an ordinary open keeps the cache";
    }

    const QString old = folder.Path(QStringLiteral("Old.CXB"));
    const QString oldCache = folder.Path(QStringLiteral("Old.TMP"));
    MakeDatabase(old, ProgramSchema::CurrentVersion - 1);
    {
        QFile f(oldCache);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The signature is what makes this file count as a data-source file; the rest of its
        // content need not be a usable cache.
        f.write(kFakeSignature + "\n1 2\n");
    }
    Boxes boxes;
    DBClass session;
    session.OpenDB2(old);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_EQ(session.DBVersion(*session.DB()), ProgramSchema::CurrentVersion);
    EXPECT_FALSE(QFileInfo::exists(oldCache)) << folder.Listing();
    // A file of that name that is no data-source file is the user's, and stays.
    const QString other = folder.Path(QStringLiteral("Other.CXB"));
    const QString notes = folder.Path(QStringLiteral("Other.TMP"));
    MakeDatabase(other, ProgramSchema::CurrentVersion - 1);
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("my notes");
    }
    // The same session object goes straight on to another database, with no CloseDB between.
    session.OpenDB2(other);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(QFileInfo::exists(notes)) << folder.Listing();
}

TEST_F(NutrientDataCache, ARecipeNoticeDeletesItADietRecordNoticeKeepsIt)
{
    auto session = Open();
    // The notice goes through the shared hub and reaches the open session, which looks at what
    // kind of document the id belongs to.
    AppEventHub->AdviseDocumentChanged(dietRecord);
    EXPECT_TRUE(QFileInfo(cache).isFile());
    EXPECT_FLOAT_EQ(Per100(*session, QString::number(recipe)), FakeValueOf(recipe));
    AppEventHub->AdviseDocumentChanged(987654); // not in this database
    EXPECT_TRUE(QFileInfo(cache).isFile());

    AppEventHub->AdviseDocumentChanged(recipe);
    EXPECT_FALSE(QFileInfo::exists(cache));
    // The session's reader goes with the file: values are -32 until the next update, and nothing
    // is rebuilt on demand.
    EXPECT_EQ(Per100(*session, QString::number(recipe)), -32.0f);
    bool cancelled = false, updated = false;
    session->UpdateNutrientDataCache(cancelled, updated);
    EXPECT_TRUE(updated);
    EXPECT_TRUE(QFileInfo(cache).isFile());
}

TEST_F(NutrientDataCache, RefreshDiscardsIt)
{
    auto session = Open();
    // A refresh drops the file and the reader together, as a recipe's notice does.
    session->Refresh(false);
    EXPECT_FALSE(QFileInfo::exists(cache));
    EXPECT_EQ(Per100(*session, QString::number(recipe)), -32.0f);
}

// A file of the user's that has the cache's name is neither read, replaced nor
// deleted: the values come from memory.
TEST_F(NutrientDataCache, AFileOfTheUsersUnderItsNameIsLeftAlone)
{
    {
        QFile notes(cache);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("my notes");
    }
    Boxes boxes;
    auto session = Open();
    EXPECT_FLOAT_EQ(Per100(*session, QString::number(recipe)), FakeValueOf(recipe));
    // A refresh normally deletes the cache file, so this is where the user's file would be lost if
    // only its name were looked at.
    session->Refresh(false);
    // The session ends before the file is read, so that a deletion on closing would show as well.
    session.reset();
    QFile notes(cache);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly)) << folder.Listing();
    EXPECT_EQ(notes.readAll(), QByteArray("my notes"));
}

TEST_F(NutrientDataCache, ACancelledBuildLeavesNoReaderAndNoFile)
{
    services.publisher->cancel = true;
    DBClass session;
    session.OpenDB2(path);
    bool cancelled = false, updated = true;
    session.UpdateNutrientDataCache(cancelled, updated);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(updated);
    EXPECT_FALSE(QFileInfo::exists(cache)) << folder.Listing();
    EXPECT_EQ(Per100(session, QString::number(recipe)), -32.0f);
    services.publisher->cancel = false;
    // A cancelled build leaves nothing that hinders the next: the same session builds as soon as
    // it is let.
    session.UpdateNutrientDataCache(cancelled, updated);
    EXPECT_TRUE(updated);
    EXPECT_FALSE(cancelled);
}

TEST_F(NutrientDataCache, AReadOnlyDatabaseServesTheCacheFromMemory)
{
    // With the database read-only its stamp cannot be stored, and a file without a stamp would
    // never be accepted, so the cache is kept in memory.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    Boxes boxes;
    // Falling back to memory is no error for the user: neither a report nor a message box may come
    // of it.
    const QStringList reports = WithReports([&] {
        bool updated = false;
        auto session = Open(&updated);
        EXPECT_TRUE(updated);
        EXPECT_FLOAT_EQ(Per100(*session, QString::number(recipe)), FakeValueOf(recipe));
    });
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(cache)) << "a file the database cannot stamp is not left";
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

// nobody when the tests run as the administrator, else the user running them.
Account OrdinaryUser()
{
    // Permission bits do not hold back the administrator, so a folder closed to writing tests
    // nothing under that account.
    return ::geteuid() == 0 ? Account{65534, 65534, {}} : Account{::getuid(), ::getgid(), {}};
}

TEST_F(NutrientDataCache, AFolderThatCannotBeWrittenServesTheCacheFromMemory)
{
    const QString shared = folder.Path(QStringLiteral("shared"));
    QDir().mkpath(shared);
    const QString db = shared + QStringLiteral("/Diet.CXB");
    ASSERT_TRUE(QFile::copy(path, db));
    ::chmod(QFile::encodeName(db).constData(), 0644);
    ::chmod(QFile::encodeName(shared).constData(), 0555);
    // Another account needs the right to pass through the parent folders too, not only the rights
    // on the folder itself.
    OpenTheWayTo(shared);
    const QString home = HomeFor(folder);
    // Everything seen under the other account is put into one string and compared outside, so a
    // mismatch shows all parts at once. No result means the account could not be taken on, and the
    // test is skipped.
    const std::optional<QString> result = RunAs(OrdinaryUser(), [&] {
        Win32API::SetSettingsFolders(home + QStringLiteral("/user"), home + QStringLiteral("/machine"));
        Boxes boxes;
        TestSupport::ExpectReports reports;
        bool updated = false;
        auto session = Open(&updated, db);
        return QStringLiteral("updated=%1 value=%2 file=%3 boxes=%4 reports=%5")
            .arg(updated)
            .arg(Per100(*session, QString::number(recipe)))
            .arg(QFileInfo::exists(shared + QStringLiteral("/Diet.TMP")))
            .arg(boxes.shown.size())
            .arg(reports.Signatures().join(QLatin1Char(' ')));
    });
    ::chmod(QFile::encodeName(shared).constData(), 0755);
    if (!result)
        GTEST_SKIP() << "cannot run as another account";
    // updated=1 with file=0 means the cache was built and its value read, though nothing was
    // written beside the database.
    EXPECT_EQ(result->toStdString(),
              QStringLiteral("updated=1 value=%1 file=0 boxes=0 reports=").arg(FakeValueOf(recipe)).toStdString());
}

TEST_F(NutrientDataCache, AFileThatCannotBeDeletedIsNeverReadAsValid)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the administrator to give the file another owner";
    // In a sticky folder only a file's owner deletes it: the cache is root's, the database nobody's.
    const QString shared = folder.Path(QStringLiteral("sticky"));
    QDir().mkpath(shared);
    ::chmod(QFile::encodeName(shared).constData(), 01777);
    OpenTheWayTo(shared);
    const QString db = shared + QStringLiteral("/Diet.CXB");
    const QString file = shared + QStringLiteral("/Diet.TMP");
    ASSERT_TRUE(QFile::copy(path, db));
    // Built under the administrator's account, which makes the file root's and therefore
    // undeletable for the account used below.
    Open(nullptr, db);
    ASSERT_TRUE(QFileInfo(file).isFile());
    {
        auto raw = DAODBEngine::OpenDatabase(db, false, false, false, false);
        // Makes the file stale, so the next session must try to replace it.
        raw->Execute(QStringLiteral("UPDATE Properties SET CXSCacheTimeStamp='2001-02-03 04:05:06'"), Variant(int32_t(128)));
        raw->CloseDB();
    }
    // The database changes hands but the cache does not: the session below can write the stamp and
    // cannot remove the file.
    ASSERT_EQ(::chown(QFile::encodeName(db).constData(), 65534, 65534), 0);
    ::chmod(QFile::encodeName(db).constData(), 0644);

    const QString home = HomeFor(folder);
    const std::optional<QString> result = RunAs(Account{65534, 65534, {}}, [&] {
        Win32API::SetSettingsFolders(home + QStringLiteral("/user"), home + QStringLiteral("/machine"));
        Boxes boxes;
        TestSupport::ExpectReports reports;
        bool updated = false;
        auto session = Open(&updated, db);
        QString out = QStringLiteral("updated=%1 value=%2 ").arg(updated).arg(Per100(*session, QString::number(recipe)));
        // The notice's deletion fails as well: the program goes on.
        AppEventHub->AdviseDocumentChanged(recipe);
        // The file is still on disk here, yet the value must be -32: the session lets go of its
        // reader even when the deletion fails.
        out += QStringLiteral("after=%1 ").arg(Per100(*session, QString::number(recipe)));
        bool cancelled = false;
        session->UpdateNutrientDataCache(cancelled, updated);
        out += QStringLiteral("again=%1 value=%2 boxes=%3 reports=%4")
                   .arg(updated)
                   .arg(Per100(*session, QString::number(recipe)))
                   .arg(boxes.shown.size())
                   .arg(reports.Signatures().join(QLatin1Char(' ')));
        return out;
    });
    if (!result)
        GTEST_SKIP() << "cannot run as another account";
    const QString v = QString::number(FakeValueOf(recipe));
    // The cache is built anew both times, since the stale file can be neither used nor replaced:
    // value, then -32 after the notice, then the value again.
    EXPECT_EQ(result->toStdString(),
              QStringLiteral("updated=1 value=%1 after=-32 again=1 value=%1 boxes=0 reports=").arg(v).toStdString());
    EXPECT_TRUE(QFileInfo(file).isFile());
    // The old file stays, so the stamp is what must go: with none stored, no later session takes
    // the file for valid.
    EXPECT_EQ(StoredStamp(db), QStringLiteral("<null>"));
}

TEST_F(NutrientDataCache, CalcWeightGoesToTheCalculatorInGramsOrMillilitres)
{
    // A cup is 250 of a volume unit and becomes millilitres, a kg is 1000 of a weight unit and
    // becomes grams: "2 cup" is asked as 500 ml and " 1.5 KG " as 1500 g.
    services.units->units = {{QStringLiteral("cup"), 250.0f, true, false, true, 0, {}, {}, {}},
                             {QStringLiteral("kg"), 1000.0f, false, true, true, 0, {}, {}, {}}};
    DBClass session;
    session.OpenDB2(path);
    struct Case {
        const char *qty;
        float weight;
        const char *quantity; // what the calculator is asked, "" for no call
    };
    // 99 is the fake calculator's answer. An unknown unit such as "slice" is passed on as it
    // stands; a quantity without a unit, or one that does not start with a number, gives -32 with
    // no call.
    const Case cases[] = {{"2 cup", 99, "2|500 ml"},
                          {" 1.5 KG ", 99, "2|1500 g"},
                          {"2 slice", 99, "2|2 slice"},
                          {"2", -32, ""},
                          {"", -32, ""},
                          {"dk cup", -32, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.qty);
        // The calculator is shared by all cases, so its record is emptied to hold only this case's
        // question.
        services.calculation->calculator->quantities.clear();
        float wt = 0;
        session.CalcWeight(wt, QStringLiteral("2"), QString::fromUtf8(c.qty), QString());
        EXPECT_EQ(wt, c.weight);
        EXPECT_EQ(services.calculation->calculator->quantities.join(QLatin1Char(',')), QString::fromUtf8(c.quantity));
    }
}

// Notes each path it is asked to open and returns an object, never null, so ReferenceSource() is
// set exactly when an open was asked for.
class RecordingReferenceValues : public ReferenceValues {
public:
    QStringList opened;
    std::shared_ptr<CxObject> OpenReferenceSource(const QString &path) override
    {
        opened << path;
        return std::make_shared<CxObject>();
    }
};

TEST_F(NutrientDataCache, TheReferenceSourceIsLookedForByItsFileNameInTheDataFolderOnly)
{
    auto values = std::make_shared<RecordingReferenceValues>();
    SetReferenceValues(values);
    const QString data = GlobalX::DataFolder();
    QDir().mkpath(data);
    auto touch = [](const QString &file) {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    };
    touch(data + QStringLiteral("/NRV.CXX"));
    // A real file two levels above the Data folder: were the stored path followed,
    // "../../Secret.CXX" would find it, so the missing open is not due to a missing file.
    touch(QFileInfo(data + QStringLiteral("/../../Secret.CXX")).absoluteFilePath());
    struct Case {
        const char *stored;
        const char *opened; // file name in the Data folder, "" for none
    };
    // Just the file name of the stored path counts, with either kind of slash: "..\..\NRV.CXX" is
    // looked for as NRV.CXX. Case is ignored, and "/elsewhere/NRV" gets its extension added.
    const Case cases[] = {{"NRV.CXX", "NRV.CXX"},
                          {"nrv.cxx", "NRV.CXX"},
                          {"..\\..\\NRV.CXX", "NRV.CXX"},
                          {"/elsewhere/NRV", "NRV.CXX"},
                          {"../../Secret.CXX", ""},
                          {"..", ""},
                          {"", ""},
                          {"Missing.CXX", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        Execute(QStringLiteral("UPDATE Properties SET RefDataSourcePathName=") +
                (*c.stored ? GlobalDBFunctions::SQLQuote(QString::fromUtf8(c.stored)) : QStringLiteral("NULL")));
        values->opened.clear();
        DBClass session;
        session.OpenDB2(path);
        const bool expected = *c.opened != 0;
        EXPECT_EQ(session.ReferenceSource() != nullptr, expected);
        // The path handed over is the Data folder plus the name as it is on disk, so "nrv.cxx"
        // opens NRV.CXX.
        EXPECT_EQ(values->opened,
                  expected ? QStringList{data + QLatin1Char('/') + QString::fromUtf8(c.opened)} : QStringList{});
    }
    // The setting is shared by the whole program, so it is cleared before other tests run.
    SetReferenceValues(nullptr);
}

TEST_F(NutrientDataCache, DataSourceFoodsAndCalculationsWithoutACalculator)
{
    DBClass session;
    session.OpenDB2(path);
    EXPECT_EQ(session.DSFoodID(QStringLiteral("Apple"), QStringLiteral("7")), QStringLiteral("42"));
    EXPECT_EQ(session.DSFoodID(QStringLiteral("Apple"), QStringLiteral("x")), QString());
    // A data-source key goes to the registry, which does not have it.
    EXPECT_EQ(Per100(session, QStringLiteral("7:42")), -32.0f);

    // With no calculation service the session must still answer; it is opened again so that it
    // starts under this condition.
    SetDocumentCalculation(nullptr);
    session.OpenDB2(path);
    std::shared_ptr<Composition> c;
    QString name = QStringLiteral("x"), key = QStringLiteral("y");
    float measureG = 0;
    int32_t map = 5, error = 0;
    session.CalcAmount(c, QStringLiteral("Apple"), QStringLiteral("7:42"), Variant(2.0f), QStringLiteral("g"), 1,
                       QString(), name, key, measureG, map, error);
    // The caller still gets a composition, filled with -32, so a pointer that is not null does not
    // mean success: the error number has to be looked at.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Nutrient(0), -32.0f);
    EXPECT_NE(error, 0) << "nothing was calculated";
    float wt = 1;
    session.CalcWeight(wt, QStringLiteral("7:42"), QStringLiteral("2 g"), QString());
    EXPECT_EQ(wt, -32.0f);
}

} // namespace
