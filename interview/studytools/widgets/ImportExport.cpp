// The Data Manager window: fixed, without a close box, the hourglass over it
// while it is up, its control placed in twips, and the one-shot timer that
// runs the action once the window shows.
#include "interview/studytools/widgets/ImportExport.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "interview/studytools/widgets/ImportExportXLS.h"
#include "session/DBClass.h"

#include <QTimer>

namespace {

const QString kImportExportModule = QStringLiteral("ImportExport");

// The window's inner area and the control's place on it, in twips (wider than
// the design's, so that the bars' status lines fit).
const QRect kImportExportInnerTwips(0, 0, 5625, 2355);
const QRect kImportExportControlTwips(90, 90, 5445, 2175);

} // namespace

ImportExport::ImportExport(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      control_(new ImportExportXLS(this)), timer_(new QTimer(this))
{
    setObjectName(kImportExportModule);
    setWindowTitle(QStringLiteral("Data Manager"));
    setCursor(Qt::WaitCursor);
    setFixedSize(GlobalX::TwipsRectInPixels(this, kImportExportInnerTwips).size());
    control_->setObjectName(QStringLiteral("ImportExportXLS1"));
    control_->setGeometry(GlobalX::TwipsRectInPixels(this, kImportExportControlTwips));
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setInterval(100);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        DebugMod::RunEntryPoint(-1, kImportExportModule, QStringLiteral("Timer_Timer"), [this] { Timer_Timer(); });
        // Hidden however the action ended: the window has no close box of its own.
        done(QDialog::Accepted);
    });
}

void ImportExport::PerformAction(QObject *owner, DBClass &session, int32_t action)
{
    action_ = action;
    timer_->start();
    control_->SetDB(&session);
    if (auto *ownerWidget = qobject_cast<QWidget *>(owner); ownerWidget && ownerWidget != parentWidget())
        setParent(ownerWidget, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void ImportExport::Timer_Timer()
{
    timer_->stop();
    if (DebugMod::ReportingOrClosing)
        return;
    if (action_ == 0)
        control_->ImportXLSData();
}

void ImportExport::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void ShowDataManagerWindow(QObject *owner, DBClass &session)
{
    ImportExport form(qobject_cast<QWidget *>(owner));
    form.PerformAction(owner, session, 0);
}
