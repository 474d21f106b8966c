// A chart is refilled from its kind alone: the data are built afresh from the
// editor's nutrients each time, so a chart of a kind we do not know keeps only
// its title. The drawings themselves stay as they are; only chart parts change.
#include "wordpublisher/Graphs.h"

#include "wordpublisher/DocumentOperation.h"
#include "wordpublisher/PublishedVariables.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutVal.h"

#include <cmath>

namespace WordPublisher {

namespace {

// Unknown comes last and stands for every text KindOf does not find. The order here is not that of
// GraphCaptions, where AIs come before RDIs, so a menu index must go through its caption text and
// never be cast to a Kind.
enum class Kind { EARs, RDIs, AIs, ULs, SDTMin, SDTMax, GoalsMin, GoalsMax, PMS, PFCA, Unknown };

// The whole text has to match apart from case: "sdt-min" gives SDTMin, while " PMS" with a leading
// blank gives Unknown, as nothing is trimmed here.
Kind KindOf(const QString &kind)
{
    static const std::pair<const char *, Kind> kinds[] = {
        {"EARS", Kind::EARs},         {"RDIS", Kind::RDIs},         {"AIS", Kind::AIs},
        {"ULS", Kind::ULs},           {"SDT-MIN", Kind::SDTMin},    {"SDT-MAX", Kind::SDTMax},
        {"GOALS-MIN", Kind::GoalsMin}, {"GOALS-MAX", Kind::GoalsMax}, {"PMS", Kind::PMS},
        {"PFCA", Kind::PFCA},
    };
    const QString upper = kind.toUpper();
    for (const auto &[text, k] : kinds)
        if (upper.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return k;
    return Kind::Unknown;
}

// The PMS kind includes a nutrient only when its id is listed here; for any other id GraphValue
// returns included as false and FillGraphData leaves the nutrient out.
bool IsFatRatio(int32_t id) { return id == 1016 || id == 1017 || id == 1018; }
// The same gate for the PFCA kind. The order of the ids has no effect on the chart, whose order
// comes from the nutrient collection.
bool IsEnergyRatio(int32_t id) { return id == 1011 || id == 1012 || id == 1013 || id == 1126 || id == 1009; }

} // namespace

const QStringList &GraphCaptions()
{
    // Each caption must have an entry in KindOf that equals it apart from case, or its chart would
    // be built without any bars. GraphKindOfDrawing also searches this list to recognise a chart
    // by its title.
    static const QStringList captions{
        QStringLiteral("EARs"),      QStringLiteral("AIs"),       QStringLiteral("RDIs"),
        QStringLiteral("ULs"),       QStringLiteral("SDT-Min"),   QStringLiteral("SDT-Max"),
        QStringLiteral("Goals-Min"), QStringLiteral("Goals-Max"), QStringLiteral("PMS"),
        QStringLiteral("PFCA"),
    };
    return captions;
}

bool IsGraphDescription(const QString &description)
{
    return description.startsWith(GraphDescriptionPrefix, Qt::CaseInsensitive);
}

QString GraphKindOf(const QString &description)
{
    // "CXGRAPH:PMS" gives "PMS". What follows the prefix is returned as it is written, without a
    // check against the ten kinds; a bare prefix gives an empty text, which UpdateGraphs passes
    // over just like a foreign drawing.
    return IsGraphDescription(description) ? description.mid(GraphDescriptionPrefix.size()) : QString();
}

QString GraphKindOfDrawing(const Docx::DocxPackage &package, const Docx::Drawing &drawing)
{
    if (!drawing.isChart || drawing.chartPart.isEmpty())
        return {};
    // The description is asked first because it still tells the kind after the user has given the
    // chart a title of their own. The title is read only when the prefix is absent.
    if (IsGraphDescription(drawing.description))
        return GraphKindOf(drawing.description);
    const std::optional<Docx::BarChart> chart = Docx::ReadBarChart(package.PartBytes(drawing.chartPart));
    if (!chart)
        return {};
    const QString title = chart->title.trimmed();
    // The caption is returned, not the title found, so a chart titled " pms " yields "PMS".
    for (const QString &kind : GraphCaptions())
        if (kind.compare(title, Qt::CaseInsensitive) == 0)
            return kind;
    return {};
}

GraphPoint GraphValue(const QString &kind, FieldValueSource &editor, const Nutrient &nutrient)
{
    const int32_t id = nutrient.id;
    const QString noUnit;
    // Value and inclusion are asked separately, so an included nutrient can still have an unknown
    // value. The percentage kinds leave both answers to the reference sets or goals; PMS and PFCA
    // plot the nutrient's own value and include it by the fixed id lists above.
    switch (KindOf(kind)) {
    case Kind::EARs:
        return {editor.RDIS().EARPercent(id, noUnit), editor.RDIS().IsEAR(id)};
    case Kind::RDIs:
        return {editor.RDIS().RDIPercent(id, noUnit), editor.RDIS().IsRDI(id)};
    case Kind::AIs:
        return {editor.RDIS().AIPercent(id, noUnit), editor.RDIS().IsAI(id)};
    case Kind::ULs:
        return {editor.RDIS().ULPercent(id, noUnit), editor.RDIS().IsUL(id)};
    case Kind::SDTMin:
        return {editor.RDIS().SDTMinPercent(id, noUnit), editor.RDIS().IsSDTMin(id)};
    case Kind::SDTMax:
        return {editor.RDIS().SDTMaxPercent(id, noUnit), editor.RDIS().IsSDTMax(id)};
    case Kind::GoalsMin:
        return {editor.mingoals().MinGoalPercent(id, noUnit), editor.mingoals().IsMinGoal(id)};
    case Kind::GoalsMax:
        return {editor.maxgoals().MaxGoalPercent(id, noUnit), editor.maxgoals().IsMaxGoal(id)};
    case Kind::PMS:
        return {editor.NutrientValue(id, noUnit), IsFatRatio(id)};
    case Kind::PFCA:
        return {editor.NutrientValue(id, noUnit), IsEnergyRatio(id)};
    case Kind::Unknown:
        break;
    }
    return {};
}

QString GraphLabel(const Nutrient &nutrient)
{
    // The limit is strict: a name of exactly 10 characters is kept, and one of 11 gives way to the
    // short name if there is one.
    if (!nutrient.ShortName.isEmpty() && nutrient.Name.size() > 10)
        return nutrient.ShortName;
    return nutrient.Name;
}

std::optional<double> GraphPercentage(float value)
{
    // Unknown values are encoded as numbers, so they must be caught before the rounding, or the
    // code itself would be plotted as a bar.
    if (CalcFunctions::IsUnknownNutVal(value))
        return std::nullopt;
    // The exact value held, to the nearest whole number; only an exact half
    // goes to the even one, as every display pattern of the program does.
    const double whole = std::nearbyint(static_cast<double>(value));
    // Rounding -0.4 gives negative zero, which compares equal to 0 and is replaced here by a plain
    // 0.0, so no minus sign can reach the chart.
    return whole == 0 ? 0.0 : whole;
}

Docx::BarChart FillGraphData(const QString &kind, FieldValueSource &editor)
{
    Docx::BarChart chart;
    chart.title = kind;
    const std::shared_ptr<::Nutrients> nutrients = editor.Nutrients();
    if (!nutrients || KindOf(kind) == Kind::Unknown)
        return chart;
    // The index must be signed: the loop ends when it reaches -1, and an empty collection starts
    // there and adds nothing.
    for (int16_t position = nutrients->count() - 1; position >= 0; --position) {
        const NutrientRef n = nutrients->items(position);
        if (!n || !n->IsEnabledForView || !n->IsEnabledForDB)
            continue;
        const GraphPoint point = GraphValue(kind, editor, *n);
        if (!point.included)
            continue;
        // Label and value are added as a pair, so both lists keep the same length and order. A
        // nutrient with an unknown value still takes its category, with an empty value beside it.
        chart.categories << GraphLabel(*n);
        chart.values.push_back(GraphPercentage(point.value));
    }
    return chart;
}

bool InsertGraph(WorkingDocument &document, BoundEditor &editor, FieldValueSource &source, const QString &kind,
                 const Docx::TextPosition &at)
{
    Docx::DocxPackage &package = document.package;
    const int32_t fileDocId = WorkDocID(package);
    // All three conditions must hold before another document is asked for: the flag is set, the
    // file carries an id other than -1, and that id differs from the editor's. A file with id 12
    // and an editor holding 7 asks; a file with id -1 is drawn from whatever the editor holds.
    if (GetVariableFlag(package, IsUpdatedVariable, false) && fileDocId != -1 && fileDocId != editor.docid()) {
        OpenSourceDocument(package, editor);
        // The editor's id is read again because only that shows whether the file's document is now
        // the one held.
        if (editor.docid() != fileDocId) {
            GlobalX::InformationBox(QStringLiteral("Document could not be updated."));
            return false;
        }
    }
    QString failure;
    // The chart data are built at this point, after any change of document above, so they come
    // from the document the editor now holds. An empty result from InsertChart means failure, with
    // the reason in failure.
    if (Docx::InsertChart(package, at, GraphDescriptionPrefix + kind, FillGraphData(kind, source), &failure)
            .isEmpty())
        throw CxError(CxErr::InvalidProcedureCall, failure);
    return true;
}

bool InsertGraphIntoFile(const QString &path, BoundEditor &editor, FieldValueSource &source, const QString &kind,
                         const Docx::TextPosition &at, bool menuvo)
{
    bool drawn = false;
    RunDocumentOperation(path, [&](Docx::DocxPackage &package) {
        FieldValueTable values;
        WorkingDocument document{package, values, menuvo};
        drawn = InsertGraph(document, editor, source, kind, at);
        // The result goes two ways: to the bracket, which writes the file only when a chart was
        // drawn, and through the captured variable to the caller.
        return drawn;
    });
    return drawn;
}

int UpdateGraphs(WorkingDocument &document, FieldValueSource &source, GraphProgress *progress)
{
    Docx::DocxPackage &package = document.package;
    const std::vector<Docx::Drawing> drawings = Docx::Drawings(package);
    if (drawings.empty())
        return 0;
    if (progress) {
        progress->SetProgressText(QStringLiteral("Updating Graphs.."));
        progress->RestartProgress(static_cast<int32_t>(drawings.size()));
    }
    // The loop only collects the new chart parts; they are replaced together after it, so an
    // exception while one chart is being built leaves the other charts as they were.
    std::vector<std::pair<QString, QByteArray>> parts;
    for (const Docx::Drawing &drawing : drawings) {
        if (const QString kind = GraphKindOfDrawing(package, drawing); !kind.isEmpty()) {
            Docx::BarChart chart = FillGraphData(kind, source);
            // A title the user gave the chart stays.
            if (const auto old = Docx::ReadBarChart(package.PartBytes(drawing.chartPart)); old && !old->title.isEmpty())
                chart.title = old->title;
            parts.emplace_back(drawing.chartPart, Docx::BarChartXml(chart));
        }
        // Foreign drawings count as steps too, because the maximum is the number of all drawings:
        // five drawings of which two are ours make five steps, and the function returns 2.
        if (progress)
            progress->StepProgress();
    }
    QString failure;
    if (!Docx::ReplaceParts(package, parts, &failure))
        throw CxError(CxErr::InvalidProcedureCall, failure);
    return static_cast<int>(parts.size());
}

} // namespace WordPublisher
