// The upgrade report's comparison of analyses: how the upgraded database's
// analyses differ from those of the older program, written into the open report.
// The database content services install the writer at start-up; the least
// default writes nothing.
#pragma once

#include <QString>
#include <memory>

class DBClass;
class QTextStream;

class AnalysisComparison {
public:
    virtual ~AnalysisComparison() = default;
    virtual void WriteAnalysisChanges(DBClass &session, QTextStream &report, const QString &analysesPath)
    {
        (void)session, (void)report, (void)analysesPath;
    }
};

// The content services' writer once installed, else the least default.
AnalysisComparison &InstalledAnalysisComparison();
// Null goes back to the least default.
void SetAnalysisComparison(std::shared_ptr<AnalysisComparison> comparison);
