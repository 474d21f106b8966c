// The compact-and-repair window. Everything runs on the GUI thread; the window
// repaints where the run reaches a new stage.
#include "dbdialogs/widgets/CompactAndRepairDlg.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QPushButton>
#include <QVBoxLayout>

CompactAndRepairDlg::CompactAndRepairDlg(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("CompactAndRepairDlg"));
    setWindowTitle(QStringLiteral("Compact and Repair"));
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    bar_ = new ProgressBarEx(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    // The bar places its bar and status line itself: room for both.
    bar_->setMinimumHeight(2 * fontMetrics().height() + 16);
    bar_->setMinimumWidth(360);
    bar_->hide();
    layout->addWidget(bar_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelCmd"));
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CompactAndRepairDlg::SetMax(int32_t maximum)
{
    bar_->SetMax(maximum);
}

void CompactAndRepairDlg::Increment()
{
    bar_->Increment();
}

void CompactAndRepairDlg::SetActionName(const QString &name)
{
    bar_->SetActionName(name);
}

void CompactAndRepairDlg::CompactAndRepairDatabase(DBClass &session, const QString &path, bool iscompact)
{
    cancel_->setEnabled(false);
    bar_->SetMax(10);
    bar_->show();
    bar_->start();
    bar_->SetActionName(QString());
    int32_t tables = 0;
    for (;;) {
        // Another run that has the file open holds only the in-use mark
        // between its reads and writes, which an exclusive open does not meet:
        // the file would be replaced under its feet.
        bool held = DatabaseCompaction::HeldByAnother(path);
        if (!held) {
            try {
                tables = DatabaseCompaction::TableCountWhenExclusive(path);
                break;
            } catch (const CxError &e) {
                held = DatabaseCompaction::HeldAtExclusiveOpen(e, path);
                if (!held) {
                    GlobalX::InformationBox(e.Description());
                    return;
                }
            }
        }
        if (!GlobalX::AskYesNo(DatabaseCompaction::ExclusiveAccessQuestion()))
            return;
    }
    bar_->SetMax(iscompact ? 2 * tables + 10 : tables);
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    show();
    repaint();
    if (!iscompact)
        return;
    bar_->SetActionName(QStringLiteral("Compacting database"));
    DatabaseCompaction::CompactIntoTemporaryFile(session, path, *this);
}
