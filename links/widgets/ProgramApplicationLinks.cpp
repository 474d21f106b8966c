#include "links/widgets/ProgramApplicationLinks.h"

#include "dbcontrol/DBCC.h"
#include "links/LinkAppClass.h"
#include "links/widgets/LinkSynchronise.h"
#include "links/widgets/MapIngredientsForm.h"

#include <QApplication>

// Each answer comes from a new link, which works everything out again from the
// control: the link keeps no state between calls.
bool ProgramApplicationLinks::IsLinked(DBCC &control)
{
    return LinkAppClass().IsLinked(control);
}

QString ProgramApplicationLinks::LinkName(DBCC &control)
{
    return LinkAppClass().LinkName(control);
}

bool ProgramApplicationLinks::CanAutoSynchronise(DBCC &control)
{
    return LinkAppClass().CanAutoSynchronise(control);
}

bool ProgramApplicationLinks::ReadyToSynchroniseUnasked(DBCC &control)
{
    return LinkAppClass().HasTemplates(control.DBClass());
}

void ProgramApplicationLinks::Synchronise(DBCC &control, bool IsUpdateAll, bool isnewingredient, qintptr hWnd)
{
    LinkAppClass().Synchronise(control, IsUpdateAll, isnewingredient, hWnd);
}

void ProgramApplicationLinks::MapIngredients(DBCC &control)
{
    MapIngredientsForm::ShowModal(control, QApplication::activeWindow());
    // Each choice went straight into the items' rows: the session reads them
    // again, so that the recipes using the items analyse on their new basis.
    control.Refresh(false);
}

void InstallApplicationLinks()
{
    LinkAppClass::SetSynchroniseWindow(&ShowLinkDataForm);
    SetApplicationLinks(std::make_shared<ProgramApplicationLinks>());
}
