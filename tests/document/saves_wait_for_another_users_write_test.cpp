// A save that meets another process's write on the file waits for it, within the
// busy timeout, and then saves; a write held for longer brings the lock message
// with Retry, where Cancel leaves nothing written and the document as it was and
// Retry saves once the other process has let go. A process that only reads the
// file does not stop a save. On a server the save waits on a row that another
// session's transaction holds, as the server makes it wait.
#include "DocumentDatabase.h"
#include "tests/data/access/LockingProcess.h"

#include "common/diagnostics/DebugMod.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "document/SaveDraws.h"

#include <chrono>
#include <memory>
#include <thread>
#include <tuple>

using namespace DocumentTest;

namespace saves_wait {

// Runs saves while a second process holds a lock, and judges them by the saved flag, the message
// boxes shown and the rows read back. The fixture fills a SQLite file, opens it and fixes the ID
// draw; a test then opens Apple pie, changes it in memory, lets the other process take its lock,
// and saves after that. In the SQLite tests the lock ends when the LockingProcess object is
// destroyed, be it by a helper thread, by the answer to a box or at the end of a scope. The server
// test does without the fixture and tells a forked session through a pipe when to take the row.
constexpr int32_t kRecipe = 11;
constexpr int32_t kApplePie = 201;
// The ID that a copy gets in these tests. SetUp fixes the draw to produce it, so a test can look
// up the row that a save as wrote.
constexpr int32_t kCopyId = 960;

// A plain SQLite connection of another process that holds the file's write lock.
int holdWrite(sqlite3 *db)
{
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // Nothing is changed and nothing is committed, so the rows stay as they were when the
    // connection goes away.
    return sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr,
                        nullptr);
}

// One that holds a read: a query stepped once and left open.
int holdRead(sqlite3 *db)
{
    // The statement is deliberately not finalized: finalizing or resetting it would end the read
    // that the test wants held open.
    sqlite3_stmt *s = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT * FROM DocFoods", -1, &s, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    // Preparing takes no lasting lock; the first step starts the read. It must yield a row, so
    // DocFoods must not be empty: an empty table gives SQLITE_DONE, which is returned here as an
    // error.
    return sqlite3_step(s) == SQLITE_ROW ? SQLITE_OK : SQLITE_ERROR;
}

enum class Kind { Save, SaveAs };

class SavesWait : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        // The rows go in before the database is opened for the program. Recipe comes first because
        // Apple pie names its ID, 11, as its template.
        add(kRecipe, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId, Variant::Null(),
            {QStringLiteral("1 cup")});
        // Three quantities make three food rows, the number the retry test counts again after
        // saving.
        add(kApplePie, QStringLiteral("Apple pie"), ProgramDatabase::MyDocumentsFolderId, kRecipe,
            {QStringLiteral("4 g"), QStringLiteral("5 g"), QStringLiteral("6 g")});
        database.Open();
        // With the handlers on, a failed save is told in a message box, which the tests can
        // answer. With them off the error would go to the caller instead.
        DebugMod::ErrorHandlersOn = true;
        // The draw is a fraction, here 959 / 2147483640 or about 0.00000045, from which the copy
        // gets ID 960. The draw it replaces is kept for TearDown, since the replacement would
        // otherwise outlast the test.
        previousDraw = SaveDraws::ReplaceIdDraw([] { return double(kCopyId - 1) / 2147483640.0; });
    }
    void TearDown() override
    {
        DebugMod::ErrorHandlersOn = false;
        SaveDraws::ReplaceIdDraw(previousDraw);
        // TearDown also runs when an ASSERT has ended SetUp early, so there may be no session or
        // no open database to close.
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
    }

    void add(int32_t id, const QString &name, int32_t folder, const Variant &templateId, const QStringList &quantities)
    {
        database.AddDocument(id, name, folder, templateId, quantities, QDateTime(QDate(2021, 3, 2), QTime(8, 0)));
    }

    // Apple pie, opened and changed in memory.
    std::unique_ptr<DocumentClass> changedApplePie()
    {
        auto doc = database.NewDocument();
        bool opened = false;
        doc->OpenDoc(kApplePie, false, true, opened);
        // An EXPECT because an ASSERT returns without a value and so does not compile in a
        // function that returns one.
        EXPECT_TRUE(opened);
        // This makes the document differ from its row. "changed" is the text the tests later look
        // for in the file, or make sure is not there.
        doc->setDataProperty(QStringLiteral("Description"), QStringLiteral("changed"));
        return doc;
    }

    // Saves in place or as a copy named "Pear pie", and returns the flag that the document sets.
    // The flag starts as false, so true can come only from the save itself.
    bool save(DocumentClass &doc, Kind kind)
    {
        bool saved = false;
        if (kind == Kind::Save) {
            doc.Save(saved, false, false, 0);
        } else {
            doc.setDocName(QStringLiteral("Pear pie"));
            doc.SaveAs(QStringLiteral("Pear pie"), ProgramDatabase::MyDocumentsFolderId, saved);
        }
        return saved;
    }

    // What the save writes, as the file holds it.
    QStringList written()
    {
        // Names and descriptions are joined into one list, ordered by ID, so that two calls can be
        // compared directly. An added copy makes the list longer, and a changed description alters
        // an entry.
        return database.Column(QStringLiteral("SELECT * FROM Documents ORDER BY ID"), QStringLiteral("Name")) +
               database.Column(QStringLiteral("SELECT * FROM Documents ORDER BY ID"), QStringLiteral("Description"));
    }

    static const char *name(Kind kind) { return kind == Kind::Save ? "save" : "save as"; }

    // The other process lets go after the pause, while this one saves.
    static std::thread letGoAfter(std::unique_ptr<LockingProcess> &other, std::chrono::milliseconds pause)
    {
        // The lambda refers to the caller's pointer, not to a copy. The caller must therefore keep
        // it alive, and leave it alone, until it has joined the thread.
        return std::thread([&other, pause] {
            std::this_thread::sleep_for(pause);
            other.reset();
        });
    }

    DocumentDatabase database;
    SaveDraws::IdDraw previousDraw;
};

TEST_F(SavesWait, ASaveWaitsForAWriteThatEndsWithinTheTimeout)
{
    for (Kind kind : {Kind::Save, Kind::SaveAs}) {
        SessionTest::Boxes boxes;
        auto doc = changedApplePie();
        auto other = std::make_unique<LockingProcess>(database.Address(), SQLITE_OPEN_READWRITE, holdWrite);
        // Checked before the helper thread starts: an ASSERT returns from the test, and leaving
        // with a thread that is not joined would end the whole program.
        ASSERT_TRUE(other->Locked()) << other->Code();
        const auto start = std::chrono::steady_clock::now();
        std::thread letGo = letGoAfter(other, std::chrono::milliseconds(1000));
        const bool saved = save(*doc, kind);
        // The join comes before anything that could leave this round of the loop, because the
        // thread still uses the pointer declared in it.
        letGo.join();
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(saved) << name(kind) << ": " << boxes.All().toStdString();
        EXPECT_TRUE(boxes.shown.empty()) << name(kind) << ": " << boxes.All().toStdString();
        EXPECT_GE(waited, std::chrono::milliseconds(900)) << name(kind);
        // A save keeps ID 201, while a save as puts the change in the new row 960.
        const int32_t id = kind == Kind::Save ? kApplePie : kCopyId;
        EXPECT_EQ(database.Column(QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(id),
                                  QStringLiteral("Description")),
                  QStringList{QStringLiteral("changed")})
            << name(kind);
    }
}

TEST_F(SavesWait, AWriteHeldPastTheTimeoutAsksToRetryAndCancelLeavesEverythingAsItWas)
{
    for (Kind kind : {Kind::Save, Kind::SaveAs}) {
        auto doc = changedApplePie();
        // Taken anew in both rounds and before the lock, so that it holds exactly what the file
        // had when this save began.
        const QStringList before = written();
        const Variant storeBefore = doc->DataProperty(QStringLiteral("Description"));
        const Variant modifiedBefore = doc->DataProperty(QStringLiteral("DateLastModified"));
        bool saved = true;
        // The box is answered with Cancel only if it offers Retry and Cancel. Another kind of box
        // gets 0 and still counts in the list of shown boxes, which must hold exactly one.
        SessionTest::Boxes boxes([](const GlobalX::ComposedMessage &box) {
            return box.Buttons() == GlobalX::Msg::RetryCancel ? GlobalX::Msg::ResultCancel : 0;
        });
        {
            // The scope keeps the lock for the whole save, the answer to the box included, and
            // ends it before the file is read back below.
            LockingProcess other(database.Address(), SQLITE_OPEN_READWRITE, holdWrite);
            ASSERT_TRUE(other.Locked()) << other.Code();
            saved = save(*doc, kind);
        }
        EXPECT_FALSE(saved) << name(kind);
        ASSERT_EQ(boxes.shown.size(), 1u) << name(kind) << ": " << boxes.All().toStdString();
        EXPECT_EQ(boxes.shown[0].Buttons(), GlobalX::Msg::RetryCancel) << name(kind);
        const QString text = SessionTest::Boxes::Flat(boxes.shown[0].text);
        // The two kinds word their message differently: the one for a save ends its first sentence
        // with a full stop, the one for a save as goes on after a colon.
        EXPECT_TRUE(text.startsWith(kind == Kind::Save ? QStringLiteral("Unable to save document.")
                                                       : QStringLiteral("Unable to save document: ")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("currently locked"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("in use by another user"))) << text.toStdString();
        EXPECT_EQ(written(), before) << name(kind);
        // For a save as this shows that the document did not take on the ID of the copy that was
        // never written.
        EXPECT_EQ(doc->docid(), kApplePie) << name(kind);
        EXPECT_FALSE(doc->isnew()) << name(kind);
        // The change must still count as unsaved, so that the user can try again later.
        EXPECT_TRUE(doc->IsModified()) << name(kind);
        EXPECT_EQ(doc->DataProperty(QStringLiteral("Description")), storeBefore) << name(kind);
        EXPECT_EQ(doc->DataProperty(QStringLiteral("DateLastModified")), modifiedBefore) << name(kind);
    }
}

TEST_F(SavesWait, RetryAfterTheOtherWriterLetGoSaves)
{
    for (Kind kind : {Kind::Save, Kind::SaveAs}) {
        auto doc = changedApplePie();
        auto other = std::make_unique<LockingProcess>(database.Address(), SQLITE_OPEN_READWRITE, holdWrite);
        ASSERT_TRUE(other->Locked()) << other->Code();
        // The lock is let go inside the answer, before Retry is returned. The second attempt
        // therefore finds the file free, and one box is all that may appear.
        SessionTest::Boxes boxes([&other](const GlobalX::ComposedMessage &box) {
            if (box.Buttons() != GlobalX::Msg::RetryCancel)
                return 0;
            other.reset();
            return GlobalX::Msg::ResultRetry;
        });
        EXPECT_TRUE(save(*doc, kind)) << name(kind) << ": " << boxes.All().toStdString();
        EXPECT_EQ(boxes.shown.size(), 1u) << name(kind) << ": " << boxes.All().toStdString();
        const int32_t id = kind == Kind::Save ? kApplePie : kCopyId;
        EXPECT_EQ(doc->docid(), id) << name(kind);
        EXPECT_EQ(database.Column(QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(id),
                                  QStringLiteral("Description")),
                  QStringList{QStringLiteral("changed")})
            << name(kind);
        // The food rows must have been written along with the document's row: three under 201
        // after a save, three under 960 after a save as.
        EXPECT_EQ(database.Column(QStringLiteral("SELECT Count(*) AS N FROM DocFoods WHERE Id=%1").arg(id),
                                  QStringLiteral("N")),
                  QStringList{QStringLiteral("3")})
            << name(kind);
    }
}

TEST_F(SavesWait, AProcessThatOnlyReadsDoesNotStopASave)
{
    for (Kind kind : {Kind::Save, Kind::SaveAs}) {
        SessionTest::Boxes boxes;
        auto doc = changedApplePie();
        // Opened read-only, this connection cannot take the write lock; it holds just the open
        // query on DocFoods.
        auto other = std::make_unique<LockingProcess>(database.Address(), SQLITE_OPEN_READONLY, holdRead);
        ASSERT_TRUE(other->Locked()) << other->Code();
        // The read ends after 800 ms, while this process saves or after it has. Should a commit
        // have to wait for readers, it can still go through without a box.
        std::thread letGo = letGoAfter(other, std::chrono::milliseconds(800));
        const bool saved = save(*doc, kind);
        letGo.join();
        EXPECT_TRUE(saved) << name(kind) << ": " << boxes.All().toStdString();
        EXPECT_TRUE(boxes.shown.empty()) << name(kind) << ": " << boxes.All().toStdString();
    }
}

// Another process's session on the server holds the document's row in an open
// transaction for a while, then commits. The process is made before this one
// opens anything on the server, so that it shares no connection with it; it
// takes the row when told to.
class RowHoldingProcess {
public:
    RowHoldingProcess(const QString &address, int32_t id, std::chrono::milliseconds hold)
    {
        // Two one-way pipes: through "go" the parent tells the child to start, through "ready" the
        // child reports one character back. If either cannot be made, pid_ stays -1 and Hold
        // returns false.
        int go[2], ready[2];
        if (::pipe(go) != 0 || ::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        // The child leaves this block through _exit, so it runs neither the rest of the test nor
        // the destructors and exit handlers it inherited from the parent.
        if (pid_ == 0) {
            ::close(go[1]);
            ::close(ready[0]);
            char c = 0;
            // Waits for the parent's character. If the parent closes its end without sending one,
            // read returns 0 and the child exits; this works because the child has closed its own
            // copy of the writing end.
            if (::read(go[0], &c, 1) != 1)
                ::_exit(1);
            // Stays '0' until the row is held, so an exception on the way there reports failure
            // instead of leaving the parent waiting.
            char ok = '0';
            try {
                auto db = DAODBEngine::OpenDatabase(address);
                db->BeginTrans();
                // The update locks the row until the transaction ends. It writes Notes, a column
                // the test does not read back, so it cannot be mistaken for the document's own
                // change.
                db->Execute(QStringLiteral("UPDATE Documents SET Notes = 'other' WHERE ID = %1").arg(id),
                            Variant(int32_t(128)));
                ok = '1';
                (void)!::write(ready[1], &ok, 1);
                // The pause starts after the report, so the parent can begin its save while the
                // row is still held.
                std::this_thread::sleep_for(hold);
                db->CommitTrans();
                db->CloseDB();
            } catch (...) {
                (void)!::write(ready[1], &ok, 1);
            }
            ::_exit(0);
        }
        ::close(go[0]);
        ::close(ready[1]);
        go_ = go[1];
        ready_ = ready[0];
    }
    // Closing the pipe first frees a child that was never told to go; waiting on it before that
    // would never end. A child that holds the row is waited for until it has committed.
    ~RowHoldingProcess()
    {
        if (pid_ <= 0)
            return;
        ::close(go_);
        ::close(ready_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    // True once the other session holds the row.
    bool Hold()
    {
        const char c = 'g';
        char ok = '0';
        // The checks run from left to right and stop at the first failure, so nothing is written
        // when there is no child. The read blocks until the child reports.
        return pid_ > 0 && ::write(go_, &c, 1) == 1 && ::read(ready_, &ok, 1) == 1 && ok == '1';
    }

private:
    pid_t pid_ = -1;
    int go_ = -1;
    int ready_ = -1;
};

TEST(SavesWaitOnAServer, ASaveWaitsForTheRowAnotherSessionHolds)
{
    DocumentDatabase database;
    QString whyNot;
    if (!database.Make(Engine::Postgres, &whyNot))
        GTEST_SKIP() << whyNot.toStdString();
    // Both tuples must have the same type for the list to be formed, hence the Variant around
    // kRecipe beside Variant::Null().
    for (const auto &[id, name, folder, templateId] :
         {std::tuple{kRecipe, "Recipe", ProgramDatabase::TemplatesFolderId, Variant::Null()},
          std::tuple{kApplePie, "Apple pie", ProgramDatabase::MyDocumentsFolderId, Variant(kRecipe)}})
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                        "DateCreated) VALUES (?, ?, ?, ?, 1, ?)"),
                         {id, QString::fromLatin1(name), folder, templateId,
                          DateValue::FromDateTime(QDateTime(QDate(2021, 3, 2), QTime(8, 0)))});
    // Forked here, the child holds no row yet; it waits while the document is opened below and
    // starts at Hold().
    RowHoldingProcess other(database.Address(), kApplePie, std::chrono::milliseconds(1000));
    database.Open();
    // A local guard in place of a TearDown: its destructor switches the handlers off even when an
    // ASSERT leaves the test early.
    struct Handlers {
        Handlers() { DebugMod::ErrorHandlersOn = true; }
        ~Handlers() { DebugMod::ErrorHandlersOn = false; }
    } handlers;
    auto doc = database.NewDocument();
    bool saved = false;
    doc->OpenDoc(kApplePie, false, true, saved);
    ASSERT_TRUE(saved);
    doc->setDataProperty(QStringLiteral("Description"), QStringLiteral("changed"));
    // The flag served for opening and is now true, so it is cleared before the save has to set it.
    saved = false;
    {
        SessionTest::Boxes boxes;
        ASSERT_TRUE(other.Hold());
        const auto start = std::chrono::steady_clock::now();
        doc->Save(saved, false, false, 0);
        // The row is held for 1000 ms from just before the clock starts. The bound of 700 ms
        // leaves 300 ms for the delay between the child's report and the start of the save.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
        EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(database.Column(QStringLiteral("SELECT * FROM Documents WHERE ID=201"), QStringLiteral("Description")),
              QStringList{QStringLiteral("changed")});
    database.Session()->CloseDB();
}

} // namespace saves_wait
