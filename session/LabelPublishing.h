// What the session and the database control ask of label information
// publishing, which installs its own at start-up: the upgrade report's
// comparison of labels (how the upgraded database's label information differs
// from that of the older program) and the XML documentor the XML publisher
// needs. The least default writes nothing and has no XML documentor.
#pragma once

#include <QString>
#include <memory>

class CxObject;
class DBClass;
class QTextStream;

class LabelPublishing {
public:
    virtual ~LabelPublishing() = default;
    virtual void WriteLabelChanges(DBClass &session, QTextStream &report, const QString &labelsPath)
    {
        (void)session, (void)report, (void)labelsPath;
    }
    // A new XML documentor; a CxError when it cannot be made (not installed).
    virtual std::shared_ptr<CxObject> NewXMLDocumentor();
};

// Label publishing's writer once installed, else the least default.
LabelPublishing &InstalledLabelPublishing();
// Null goes back to the least default.
void SetLabelPublishing(std::shared_ptr<LabelPublishing> publishing);
