// The shared progress dialog's controls, its Cancel button and its width rule.
#include "ui/support/widgets/ProgressDlg.h"

#include "ui/support/ProgressLayout.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressControlSupport.h"

#include "common/ProductIdentity.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kProgressDlgModule = QStringLiteral("ProgressDlg");
}

// The flags keep a title bar but leave out the close button, in line with closeEvent refusing to
// close. Controls are placed by hand from twips, without a layout, so a change of size has to go
// through ProgressLayout.
ProgressDlg::ProgressDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mLabel(new QLineEdit(this)),
      mProgressBar(new ProgressBarEx(this)), mCancelCmd(new QPushButton(this))
{
    setObjectName(QStringLiteral("ProgressDlg"));
    setWindowTitle(GlobalX::ProductTitle());
    setModal(false);
    setCursor(Qt::WaitCursor);
    const QSize inner = ProgressControls::Pixels(this, QRect(0, 0, ProgressLayout::DialogInnerWidthTwips,
                                                             ProgressLayout::DialogInnerHeightTwips))
                            .size();
    setFixedSize(inner);

    mLabel->setObjectName(QStringLiteral("Label"));
    mLabel->setFrame(false);
    mLabel->setReadOnly(true);
    mLabel->setFont(QFont(QStringLiteral("Calibri"), 9));
    // A read-only line edit still paints the Base colour of an input field; giving it the button
    // colour makes it look like a plain label. The palette is a copy and has to be set back.
    QPalette face = mLabel->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    mLabel->setPalette(face);
    mLabel->setText(QStringLiteral("."));
    mLabel->setGeometry(ProgressControls::Pixels(this, ProgressLayout::DialogMessageTwips));

    mProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    mProgressBar->setGeometry(ProgressControls::Pixels(this, ProgressLayout::DialogBarTwips));

    mCancelCmd->setObjectName(QStringLiteral("CancelCmd"));
    mCancelCmd->setText(QStringLiteral("Cancel"));
    mCancelCmd->setDefault(true);
    mCancelCmd->setGeometry(ProgressControls::Pixels(this, ProgressLayout::DialogCancelTwips));
    // Cancel starts hidden, and Escape does nothing until a caller shows it through CancelCmd().
    mCancelCmd->hide();
    // A click only sets the flag. It neither closes the dialog nor stops any work: the running
    // operation has to let events be handled and then ask Cancelled().
    connect(mCancelCmd, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kProgressDlgModule, QStringLiteral("CancelCmd_Click"), [this] { mCancelled = true; });
    });

    // Kept last so that PrepareDialog receives the dialog with its controls already in place.
    Load();
}

void ProgressDlg::Load()
{
    DebugMod::RunEntryPoint(-1, kProgressDlgModule, QStringLiteral("Form_Load"), [this] {
        mCancelled = false;
        GlobalX::PrepareDialog(this);
    });
}

void ProgressDlg::Reset()
{
    // Needed when one dialog serves several operations: neither SetMax nor start clears an earlier
    // cancel.
    mCancelled = false;
}

void ProgressDlg::SetShowCancelButton(bool show)
{
    // Only the width is taken from the converted rectangle, its height of 1 being a filler; the
    // fixed height from the constructor stays.
    setFixedWidth(ProgressControls::Pixels(this, QRect(0, 0, ProgressLayout::DialogWidthTwips(show), 1)).width());
}

void ProgressDlg::reject()
{
    // QDialog::reject is not called, so Escape never hides the dialog. Going through click() gives
    // Escape the same path as the mouse.
    if (mCancelCmd->isVisible() && mCancelCmd->isEnabled())
        mCancelCmd->click();
}

void ProgressDlg::closeEvent(QCloseEvent *event)
{
    // The base handler is left out because it would call reject() and so press Cancel. hide() is
    // not affected, which is how ProgressMod::CloseProgress takes the dialog off the screen.
    event->ignore();
}

QString ProgressDlg::ActionName() const
{
    return mProgressBar->ActionName();
}

void ProgressDlg::SetActionName(const QString &name)
{
    mProgressBar->SetActionName(name);
}

bool ProgressDlg::AutoIncrement() const
{
    return mProgressBar->AutoIncrement();
}

void ProgressDlg::SetAutoIncrement(bool on)
{
    mProgressBar->SetAutoIncrement(on);
}

void ProgressDlg::DisableUI()
{
    // Once Cancel is disabled, Escape has no effect either, since reject() tests isEnabled().
    ProgressControls::DisableWithChildren(this);
}

void ProgressDlg::Increment()
{
    mProgressBar->Increment();
    // Draws the dialog immediately for callers that do not return to the event loop; SetValue
    // leaves that to the caller.
    repaint();
}

int32_t ProgressDlg::Max() const
{
    return mProgressBar->Max();
}

void ProgressDlg::SetMax(int32_t maximum)
{
    // Set the maximum before the value, because the bar goes back to position 0 here.
    mProgressBar->SetMax(maximum);
}

bool ProgressDlg::ShowStatusMessage() const
{
    return mProgressBar->ShowStatusMessage();
}

void ProgressDlg::SetShowStatusMessage(bool show)
{
    mProgressBar->SetShowStatusMessage(show);
}

void ProgressDlg::start()
{
    // Restarts only the time estimate; position, maximum and the cancel flag are kept.
    mProgressBar->start();
}

int32_t ProgressDlg::value() const
{
    return mProgressBar->value();
}

void ProgressDlg::SetValue(int32_t position)
{
    mProgressBar->SetValue(position);
}
