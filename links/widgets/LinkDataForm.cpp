// The synchronisation window's controls and the run host it is to the runs.
#include "links/widgets/LinkDataForm.h"

#include "links/BPixSynchronisation.h"
#include "links/CateringSynchronisation.h"
#include "links/LinkAppClass.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {
const QString kLinkDataFormModule = QStringLiteral("LinkDataForm");
// The window's inside and its controls' places, in twips.
constexpr QRect kLinkDataFormTwips{0, 0, 4650, 1725};
// Each rectangle is left, top, width, height. At 15 twips per pixel this one is 198 by 56 pixels
// at 8, 8. The pane ends at 960 twips, and the bar below it runs from 1260 to 1635, inside the
// height of 1725.
constexpr QRect kLinkDataProgressPTwips{120, 120, 2970, 840};
constexpr QRect kLinkDataProgressTwips{90, 1260, 3030, 375};
constexpr QRect kLinkDataCancelTwips{3240, 135, 1320, 330};
} // namespace

LinkDataForm::LinkDataForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      mProgressP(new ProgressPane(this)), mProgress(new ProgressBarEx(this)), mCancelCmd(new QPushButton(this)),
      mOwner(owner)
{
    setObjectName(QStringLiteral("LinkDataForm"));
    setWindowTitle(QStringLiteral("Updating Linked Data"));
    setModal(false);
    // A tool window keeps the synchronisation out of the taskbar.
    setWindowFlag(Qt::Tool, true);
    setFixedSize(GlobalX::TwipsRectInPixels(this, kLinkDataFormTwips).size());
    setCursor(Qt::WaitCursor);

    mProgressP->setObjectName(QStringLiteral("ProgressP"));
    mProgressP->setGeometry(GlobalX::TwipsRectInPixels(this, kLinkDataProgressPTwips));

    mProgress->setObjectName(QStringLiteral("Progress"));
    mProgress->setGeometry(GlobalX::TwipsRectInPixels(this, kLinkDataProgressTwips));
    // The bar stays hidden until a run calls ShowProgress(true).
    mProgress->hide();

    mCancelCmd->setObjectName(QStringLiteral("CancelCmd"));
    mCancelCmd->setText(QStringLiteral("Cancel"));
    mCancelCmd->setGeometry(GlobalX::TwipsRectInPixels(this, kLinkDataCancelTwips));
    // A child inherits its parent's cursor, so without this the button would show the wait cursor
    // although it can be clicked.
    mCancelCmd->setCursor(Qt::ArrowCursor);
    connect(mCancelCmd, &QPushButton::clicked, this, [this] { CancelCmd_Click(); });

    // Loading comes last because the centring needs the final size set above.
    Form_Load();
}

void LinkDataForm::Form_Load()
{
    DebugMod::RunEntryPoint(-1, kLinkDataFormModule, QStringLiteral("Form_Load"), [this] {
        GlobalX::PrepareDialog(this);
        // Centred over the owner, or over the window that is active.
        QWidget *over = mOwner ? mOwner->window() : QApplication::activeWindow();
        // Subtracting half the window's own size turns the centre into a top-left corner: a 310 by
        // 115 window over a centre of 800, 500 moves to 646, 443. With no other window to centre
        // on, it is not moved.
        if (over && over != this)
            move(over->frameGeometry().center() - rect().center());
    });
}

// This only raises a flag and does not interrupt anything itself; the run has to look at it.
void LinkDataForm::CancelCmd_Click()
{
    DebugMod::RunEntryPoint(-1, kLinkDataFormModule, QStringLiteral("CancelCmd_Click"), [this] { mCancelled = true; });
}

// QDialog's own handler is not called, so closing does not go through reject(). The constructor
// does not ask for deletion on close, so a run can go on calling its host while it winds down.
void LinkDataForm::closeEvent(QCloseEvent *event)
{
    // Closing the window asks the run to stop and lets the window close.
    event->accept();
    DebugMod::RunEntryPoint(-1, kLinkDataFormModule, QStringLiteral("Form_QueryUnload"), [this] { mCancelled = true; });
}

void LinkDataForm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// Any kind other than BPixLink takes the catering path, the only one that uses the file path. Its
// errors pass to the caller, while a CxError from the other run is reported here and leaves
// updated as that run last set it.
void LinkDataForm::Synch(DBClass &session, const QString &path, bool isUpdateAll, bool &updated)
{
    updated = false;
    const int32_t kind = LinkAppClass().LinkApp(&session);
    if (kind != LinkAppClass::BPixLink) {
        CateringSynchronisation::SynchKHOrCW(session, *this, path, isUpdateAll, updated);
        return;
    }
    try {
        RunBPixSynchronisation(session, *this, isUpdateAll, updated);
    } catch (const CxError &e) {
        // The run's own scopes have rolled back and detached; the user is told.
        HideWindow();
        // No box is raised while another error is being reported or the program is closing.
        if (!DebugMod::ReportingOrClosing)
            ErrorBox(CateringSynchronisation::UnableToSynchroniseText(LinkAppClass::KindName(kind), e.Description()));
    }
}

void LinkDataForm::SetTasks(const QString &labels)
{
    mProgressP->SetTaskLabels(labels);
}

void LinkDataForm::StartTasks()
{
    mProgressP->start();
}

void LinkDataForm::NextTask()
{
    mProgressP->NextTask();
}

void LinkDataForm::ShowWindow()
{
    show();
}

// Paints at once instead of waiting for the event loop, which a busy run may not reach for a
// while.
void LinkDataForm::Repaint()
{
    repaint();
}

// Hiding sends no close event, so it does not count as a cancel.
void LinkDataForm::HideWindow()
{
    hide();
}

void LinkDataForm::ShowProgress(bool visible)
{
    mProgress->setVisible(visible);
}

void LinkDataForm::SetProgressMax(int32_t maximum)
{
    mProgress->SetMax(maximum);
}

int32_t LinkDataForm::ProgressMax() const
{
    return mProgress->Max();
}

void LinkDataForm::SetProgressValue(int32_t value)
{
    mProgress->SetValue(value);
}

int32_t LinkDataForm::ProgressValue() const
{
    return mProgress->value();
}
