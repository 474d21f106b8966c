// A database at the main window's start-up, as a user's run opens it: the
// fixtures made once by code (a copy of the shipped template, and one with 36
// saved documents, each opened and closed by a session so that a later open
// that succeeds writes nothing), and a run of the start-up with its message
// boxes answered and kept, the modal windows rejected, and any end of the
// program or error report counted; the words of its boxes, the answer to the
// offer of a repair, the checks of a declined repair and of a quiet next start,
// and the bytes and rows of a file written or read by hand.
#pragma once

#include "../common/CommonTestSupport.h"
#include "../dbcontrol/DBControlTestSupport.h"
#include "../dbdialogs/DamagedFiles.h"
#include "RejectModalWindows.h"

#include "common/MessageBoxes.h"
#include "common/ProgramEnd.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace MainWinTest::DatabaseAtStart {

enum class Fixture { Template, Documents };

inline QString FixturePath(Fixture kind)
{
    static DBControlTest::DatabaseFolder folder;
    const QString path = folder.Path(kind == Fixture::Template ? QStringLiteral("OpenedTemplate.CXB")
                                                               : QStringLiteral("OpenedDocuments.CXB"));
    if (QFile::exists(path))
        return path;
    QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (kind == Fixture::Documents) {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        ProgramDatabase::SampleContent content;
        content.folders = 4;
        content.documents = 36;
        content.foodsPerDocument = 12;
        ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, content);
        db->CloseDB();
    }
    DBClass session;
    session.OpenDB2(path);
    session.CloseDB();
    return path;
}

// The words of the start-up's boxes on a damaged file and what stands beside it.
inline const QString kOffer = QStringLiteral("Attempt to recover database?");
inline const QString kRepaired = QStringLiteral("A backup copy of your database file has been created.");
inline const QString kLost = QStringLiteral("The repaired database holds everything that could be read, except:");
inline const QString kSetAside =
    QStringLiteral("A journal file that does not belong to this database was found beside it and set aside: ");

// A working copy of the fixture at `path`, which the user may write.
inline void CopyFixture(Fixture kind, const QString &path)
{
    ASSERT_TRUE(QFile::copy(FixturePath(kind), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

inline QByteArray BytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAt(const QString &path, qint64 at, const QByteArray &bytes)
{
    DamagedFiles::writeAt(path, at, bytes);
}

// A page after the first all zeros.
inline void ZeroPage(const QString &path, int page)
{
    ASSERT_GT(page, 1);
    const int size = DamagedFiles::pageSizeOf(path);
    WriteAt(path, qint64(page - 1) * size, QByteArray(size, '\0'));
}

// Every row of every table of the file as it stands (nothing beside it is
// read), through a copy in rollback mode (a file left in log mode is read so
// too).
inline QStringList RowsOfACopy(const QString &path)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Rows.CXB"));
    EXPECT_TRUE(QFile::copy(path, copy));
    if (BytesOf(copy).mid(18, 2) != QByteArrayLiteral("\x01\x01"))
        DamagedFiles::execute(copy, "PRAGMA journal_mode=DELETE;");
    return DamagedFiles::Raw(copy).AllRows();
}

// A box's text without the line breaks of its wrapping.
inline QString Flat(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

inline QByteArray Digest(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// The start-up's run on a database: what it said, whether the database
// opened, and the window, which closes its database when it goes.
struct StartUp {
    bool success = false;
    QStringList boxes; // flattened texts
    int ends = 0;      // ends of the program asked for
    QStringList reports;
    QStringList modalWindows;
    std::unique_ptr<MainWin> window;

    int Count(const QString &words) const
    {
        return int(std::count_if(boxes.begin(), boxes.end(), [&](const QString &b) { return b.contains(words); }));
    }
    std::string Said() const { return boxes.join(QStringLiteral("\n---\n")).toStdString(); }
    void Close()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Starts the main window on the database. `answer` gives the button for a
// box's flattened text, 0 for the box's own default; a run of more than 20
// boxes is cancelled, so that a loop ends the test rather than the run.
inline StartUp Start(const QString &path, const std::function<int(const QString &)> &answer)
{
    StartUp run;
    const MainModule::ProgramEndHook previousEnd = MainModule::SetProgramEndHook([&run](int) { ++run.ends; });
    const GlobalX::MessagePresenter previous =
        GlobalX::SetMessagePresenter([&run, &answer](const GlobalX::ComposedMessage &box) {
            run.boxes << Flat(box.text);
            if (run.boxes.size() > 20)
                return int(GlobalX::Msg::ResultCancel);
            const int given = answer ? answer(run.boxes.last()) : 0;
            return given != 0 ? given : box.DefaultResult();
        });
    GlobalX::SetDatabasePath(path);
    {
        RejectModalWindows modal;
        TestSupport::ExpectReports reports;
        run.window = std::make_unique<MainWin>();
        run.window->Init(run.success, false);
        run.reports = reports.Signatures();
        run.modalWindows = modal.shown;
    }
    GlobalX::SetMessagePresenter(previous);
    MainModule::SetProgramEndHook(previousEnd);
    return run;
}

// The rows of a table of the file, by row id, as SQLite reads them.
inline QStringList TableRows(const QString &path, const QString &table)
{
    return DamagedFiles::Raw(path).Rows("SELECT _rowid_, * FROM \"" + table.toUtf8() + "\" NOT INDEXED ORDER BY _rowid_");
}

enum class Answer { No, Yes };

// The user's answer to the offer of a repair; every other box its default.
inline std::function<int(const QString &)> AnswerTheOffer(Answer answer)
{
    return [answer](const QString &box) {
        if (!box.contains(kOffer))
            return 0;
        return answer == Answer::Yes ? int(GlobalX::Msg::ResultYes) : int(GlobalX::Msg::ResultNo);
    };
}

// A run that never ended the program, made no error report and left no modal
// window shown.
inline void ExpectNoEndReportOrWindow(const StartUp &run)
{
    const std::string said = run.Said();
    EXPECT_EQ(run.ends, 0) << "the program was ended: " << said;
    EXPECT_TRUE(run.reports.isEmpty()) << run.reports.join(QLatin1Char(' ')).toStdString() << "\n" << said;
    EXPECT_TRUE(run.modalWindows.isEmpty()) << run.modalWindows.join(QLatin1Char(' ')).toStdString();
}

// A declined repair: the start-up refused the file as damage (3049), and left
// it byte for byte as it was found, with no backup beside it.
inline void ExpectDeclinedAndAsFound(const StartUp &run, const QString &path, const QByteArray &found,
                                     const QStringList &backups)
{
    const std::string said = run.Said();
    EXPECT_FALSE(run.success) << said;
    EXPECT_EQ(run.Count(QStringLiteral("(3049)")), 1) << said;
    EXPECT_EQ(Digest(path), found) << "the file is byte for byte as it was found";
    EXPECT_TRUE(backups.isEmpty());
}

// The next start on the file opens it and says nothing; that run, closed.
inline StartUp ExpectAQuietNextStart(const QString &path)
{
    StartUp again = Start(path, {});
    again.Close();
    EXPECT_TRUE(again.success);
    EXPECT_TRUE(again.boxes.isEmpty()) << again.Said();
    EXPECT_TRUE(again.reports.isEmpty()) << again.reports.join(QLatin1Char(' ')).toStdString();
    return again;
}

// A table of start-ups, each on a file in a folder of its own, with no
// nutrients left from the run before; the repair's backups beside it.
template <typename Param>
class StartsInAFolder : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override { CurrentNutrients.reset(); }
    void TearDown() override { CurrentNutrients.reset(); }
    QStringList Backups() const
    {
        return QDir(folder_.path()).entryList({QStringLiteral("Kitchen_backup*.CXB")}, QDir::Files);
    }

    QTemporaryDir folder_;
};

} // namespace MainWinTest::DatabaseAtStart
