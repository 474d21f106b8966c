// What the session asks of export and data-source publishing, answered by the
// exchange area: the Publish Database wizard, the build of a database's
// analyses as a data source for its nutrient cache (the wizard as its
// progress window), the analyses written as a data-source file, the export
// wizard and the commit selection of a web database.
#pragma once

#include "session/ExportPublishing.h"

class ExchangeServices : public ExportPublishing {
public:
    bool PublishDataAvailable() const override { return true; }
    bool WriteAnalysesAsDataSource(DBClass &session, const QString &path) override;
    bool PublishData(DBClass &session) override;
    QString PublishedFile(DBClass &session) override;
    std::shared_ptr<DataSourceFile> BuildCXS(DBClass &session, bool &cancelled) override;
    bool ShowCommitDialog(DBClass &session, QObject *owner) override;
    void StartExportWizard(DatabaseControl &control, QObject *owner) override;
};

// Installs the services in place of the least default.
void InstallExchangeServices();
