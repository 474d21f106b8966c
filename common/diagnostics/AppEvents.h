// The program-wide event hub: any part of the program announces a change here
// (a folder or document changed, the main window resized or unloaded, a help
// topic) or asks a question that a listener answers through a reference argument.
// Every signal reaches its listeners synchronously, inside the announcing call.
#pragma once

#include "common/KeyedCollection.h"

#include <QObject>
#include <QString>
#include <cstdint>

class AppEvents : public QObject {
    Q_OBJECT
public:
    explicit AppEvents(QObject *parent = nullptr);

    // The documents listeners put into a new, empty collection.
    void GetDocs(KeyedCollection<QObject *> &documents);
    // The document a listener put in, or the caller's value unchanged.
    void GetDoc(int32_t documentId, QObject *&document);
    void AdviseFolderChanged(int32_t folderId);
    void AdviseDocumentChanged(int32_t documentId);
    // Qt::WindowState values of the main window (normal, minimised or maximised).
    void AdviseMainWindowResized(int16_t windowState);
    void AdviseMainWindowUnloaded();
    void SetHelpTopic(const QString &topic, QString &firstParameter, QString &secondParameter);
    // The path a listener put in, or the caller's value.
    void GetRecoveryDBPath(QString &databasePath);
    // True when any listener said so; false without listeners.
    bool IsInterviewInProgress();

signals:
    // Never raised; the help panes would unload themselves.
    void Shutdown();
    void MainWindowUnloaded();
    void RequestDocs(KeyedCollection<QObject *> &documents);
    void RequestDoc(int32_t documentId, QObject *&document);
    void FolderChanged(int32_t folderId);
    void DocumentChanged(int32_t documentId);
    void MainWindowResized(int16_t windowState);
    // These four events have the names of the members that raise them, so the
    // signal is the member: calling it announces the event.
    void SetDynamicHelpTopic(const QString &topic);
    void ShowDynamicHelp();
    void HideDynamicHelp();
    void DynamicHelpCommand(const QString &command, QString &firstParameter, QString &secondParameter);
    void HelpTopicChange(const QString &topic, QString &firstParameter, QString &secondParameter);
    // Listeners set the answer to true; connect with
    // qOverload<bool &>(&AppEvents::IsInterviewInProgress).
    void IsInterviewInProgress(bool &answer);
    void RequestRecoveryDBPath(QString &databasePath);
};

// The one hub of the run: null until the loader creates it.
extern AppEvents *AppEventHub;
// Creates the hub when there is none yet and gives it back; it lives until the
// process ends.
AppEvents *CreateAppEventHub();
