// Switching the window to another database: a path that names nothing changes
// nothing; a database that does not open gives way to the one open before,
// which then heads the recent list; when that fails too the window closes; a
// switch that works starts afresh in the new database, with its recall
// document when it has one.
#include "ShippedDatabaseWindow.h"

#include "common/SettingsStore.h"
#include "session/DatabaseDialogs.h"

#include <QAction>

namespace SwitchingDatabasesTest {
namespace {

using namespace MainWinDocumentTest;

// The outside client of ".info" databases: it opens the local copy it is given.
class LocalCopyForm : public ServerDatabaseForm {
public:
    explicit LocalCopyForm(QString localCopy) : localCopy_(std::move(localCopy)) {}
    // Does nothing, since the copy already exists on disk; the answers below describe an opening
    // without error or cancellation, and LocalPath() supplies the file.
    void OpenDb(const QString &) override {}
    void CreateDB() override {}
    int errorcode() const override { return 0; }
    QString ErrorMessage() const override { return {}; }
    bool Cancelled() const override { return false; }
    bool IsExtensionsOkay() const override { return true; }
    QString LocalPath() const override { return localCopy_; }
    QString LocalShortcutPath() const override { return {}; }
    QString LogInfo() const override { return {}; }
    bool RevertToServerVersion() override { return false; }
    void CloseDB() override {}

private:
    QString localCopy_;
};

class LocalCopyDialogs : public DatabaseDialogs {
public:
    explicit LocalCopyDialogs(QString localCopy) : localCopy_(std::move(localCopy)) {}
    // Each request gets a new form on the same copy, so one dialogs object serves several openings
    // in a row.
    std::unique_ptr<ServerDatabaseForm> NewServerDatabaseForm() override
    {
        return std::make_unique<LocalCopyForm>(localCopy_);
    }

private:
    QString localCopy_;
};

class SwitchingDatabases : public ShippedDatabaseWindow {
protected:
    // The dialogs are reset after the window has gone, so that closing a database opened through
    // them still finds them, and the next test starts without them.
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetDatabaseDialogs(nullptr);
    }
    // Takes the file as it is on disk at the moment of the call, so documents saved earlier are in
    // the copy too. The name must be new in the folder because QFile::copy does not overwrite.
    // EXPECT is used since ASSERT cannot stand in a function that returns a value.
    QString CopyOfOpen(const QString &name)
    {
        const QString copy = folder_.Path(name);
        EXPECT_TRUE(QFile::copy(path_, copy));
        return copy;
    }
    // The file exists, so it gets past the check for a missing path and fails only when it is
    // opened as a database. The text reaches the disk when the QFile goes out of scope on return.
    QString Broken(const QString &name)
    {
        const QString broken = folder_.Path(name);
        QFile f(broken);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no database at all");
        return broken;
    }
    // Entries are counted from 1, with the latest database first.
    FileListClass &Recent() { return window_->RecentDatabaseList(); }
    static bool HasBox(const CommonTest::AnswerBoxes &boxes, const QString &text)
    {
        for (const GlobalX::ComposedMessage &box : boxes.boxes)
            if (CommonTest::FlatText(box.text).contains(text))
                return true;
        return false;
    }

    CommonTest::SettingsSandbox settings_;
};

TEST_F(SwitchingDatabases, APathThatNamesNothingIsReportedAndChangesNothing)
{
    const QString gone = folder_.Path(QStringLiteral("Gone.CXB"));
    const QString caption = window_->windowTitle();
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    EXPECT_FALSE(window_->OpenDatabase(gone));
    // Exactly one box: the path is turned down before the open database is touched, so there is no
    // second message about falling back.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text), QStringLiteral("File ") + gone + QStringLiteral(" does not exist."));
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
    EXPECT_EQ(window_->windowTitle(), caption);
    EXPECT_TRUE(window_->StatusMsg().isEmpty());
    EXPECT_EQ(Recent().FileName(1), path_);
}

TEST_F(SwitchingDatabases, AServerAddressIsTriedNotReportedAsAMissingFile)
{
    // A server whose socket folder does not exist refuses at once.
    const QString server = QStringLiteral("cxserver::/nonexistent-cibolux-socket.Foods");
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultNo);
    EXPECT_FALSE(window_->OpenDatabase(server));
    // A check for a file of that name would have failed and shown this text. Its absence, together
    // with some other box below, shows that a connection was attempted.
    EXPECT_FALSE(HasBox(boxes, QStringLiteral("does not exist."))) << "the server was asked";
    EXPECT_FALSE(boxes.boxes.empty()) << "the session says why it did not open";
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
}

TEST_F(SwitchingDatabases, ADatabaseThatDoesNotOpenGivesWayToThePreviousOne)
{
    const QString pantry = CopyOfOpen(QStringLiteral("Pantry.CXB"));
    // Moves the open database down to second place. Without this step it would already be first,
    // and the check after the failed opening would pass even if the list were never reordered.
    window_->AddRecentDatabase(pantry);
    ASSERT_EQ(Recent().FileName(2), path_);
    const QString broken = Broken(QStringLiteral("Broken.CXB"));

    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultNo);
    EXPECT_FALSE(window_->OpenDatabase(broken));
    EXPECT_FALSE(boxes.boxes.empty()) << "the session says why";
    EXPECT_FALSE(HasBox(boxes, QStringLiteral("Cannot re-open")));
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
    EXPECT_FALSE(window_->DB()->iserror());
    EXPECT_EQ(Recent().FileName(1), path_) << "the previous database heads the list again";
    EXPECT_EQ(GlobalX::GetDatabasePath(), path_);
    // Falling back does not bring the earlier document back: the window starts on a new one in the
    // previous database.
    EXPECT_TRUE(Doc()->isnew());
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(SwitchingDatabases, WhenThePreviousDatabaseFailsTooTheWindowCloses)
{
    const QString broken = Broken(QStringLiteral("Broken.CXB"));
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultNo);
    // The window's database has been closed and its file has gone: nothing is
    // left to go back to.
    window_->DB()->SetDatabasePath(QString());
    ASSERT_TRUE(QFile::remove(path_));

    EXPECT_FALSE(window_->OpenDatabase(broken));
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes.back().text),
              QStringLiteral("Cannot re-open database ") + broken + QStringLiteral(" Cibolux will be close."));
    // Looked up in the raw text because FlatText gives a single space where the message has its
    // line breaks, as the comparison above shows.
    EXPECT_TRUE(boxes.boxes.back().text.contains(QStringLiteral("\r\n\r\nCibolux will be close.")))
        << "the details below a blank line";
    // Qt carries out deleteLater only when deferred deletes are processed, and no event loop runs
    // here. Without this call the window object would still exist and window_ would not yet be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_, nullptr) << "the window has closed";
}

TEST_F(SwitchingDatabases, AnotherDatabaseStartsAfreshAndHeadsTheRecentList)
{
    // Saved before the switch so that the window has a document of the old database that could
    // wrongly stay in its history.
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    const QString pantry = CopyOfOpen(QStringLiteral("Pantry.CXB"));

    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    EXPECT_TRUE(window_->OpenDatabase(pantry));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(window_->DB()->DatabasePath(), pantry);
    EXPECT_EQ(GlobalX::GetDatabasePath(), pantry);
    EXPECT_EQ(Recent().FileName(1), pantry);
    EXPECT_EQ(Recent().FileName(2), path_);
    EXPECT_TRUE(window_->windowTitle().contains(QStringLiteral("[Pantry]"))) << window_->windowTitle().toStdString();
    EXPECT_TRUE(window_->StatusMsg().isEmpty());
    EXPECT_TRUE(Doc()->isnew());
    // History entries count from 1 up to and including HistoryCount(). An empty history passes as
    // well.
    for (int i = 1; i <= window_->HistoryCount(); ++i)
        EXPECT_NE(window_->HistoryId(i), soup) << "nothing of the previous database in the history";
}

TEST_F(SwitchingDatabases, ADatabaseWithARecallDocumentOpensThatDocument)
{
    int32_t folder = window_->DB()->FolderIdFromName(QStringLiteral("Documents"));
    // -1 means that the database has no such folder yet. FolderAddNew then fills in the new id and
    // the name actually given, which must be the one asked for, or the document would be saved in
    // another folder.
    if (folder == -1) {
        QString name;
        window_->DB()->FolderAddNew(name, folder, QStringLiteral("Documents"));
        ASSERT_EQ(name, QStringLiteral("Documents"));
    }
    // Named and placed in the Save As dialog.
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    // The fields are the cancel flag, the name and the folder. Both name and folder are set
    // because the document has to be found again by where it was saved.
    saveAs_ = {false, QStringLiteral("24 hour recall"), folder};
    window_->Save(cancel);
    ASSERT_FALSE(cancel);
    const int32_t recall = Doc()->docid();
    const QString kitchen = path_;
    const QString pantry = CopyOfOpen(QStringLiteral("Pantry.CXB"));
    // The window has to leave the first database, so that the opening below is a real switch and
    // not a document still on screen from the save.
    ASSERT_TRUE(window_->OpenDatabase(pantry));

    ASSERT_TRUE(window_->OpenDatabase(kitchen));
    EXPECT_FALSE(Doc()->isnew());
    EXPECT_EQ(Doc()->docid(), recall);
}

TEST_F(SwitchingDatabases, AnInfoDatabaseOpensButStaysOutOfTheRecentList)
{
    const QString localCopy = CopyOfOpen(QStringLiteral("Clinic local.CXB"));
    SetDatabaseDialogs(std::make_shared<LocalCopyDialogs>(localCopy));
    for (const char *name : {"Clinic.info", "Clinic.INFO"}) {
        const QString info = folder_.Path(QLatin1String(name));
        // The shortcut must exist, since a path that names nothing is refused. Its content is of
        // no account here because the fake form goes straight to the local copy.
        QFile shortcut(info);
        ASSERT_TRUE(shortcut.open(QIODevice::WriteOnly));
        shortcut.write("shortcut");
        shortcut.close();
        EXPECT_TRUE(window_->OpenDatabase(info)) << name;
        // The session keeps the path of the shortcut as its database path, not that of the local
        // copy it works on.
        EXPECT_EQ(window_->DB()->DatabasePath(), info);
        // The database opened before still heads the list, so neither the shortcut nor its local
        // copy was put above it.
        EXPECT_EQ(Recent().FileName(1), path_) << name;
    }
}

} // namespace
} // namespace SwitchingDatabasesTest
