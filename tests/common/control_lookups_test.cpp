// Panes find the controls they are bound to by name (and type name) among their
// window's controls; the shared food-name arrays empty to one element; the input
// probe reports presses once; the developer's debugger stop traps in IDE runs only.
#include "CommonTestSupport.h"

#include "common/ControlLookups.h"
#include "common/InputProbe.h"
#include "common/Publics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <csignal>
#include <signal.h>

// The lookups compare the type name that Qt's meta-object gives. Q_OBJECT is needed for that name
// to be DBCC and not QObject, and the class stays outside any namespace because the namespace
// would become part of the name.
class DBCC : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

class DocumentControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

class CiboluxCC1 : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

namespace {
// Returns its argument, so a control can be created, named and stored in one expression.
QObject *named(QObject *o, const char *name)
{
    o->setObjectName(QString::fromLatin1(name));
    return o;
}
} // namespace

TEST(ControlLookups, ByNameAndTypeName)
{
    QObject window;
    // Creation order matters: this control and the next share the name Doc, and a search without a
    // type name returns the one created first.
    QObject *plain = named(new QObject(&window), "Doc");
    QObject *editor = named(new CiboluxCC1(&window), "Doc");
    QObject *inner = named(new QObject(&window), "frame");
    // DB and DocCtl hang below frame, not directly below the window, so finding them proves that
    // the search goes down into nested controls.
    QObject *db = named(new DBCC(inner), "DB");
    QObject *docControl = named(new DocumentControl(inner), "DocCtl");
    named(new DocumentControl(&window), "Other");

    EXPECT_EQ(Publics::FindControl(&window, "doc", ""), plain) << "the first in the collection's order";
    EXPECT_EQ(Publics::FindControl(&window, "DOC", "CiboluxCC1"), editor);
    EXPECT_EQ(Publics::FindControl(&window, "Doc", "DBCC"), nullptr);
    // An empty name finds nothing; it does not act as a wildcard.
    EXPECT_EQ(Publics::FindControl(&window, "", ""), nullptr);
    EXPECT_EQ(Publics::FindDBControl(&window, "db"), db);
    // Two controls are called Doc, but neither is a DBCC, so the name alone is not enough.
    EXPECT_EQ(Publics::FindDBControl(&window, "Doc"), nullptr);
    EXPECT_EQ(Publics::FindDocumentControl(&window, "docctl"), docControl);
    EXPECT_EQ(Publics::FindDocumentControl(&window, ""), nullptr);
    EXPECT_EQ(Publics::FindDocumentControl(nullptr, "DocCtl"), nullptr);
    EXPECT_TRUE(Publics::IsNamed(db, "Db"));
    EXPECT_FALSE(Publics::IsNamed(nullptr, "Db"));
    EXPECT_EQ(Publics::TypeNameOf(db), "DBCC");
    EXPECT_TRUE(Publics::ControlsCountFails(nullptr));
}

TEST(ControlLookups, FoodNameArraysResetToOneEmptyElement)
{
    // A reference to the shared arrays, so the reset is visible through it without fetching them
    // again.
    Publics::FoodNameArrays &a = Publics::SharedFoodNames();
    a.names = {"Apple", "Pear"};
    a.status = {1, 2};
    Publics::ResetGlobalArrays();
    // Each array keeps one blank element instead of becoming empty, so index 0 stays valid after a
    // reset.
    EXPECT_EQ(a.names, QStringList{QString()});
    EXPECT_EQ(a.keys.size(), 1);
    EXPECT_EQ(a.folders.size(), 1);
    EXPECT_EQ(a.dataSources.size(), 1);
    EXPECT_EQ(a.status, std::vector<int32_t>{0});
    EXPECT_EQ(a.icons, std::vector<int32_t>{0});
}

TEST(TestInput, RandomPauseLastsTenToAboutAThousandMilliseconds)
{
    QElapsedTimer t;
    t.start();
    Publics::TestPause(30);
    EXPECT_GE(t.elapsed(), 30);
    t.restart();
    // An argument of 0 asks for the random pause. The upper bound is well above a second to leave
    // room for a busy machine.
    Publics::TestPause(0);
    EXPECT_GE(t.elapsed(), 10);
    EXPECT_LT(t.elapsed(), 3000);
}

TEST(InputProbe, ReportsPressesSinceTheLastLook)
{
    // Watching has to start before the presses are sent. The probe goes by the event type, so bare
    // QEvent objects sent to a plain QObject are enough.
    Win32API::WatchInput();
    EXPECT_FALSE(Win32API::IsInputPending());
    QObject target;
    QEvent press(QEvent::KeyPress);
    QCoreApplication::sendEvent(&target, &press);
    EXPECT_TRUE(Win32API::IsInputPending());
    EXPECT_FALSE(Win32API::IsInputPending()) << "each press is reported once";
    QEvent click(QEvent::MouseButtonPress);
    QCoreApplication::sendEvent(&target, &click);
    // Set while the click is still unreported, so the false that follows comes from developer mode
    // and not from a lack of input.
    DebugMod::DeveloperMode = true;
    EXPECT_FALSE(Win32API::IsInputPending()) << "developer runs never give way";
    DebugMod::DeveloperMode = false;
}

namespace {
// The type the language allows a signal handler to write; volatile makes Count read the current
// value.
volatile std::sig_atomic_t debuggerTraps = 0;

void countDebuggerTrap(int)
{
    debuggerTraps = debuggerTraps + 1;
}

// Counts the debugger traps raised while it lives, in place of the default action
// (which ends a run without a debugger), and puts IdeMode and the former handler back.
class DebuggerTrapCounter {
public:
    DebuggerTrapCounter()
    {
        // The count is shared by the whole file, so each counter starts it afresh and only one may
        // live at a time.
        debuggerTraps = 0;
        struct sigaction counting {};
        counting.sa_handler = countDebuggerTrap;
        sigemptyset(&counting.sa_mask);
        // No flags are set, so the handler stays installed after a signal; a second trap is
        // counted too and does not end the run.
        sigaction(SIGTRAP, &counting, &former_);
    }
    ~DebuggerTrapCounter()
    {
        sigaction(SIGTRAP, &former_, nullptr);
        DebugMod::IdeMode = false;
    }
    // Readable straight after BreakInIDE, because the handler returns and the program carries on.
    int Count() const { return debuggerTraps; }

private:
    struct sigaction former_ {};
};
} // namespace

TEST(DeveloperStop, NothingHappensOutsideTheIde)
{
    DebuggerTrapCounter traps;
    DebugMod::IdeMode = false;
    Publics::BreakInIDE();
    EXPECT_EQ(traps.Count(), 0);
}

TEST(DeveloperStop, AnIdeRunStopsAtADebuggerTrapEachTime)
{
    DebuggerTrapCounter traps;
    DebugMod::IdeMode = true;
    Publics::BreakInIDE();
    EXPECT_EQ(traps.Count(), 1);
    Publics::BreakInIDE();
    EXPECT_EQ(traps.Count(), 2);
}

#include "control_lookups_test.moc"
