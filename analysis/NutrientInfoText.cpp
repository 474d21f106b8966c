// The information text, built line by line with the encoded-value texts, so a
// partial or status value still shows while the plain unknown value drops out.
#include "analysis/NutrientInfoText.h"

#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrient.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

namespace NutrientInfo {

namespace {

const QString CRLF = QStringLiteral("\r\n");

using namespace CalcFunctions;

// One reference line; RDI, AI and UL lines after an earlier reference line begin
// with a blank.
void AddReference(QString &lines, const QString &label, NutVal reference, bool blankAfterEarlier,
                  const Facts &facts)
{
    if (IsUnknownNutVal(reference))
        return;
    if (blankAfterEarlier && !lines.isEmpty())
        lines += QLatin1Char(' ');
    const NutVal percent = DivNutVal(MultNutVal(facts.value, 100), reference);
    lines += label + FormatNutVal(reference, QStringLiteral("?"), facts.decimals, -1) + facts.units +
             QStringLiteral(" (") + NutValToText(percent, QString(), QStringLiteral("0"), -1) +
             QStringLiteral("%)") + CRLF;
}

QString GoalLine(const Facts &facts)
{
    const bool hasMin = !IsUnknownNutVal(facts.minGoal);
    const bool hasMax = !IsUnknownNutVal(facts.maxGoal);
    const auto text = [&](NutVal goal) { return FormatNutVal(goal, QStringLiteral("?"), facts.decimals, -1); };
    if (hasMin && hasMax)
        return QStringLiteral(" Goal: ") + text(facts.minGoal) + QStringLiteral(" - ") + text(facts.maxGoal) +
               facts.units + CRLF;
    if (hasMin)
        return QStringLiteral("Goal: > ") + text(facts.minGoal) + facts.units + CRLF;
    if (hasMax)
        return QStringLiteral(" Goal: < ") + text(facts.maxGoal) + facts.units + CRLF;
    return QString();
}

} // namespace

References ReadReferences(RDIS &rdis, int32_t nutId)
{
    References refs;
    refs.ear = rdis.EAR(nutId);
    refs.rdi = rdis.rdi(nutId);
    refs.ai = rdis.AI(nutId);
    refs.ul = rdis.ul(nutId);
    refs.sdtMin = rdis.SDTMin(nutId);
    refs.sdtMax = rdis.SDTMax(nutId);
    return refs;
}

Facts FactsOf(const Nutrient &nutrient)
{
    Facts facts;
    facts.name = nutrient.Name;
    facts.units = nutrient.Units;
    facts.decimals = nutrient.DecimalPlaces;
    facts.description = nutrient.Description;
    return facts;
}

QString FigureLines(const Facts &facts)
{
    QString text = facts.name + CRLF;
    if (facts.value != NV::Unknown)
        text += facts.unitKey + QStringLiteral(": ") + FormatNutVal(facts.value, QString(), facts.decimals, -1) +
                facts.units + CRLF;
    if (facts.hasReferences) {
        const References &r = facts.references;
        QString lines;
        AddReference(lines, QStringLiteral("EAR: "), r.ear, false, facts);
        AddReference(lines, QStringLiteral("RDI: "), r.rdi, true, facts);
        AddReference(lines, QStringLiteral("AI: "), r.ai, true, facts);
        AddReference(lines, QStringLiteral("UL: "), r.ul, true, facts);
        AddReference(lines, QStringLiteral("SDT(Min): "), r.sdtMin, false, facts);
        AddReference(lines, QStringLiteral("SDT(Max): "), r.sdtMax, false, facts);
        text += lines;
    }
    if (facts.hasGoals)
        text += GoalLine(facts);
    return text;
}

QString WrapDescription(const QString &description, double width,
                        const std::function<double(const QString &)> &textWidth)
{
    if (description.isEmpty())
        return QString();
    QString wrapped;
    QString line;
    for (const QString &word : description.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (textWidth(candidate) > width) {
            wrapped += line + CRLF;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        wrapped += line + CRLF;
    return wrapped;
}

QString InfoText(const Facts &facts, double width, const std::function<double(const QString &)> &textWidth)
{
    QString text = FigureLines(facts);
    const QString wrapped = WrapDescription(facts.description, width, textWidth);
    if (!wrapped.isEmpty())
        text += CRLF + wrapped;
    return text;
}

} // namespace NutrientInfo
