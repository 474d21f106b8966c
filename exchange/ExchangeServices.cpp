// The exchange area's answers to the session: each shows the publishing
// wizard, or runs the build with the wizard as its progress window.
#include "exchange/ExchangeServices.h"

#include "datasources/cxsdrv.h"
#include "exchange/publish/PublishPlace.h"
#include "session/DBClass.h"
#include "datasources/services/DataSourceServices.h"
#include "exchange/export/widgets/ExportCXDataAsMDBWiz.h"
#include "exchange/export/widgets/SaveToWebDlg.h"
#include "exchange/publish/widgets/DataPublisherWiz.h"

#include <QWidget>

bool ExchangeServices::PublishData(DBClass &session)
{
    return ::PublishData(session);
}

QString ExchangeServices::PublishedFile(DBClass &session)
{
    return Publishing::PublishedDataSourceFile(session.DatabasePath());
}

std::shared_ptr<DataSourceFile> ExchangeServices::BuildCXS(DBClass &session, bool &cancelled)
{
    std::shared_ptr<cxsdrv> built = ::BuildCXS(session, cancelled);
    if (!built)
        return nullptr;
    return std::make_shared<CxsFile>(std::move(built));
}

bool ExchangeServices::WriteAnalysesAsDataSource(DBClass &session, const QString &path)
{
    bool cancelled = false;
    std::shared_ptr<cxsdrv> built = ::BuildCXS(session, cancelled);
    // The writer renames its file over the path only once it is whole.
    return built && built->SaveAs(path);
}

bool ExchangeServices::ShowCommitDialog(DBClass &session, QObject *owner)
{
    SaveToWebDlg dialog;
    dialog.Init(session);
    if (auto *form = qobject_cast<QWidget *>(owner))
        dialog.setParent(form, dialog.windowFlags());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
    return dialog.Cancelled;
}

void ExchangeServices::StartExportWizard(DatabaseControl &control, QObject *owner)
{
    // Loaded for this one export and unloaded once it returns.
    ExportCXDataAsMDBWiz wizard;
    wizard.StartWizard(control, qobject_cast<QWidget *>(owner));
}

void InstallExchangeServices()
{
    SetExportPublishing(std::make_shared<ExchangeServices>());
}
