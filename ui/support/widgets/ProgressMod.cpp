// The shared progress dialog's module: it keeps the dialog and the window it was
// shown over, and paints the dialog itself after each change, since callers
// seldom let events be processed while they work.
#include "ui/support/widgets/ProgressMod.h"

#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressDlg.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"

#include <QLineEdit>
#include <QPointer>
#include <algorithm>

namespace ProgressMod {

namespace {

QPointer<ProgressDlg> &sharedDialog()
{
    static QPointer<ProgressDlg> dialog;
    return dialog;
}

QPointer<QWidget> &shownOver()
{
    static QPointer<QWidget> owner;
    return owner;
}

// The dialog when it is on the screen, else null.
ProgressDlg *shownDialog()
{
    ProgressDlg *dialog = sharedDialog();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void writeMessage(ProgressDlg *dialog, const QString &text)
{
    dialog->Label()->setText(text);
    dialog->repaint();
}

} // namespace

bool IsProgressShown()
{
    return GlobalX::IsFormLoaded(QStringLiteral("ProgressDlg"));
}

void ShowProgress(int32_t maximum, const QString &text, QWidget *owner, bool autoIncrement)
{
    if (DebugMod::DeveloperMode)
        WER::ReportAssert(!IsProgressShown(), QStringLiteral("PM98982"));
    QWidget *over = owner ? owner : GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
    shownOver() = over;
    QPointer<ProgressDlg> &dialog = sharedDialog();
    if (!dialog)
        dialog = new ProgressDlg(over);
    else if (!dialog->isVisible() && dialog->parentWidget() != over)
        dialog->setParent(over, dialog->windowFlags());
    // Qt centres a dialog on the window it belongs to, or on the screen.
    dialog->show();
    dialog->setCursor(Qt::WaitCursor);
    ProgressBarEx *bar = dialog->ProgressBar();
    bar->SetMax(maximum);
    bar->start();
    bar->SetAutoIncrement(autoIncrement);
    writeMessage(dialog, text);
}

void SetProgressText(const QString &text)
{
    if (ProgressDlg *dialog = shownDialog())
        writeMessage(dialog, text);
}

void RestartProgress(int32_t maximum, const QString &text)
{
    ProgressDlg *dialog = shownDialog();
    if (!dialog)
        return;
    ProgressBarEx *bar = dialog->ProgressBar();
    bar->SetMax(maximum);
    bar->SetValue(0);
    bar->start();
    if (!text.isEmpty())
        dialog->Label()->setText(text);
    dialog->repaint();
}

void StepProgress(int32_t position, const QString &text)
{
    ProgressDlg *dialog = shownDialog();
    if (!dialog)
        return;
    ProgressBarEx *bar = dialog->ProgressBar();
    bar->SetValue(position == -1 ? int32_t(std::min<int64_t>(int64_t(bar->value()) + 1, bar->Max())) : position);
    if (!text.isEmpty())
        writeMessage(dialog, text);
}

void CloseProgress()
{
    QPointer<ProgressDlg> &dialog = sharedDialog();
    if (dialog)
        dialog->hide();
    if (QWidget *owner = shownOver())
        owner->repaint();
    shownOver() = nullptr;
    delete dialog.data();
    dialog = nullptr;
}

ProgressDlg *Dialog()
{
    return sharedDialog();
}

} // namespace ProgressMod
