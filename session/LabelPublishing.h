// The upgrade report's comparison of labels: how the upgraded database's label
// information differs from that of the older program, written into the open
// report. Label information publishing installs the writer at start-up; the
// least default writes nothing.
#pragma once

#include <QString>
#include <memory>

class DBClass;
class QTextStream;

class LabelPublishing {
public:
    virtual ~LabelPublishing() = default;
    virtual void WriteLabelChanges(DBClass &session, QTextStream &report, const QString &labelsPath)
    {
        (void)session, (void)report, (void)labelsPath;
    }
};

// Label publishing's writer once installed, else the least default.
LabelPublishing &InstalledLabelPublishing();
// Null goes back to the least default.
void SetLabelPublishing(std::shared_ptr<LabelPublishing> publishing);
