// The installed standard measures, and the session's own copy of its units,
// which lives as long as the open database does.
#include "session/StandardMeasures.h"

#include "session/DBClass.h"
#include "session/ServiceSlot.h"

namespace {

// What the session keeps of its standard units between uses.
class SessionMeasures : public CxObject {
public:
    QVector<StandardMeasure> units;
    uint64_t generation = 0;
};

// Bumped by ForgetStandardMeasures: units kept under an older number are stale.
uint64_t &keptGeneration()
{
    static uint64_t generation = 0;
    return generation;
}

} // namespace

StandardMeasures &InstalledStandardMeasures()
{
    return ServiceSlot<StandardMeasures>::InUse();
}

void SetStandardMeasures(std::shared_ptr<StandardMeasures> measures)
{
    ServiceSlot<StandardMeasures>::Install(std::move(measures));
}

void ForgetStandardMeasures()
{
    ++keptGeneration();
}

QVector<StandardMeasure> DBClass::Measures()
{
    requireOpenDatabase();
    // Opening and closing release the kept units, so a new database loads its own.
    auto kept = std::dynamic_pointer_cast<SessionMeasures>(mMeasures);
    if (!kept || kept->generation != keptGeneration()) {
        kept = std::make_shared<SessionMeasures>();
        kept->units = InstalledStandardMeasures().Units(*this);
        kept->generation = keptGeneration();
        mMeasures = kept;
        // The units offered with a document's own measures may have changed.
        mDocumentMeasureNames.clear();
    }
    return kept->units;
}
