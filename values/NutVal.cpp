// The checks of the encoded nutrient value.
#include "values/NutVal.h"

#include "common/diagnostics/WER.h"

namespace CalcFunctions {

float PartialNutValMagnitude(NutVal v)
{
    WER::ReportAssert(IsUnknownNutVal(v), QStringLiteral("CF6565615652"));
    // Non-finite values pass the check above as unknown, but the formula below would give NaN or
    // an infinity for them.
    if (!std::isfinite(v))
        return 0;
    return -v - 32;
}

void AssertStatusNutVal(NutVal v, const QString &tag)
{
    // Both ends matter: -32 is let in as unknown, while zero, partial values and NaN fall through
    // to the fatal report.
    if (v >= -32 && v < 0) {
        const float a = std::nearbyint(v);
        WER::ReportAssert(v == a, QStringLiteral("CF87382783"));
        const bool listed = a == NV::Yes || a == NV::No || a == NV::Trace || a == NV::Maybe || a == NV::SF
                            || a == NV::SL || a == NV::Yes1 || a == NV::No1 || a == NV::NA || a == NV::Unknown;
        WER::ReportAssert(listed, tag);
        return;
    }
    WER::ReportFatal(tag);
}

void AssertValidNutVal(NutVal v, const QString &tag)
{
    // Unknown, at exactly -32, stays outside this range; inside it the comparison is exact, so a
    // fraction such as -1.5 fails as well.
    if (v > -32 && v < 0) {
        const bool listed = v == NV::Yes || v == NV::No || v == NV::Yes1 || v == NV::No1 || v == NV::NA
                            || v == NV::Maybe || v == NV::Trace || v == NV::SF || v == NV::SL;
        WER::ReportAssert(listed, tag);
    }
}

} // namespace CalcFunctions
