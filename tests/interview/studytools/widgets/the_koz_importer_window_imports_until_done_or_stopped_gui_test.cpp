// The "KOZ Importer" window offscreen, over a study made from the standard
// template, a collection folder built by code and the database control's copy
// engine played by a fake that adds the interview's records: the question with
// Stop disabled, one interview a tick with its name shown and the bar moving,
// the report at the end, Stop and the close box during a copy keeping what was
// copied and writing no report, No to the question, and the interviews that
// could not be imported named at the end.
#include "../InterviewCollection.h"

#include "data/access/Workspace.h"
#include "dbcontrol/Importers.h"
#include "interview/studytools/widgets/ImportDatabasesFrm.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace the_koz_importer_window_imports_until_done_or_stopped {
namespace {

using namespace StudyTest;
using namespace InterviewImportTest;

// The database control's importers with the fake engine for the recall copy.
class FakeImporters : public Importers {
public:
    bool ImportFromCiboluxDatabaseAvailable() const override { return true; }
    // Passes everything on unchanged, so what a test hooks into the engine decides what happens
    // during a copy.
    bool Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                            const QDateTime &datecreatedoverride) override
    {
        return engine.Import24HourRecall(db, fromdb, dbguid, copytofoldername, datecreatedoverride);
    }
    AddingCopyEngine engine;
};

// What the window showed while one interview was copied.
struct Seen {
    QString msg;
    int32_t max = 0;
    int32_t value = 0;
    bool stopEnabled = false;
};

// Puts the fake importers in place, records what the window shows during each copy and lets a test
// act in the middle of one through duringCopy. The window deletes itself when its run ends, which
// is how the tests know that it is over.
class KozImporterWindow : public StudyDatabase {
protected:
    void SetUp() override
    {
        StudyDatabase::SetUp();
        SetImporters(importers_);
        // Called by the engine with the number of the copy, counted from 1. The window's state is
        // recorded before duringCopy runs, so a Stop pressed there does not alter what was seen.
        importers_->engine.during = [this](int call) {
            if (!window)
                return;
            seen.push_back({window->Msg()->text(), window->Progress()->Max(), window->Progress()->value(),
                            window->StopCmd()->isEnabled()});
            if (duringCopy)
                duringCopy(call);
        };
    }
    void TearDown() override
    {
        // Deletes a window left over from a test that failed early, before the importers it uses
        // are taken away. After a normal run the pointer is null and the delete does nothing.
        delete window.data();
        SetImporters(nullptr);
        StudyDatabase::TearDown();
    }
    // The window made and started as the main window does.
    void Start()
    {
        Open();
        window = new ImportDatabasesFrm;
        window->Import(nullptr, SharedSession(), collection.Root());
    }
    // Waits for the run to end; false when the window is still there.
    bool RunToTheEnd()
    {
        // Waits at most about 5 seconds, 500 turns of 10 ms, and leaves as soon as the window is
        // gone.
        for (int i = 0; i < 500 && window; ++i)
            QTest::qWait(10);
        // Carries out a deleteLater() that is still pending, so that isNull() gives the final
        // state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }
    QStringList Imported()
    {
        return Rows(StudyPath(), QStringLiteral("SELECT Description FROM Documents WHERE ID >= 20000 ORDER BY ID"));
    }
    QString ReportPath() const { return folder.Path(QStringLiteral("quelt test_REPORT.TXT")); }
    // Three interviews and a text file that must not be counted: the bar's maximum is expected to
    // be 3. The first one's notes carry the flag that the report has to quote.
    void ThreeInterviews()
    {
        collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-1.CXB"),
                                {.notes = QStringLiteral("[FLAG$ check the milk$FLAG]")});
        collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-2.CXB"));
        collection.AddFile(QStringLiteral("Approved"), QStringLiteral("readme.txt"));
        collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-3.CXB"));
    }
    AddingCopyEngine &Engine() { return importers_->engine; }

    Collection collection{folder.Path(QStringLiteral("Collection"))};
    // Turns null by itself when the window is deleted, so it never dangles, but it must be tested
    // before use once events have run.
    QPointer<ImportDatabasesFrm> window;
    std::vector<Seen> seen;
    // Empty unless a test sets it. It may refer to the test's locals, so the run has to end within
    // the test.
    std::function<void(int)> duringCopy;

private:
    std::shared_ptr<FakeImporters> importers_ = std::make_shared<FakeImporters>();
};

TEST_F(KozImporterWindow, ItAsksThenImportsOneInterviewATickAndEndsWithTheReport)
{
    ThreeInterviews();
    bool stopDisabledWhileAsked = false;
    SessionTest::Boxes answers([this, &stopDisabledWhileAsked](const GlobalX::ComposedMessage &box) {
        // The question can come up while Start is still running; window is assigned before Import
        // is called, so it can be used here.
        if (SessionTest::Boxes::Flat(box.text) == QLatin1String("Import from website"))
            stopDisabledWhileAsked = window && !window->StopCmd()->isEnabled();
        return 0;
    });
    Start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KOZ Importer"));
    EXPECT_EQ(window->objectName(), QStringLiteral("ImportDatabasesFrm"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->StopCmd()->text(), QStringLiteral("Stop"));
    EXPECT_EQ(window->Msg()->text(), QStringLiteral("."));
    EXPECT_EQ(window->Timer()->interval(), 20);
    // No events have run since Start, so the timer has not ticked and the checks above see the
    // window as it was first shown.
    EXPECT_TRUE(Engine().calls.empty()) << "nothing before the first tick";

    ASSERT_TRUE(RunToTheEnd()) << "the window closes itself at the end";
    EXPECT_EQ(answers.Count(QStringLiteral("Import from website")), 1);
    EXPECT_TRUE(stopDisabledWhileAsked);
    EXPECT_EQ(Imported(), (QStringList{QStringLiteral("Q-1"), QStringLiteral("Q-2"), QStringLiteral("Q-3")}));
    // An ASSERT, because the loop below reads three elements.
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].msg, QStringLiteral("Importing Q-%1...").arg(i + 1));
        EXPECT_EQ(seen[i].max, 3);
        // The bar counts finished interviews: during the copies of Q-1, Q-2 and Q-3 it stands at
        // 0, 1 and 2 of 3.
        EXPECT_EQ(seen[i].value, i);
        EXPECT_TRUE(seen[i].stopEnabled);
    }
    QFile report(ReportPath());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The note "[FLAG$ check the milk$FLAG]" is reported without its opening bracket and its
    // closing mark.
    EXPECT_TRUE(report.readAll().contains(" by Robyn: FLAG$ check the milk\r\n"));
    EXPECT_EQ(answers.shown.size(), 1u) << answers.All().toStdString();
}

// Stop is pressed from inside the first copy, so the window has to remember it and act on it after
// the copy ends.
TEST_F(KozImporterWindow, StopDuringTheFirstOfThreeImportsKeepsThatOneAndWritesNoReport)
{
    ThreeInterviews();
    duringCopy = [this](int call) {
        if (call == 1)
            QTest::mouseClick(window->StopCmd(), Qt::LeftButton);
    };
    Start();
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(Engine().calls.size(), 1u) << "the interview in hand is finished, no other begins";
    EXPECT_EQ(Imported(), QStringList{QStringLiteral("Q-1")}) << "read on a connection of its own: it is committed";
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_FALSE(QFile::exists(ReportPath()));

    // The next run takes up the other two.
    seen.clear();
    duringCopy = nullptr;
    Start();
    ASSERT_TRUE(RunToTheEnd());
    // Q-1 appears once: the second run passes over what the study already holds.
    EXPECT_EQ(Imported(), (QStringList{QStringLiteral("Q-1"), QStringLiteral("Q-2"), QStringLiteral("Q-3")}));
    EXPECT_TRUE(QFile::exists(ReportPath()));
}

TEST_F(KozImporterWindow, TheCloseBoxDuringACopyEndsTheRunWithoutTheReport)
{
    ThreeInterviews();
    // Closing during the second copy must not destroy the window under the running code. Q-2 is
    // completed and kept, and Q-3 is never begun.
    duringCopy = [this](int call) {
        if (call == 2)
            window->close();
    };
    Start();
    ASSERT_TRUE(RunToTheEnd()) << "closed, and gone once the copy is over";
    EXPECT_EQ(Imported(), (QStringList{QStringLiteral("Q-1"), QStringLiteral("Q-2")}));
    EXPECT_FALSE(QFile::exists(ReportPath()));
}

TEST_F(KozImporterWindow, NoToTheQuestionImportsNothingAndWritesTheReport)
{
    ThreeInterviews();
    SessionTest::Boxes no(SessionTest::AnswerNoTo(QStringLiteral("Import from website")));
    Start();
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_TRUE(Engine().calls.empty());
    EXPECT_TRUE(Imported().isEmpty());
    QFile report(ReportPath());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << "the report of what the database held already";
    // No interview was held before and none was imported, so the report consists of a single line
    // end.
    EXPECT_EQ(report.readAll(), QByteArray("\r\n"));
}

TEST_F(KozImporterWindow, InterviewsThatCouldNotBeImportedAreNamedAtTheEnd)
{
    // The literal's 15 characters and its closing zero make the 16 bytes that begin an SQLite
    // file. The file thus looks like a database, but the 2048 bytes after them are not one, so the
    // import of it fails.
    collection.AddFile(QStringLiteral("Approved"), QStringLiteral("Q-0.CXB"),
                       QByteArray("SQLite format 3", 16) + QByteArray(2048, 'x'));
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-1.CXB"));
    Start();
    ASSERT_TRUE(RunToTheEnd());
    // The bad file's failure does not end the run: Q-1 is still imported.
    EXPECT_EQ(Imported(), QStringList{QStringLiteral("Q-1")});
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to import these interview databases; the others were imported.")), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Q-0.CXB: ")), 1) << boxes.All().toStdString();
    EXPECT_TRUE(QFile::exists(ReportPath()));
}

TEST_F(KozImporterWindow, ALongInterviewNameWrapsWithinTheWindow)
{
    const QString name = QStringLiteral("QUELT-10235-d1-second-interview-of-the-household-reviewed-twice");
    collection.AddInterview(QStringLiteral("Approved"), name + QStringLiteral(".CXB"));
    QString text;
    duringCopy = [&](int) { text = window->Msg()->text(); };
    Start();
    // Taken before the run, because the window and its label no longer exist when it is over.
    const QFontMetrics metrics = window->Msg()->fontMetrics();
    const int room = window->Msg()->width();
    ASSERT_TRUE(RunToTheEnd());
    // The label's text contains zero-width spaces (U+200B) as places to break the line; without
    // them it must be the plain message.
    EXPECT_EQ(QString(text).remove(QChar(0x200B)), QStringLiteral("Importing ") + name + QStringLiteral("..."));
    // Between two places where the line may break, nothing is wider than the label.
    for (const QString &piece : text.split(QRegularExpression(QStringLiteral("[ \\x{200B}]"))))
        EXPECT_LE(metrics.horizontalAdvance(piece), room) << piece.toStdString();
}

} // namespace
} // namespace the_koz_importer_window_imports_until_done_or_stopped
