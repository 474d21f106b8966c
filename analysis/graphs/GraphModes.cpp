// The mode table, in the order a key is matched, and the tab sets built on it.
#include "analysis/graphs/GraphModes.h"

#include "common/diagnostics/WER.h"

#include <array>

namespace {

struct Mode {
    const char *key;
    const char *caption;
};

// No two keys are equal when case is ignored, so a lookup has at most one match. Keys() hands out
// this order, so moving a row changes that list.
constexpr std::array<Mode, 12> ModeTable{{
    {"RDI", "Recommended Dietary Intakes"},
    {"PFCA", "Percent Energy Derived From Protein, Fat, Carbohydrate, Alcohol"},
    {"PMS", "Percent Poly, Mono, Saturated Fats"},
    {"Goals", "Goals"},
    {"MinGoal", "Minimum Goals"},
    {"MaxGoal", "Maximum Goals"},
    {"EAR", "Estimated Average Requirement"},
    {"AI", "Adequate Intake"},
    {"SDTMin", "Suggested Dietary Target - Minimum"},
    {"SDTMax", "Suggested Dietary Target - Maximum"},
    {"EER", "Estimated Energy Requirements"},
    {"UL", "Upper Level of Intake"},
}};

} // namespace

namespace GraphModes {

// Writes found on both paths, so a caller need not set it beforehand.
QString Caption(const QString &key, bool *found)
{
    for (const Mode &mode : ModeTable) {
        if (key.compare(QLatin1String(mode.key), Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return QString::fromLatin1(mode.caption);
        }
    }
    if (found)
        *found = false;
    return {};
}

// Asks for the flag instead of testing the caption for emptiness, so the answer does not depend on
// the caption texts.
bool IsKnown(const QString &key)
{
    bool found = false;
    Caption(key, &found);
    return found;
}

// The local flag lets the check run even when the caller passes no found pointer.
QString CheckedCaption(const QString &key, bool *found)
{
    bool known = false;
    const QString caption = Caption(key, &known);
    if (!known)
        WER::ReportFatal(QStringLiteral("CXG872873"));
    if (found)
        *found = known;
    return caption;
}

// The one case rule for mode keys; the menu, the plot and the alternative window's layout all
// compare modes through it.
bool Same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool IsPMS(const QString &key) { return Same(key, QStringLiteral("PMS")); }
bool IsPFCA(const QString &key) { return Same(key, QStringLiteral("PFCA")); }

QStringList Keys()
{
    QStringList keys;
    for (const Mode &mode : ModeTable)
        keys << QString::fromLatin1(mode.key);
    return keys;
}

// FillTabs counts on these sizes, 2 and 10, and must follow if a tab is added or removed. Some
// keys are spelled in capitals here, such as "SDTMIN" beside the table's "SDTMin": Caption and
// Same accept either, but TabIndexOfKey finds only the spelling used here.
std::vector<Tab> TabSet(int docType)
{
    if (docType == 1)
        return {{QStringLiteral("PFCA"), QStringLiteral("PFCA")}, {QStringLiteral("PMS"), QStringLiteral("PMS")}};
    if (docType == 2)
        return {{QStringLiteral("EAR"), QStringLiteral("EAR")},
                {QStringLiteral("AI"), QStringLiteral("AI")},
                {QStringLiteral("RDI"), QStringLiteral("RDI")},
                {QStringLiteral("UL"), QStringLiteral("UL")},
                {QStringLiteral("SDTMIN"), QStringLiteral("Min.SDT")},
                {QStringLiteral("SDTMAX"), QStringLiteral("Max.SDT")},
                {QStringLiteral("MINGOAL"), QStringLiteral("Min.Goal")},
                {QStringLiteral("MAXGOAL"), QStringLiteral("Max.Goal")},
                {QStringLiteral("PFCA"), QStringLiteral("PFCA")},
                {QStringLiteral("PMS"), QStringLiteral("PMS")}};
    return {};
}

// These eight are the same kinds that the plot's referenceKind table holds, so each has a fill.
// "PFCA", "PMS" and "Goals" are plotted by other fills and are not listed.
QStringList AlternativeWindowKeys()
{
    return {QStringLiteral("EAR"),    QStringLiteral("AI"),     QStringLiteral("UL"),      QStringLiteral("RDI"),
            QStringLiteral("SDTMin"), QStringLiteral("SDTMax"), QStringLiteral("MinGoal"), QStringLiteral("MaxGoal")};
}

} // namespace GraphModes
