// The installed comparison of labels.
#include "session/LabelPublishing.h"

#include "session/ServiceSlot.h"

LabelPublishing &InstalledLabelPublishing()
{
    return ServiceSlot<LabelPublishing>::InUse();
}

void SetLabelPublishing(std::shared_ptr<LabelPublishing> publishing)
{
    ServiceSlot<LabelPublishing>::Install(std::move(publishing));
}
