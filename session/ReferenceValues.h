// The reference values (energy equations, activity factors, recommended and
// daily intakes) as the session reaches them: a reference-values file opened as
// the database's reference-values source. The reference values install their
// own at start-up; the least default opens no file, so a database has no source.
#pragma once

#include <QString>
#include <memory>

class CxObject;

class ReferenceValues {
public:
    virtual ~ReferenceValues() = default;
    // The source read from the reference-values file at the path; null when none was made.
    virtual std::shared_ptr<CxObject> OpenReferenceSource(const QString &path)
    {
        (void)path;
        return nullptr;
    }
};

// The reference values once installed, else the least default.
ReferenceValues &InstalledReferenceValues();
// Null goes back to the least default.
void SetReferenceValues(std::shared_ptr<ReferenceValues> values);
