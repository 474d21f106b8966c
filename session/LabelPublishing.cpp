// The installed label publishing, and the XML documentor that is missing until
// one is installed.
#include "session/LabelPublishing.h"

#include "common/CxError.h"
#include "session/ServiceSlot.h"

std::shared_ptr<CxObject> LabelPublishing::NewXMLDocumentor()
{
    throw CxError(CxErr::CannotCreateObject, QStringLiteral("The XML documentor is not installed"),
                  QStringLiteral("XMLDocumentor"));
}

LabelPublishing &InstalledLabelPublishing()
{
    return ServiceSlot<LabelPublishing>::InUse();
}

void SetLabelPublishing(std::shared_ptr<LabelPublishing> publishing)
{
    ServiceSlot<LabelPublishing>::Install(std::move(publishing));
}
