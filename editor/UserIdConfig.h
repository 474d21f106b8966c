// The user-ID fields of the editor's General pane, worked out without a window:
// the four titles a template's configuration text gives, the row the shown fields
// make beside the name field (places in twips), whether the food-group field
// shows, and the maximum text lengths of the header's boxes.
#pragma once

#include "editor/EditorLayout.h"

#include <QString>
#include <array>
#include <cstdint>

namespace UserIdConfig {

constexpr int kFieldCount = 4;
constexpr QChar kSeparator = QLatin1Char(';');

// The four titles, numbered 0 to 3: the text split at every ";" (empty pieces
// kept, pieces after the fourth dropped, missing ones empty), then the first
// two defaults for an empty title. Titles 2 and 3 have none.
std::array<QString, kFieldCount> Titles(const QString &config, bool interviewMode);

// A label's caption for a title.
QString Caption(const QString &title);

// A size as the field's widget reports it, in twips.
struct Extent {
    int32_t width = 0;
    int32_t height = 0;
};

// What the row is built from: the children's present places and sizes, in twips.
struct RowInput {
    std::array<QString, kFieldCount> titles;
    // Each label's size once it fits its caption.
    std::array<Extent, kFieldCount> labelSize{};
    // The present width and height of each box.
    std::array<Extent, kFieldCount> boxSize{};
    int32_t label0Left = 0;
    int32_t label0Top = 0;
    int32_t box0Top = 0;
    int32_t nLabelLeft = 0;
    int32_t nameBoxLeft = 0;

    bool showFoodGroup = false;
    // The food-group label's size once it fits its caption; the box's present size.
    Extent foodGroupLabelSize;
    Extent foodGroupBoxSize;
};

struct Row {
    std::array<EditorLayout::Place, kFieldCount> labels;
    std::array<EditorLayout::Place, kFieldCount> boxes;
    EditorLayout::Place foodGroupLabel;
    EditorLayout::Place foodGroupBox;
    // The "..." button beside the food group: never shown.
    EditorLayout::Place setFoodGroupCmd;
};

// The fields with a title show, in one row from the name field's left edge;
// hidden fields are placed too, but the shown ones close up after each other.
Row LayOut(const RowInput &in);

// The food group belongs to recipes and food products (type 1) of databases
// whose edition code is 4.
bool ShowsFoodGroup(bool hasDocumentControl, int32_t editionCode, int32_t documentType);

// The defined sizes of the Documents table's text columns, in characters.
struct ColumnSizes {
    int32_t name = 0;
    int32_t sourceId2 = 0;
    int32_t sourceId3 = 0;
    int32_t sourceId4 = 0;
    int32_t foodGroup = 0;
};

// A line edit's own limit: what a column without a defined size allows.
constexpr int32_t kNoLimit = 32767;
constexpr int32_t kFirstIdLength = 50;

struct FieldLengths {
    int32_t nameBox = kNoLimit;
    std::array<int32_t, kFieldCount> userIdBoxes{kNoLimit, kNoLimit, kNoLimit, kNoLimit};
    int32_t foodGroupBox = kNoLimit;
};

// The first ID allows 50 characters, or all of a longer ID it already holds so
// that nothing of it is cut; the others follow their columns.
FieldLengths MaxLengths(const ColumnSizes &sizes, int32_t firstIdLength);

// A box is filled under the limit the previous document left, which cuts a
// longer ID. The document's own first ID when the box holds a cut copy of it
// (full to its limit and the start of the document's), else the box's text.
QString WholeFirstId(const QString &boxText, int32_t boxLimit, const QString &documentText);

} // namespace UserIdConfig
