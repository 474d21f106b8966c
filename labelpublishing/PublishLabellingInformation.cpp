// The regression report of recomputed labels against stored label rows.
#include "labelpublishing/PublishLabellingInformation.h"

void PublishLabellingInformation::Init(DBClass *session, PublishCancel *host)
{
    session_ = session;
    host_ = host;
}

QString PublishLabellingInformation::ShowChangesSincelastPublished(PublishProgress *progress)
{
    (void)progress;
    return {};
}

bool PublishLabellingInformation::IsExistLabelInfoTables(MyDatabase &database)
{
    return ::IsExistLabelInfoTables(database);
}

bool PublishLabellingInformation::IsCancel()
{
    return host_ && host_->IsCancel();
}

void PublishLabellingInformation::GenerateRegressionReport(const QString &labelDatabasePath, QTextStream *report,
                                                           PublishProgress *progress)
{
    (void)labelDatabasePath, (void)report, (void)progress;
}

QString PublishLabellingInformation::escape(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return out;
}

void PublishLabellingInformation::ComparePass(MyDatabase &stored, QTextStream *report, PublishProgress *progress,
                                              bool allDocuments)
{
    (void)stored, (void)report, (void)progress, (void)allDocuments;
}
