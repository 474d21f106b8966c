// The editor's side of the field values: thin forwards to the editor, its grid
// view and a label model, with a missing part raised as an error so that the
// build stops where the Part's own code would have failed.
#include "wordpublisher/widgets/EditorFieldValueSource.h"

#include "analysis/reference/ReferenceFacades.h"
#include "common/CxError.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/ReferenceGoals.h"
#include "document/grid/FoodItemsPrintView.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labels/LabelSpec.h"
#include "wordpublisher/NutritionPanel.h"

namespace WordPublisher {

namespace {

// Marked noreturn so that the code after a failed check may rely on the object being there.
[[noreturn]] void NotSet() { throw CxError(CxErr::ObjectNotSet); }

// Turns a shared pointer into a plain reference, or raises the error when it is empty. The
// reference does not share ownership, so the object has to be kept alive by another holder while
// it is used.
template <class T>
T &Required(const std::shared_ptr<T> &object)
{
    if (!object)
        NotSet();
    return *object;
}

// The second base is what lets the nutrition panel ask about its daily-intake column through a
// plain FieldLabelTexts. Without it the panel would take the label for one that shows none, and
// have 3 columns where it should have 4.
class LabelSpecTexts : public FieldLabelTexts, public PanelDailyIntakeColumn {
public:
    explicit LabelSpecTexts(std::shared_ptr<DocumentClass> document) { label_.setDoc(std::move(document)); }
    QString ServeSize() override { return label_.ServeSize(); }
    QString ServesPerPack() override { return label_.ServesPerPack(); }
    QString IngredientStatement(bool marks) override { return label_.IngredientStatement(marks); }
    bool IsShowPer100ml() override { return label_.IsShowPer100ml(); }
    QString NetWeight() override { return label_.NetWeight(); }
    QString CharacterisingComponents() override { return label_.CharacterisingComponents(); }
    QString LabelDescription() override { return label_.LabelDescription(); }
    QString ContainsAllergenStatement(bool marks) override { return label_.ContainsAllergenStatement(marks); }
    QString ContaminantsStatement(bool marks) override { return label_.ContaminantsStatement(marks); }
    QString LabelFootnotes() override { return label_.LabelFootnotes(); }
    QString PreparationInstructions() override { return label_.PreparationInstructions(); }
    QString StorageInstructions() override { return label_.StorageInstructions(); }
    int32_t NutrientCount() override { return label_.NutrientCount(); }
    int32_t NutrientId(int32_t i) override { return label_.NutrientId(i); }
    QString NutrientName(int32_t i) override { return label_.NutrientName(i); }
    QString NutrientPerServeValue(int32_t i) override { return label_.NutrientPerServeValue(i); }
    QString NutrientDailyIntakePercent(int32_t i) override { return label_.NutrientDailyIntakePercent(i); }
    QString NutrientPer100gValue(int32_t i) override { return label_.NutrientPer100gValue(i); }
    bool IsShowDailyIntakeColumn() override { return label_.IsShowDailyIntakeColumn(); }

private:
    LabelSpec label_;
};

} // namespace

// The grid's view as the editor hands it out. Rows past the used ones are blank,
// whether or not the grid keeps spare rows there.
class EditorFieldValueSource::GridItems : public FieldFoodItems {
public:
    // Stores the owner and not the grid's view, so every call looks the view up again through the
    // editor and a lost editor raises the error instead of leaving a stale view.
    explicit GridItems(EditorFieldValueSource &owner) : owner_(owner) {}
    int16_t count() override { return view().count(); }
    QString CellText(int16_t row, int16_t col) override
    {
        ::fi &items = view();
        // With 3 used rows, rows 0 to 2 give their cells while -1 and 3 give "". The view is
        // fetched first, so a missing editor raises the error even for a row out of range.
        if (row < 0 || row >= items.count())
            return QString();
        return items.Cell(row, col).ToString();
    }
    QString ColHeader(int16_t col) override { return view().ColHeader(col); }
    int32_t ColWidth(int16_t col) override { return view().ColWidth(col); }
    float NumServes2() override { return view().NumServes2(); }
    float ServeWeight() override { return view().ServeWeight(); }
    float YieldWeight() override { return view().YieldWeight(); }
    float yieldpercent2() override { return view().yieldpercent2(); }
    bool IsNumberOfServes() override { return view().IsNumberOfServes(); }

private:
    ::fi &view() { return owner_.editor().FoodItems(); }
    // Stays valid because the owner holds this object in items_ and so outlives it.
    EditorFieldValueSource &owner_;
};

// Passing *this before construction ends is fine only because GridItems' constructor just stores
// the reference; it must not call back into the owner.
EditorFieldValueSource::EditorFieldValueSource(CiboluxCC1 &editor)
    : editor_(&editor), items_(std::make_unique<GridItems>(*this))
{
}

// Defaulted here, where GridItems is a complete type, since the unique_ptr has to be able to
// delete it.
EditorFieldValueSource::~EditorFieldValueSource() = default;

// The gate for the forwards below: each asks for the editor again, so one that goes away in the
// middle of a build stops it at the next read.
CiboluxCC1 &EditorFieldValueSource::editor() const
{
    if (!editor_)
        NotSet();
    return *editor_;
}

int32_t EditorFieldValueSource::docid() { return editor().docid(); }
QString EditorFieldValueSource::DocName() { return editor().DocName(); }
QString EditorFieldValueSource::UserID() { return editor().UserID(); }
int32_t EditorFieldValueSource::Style() { return editor().Style(); }

// Two links can be missing, the control and its document, and either one raises the same error.
int32_t EditorFieldValueSource::doctype()
{
    DocumentControl *control = editor().DocControl();
    if (!control)
        NotSet();
    return Required(control->Doc()).doctype();
}

bool EditorFieldValueSource::IsTabVisible(int32_t pane) { return editor().IsTabVisible(pane); }
QString EditorFieldValueSource::TabName(int32_t pane) { return editor().TabName(pane); }
QString EditorFieldValueSource::Description() { return editor().Description(); }
QString EditorFieldValueSource::Method() { return editor().Method(); }
QString EditorFieldValueSource::Notes() { return editor().Notes(); }

QString EditorFieldValueSource::DatabasePath()
{
    DBCC *db = editor().DB();
    if (!db)
        NotSet();
    return db->DatabasePath();
}

float EditorFieldValueSource::NutrientValue(int32_t nutId, const QString &unitCode)
{
    return editor().Analyses().NutrientValue(nutId, unitCode);
}

::RDIS &EditorFieldValueSource::RDIS() { return Required(editor().RDIS()); }
::mingoals &EditorFieldValueSource::mingoals() { return Required(editor().mingoals()); }
::maxgoals &EditorFieldValueSource::maxgoals() { return Required(editor().maxgoals()); }
// Passed on without Required, unlike the reference values and goals above, so an empty pointer
// reaches the caller, who must test for it.
std::shared_ptr<::Nutrients> EditorFieldValueSource::Nutrients() { return editor().Nutrients(); }
// Hands out the adapter without looking at the editor; a missing one shows only when the adapter
// is first read.
FieldFoodItems &EditorFieldValueSource::FoodItems() { return *items_; }

// Makes a new label on each call, owned by the caller, so two builds never share one. The document
// is checked first, so a label is never made round an empty pointer. Once made, the label reads
// through its own LabelSpec and no longer passes the editor check.
std::unique_ptr<FieldLabelTexts> EditorFieldValueSource::NewLabel()
{
    DocumentControl *control = editor().DocControl();
    if (!control || !control->Doc())
        NotSet();
    return std::make_unique<LabelSpecTexts>(control->Doc());
}

} // namespace WordPublisher
