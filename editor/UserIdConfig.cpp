// The user-ID titles, the row of ID fields and the header's field lengths. The
// gaps between the row's children are the designed ones, in twips.
#include "editor/UserIdConfig.h"

#include <QStringList>
#include <algorithm>

namespace UserIdConfig {

namespace {

constexpr int32_t kLabelToBox = 40;
constexpr int32_t kFieldToField = 100;
constexpr int32_t kFoodGroupLabelToBox = 20;
constexpr int32_t kRecipeOrFoodProduct = 1;
constexpr int32_t kFoodGroupEdition = 4;

// A size of 0 or less counts as undefined and gives kNoLimit, and a larger one is capped there: 0
// gives 32767, 40 gives 40 and 40000 gives 32767.
int32_t ColumnLimit(int32_t size)
{
    return size > 0 ? std::min(size, kNoLimit) : kNoLimit;
}

} // namespace

std::array<QString, kFieldCount> Titles(const QString &config, bool interviewMode)
{
    std::array<QString, kFieldCount> titles;
    // Keeping empty pieces holds every title at its own number: "Code;;Ref" gives "Code", the
    // default for title 1, "Ref" and an empty title 3.
    const QStringList pieces = config.split(kSeparator, Qt::KeepEmptyParts);
    for (int i = 0; i < kFieldCount && i < pieces.size(); ++i)
        titles[i] = pieces.at(i);
    if (titles[0].isEmpty())
        titles[0] = interviewMode ? QStringLiteral("K4848 ID") : QStringLiteral("Id");
    if (titles[1].isEmpty())
        titles[1] = interviewMode ? QStringLiteral("Case ID") : QStringLiteral("Alt.Id");
    return titles;
}

QString Caption(const QString &title)
{
    return title + QLatin1Char(':');
}

Row LayOut(const RowInput &in)
{
    Row row;
    // The left edge of the next field. It moves on only past a shown field, so a hidden one is
    // given the same place as the field after it.
    int32_t x = in.label0Left;
    const int32_t w = in.boxSize[0].width;
    for (int i = 0; i < kFieldCount; ++i) {
        const bool shown = !in.titles[i].isEmpty();
        EditorLayout::Place &label = row.labels[i];
        EditorLayout::Place &box = row.boxes[i];
        label.visible = shown;
        label.width = in.labelSize[i].width;
        label.height = in.labelSize[i].height;
        box.visible = shown;
        // The first field lines up with the name field above the general flow, its label and box
        // each having their own left edge instead of following x.
        if (i == 0) {
            label.left = in.nLabelLeft;
            label.top = in.label0Top;
            box.left = in.nameBoxLeft;
            box.top = in.box0Top;
            box.width = in.boxSize[0].width;
        } else {
            label.left = x;
            label.top = in.label0Top;
            box.left = x + in.labelSize[i].width + kLabelToBox;
            box.top = in.box0Top;
            // The second box is as wide as the first and the last two are half that; their own
            // reported widths are not used.
            box.width = i == 1 ? w : w / 2;
        }
        box.height = in.boxSize[i].height;
        // The box's left and width must be set before this. A first box at 1000, 2000 wide, puts
        // the next label at 3100; with a label 300 wide its box starts at 3440, and the field
        // after that at 5540.
        if (shown)
            x = *box.left + *box.width + kFieldToField;
    }

    row.foodGroupLabel.visible = in.showFoodGroup;
    row.foodGroupLabel.left = x;
    row.foodGroupLabel.top = in.label0Top;
    row.foodGroupLabel.width = in.foodGroupLabelSize.width;
    // The heights come from the first ID's label and box, so that the food group matches the row;
    // only the widths are its own.
    row.foodGroupLabel.height = in.labelSize[0].height;
    row.foodGroupBox.visible = in.showFoodGroup;
    row.foodGroupBox.left = x + in.foodGroupLabelSize.width + kFoodGroupLabelToBox;
    row.foodGroupBox.top = in.box0Top;
    row.foodGroupBox.width = in.foodGroupBoxSize.width;
    row.foodGroupBox.height = in.boxSize[0].height;
    row.setFoodGroupCmd.visible = false;
    return row;
}

bool ShowsFoodGroup(bool hasDocumentControl, int32_t editionCode, int32_t documentType)
{
    return hasDocumentControl && editionCode == kFoodGroupEdition && documentType == kRecipeOrFoodProduct;
}

FieldLengths MaxLengths(const ColumnSizes &sizes, int32_t firstIdLength)
{
    FieldLengths lengths;
    lengths.nameBox = ColumnLimit(sizes.name);
    // An ID of 30 characters gives 50, one of 72 gives 72, and one of 40000 stops at 32767.
    lengths.userIdBoxes[0] = std::min(std::max(kFirstIdLength, firstIdLength), kNoLimit);
    lengths.userIdBoxes[1] = ColumnLimit(sizes.sourceId2);
    lengths.userIdBoxes[2] = ColumnLimit(sizes.sourceId3);
    lengths.userIdBoxes[3] = ColumnLimit(sizes.sourceId4);
    lengths.foodGroupBox = ColumnLimit(sizes.foodGroup);
    return lengths;
}

QString WholeFirstId(const QString &boxText, int32_t boxLimit, const QString &documentText)
{
    // All three conditions are needed. With a limit of 50 and a document ID of 60 characters, a
    // box holding its first 50 gives back all 60; a box with other text, or with fewer characters
    // than the limit, keeps what it shows.
    const bool cut = boxText.size() == boxLimit && documentText.size() > boxText.size() &&
                     documentText.startsWith(boxText);
    return cut ? documentText : boxText;
}

} // namespace UserIdConfig
