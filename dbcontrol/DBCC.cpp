// The database control's own life: its registry slot, opening, switching and
// closing through its path, the sharing of a session among controls given the
// same database, and the update of the controls bound to it by name.
#include "dbcontrol/DBCC.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/WindowPlacementUi.h"
#include "session/DBClass.h"

#include <QLabel>
#include <QMetaMethod>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

const QString kModule = QStringLiteral("b3BDBCC");

constexpr int32_t kProcInitialize = 111001;
constexpr int32_t kProcFindDBClass = 111002;
constexpr int32_t kProcResize = 111003;
constexpr int32_t kProcTerminate = 111004;

// The control keeps itself this size, whatever its host gives it.
constexpr int kSideTwips = 500;

QSize sideInPixels()
{
    return {kSideTwips / Win32API::TwipsPerPixelX(), kSideTwips / Win32API::TwipsPerPixelY()};
}

} // namespace

DBCC::DBCC(QWidget *parent) : QWidget(parent)
{
    DebugMod::RunEntryPoint(kProcInitialize, kModule, QStringLiteral("UserControl_Initialize"), [this] {
        index_ = DatabaseControls::Register(this);
        label_ = new QLabel(QStringLiteral("DB"), this);
        label_->setObjectName(QStringLiteral("Label1"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label_);
        setFixedSize(sideInPixels());
    });
}

DBCC::~DBCC()
{
    // The slot is emptied, never reused. The session is not closed here: the host
    // closes it by setting the empty path; one that is still held goes with its
    // last holder.
    DebugMod::RunEntryPoint(kProcTerminate, kModule, QStringLiteral("UserControl_Terminate"),
                            [this] { DatabaseControls::Unregister(index_); });
}

bool DBCC::iserror() const
{
    return session_ ? session_->iserror() : true;
}

std::shared_ptr<MyDatabase> DBCC::DB() const
{
    return session_ ? session_->DB() : nullptr;
}

void DBCC::SetDatabasePath(const QString &New_DatabasePath)
{
    FindDBClass(New_DatabasePath);
}

QString DBCC::SessionPath() const
{
    return session_ ? session_->DatabasePath() : QString();
}

std::shared_ptr<::DBClass> DBCC::FindOpenSession(const QString &newPath) const
{
    // This control's own slot counts too: the path it already has reuses its session.
    for (int i = 0; i <= DatabaseControls::LastControlIndex(); ++i) {
        DatabaseControl *control = DatabaseControls::At(i);
        if (control && control->SharedSession() && DatabaseControls::SameDatabase(control->DatabasePath(), newPath))
            return control->SharedSession();
    }
    return nullptr;
}

bool DBCC::IsSessionSharedWithAnother(const ::DBClass *session) const
{
    for (int i = 0; i <= DatabaseControls::LastControlIndex(); ++i) {
        DatabaseControl *control = DatabaseControls::At(i);
        if (control && control != this && control->DBClass() == session)
            return true;
    }
    return false;
}

void DBCC::FindDBClass(const QString &newPath)
{
    DebugMod::RunWithHandler(kProcFindDBClass, kModule, QStringLiteral("FindDBClass"), [this, &newPath] {
        if (SessionPath().isEmpty() && newPath.isEmpty())
            return;

        if (newPath.isEmpty()) {
            // A session another control still holds stays open for it.
            std::shared_ptr<::DBClass> given = std::move(session_);
            if (given && !IsSessionSharedWithAnother(given.get()))
                given->CloseDB(false);
            path_.clear();
            return;
        }

        std::shared_ptr<::DBClass> found = FindOpenSession(newPath);
        if (!found) {
            auto opened = std::make_shared<::DBClass>();
            opened->OpenDB2(newPath);
            if (opened->iserror())
                opened->CloseDB(false);
            else {
                WER::ReportAssert(opened->DB() != nullptr, QStringLiteral("DBCC292398"));
                found = std::move(opened);
            }
        }

        if (found) {
            std::shared_ptr<::DBClass> previous = std::exchange(session_, found);
            path_ = newPath;
            // The previous session ends only now that the new one is open, and
            // only when no other control still holds it.
            if (previous && previous != found && !IsSessionSharedWithAnother(previous.get()))
                previous->CloseDB(false);
        }

        if (session_)
            UpdateBoundControls();
    });
}

void DBCC::RefreshBoundControls()
{
    UpdateBoundControls();
}

void DBCC::UpdateBoundControls()
{
    DebugMod::LogLine(QStringLiteral("UPDATING Bound Controls (DBCC)"));
    QWidget *host = window();
    if (!host || host == this)
        return;
    const QList<QWidget *> controls = host->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!IsBoundControl(control))
            continue;
        AppStopwatch.Reset();
        // An error inside the control's update reaches the caller.
        QMetaObject::invokeMethod(control, "Update", Qt::DirectConnection, Q_ARG(DBCC *, this));
    }
}

bool DBCC::IsBoundControl(QObject *control) const
{
    if (!control || control == this)
        return false;
    const QVariant dataSource = control->property("DataSource");
    if (!dataSource.isValid() || !dataSource.canConvert<QString>())
        return false;
    const QString name = dataSource.toString();
    if (name.isEmpty() || name.toUpper() != objectName().toUpper())
        return false;
    // A control that names this one but cannot take it is not bound.
    return control->metaObject()->indexOfMethod(QMetaObject::normalizedSignature("Update(DBCC*)")) >= 0;
}

void DBCC::DisableUI()
{
    setEnabled(false);
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->metaObject()->indexOfMethod("DisableUI()") >= 0) {
            try {
                QMetaObject::invokeMethod(child, "DisableUI", Qt::DirectConnection);
            } catch (...) {
                // One child that cannot disable itself does not stop the others.
            }
        }
        child->setEnabled(false);
    }
}

void DBCC::resizeEvent(QResizeEvent *event)
{
    DebugMod::RunEntryPoint(kProcResize, kModule, QStringLiteral("UserControl_Resize"), [this, event] {
        if (event->size() != sideInPixels())
            resize(sideInPixels());
    });
}

::DBClass &DBCC::RequireSession() const
{
    if (!session_)
        throw CxError(CxErr::ObjectNotSet);
    return *session_;
}
