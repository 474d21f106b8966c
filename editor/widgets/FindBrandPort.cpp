// The brand question through ShowBrandsDlg, its answer kept for the grid.
#include "editor/widgets/FindBrandPort.h"

#include "common/widgets/FormsAndBusy.h"
#include "measures/widgets/FindBrandsDlg2.h"

#include <QWidget>

// Stores the question before the dialog opens and its answer once the call returns. A cancelled
// question sets an empty brand name, so the name from an earlier question cannot be taken for the
// new answer.
void FindBrandPort::ShowFindDlg(const QString &startText, bool required)
{
    mStartText = startText;
    mRequired = required;
    QWidget *owner = GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
    if (!owner && mFallbackOwner)
        owner = mFallbackOwner->window();
    ShowBrandsDlg asker;
    asker.ShowFindDlg(owner, startText, required);
    mCancelled = asker.IsCancelled;
    mBrandName = mCancelled ? QString() : asker.BrandName;
}
