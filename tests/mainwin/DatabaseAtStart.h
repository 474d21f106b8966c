// A database at the main window's start-up, as a user's run opens it: the
// fixtures made once by code (a copy of the shipped template, and one with 36
// saved documents, each opened and closed by a session so that a later open
// that succeeds writes nothing), and a run of the start-up with its message
// boxes answered and kept, the modal windows rejected, and any end of the
// program or error report counted.
#pragma once

#include "../common/CommonTestSupport.h"
#include "../dbcontrol/DBControlTestSupport.h"
#include "RejectModalWindows.h"

#include "common/MessageBoxes.h"
#include "common/ProgramEnd.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "mainwin/MainWin.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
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

} // namespace MainWinTest::DatabaseAtStart
