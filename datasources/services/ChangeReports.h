// The change reports of a published database: how its published documents now
// differ from the foods of a data source, as HTML (renames, changed values, new
// documents, declarations and statements) or as the plain-text list of the
// interview database (new, renamed and deleted foods family by family). Both
// take the bar of the caller's progress window, or none.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

class cxsdrv;
class DBClass;
class QTextStream;

// The progress bar a report drives: started once its length is known, then
// moved along. The least form shows nothing.
class ReportProgressBar {
public:
    virtual ~ReportProgressBar() = default;
    // Records the start time and the present position for the time-left text.
    virtual void start() {}
    virtual void setMax(int32_t maximum) { (void)maximum; }
    // Positions above the maximum show as the maximum.
    virtual void setValue(int32_t position) { (void)position; }
};

namespace ChangeReports {

// The whole HTML page, written to fname as Windows-1252 (a file of that name is
// replaced). Without fws0 the report compares against the database's own
// published data source and adds declarations, statements, the summary and the
// new documents; with fws0 it compares against that reader alone.
void CompareToDatasource(DBClass &session, const QString &fname, ReportProgressBar *pb = nullptr,
                         cxsdrv *fws0 = nullptr);
// The body of that page, into a stream another report holds open.
void CompareToDatasource2(DBClass &session, QTextStream &ts, ReportProgressBar *pb = nullptr,
                          cxsdrv *fws0 = nullptr);
// The plain-text report of the interview database, into the caller's stream.
void CompareToInterviewDS(DBClass &session, QTextStream &ts, ReportProgressBar *pb = nullptr,
                          cxsdrv *fws0 = nullptr);

// The text before the first comma; the whole name without one.
QString FirstNamePart(const QString &name);
// The name with the leading comma-separated parts it shares with the previous
// name blanked out, keeping its length.
QString IndentFoodName(const QString &name, const QString &previous);

// The present time as the reports write it; tests fix it. Null goes back to the clock.
void SetClock(std::function<QDateTime()> clock);

// Fills the session's comparison of analyses for the upgrade report.
void InstallAnalysisComparison();

} // namespace ChangeReports
