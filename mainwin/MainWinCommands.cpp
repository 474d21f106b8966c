// The main window's menus and toolbars: each command an action named as the
// window knows it, in the registry that Command() reads.
#include "mainwin/MainWin.h"

#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "startwindows/StartupWindows.h"
#include "startwindows/StressTestFrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>

namespace {

const QString kModule = QStringLiteral("MainWin");

constexpr int32_t kProcExitCmd = 201004;
constexpr int32_t kProcTestWindowCmd = 201005;
constexpr int32_t kProcSaveCmd = 201102;
constexpr int32_t kProcSaveAsCmd = 201103;
constexpr int32_t kProcNewDoc = 201104;

} // namespace

void MainWin::buildCommands()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    buildDocumentMenu(file);
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("ExitCmd"));
    connect(exit, &QAction::triggered, this, [this] {
        DebugMod::RunEntryPoint(kProcExitCmd, kModule, QStringLiteral("ExitCmd_Click"), [this] { close(); });
    });

    if (DebugMod::DeveloperMode) {
        QMenu *debug = menuBar()->addMenu(QStringLiteral("&Debug"));
        debug->setObjectName(QStringLiteral("DebugMenu"));
        QAction *testWindow = debug->addAction(QStringLiteral("&Test Window"));
        testWindow->setObjectName(QStringLiteral("TestWindowCmd"));
        connect(testWindow, &QAction::triggered, this, [this] {
            DebugMod::RunEntryPoint(kProcTestWindowCmd, kModule, QStringLiteral("TestWindowCmd_Click"),
                                    [this] { StressTestFrm::ShowStressTestWizard(this, false); });
        });
    }
    for (QAction *action : findChildren<QAction *>())
        if (!action->objectName().isEmpty())
            commands_.insert(action->objectName().toLower(), action);
}

void MainWin::buildDocumentMenu(QMenu *file)
{
    newMenu_ = file->addMenu(QStringLiteral("&New"));
    newMenu_->setObjectName(QStringLiteral("NewMenu"));
    connect(file, &QMenu::aboutToShow, this, [this] { refreshNewDocumentMenu(); });

    QAction *save = file->addAction(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("SaveCmd"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] {
        DebugMod::RunEntryPoint(kProcSaveCmd, kModule, QStringLiteral("SaveCmd_Click"), [this] {
            bool cancel = false;
            Save(cancel);
        });
    });
    QAction *saveAs = file->addAction(QStringLiteral("Save &As..."));
    saveAs->setObjectName(QStringLiteral("SaveAsCmd"));
    connect(saveAs, &QAction::triggered, this, [this] {
        DebugMod::RunEntryPoint(kProcSaveAsCmd, kModule, QStringLiteral("SaveAsCmd_Click"), [this] { SaveAs(); });
    });
    file->addSeparator();
}

void MainWin::refreshNewDocumentMenu()
{
    newMenu_->clear();
    const ::DBClass *session = db_->DBClass();
    std::optional<KeyedCollection<QString>> templates =
        session && session->DB() ? db_->GetTemplates(-1) : std::nullopt;
    newMenu_->setEnabled(templates && templates->Count() > 0);
    if (!templates)
        return;
    const QStringList keys = templates->Keys();
    for (int i = 0; i < keys.size(); ++i) {
        const int32_t templateId = keys[i].toInt();
        QString caption = templates->Item(keys[i]);
        QAction *item = newMenu_->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setObjectName(QStringLiteral("NewDoc%1").arg(i));
        item->setData(templateId);
        connect(item, &QAction::triggered, this, [this, templateId] {
            DebugMod::RunEntryPoint(kProcNewDoc, kModule, QStringLiteral("NewDoc_Click"), [this, templateId] {
                bool cancel = false;
                CreateNew(templateId, cancel);
            });
        });
    }
}
