// One synchronisation from the database control: the data file chosen by the
// link's kind, the window shown topmost over the owner, the run, the reopen.
#include "links/widgets/LinkSynchronise.h"

#include "links/LinkAppClass.h"
#include "links/widgets/LinkDataForm.h"

#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "session/DBClass.h"

#include <memory>

void ShowLinkDataForm(DBCC &control, bool isUpdateAll, bool isNewIngredient, qintptr owner)
{
    (void)isNewIngredient;
    DBClass *session = control.DBClass();
    WER::ReportAssert(session != nullptr, QStringLiteral("LAP8787"));
    if (!session)
        return;
    const QString folder = GlobalX::FolderOfFile(session->DatabasePath());
    const QString path = LinkAppClass::DataFilePath(*session);
    // The outside file may have gone since the menu was built: nothing to read.
    if (path.isEmpty() || !GlobalX::FileExists(path)) {
        GlobalX::ErrorBox(QStringLiteral("The linked application's database cannot be found beside ") + folder +
                          QStringLiteral("."));
        return;
    }
    QWidget *over = owner ? QWidget::find(static_cast<WId>(owner)) : nullptr;
    if (!over)
        over = control.window();
    auto form = std::make_unique<LinkDataForm>(over);
    Win32API::ShowTopmost(form.get());
    bool updated = false;
    form->Synch(*session, path, isUpdateAll, updated);
    if (updated)
        control.Refresh(false);
    form->hide();
}
