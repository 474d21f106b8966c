// The main window's panes and bars: the navigation pane and the editor side by
// side, and the status bar's text.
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

void MainWin::buildPanes()
{
    // The navigation pane left of the splitter, the editor right of it.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Client"));
    view_ = new DBView(splitter_);
    view_->setObjectName(QStringLiteral("DBView"));
    view_->setDataSource(QStringLiteral("DB"));
    doc_ = new CiboluxCC1(splitter_);
    doc_->setObjectName(QStringLiteral("Doc"));
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("DataSource"), QStringLiteral("DB"), QString());
    doc_->LoadProperties(bag);
    splitter_->addWidget(view_);
    splitter_->addWidget(doc_);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({240, 720});
    setCentralWidget(splitter_);
}

void MainWin::setUpStatusBar()
{
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusMsg"));
    statusBar()->addWidget(statusLabel_, 1);
}

void MainWin::setUpPanes() {}

void MainWin::SetStatusMsg(const QString &text)
{
    QString suffix;
    if (DebugMod::DeveloperMode)
        suffix = QStringLiteral("RSCount=") + QString::number(LiveRecordsetCount) + QStringLiteral("; DBCount=") +
                 QString::number(LiveDatabaseCount);
    statusLabel_->setText(text + suffix);
    statusBar()->repaint();
}

QString MainWin::StatusMsg() const
{
    return statusLabel_->text();
}
