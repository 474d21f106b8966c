// The person record's codec, dates and reference values.
#include "analysis/reference/PersonRecord.h"

namespace PersonRecord {

Variant PersonInfoToVariant(const PersonFields &) { return Variant(); }
PersonFields PersonInfoFromVariant(const Variant &) { return {}; }
Variant str2date(const QString &) { return Variant::Null(); }
QString Date2Str(const Variant &) { return QString(); }
float AgeOn(const QDate &, const QDate &) { return -32.0f; }
bool IsValidDOB(const QString &, const QDate &) { return false; }
float BMI(const QString &, const QString &) { return -32.0f; }
int16_t TrimesterFromText(const QString &) { return 0; }
float WeightForBMI(float, float) { return -32.0f; }

PersonReferenceValues LoadReferenceValues(const PersonFields &, ReferenceSource *, bool, const QDate &,
                                          const PersonReferenceValues &previous)
{
    PersonReferenceValues values;
    values.BMR = previous.BMR;
    values.PAL = previous.PAL;
    return values;
}

QString PersonDetails(const PersonFields &) { return QString(); }

} // namespace PersonRecord
