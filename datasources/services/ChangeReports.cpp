// The change reports' shared pieces, and the comparison of analyses the upgrade
// report embeds: the older program's analyses opened as a data source and
// compared with the upgraded database's through the HTML report's body.
#include "datasources/services/ChangeReports.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/ChangeReportSupport.h"
#include "session/AnalysisComparison.h"
#include "session/DBClass.h"
#include "session/ProgressWindow.h"

#include <QLocale>
#include <QTextStream>

namespace ChangeReports {

namespace {

std::function<QDateTime()> &clock()
{
    static std::function<QDateTime()> now;
    return now;
}

// The upgrade report's progress window as the bar the report drives: the
// window is already shown with its caption, so a new maximum starts a further
// phase in it rather than showing it a second time.
class ProgressWindowBar : public ReportProgressBar {
public:
    explicit ProgressWindowBar(QString caption) : caption_(std::move(caption)) {}
    void setMax(int32_t maximum) override { InstalledProgressWindow().RestartProgress(maximum, caption_); }
    void setValue(int32_t position) override { InstalledProgressWindow().StepProgress(position, QString()); }

private:
    QString caption_;
};

class UpgradeAnalysisComparison : public AnalysisComparison {
public:
    void WriteAnalysisChanges(DBClass &session, QTextStream &report, const QString &analysesPath) override
    {
        cxsdrv analyses;
        analyses.Init(analysesPath, false, true);
        ProgressWindowBar bar(QStringLiteral("Generating part 1 of upgrade report"));
        CompareToDatasource2(session, report, &bar, &analyses);
    }
};

} // namespace

void SetClock(std::function<QDateTime()> now)
{
    clock() = std::move(now);
}

QDateTime Now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

QString LongDateText(const QDate &date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

QString GeneralDateText(const QDateTime &time)
{
    const QLocale locale;
    QString text = locale.toString(time.date(), QLocale::ShortFormat);
    if (time.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(time.time(), QLocale::ShortFormat);
    return text;
}

std::shared_ptr<cxsdrv> ComparedDataSource(DBClass &session, cxsdrv *fws0)
{
    if (fws0)
        return std::shared_ptr<cxsdrv>(fws0, [](cxsdrv *) {});
    WER::ReportAssert(session.IsPublishedDatabase(), QStringLiteral("DBC77463"));
    std::shared_ptr<cxsdrv> own;
    if (::Server *server = SharedServer())
        own = server->Registry().Item(session.PublishID().ToString());
    if (!own)
        throw CxError(CxErr::ObjectNotSet);
    return own;
}

DataSources &Registry()
{
    static DataSources none;
    ::Server *server = SharedServer();
    return server ? server->Registry() : none;
}

void WriteLine(QTextStream &ts, const QString &text)
{
    ts << text << "\r\n";
}

void InstallAnalysisComparison()
{
    SetAnalysisComparison(std::make_shared<UpgradeAnalysisComparison>());
}

} // namespace ChangeReports
