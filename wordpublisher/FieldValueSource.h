// What the field values are worked out from: the document open in the editor,
// its facades (amounts, reference values, goals), its nutrients, its food list
// and its label. The tool window fills these from the editor; tests fake them.
// Each answer is asked at the moment it is needed, never kept.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class maxgoals;
class mingoals;
class Nutrients;
class RDIS;

namespace WordPublisher {

// The editor's food list, by row (0 is the header row) and grid column.
class FieldFoodItems {
public:
    virtual ~FieldFoodItems() = default;
    // Used rows, the header row included.
    virtual int16_t count() = 0;
    // The cell's text; empty for a row or column the grid does not have.
    virtual QString CellText(int16_t row, int16_t col) = 0;
    virtual QString ColHeader(int16_t col) = 0;
    virtual int32_t ColWidth(int16_t col) = 0;
    virtual float NumServes2() = 0;
    virtual float ServeWeight() = 0;
    virtual float YieldWeight() = 0;
    virtual float yieldpercent2() = 0;
    virtual bool IsNumberOfServes() = 0;
};

// The document's label texts and its nutrition panel, row by row from 0.
class FieldLabelTexts {
public:
    virtual ~FieldLabelTexts() = default;
    virtual QString ServeSize() = 0;
    virtual QString ServesPerPack() = 0;
    virtual QString IngredientStatement(bool keepKeywordMarks) = 0;
    virtual bool IsShowPer100ml() = 0;
    virtual QString NetWeight() = 0;
    virtual QString CharacterisingComponents() = 0;
    virtual QString LabelDescription() = 0;
    virtual QString ContainsAllergenStatement(bool keywords) = 0;
    virtual QString ContaminantsStatement(bool keywords) = 0;
    virtual QString LabelFootnotes() = 0;
    virtual QString PreparationInstructions() = 0;
    virtual QString StorageInstructions() = 0;
    virtual int32_t NutrientCount() = 0;
    virtual int32_t NutrientId(int32_t position) = 0;
    virtual QString NutrientName(int32_t position) = 0;
    virtual QString NutrientPerServeValue(int32_t position) = 0;
    virtual QString NutrientDailyIntakePercent(int32_t position) = 0;
    virtual QString NutrientPer100gValue(int32_t position) = 0;
};

class FieldValueSource {
public:
    virtual ~FieldValueSource() = default;

    // The document.
    virtual int32_t docid() = 0;
    // The name as typed in the editor's name box, trimmed.
    virtual QString DocName() = 0;
    // The text of the editor's first user-id box.
    virtual QString UserID() = 0;
    // The editor's pane set: 1 recipe or food product panes, 2 food record panes.
    virtual int32_t Style() = 0;
    // The document's kind: 1 a recipe or food product.
    virtual int32_t doctype() = 0;
    // Panes 0 to 8 as the document stores them.
    virtual bool IsTabVisible(int32_t pane) = 0;
    virtual QString TabName(int32_t pane) = 0;
    // The text panes with every line feed removed.
    virtual QString Description() = 0;
    virtual QString Method() = 0;
    virtual QString Notes() = 0;
    // The path of the database the editor's document lives in.
    virtual QString DatabasePath() = 0;

    // The facades, encoded values with -32 for unknown.
    virtual float NutrientValue(int32_t nutId, const QString &unitCode) = 0;
    virtual ::RDIS &RDIS() = 0;
    virtual ::mingoals &mingoals() = 0;
    virtual ::maxgoals &maxgoals() = 0;
    // The editor's nutrient collection in its loading order; null when none.
    virtual std::shared_ptr<::Nutrients> Nutrients() = 0;

    virtual FieldFoodItems &FoodItems() = 0;
    // A new label model bound to the document; made afresh for every build.
    virtual std::unique_ptr<FieldLabelTexts> NewLabel() = 0;
};

} // namespace WordPublisher
