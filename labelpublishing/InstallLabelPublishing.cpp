// The label publishing the session's hook holds once the program has started.
#include "labelpublishing/InstallLabelPublishing.h"

#include "labelpublishing/PublishLabellingInformation.h"
#include "labelpublishing/XMLDocumentor.h"

void LabelPublishingService::WriteLabelChanges(DBClass &session, QTextStream &report, const QString &labelsPath)
{
    PublishLabellingInformation publisher;
    publisher.Init(&session, nullptr);
    publisher.GenerateRegressionReport(labelsPath, &report, nullptr);
}

std::shared_ptr<CxObject> LabelPublishingService::NewXMLDocumentor()
{
    return std::make_shared<RecipeXMLDocumentor>();
}

void InstallLabelPublishing()
{
    SetLabelPublishing(std::make_shared<LabelPublishingService>());
}
