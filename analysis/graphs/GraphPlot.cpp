// The four fills of a nutrient graph and the value axis they end with. Points
// are numbered as they are written, so a fill that writes none leaves the count
// of the last plot; the points it does not write are blank.
#include "analysis/graphs/GraphPlot.h"

#include "analysis/graphs/GraphCommands.h"
#include "analysis/graphs/GraphModes.h"
#include "analysis/graphs/GraphPlotSource.h"
#include "common/diagnostics/WER.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutVal.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The amount as a percentage of a reference: unknown when either is unknown and
// when the reference is 0.
float percentOf(float amount, float reference)
{
    // Tested before the division, so a zero reference never becomes a divisor. An amount of 45
    // against 60 gives 75.
    if (reference == 0)
        return NV::Unknown;
    return CalcFunctions::MultNutVal(CalcFunctions::DivNutVal(amount, reference), 100.0f);
}

QString pieText(float value) { return CalcFunctions::NutValToText(value, QStringLiteral("?"), QStringLiteral("0"), -1); }

// The points a fill writes, numbered from 1 as it writes them.
class PointWriter {
public:
    explicit PointWriter(GraphPlotResult &result) : result_(result) {}

    // Numbers start at 1. The vector grows with blank points up to the number asked for, and
    // growing may move it, so a returned reference must not be used after the next At, SetCount or
    // Truncate.
    GraphPoint &At(int number)
    {
        if (int(result_.points.size()) < number)
            result_.points.resize(size_t(number));
        return result_.points[size_t(number - 1)];
    }
    // Replaces the whole list, so nothing of the earlier points remains; a negative count gives an
    // empty list.
    void SetCount(int count) { result_.points.assign(size_t(std::max(count, 0)), GraphPoint{}); }
    void Truncate(int count)
    {
        if (count >= 0)
            result_.points.resize(size_t(count));
    }

private:
    GraphPlotResult &result_;
};

// How one reference mode is looked up: the has test and the percent function are members of RDIS,
// called through pointers. For the two goal sources both pointers are null, and the fill must
// branch on source before using them.
struct ReferenceKind {
    enum Source { References, MinGoals, MaxGoals } source;
    float (::RDIS::*percent)(int32_t, const QString &);
    bool (::RDIS::*has)(int32_t);
    // Swaps the two colours of a point: with an upper reference, reaching 100 % gives colour 2 and
    // staying below gives 7; otherwise it is the other way round.
    bool upper;
};

// Leaves kind untouched when nothing matches, so callers initialise it first. A new reference mode
// needs a row here, or isReferenceMode will not route it to its fill.
bool referenceKind(const QString &mode, ReferenceKind &kind)
{
    using R = ::RDIS;
    struct Entry {
        const char *key;
        ReferenceKind kind;
    };
    static const Entry table[] = {
        {"EAR", {ReferenceKind::References, &R::EARPercent, &R::IsEAR, false}},
        {"RDI", {ReferenceKind::References, &R::RDIPercent, &R::IsRDI, false}},
        {"AI", {ReferenceKind::References, &R::AIPercent, &R::IsAI, false}},
        {"UL", {ReferenceKind::References, &R::ULPercent, &R::IsUL, true}},
        {"SDTMin", {ReferenceKind::References, &R::SDTMinPercent, &R::IsSDTMin, false}},
        {"SDTMax", {ReferenceKind::References, &R::SDTMaxPercent, &R::IsSDTMax, true}},
        {"MinGoal", {ReferenceKind::MinGoals, nullptr, nullptr, false}},
        {"MaxGoal", {ReferenceKind::MaxGoals, nullptr, nullptr, false}},
    };
    for (const Entry &entry : table) {
        if (GraphModes::Same(mode, QLatin1String(entry.key))) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

// "MinGoalSDT" and "MaxGoalSDT" have no row in the table: they go to ReferencePercentages, which
// plots no nutrient for them and returns false, and Plot makes no fatal report.
bool isReferenceMode(const QString &mode)
{
    ReferenceKind kind{};
    return referenceKind(mode, kind) || GraphModes::Same(mode, QStringLiteral("MinGoalSDT")) ||
           GraphModes::Same(mode, QStringLiteral("MaxGoalSDT"));
}

// Gathers the source's data and the drawn settings once, then one fill, picked by Plot, writes the
// points into the shared result. Each fill returns whether the graph is to be shown. The object
// keeps references to the source and the result, so both must outlive it.
class Filler {
public:
    Filler(GraphPlotSource &source, const QString &mode, const GraphSettings &settings, GraphPlotResult &result)
        : source_(source), mode_(mode), settings_(settings), result_(result), points_(result)
    {
        // A missing set is replaced by the filler's own default-constructed one, so the fills can
        // use the three pointers without testing them.
        rdis_ = source.References() ? source.References() : &noReferences_;
        min_ = source.MinGoals() ? source.MinGoals() : &noMinGoals_;
        max_ = source.MaxGoals() ? source.MaxGoals() : &noMaxGoals_;
        nutrients_ = source.NutrientCollection();
        drawnType_ = GraphSettingsStore::DrawnType(settings, mode);
        axisPercent_ = GraphSettingsStore::DrawnAxisMaxPercent(settings, mode);
        // The axis is in fractions, like the point values: 300 % becomes 3.0. It must be set
        // before any fit, which passes this maximum on as the current one. The two ratio fills do
        // not fit, so they keep it.
        result_.axis.maximum = double(axisPercent_) / 100.0;
        result_.axis.divisions = GraphPlot::AxisDivisions(result_.axis.maximum);
    }

    bool ReferencePercentages();
    bool Goals();
    bool FatRatios();
    bool EnergyRatios();

private:
    // A missing collection counts as empty, so the loops never reach item(), which does not test
    // the pointer.
    int count() const { return nutrients_ ? nutrients_->count() : 0; }
    NutrientRef item(int position) const { return nutrients_->items(int16_t(position)); }
    // A nutrient must be enabled both for the database and for the view; the loops over the
    // collection skip the others.
    static bool viewed(const Nutrient &n) { return n.IsEnabledForDB && n.IsEnabledForView; }
    // Uses the drawn type, which depends on the mode as well, not the type in the settings.
    bool isPie() const { return drawnType_ == 1 || drawnType_ == 2; }
    // Only the points just written take part, since the list may still hold blanks kept from the
    // last plot's count. The copy is capped at the list's size.
    void fit(int written)
    {
        const std::vector<GraphPoint> points(result_.points.begin(),
                                             result_.points.begin() + std::min<size_t>(size_t(written),
                                                                                       result_.points.size()));
        result_.axis = GraphPlot::FitYAxis(drawnType_, axisPercent_, result_.axis.maximum, points);
    }

    GraphPlotSource &source_;
    QString mode_;
    GraphSettings settings_;
    GraphPlotResult &result_;
    PointWriter points_;
    ::RDIS *rdis_ = nullptr;
    ::mingoals *min_ = nullptr;
    ::maxgoals *max_ = nullptr;
    const ::Nutrients *nutrients_ = nullptr;
    int16_t drawnType_ = 3;
    int16_t axisPercent_ = 300;
    ::RDIS noReferences_;
    ::mingoals noMinGoals_;
    ::maxgoals noMaxGoals_;
};

// Writes the energy point first, if the mode has one, then a point for each viewed nutrient that
// has a reference of this kind. The counter is the number of the next point, so counter - 1 have
// been written.
bool Filler::ReferencePercentages()
{
    // An empty collection leaves two blank points and returns before the energy point is
    // considered.
    if (count() == 0) {
        points_.SetCount(2);
        return false;
    }
    ReferenceKind kind{};
    const bool known = referenceKind(mode_, kind);
    int counter = 1;

    const NutrientRef energy = source_.EnergyNutrient();
    if (energy && (GraphModes::Same(mode_, QStringLiteral("RDI")) || GraphModes::Same(mode_, QStringLiteral("EAR")))) {
        // The EERM value is preferred when there is one, with DEER as the fallback; the label
        // names the one that was used.
        const bool measured = rdis_->IsEERM();
        const float reference = measured ? rdis_->EERM() : rdis_->DEER();
        const float p = percentOf(source_.NutrientValue(energy->id), reference);
        GraphPoint &point = points_.At(counter);
        point.value = GraphPlot::PointValue(p);
        point.label = QStringLiteral("Energy");
        point.dataLabel = GraphPlot::WholePercentText(p) +
                          (measured ? QStringLiteral("% EERM") : QStringLiteral("% DEER"));
        point.colour = 14;
        point.nutrientId = energy->id;
        if (CalcFunctions::IsUnknownNutVal(p))
            result_.unknownValue = true;
        // Grows in step with the points: the id at index 0 belongs to point 1. Both places that
        // write a point here must add one.
        result_.nutrientIds.push_back(energy->id);
        ++counter;
    }

    if (known) {
        const int total = count();
        for (int position = 0; position < total; ++position) {
            const NutrientRef nutrient = item(position);
            if (!nutrient || !viewed(*nutrient))
                continue;
            const int32_t id = nutrient->id;
            float p = 0;
            switch (kind.source) {
            case ReferenceKind::References:
                // Inside the switch, continue goes on to the next nutrient. One without a
                // reference uses up no number, so the points have no gaps.
                if (!(rdis_->*kind.has)(id))
                    continue;
                p = (rdis_->*kind.percent)(id, QString());
                break;
            case ReferenceKind::MinGoals:
                if (!min_->IsMinGoal(id))
                    continue;
                p = min_->MinGoalPercent(id, QString());
                break;
            case ReferenceKind::MaxGoals:
                if (!max_->IsMaxGoal(id))
                    continue;
                p = max_->MaxGoalPercent(id, QString());
                break;
            }
            GraphPoint &point = points_.At(counter);
            point.value = GraphPlot::PointValue(p);
            // The short name is used only when there is one and the full name is longer than 10
            // characters.
            point.label = (!nutrient->ShortName.isEmpty() && nutrient->Name.size() > 10) ? nutrient->ShortName
                                                                                         : nutrient->Name;
            point.dataLabel = GraphPlot::WholePercentText(p) + QLatin1Char('%');
            const bool unknown = CalcFunctions::IsUnknownNutVal(p);
            if (unknown)
                result_.unknownValue = true;
            // At 80 % an upper reference gives colour 7 and any other gives 2; at 120 % they give
            // 2 and 7. For a reference that is not upper, an unknown percentage below the
            // threshold gets 3 instead of 2.
            point.colour = kind.upper ? GraphPlot::ThresholdColour(point.value, 100, 15, 7, 2)
                                      : GraphPlot::ThresholdColour(point.value, 100, 15, unknown ? 3 : 2, 7);
            point.nutrientId = id;
            result_.nutrientIds.push_back(id);
            ++counter;
        }
    }

    fit(counter - 1);
    // With nothing written the list is not shortened, so the blank points of the last plot's count
    // remain.
    if (counter > 1) {
        points_.Truncate(counter - 1);
        return true;
    }
    return false;
}

// Walks the collection twice, minimum goals first and then maximum goals, with one running
// counter. A nutrient with both goals therefore gets two separate bars.
bool Filler::Goals()
{
    int counter = 1;
    const int total = count();
    for (int pass = 0; pass < 2; ++pass) {
        const bool minimum = pass == 0;
        for (int position = 0; position < total; ++position) {
            const NutrientRef nutrient = item(position);
            if (!nutrient || !viewed(*nutrient))
                continue;
            const int32_t id = nutrient->id;
            const float goal = minimum ? min_->MinGoal(id) : max_->MaxGoal(id);
            // -32 is "no goal"; a goal of 0 is plotted with an unknown percentage.
            if (!(goal >= 0))
                continue;
            const float p = percentOf(source_.NutrientValue(id), goal);
            const bool unknown = CalcFunctions::IsUnknownNutVal(p);
            GraphPoint &point = points_.At(counter);
            point.label = nutrient->ShortName + (minimum ? QStringLiteral("(Min)") : QStringLiteral("(Max)"));
            point.dataLabel = unknown ? QStringLiteral(" ") : GraphPlot::WholePercentText(p) + QLatin1Char('%');
            point.value = GraphPlot::PointValue(p);
            // Colour 12 marks the wrong side of the goal: below a minimum, or at or above a
            // maximum. At 50 % a minimum bar gets 12 and a maximum bar 7.
            point.colour = minimum ? GraphPlot::ThresholdColour(point.value, 100, 15, 12, 7)
                                   : GraphPlot::ThresholdColour(point.value, 100, 15, 7, 12);
            point.nutrientId = id;
            if (unknown)
                result_.unknownValue = true;
            ++counter;
        }
    }
    fit(counter - 1);
    // A goals graph with one bar or none still has two points.
    const int written = counter - 1;
    if (written < 2) {
        // Cutting the list first drops blanks left from a longer plot; asking for point 2 then
        // grows it to exactly two.
        points_.Truncate(written);
        points_.At(2);
    } else {
        points_.Truncate(written);
    }
    return counter > 1;
}

// Always writes three points. The values are used as percentages directly, with no reference to
// divide by. One unknown fat makes the result false, although all three points are still filled
// in.
bool Filler::FatRatios()
{
    struct Fat {
        int32_t id;
        const char *label;
        int16_t colour;
    };
    static constexpr Fat fats[] = {{1017, "Poly", 14}, {1016, "Mono", 7}, {1018, "Sat", 12}};
    points_.SetCount(3);
    bool anyUnknown = false;
    int number = 1;
    for (const Fat &fat : fats) {
        const float v = source_.NutrientValue(fat.id);
        const bool unknown = CalcFunctions::IsUnknownNutVal(v);
        GraphPoint &point = points_.At(number++);
        point.label = QString::fromLatin1(fat.label);
        // A pie slice carries its figure in the label itself, so the label is extended only when a
        // pie is drawn.
        if (isPie())
            point.label += QLatin1Char('-') + pieText(v) + QLatin1Char('%');
        point.dataLabel = unknown ? QStringLiteral(" ") : GraphPlot::WholePercentText(v) + QLatin1Char('%');
        point.value = GraphPlot::PointValue(v);
        point.colour = fat.colour;
        point.nutrientId = fat.id;
        anyUnknown = anyUnknown || unknown;
    }
    result_.unknownValue = anyUnknown;
    return !anyUnknown;
}

bool Filler::EnergyRatios()
{
    // Starts from one blank point, which remains if no ratio is found; At() lets the list grow
    // from there.
    points_.SetCount(1);
    int n = 0;
    const int total = count();
    for (int position = 0; position < total; ++position) {
        const NutrientRef nutrient = item(position);
        if (!nutrient || !viewed(*nutrient) || !nutrient->IsEnergyRatio)
            continue;
        ++n;
        const float v = source_.NutrientValue(nutrient->id);
        const bool unknown = CalcFunctions::IsUnknownNutVal(v);
        GraphPoint &point = points_.At(n);
        // Colours start at 9 and wrap within the sixteen of the palette: the first ratio gets 9,
        // the seventh 15 and the eighth 0.
        point.colour = int16_t((n + 8) % 16);
        point.label = nutrient->ShortName;
        if (isPie())
            point.label += QStringLiteral(" - ") + pieText(v) + QLatin1Char('%');
        point.dataLabel = unknown ? QStringLiteral("?") : GraphPlot::WholePercentText(v) + QLatin1Char('%');
        point.value = GraphPlot::PointValue(v);
        point.nutrientId = nutrient->id;
        if (unknown)
            result_.unknownValue = true;
    }
    // Unlike the fat ratios, an unknown value does not hide this graph; one viewed ratio is enough
    // to show it.
    return n > 0;
}

} // namespace

namespace GraphPlot {

// Of the previous plot only the number of points is used. The result is built afresh and returned,
// so the caller must pass it back as previous next time for the count to carry over.
GraphPlotResult Plot(GraphPlotSource *source, const QString &mode, const GraphSettings &settings,
                     const GraphPlotResult &previous)
{
    GraphPlotResult result;
    // Points no fill writes are blank; the count is the last plot's.
    result.points.assign(previous.points.size(), GraphPoint{});
    // Set before the source is tested, so a plot without a source still returns a usable axis with
    // its blank points.
    result.axis.maximum = double(GraphSettingsStore::DrawnAxisMaxPercent(settings, mode)) / 100.0;
    result.axis.divisions = AxisDivisions(result.axis.maximum);
    if (!source)
        return result;

    Filler filler(*source, mode, settings, result);
    // Each mode runs one fill at most. A mode that matches none is reported as fatal, and its
    // points stay blank.
    if (isReferenceMode(mode))
        result.shown = filler.ReferencePercentages();
    else if (GraphModes::IsPFCA(mode))
        result.shown = filler.EnergyRatios();
    else if (GraphModes::IsPMS(mode))
        result.shown = filler.FatRatios();
    else if (GraphModes::Same(mode, QStringLiteral("Goals")))
        result.shown = filler.Goals();
    else
        WER::ReportFatal(QStringLiteral("CXG8738377"));
    return result;
}

// Turns a percentage into the axis's unit: 85 becomes 0.85, to be drawn against an axis that ends
// at 3.0 for 300 %.
float PointValue(float percent)
{
    // A partial percentage is a lower bound: its bar shows the part known, so
    // that ">234%" is not drawn as no intake at all. Only a value not known at
    // all draws nothing.
    return CalcFunctions::NutValMagnitude(percent) / 100.0f;
}

// The value is a fraction and the threshold a percentage, so the threshold is divided first. With
// 100, a value of 0.99 gives the below colour and 1.0 already counts as reached. Negative values
// are caught first, or they would count as below.
int16_t ThresholdColour(float value, float thresholdPercent, int16_t negative, int16_t below, int16_t reached)
{
    if (value < 0)
        return negative;
    if (thresholdPercent / 100.0f > value)
        return below;
    return reached;
}

QString WholePercentText(float value) { return CalcFunctions::FormatNutVal(value, QStringLiteral("?"), 0, -1); }

// Only type 4 looks at the points; every other type ends at the stored percentage, however tall
// its bars are. For type 4 the current maximum is kept while it covers both the stored maximum and
// the tallest point, so this function never lowers it.
GraphAxis FitYAxis(int16_t graphType, int16_t storedAxisMaxPercent, double current,
                   const std::vector<GraphPoint> &points)
{
    GraphAxis axis;
    float m = float(storedAxisMaxPercent) / 100.0f;
    if (graphType == 4) {
        for (const GraphPoint &point : points)
            m = std::max(m, point.value);
        axis.maximum = current;
        // Compared as singles, so that a stored maximum is never "below" itself.
        if (float(current) < m) {
            // Above 10 the axis ends at the next multiple of ten: 12.3 rounds to 12, then (12 / 10
            // + 1) * 10 = 20. An exact 20 goes on to 30, which leaves room above the bar. Up to
            // 10, one is added and the sum rounded: 3.4 gives 4 and 3.6 gives 5.
            if (m > 10) {
                const auto r = int64_t(std::nearbyint(double(m)));
                axis.maximum = double((r / 10 + 1) * 10);
            } else {
                axis.maximum = std::nearbyint(double(m) + 1.0);
            }
        }
    } else {
        axis.maximum = double(m);
    }
    axis.divisions = AxisDivisions(axis.maximum);
    return axis;
}

// Reduces the rounded maximum to a small number of divisions. 3 becomes 30 and then 3; 20 becomes
// 200, 20, 2 and finally 5; 1 becomes 10 and stays there, because the loop divides only above 10.
int32_t AxisDivisions(double axisMaximum)
{
    const double rounded = std::nearbyint(axisMaximum);
    // Written as a negated "less than" so that a value that is not a number fails it too, as do
    // infinities; converting those to an integer would be undefined.
    if (!(std::fabs(rounded) < 2147483647.0))
        return 0;
    const auto n = int64_t(rounded);
    // The product is formed in 64 bits, where it cannot overflow. If it exceeds 32 bits the
    // unmultiplied number is used: 300000000 is reduced directly to 3.
    int64_t s = n * 10;
    if (s > std::numeric_limits<int32_t>::max() || s < std::numeric_limits<int32_t>::min())
        s = n;
    while (s > 10)
        s = int64_t(std::nearbyint(double(s) / 10.0));
    // One or two divisions are replaced by five.
    if (s == 1 || s == 2)
        s = 5;
    return int32_t(s);
}

} // namespace GraphPlot
