// One synchronisation in its own window, which lives only for the run.
#include "links/widgets/LinkSynchronise.h"

#include "links/widgets/LinkDataForm.h"

#include "common/widgets/WindowPlacementUi.h"

#include <memory>

void ShowLinkDataForm(QWidget *owner, DBClass &session, const QString &dataPath, bool isUpdateAll, bool &updated)
{
    updated = false;
    auto form = std::make_unique<LinkDataForm>(owner);
    Win32API::ShowTopmost(form.get());
    form->Synch(session, dataPath, isUpdateAll, updated);
    form->hide();
}
