// Bar charts of a published document: the ten kinds of the Graphs menu, the
// value each kind plots for a nutrient and which nutrients it includes, the
// chart's data built from the editor's nutrients, a chart drawn at the caret
// and every chart of ours refilled by an update. A chart keeps its kind in its
// title and in its drawing's description, "CXGRAPH:" and the kind text; other
// drawings and objects of a document are never touched.
#pragma once

#include "wordpublisher/DocumentUpdate.h"
#include "wordpublisher/FieldPlacement.h"
#include "wordpublisher/FieldValueSource.h"

#include "docx/DocxChart.h"
#include "nutrients/model/Nutrient.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace WordPublisher {

// The captions of the Graphs menu's items 0 to 9: the kind texts.
const QStringList &GraphCaptions();

// What a chart's drawing description starts with.
inline const QString GraphDescriptionPrefix = QStringLiteral("CXGRAPH:");
// The kind kept in a description; "" when it is not one of our charts.
bool IsGraphDescription(const QString &description);
QString GraphKindOf(const QString &description);
// The kind a chart of the body keeps: its description's, else its title when
// that is one of the ten kinds (a word processor that saves the file may drop
// the description; the title, which a chart takes from its kind, stays);
// "" for a drawing that is not one of our charts.
QString GraphKindOfDrawing(const Docx::DocxPackage &package, const Docx::Drawing &drawing);

// The value a kind plots for a nutrient (encoded, -32 when unknown) and
// whether the nutrient is included; kinds match without regard to case.
struct GraphPoint {
    float value = -32.0f;
    bool included = false;
};
GraphPoint GraphValue(const QString &kind, FieldValueSource &editor, const Nutrient &nutrient);

// A nutrient's category label: its name, or its short name when that is not
// empty and the name is longer than 10 characters.
QString GraphLabel(const Nutrient &nutrient);
// A value as the chart holds it: the whole-number percentage (45.6 plots 46);
// none for an unknown or partial value.
std::optional<double> GraphPercentage(float value);

// The chart of a kind: the kind as its title, and from the last nutrient of the
// editor's collection to the first, each one enabled for view and for the
// database that the kind includes.
Docx::BarChart FillGraphData(const QString &kind, FieldValueSource &editor);

// The progress window of an update.
class GraphProgress {
public:
    virtual ~GraphProgress() = default;
    virtual void SetProgressText(const QString &text) = 0;
    virtual void RestartProgress(int32_t maximum) = 0;
    virtual void StepProgress() = 0;
};

// Draws a chart of the kind at the caret. A file that was published from
// another program document than the editor's first asks for that document
// (OpenSourceDocument); when the editor still holds another, "Document could
// not be updated." and no chart. Returns whether a chart was drawn; a package
// that cannot take the chart raises CxError with the reason.
bool InsertGraph(WorkingDocument &document, BoundEditor &editor, FieldValueSource &source, const QString &kind,
                 const Docx::TextPosition &at);
// The same inside the bracket of a published file: written only when drawn.
bool InsertGraphIntoFile(const QString &path, BoundEditor &editor, FieldValueSource &source, const QString &kind,
                         const Docx::TextPosition &at, bool menuvo = false);

// Refills every chart of ours (inline or floating) for the kind it keeps; a document with no drawings gets no progress text.
// Returns the number of charts refilled; a failure raises CxError.
int UpdateGraphs(WorkingDocument &document, FieldValueSource &source, GraphProgress *progress = nullptr);

} // namespace WordPublisher
