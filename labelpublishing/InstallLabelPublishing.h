// Puts label publishing in the session's hook at start-up: the upgrade's label
// regression report and the XML publisher's documentor.
#pragma once

#include "session/LabelPublishing.h"

class LabelPublishingService : public LabelPublishing {
public:
    void WriteLabelChanges(DBClass &session, QTextStream &report, const QString &labelsPath) override;
    std::shared_ptr<CxObject> NewXMLDocumentor() override;
};

void InstallLabelPublishing();
