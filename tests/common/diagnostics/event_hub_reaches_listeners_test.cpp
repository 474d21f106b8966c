// The application event hub: announcements reach every listener inside the
// announcing call, and questions come back with the listeners' answers.
#include "TestSupport.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"

#include <gtest/gtest.h>

namespace {

// A listener as the program's panes write them: handlers are entry points.
class Listener : public QObject {
public:
    // Passing this as the context ties each connection to the listener's life. Hub and listener
    // share a thread, so handlers run directly inside the emit; the questions depend on that,
    // because answers are written through references to the asker's variables.
    explicit Listener(AppEvents *hub) : mAppEvents(hub)
    {
        connect(hub, &AppEvents::FolderChanged, this, [this](int32_t id) {
            DebugMod::RunEntryPoint(9001, QStringLiteral("Listener"), QStringLiteral("mAppEvents_FolderChanged"),
                                    [&] { folders << id; });
        });
        connect(hub, &AppEvents::DocumentChanged, this, [this](int32_t id) { documents << id; });
        // The overload has to be picked by its bool reference, since the hub also has a method of
        // this name without arguments. The handler writes only a yes, so an idle listener cannot
        // undo the answer of another.
        connect(hub, qOverload<bool &>(&AppEvents::IsInterviewInProgress), this, [this](bool &answer) {
            DebugMod::RunEntryPoint(9002, QStringLiteral("Listener"),
                                    QStringLiteral("mAppEvents_IsInterviewInProgress"), [&] {
                                        if (interviewing)
                                            answer = true;
                                    });
        });
        // Writes the answer only for its own document; for other ids the reference is left as it
        // came.
        connect(hub, &AppEvents::RequestDoc, this, [this](int32_t id, QObject *&doc) {
            if (id == shownDocument)
                doc = this;
        });
        connect(hub, &AppEvents::RequestDocs, this,
                [this](KeyedCollection<QObject *> &docs) { docs.Add(QStringLiteral("mine"), this); });
        connect(hub, &AppEvents::RequestRecoveryDBPath, this, [](QString &path) { path = QStringLiteral("/data/a.CXB"); });
        connect(hub, &AppEvents::MainWindowResized, this, [this](int16_t state) { states << state; });
        connect(hub, &AppEvents::MainWindowUnloaded, this, [this] { ++unloads; });
        connect(hub, &AppEvents::SetDynamicHelpTopic, this, [this](const QString &t) { topics << t; });
        connect(hub, &AppEvents::HelpTopicChange, this, [](const QString &, QString &a, QString &b) {
            a = QStringLiteral("first");
            b = QStringLiteral("second");
        });
    }
    AppEvents *mAppEvents;
    QList<int32_t> folders, documents;
    QList<int16_t> states;
    QStringList topics;
    int unloads = 0;
    bool interviewing = false;
    // Matches none of the ids asked for in these tests, so a fresh listener shows no document.
    int32_t shownDocument = -1;
};

} // namespace

TEST(EventHub, OneProgramWideHub)
{
    AppEvents *hub = CreateAppEventHub();
    EXPECT_EQ(hub, AppEventHub);
    // A second call creates nothing and hands back the existing hub.
    EXPECT_EQ(CreateAppEventHub(), hub);
}

TEST(EventHub, AnnouncementsReachEveryListener)
{
    // Declared before its listeners, so it is destroyed after them.
    AppEvents hub;
    Listener a(&hub), b(&hub);
    // Zero is passed on like any other id and is not treated as no folder.
    hub.AdviseFolderChanged(0);
    hub.AdviseDocumentChanged(1234);
    hub.AdviseMainWindowResized(2);
    hub.AdviseMainWindowUnloaded();
    hub.SetDynamicHelpTopic(QStringLiteral("Energy"));
    for (Listener *l : {&a, &b}) {
        EXPECT_EQ(l->folders, QList<int32_t>({0}));
        EXPECT_EQ(l->documents, QList<int32_t>({1234}));
        EXPECT_EQ(l->states, QList<int16_t>({2}));
        EXPECT_EQ(l->unloads, 1);
        EXPECT_EQ(l->topics, QStringList({"Energy"}));
    }
    // Every entry point opened on the way has closed its frame again.
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}

TEST(EventHub, InterviewQuestion)
{
    AppEvents hub;
    // With nobody connected the answer stays no.
    EXPECT_FALSE(hub.IsInterviewInProgress());
    Listener idle(&hub), grid(&hub);
    EXPECT_FALSE(hub.IsInterviewInProgress());
    // One yes is enough, although the idle listener was asked as well.
    grid.interviewing = true;
    EXPECT_TRUE(hub.IsInterviewInProgress());
    // Listeners do nothing while the program reports or closes.
    DebugMod::ReportingOrClosing = true;
    EXPECT_FALSE(hub.IsInterviewInProgress());
}

TEST(EventHub, DocumentQuestions)
{
    AppEvents hub;
    Listener editor(&hub);
    editor.shownDocument = 77;
    QObject caller;
    // Starts as a known object, so an unanswered question can be told from one answered with null.
    QObject *doc = &caller;
    hub.GetDoc(78, doc);
    EXPECT_EQ(doc, &caller); // no editor shows 78: the caller's object stays
    hub.GetDoc(77, doc);
    EXPECT_EQ(doc, &editor);

    KeyedCollection<QObject *> docs;
    // GetDocs empties the collection before asking, so this entry must be gone and only the
    // listener's remains.
    docs.Add(QStringLiteral("stale"), nullptr);
    hub.GetDocs(docs);
    EXPECT_EQ(docs.Count(), 1);
    EXPECT_TRUE(docs.Contains(QStringLiteral("mine")));

    QString path = QStringLiteral("/old");
    hub.GetRecoveryDBPath(path);
    EXPECT_EQ(path, QStringLiteral("/data/a.CXB"));

    QString first, second;
    hub.SetHelpTopic(QStringLiteral("t"), first, second);
    EXPECT_EQ(first, QStringLiteral("first"));
    EXPECT_EQ(second, QStringLiteral("second"));
}

TEST(EventHub, AnErrorInAListenerIsReportedByThatListener)
{
    TestSupport::ExpectReports reports;
    AppEvents hub;
    // Connected before the other listener, so it runs first. Its entry point has to stop the error
    // there, because an exception must not travel through a Qt signal emission.
    QObject::connect(&hub, &AppEvents::FolderChanged, &hub, [](int32_t) {
        DebugMod::RunEntryPoint(9100, QStringLiteral("FolderTree"), QStringLiteral("mAppEvents_FolderChanged"),
                                [] { throw CxError(91); });
    });
    Listener later(&hub);
    // Returns normally in spite of the failure, and the listener called afterwards must not add a
    // second report.
    hub.AdviseFolderChanged(5);
    ASSERT_EQ(reports.Count(), 1);
    // The signature names the module and procedure of the failing handler, not those of the hub
    // that made the announcement.
    EXPECT_TRUE(reports.Reports()[0].Signature.endsWith(QStringLiteral("-F-FolderTree.mAppEvents_FolderChanged-E91")));
    // The report shows the announcement's frame under the listener's.
    EXPECT_TRUE(reports.Reports()[0].Text.contains(QStringLiteral("Info (Stack):\r\n072121\r\n009100\r\n")));
    // The frames of both the announcement and the failed handler are closed even after an error.
    EXPECT_EQ(DebugMod::StackDepth(), 0);
}
