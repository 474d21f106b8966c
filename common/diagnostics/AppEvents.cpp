// The hub's members: each records its frame and two trace points, prepares the
// answer of a question, and raises its one event.
#include "common/diagnostics/AppEvents.h"

#include "common/diagnostics/DebugMod.h"

AppEvents *AppEventHub = nullptr;

AppEvents *CreateAppEventHub()
{
    if (!AppEventHub)
        AppEventHub = new AppEvents();
    return AppEventHub;
}

AppEvents::AppEvents(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("AppEvents"));
}

void AppEvents::GetDocs(KeyedCollection<QObject *> &documents)
{
    DebugMod::ProcFrame frame(72101);
    DebugMod::TracePoint(72102);
    documents = KeyedCollection<QObject *>(true);
    emit RequestDocs(documents);
    DebugMod::TracePoint(72103);
}

void AppEvents::GetDoc(int32_t documentId, QObject *&document)
{
    DebugMod::ProcFrame frame(72111);
    DebugMod::TracePoint(72112);
    emit RequestDoc(documentId, document);
    DebugMod::TracePoint(72113);
}

void AppEvents::AdviseFolderChanged(int32_t folderId)
{
    DebugMod::ProcFrame frame(72121);
    DebugMod::TracePoint(72122);
    emit FolderChanged(folderId);
    DebugMod::TracePoint(72123);
}

void AppEvents::AdviseDocumentChanged(int32_t documentId)
{
    DebugMod::ProcFrame frame(72131);
    DebugMod::TracePoint(72132);
    emit DocumentChanged(documentId);
    DebugMod::TracePoint(72133);
}

void AppEvents::AdviseMainWindowResized(int16_t windowState)
{
    DebugMod::ProcFrame frame(72141);
    DebugMod::TracePoint(72142);
    emit MainWindowResized(windowState);
    DebugMod::TracePoint(72143);
}

void AppEvents::AdviseMainWindowUnloaded()
{
    DebugMod::ProcFrame frame(72151);
    DebugMod::TracePoint(72152);
    emit MainWindowUnloaded();
    DebugMod::TracePoint(72153);
}

void AppEvents::SetHelpTopic(const QString &topic, QString &firstParameter, QString &secondParameter)
{
    DebugMod::ProcFrame frame(72161);
    DebugMod::TracePoint(72162);
    emit HelpTopicChange(topic, firstParameter, secondParameter);
    DebugMod::TracePoint(72163);
}

void AppEvents::GetRecoveryDBPath(QString &databasePath)
{
    DebugMod::ProcFrame frame(72171);
    DebugMod::TracePoint(72172);
    emit RequestRecoveryDBPath(databasePath);
    DebugMod::TracePoint(72173);
}

bool AppEvents::IsInterviewInProgress()
{
    DebugMod::ProcFrame frame(72181);
    DebugMod::TracePoint(72182);
    bool answer = false;
    emit IsInterviewInProgress(answer);
    DebugMod::TracePoint(72183);
    return answer;
}
