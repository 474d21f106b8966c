// BuildFieldValues: every value, availability and caption a published document
// can show, in the order the publisher has always stored them, so that a
// failure part way leaves the entries before it in place.
#include "wordpublisher/FieldValues.h"

#include "common/CxError.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValText.h"

#include <array>

namespace WordPublisher {

void DocumentVariableMap::SetDocVariable(const QString &name, const QString &value)
{
    // The blank keeps a stored variable apart from a missing one, for which GetVariable returns
    // empty text.
    const QString stored = value.isEmpty() ? QStringLiteral(" ") : value;
    if (values_.Contains(name))
        values_.Item(name) = stored;
    else
        values_.Add(name, stored);
}

void DocumentVariableMap::DeleteVariable(const QString &name)
{
    // A name that is not held is passed over, so deleting twice does no harm.
    if (values_.Contains(name))
        values_.Remove(name);
}

// The list is a copy, so a caller can delete variables while walking it without upsetting the
// positions it reads.
QStringList DocumentVariableMap::Names() const
{
    QStringList names;
    names.reserve(values_.Count());
    for (int i = 0; i < values_.Count(); ++i)
        names.append(values_.KeyAt(i));
    return names;
}

namespace {

constexpr int16_t NoSigFigs = -1;
// Shares its number with NoSigFigs but goes into another argument of FormatNutVal, the decimals,
// so the two cannot stand in for each other.
constexpr int16_t PlainText = -1;

const QString Unknown = QStringLiteral("?");
const QChar Tab = QLatin1Char('\t');
const QChar CarriageReturn = QLatin1Char('\r');

// The food list's columns: Day, Meal, Time, Food, Quantity, Freq and Note.
constexpr int16_t DayCol = 7;
constexpr int16_t MealCol = 8;
constexpr int16_t TimeCol = 9;
// The order here is the order of the tab-separated columns in FLH and FL; header and body both
// walk this one array, which keeps them aligned.
constexpr std::array<int16_t, 7> LineColumns = {7, 8, 9, 12, 13, 15, 16};

constexpr int32_t RecipeStyle = 1;
constexpr int32_t FoodRecordStyle = 2;
// Compared with doctype(), while RecipeStyle is compared with Style(). The numbers are equal, but
// they answer different questions and are tested separately below.
constexpr int32_t RecipeDocType = 1;

// Pane numbers as IsTabVisible and TabName take them.
constexpr int32_t FoodsPane = 1;
constexpr int32_t MethodPane = 2;
constexpr int32_t NotesPane = 7;

QString Number(float value, int16_t decimals, const QString &unknownText)
{
    return CalcFunctions::FormatNutVal(value, unknownText, decimals, NoSigFigs);
}

// A known amount or the lower bound of a partial one: what shows as digits.
bool ShowsDigits(float value)
{
    // The strict comparison keeps NV::Unknown itself out of the partial amounts, which are encoded
    // below it. The lower limit rejects negative infinity, and a NaN fails both comparisons.
    return CalcFunctions::IsKnownNutVal(value) || (value < NV::Unknown && value >= -FLT_MAX);
}

// An amount or goal of a ratio nutrient is a percentage. The sign follows digits
// only: after "?" or a status word it would read as a value, and after the empty
// text of a missing goal it would stand alone in the document.
QString Amount(float value, const QString &unknownText, bool isRatio)
{
    QString text = Number(value, 2, unknownText);
    // Unlike Percentage, this gives a partial amount its sign as well, because ShowsDigits accepts
    // lower bounds.
    if (isRatio && ShowsDigits(value))
        text += QLatin1Char('%');
    return text;
}

// A percentage of a goal or a reference value: a whole number with its sign; a
// partial percentage (">44") shows no sign, an unknown one nothing.
QString Percentage(float value)
{
    // An unknown percentage becomes empty text here, which the table then stores as a single
    // blank, so its name still counts as present.
    QString text = Number(value, 0, QString());
    if (CalcFunctions::IsKnownNutVal(value))
        text += QLatin1Char('%');
    return text;
}

// A hidden pane's own name is not used, even if the document stores one; the caller's fallback
// stands in.
QString PaneCaption(FieldValueSource &source, int32_t pane, const QString &fallback)
{
    return source.IsTabVisible(pane) ? source.TabName(pane) : fallback;
}

// Stores two entries for each code: "$NOTES" says whether the field applies to this document and
// "$$NOTES" gives its caption. The prefixes keep both apart from the value itself, stored as
// "NOTES" later in the build.
void StoreAvailabilitiesAndCaptions(FieldValueSource &source, FieldValueTable &table)
{
    // A style that is neither of the two leaves both flags false: the recipe fields and PERSON are
    // then all unavailable, and the captions take the recipe wording.
    const int32_t style = source.Style();
    const bool recipe = style == RecipeStyle;
    const bool foodRecord = style == FoodRecordStyle;
    const bool foodsPane = source.IsTabVisible(FoodsPane);
    const bool methodPane = source.IsTabVisible(MethodPane);
    const bool notesPane = source.IsTabVisible(NotesPane);

    struct Entry {
        const char *code;
        bool available;
    };
    // The size must match the number of rows. A row too many does not compile, but a row too few
    // leaves a null code at the end, which would be stored under the bare name "$".
    const std::array<Entry, 22> availability = {{
        {"DOCNAME", true},
        {"DESCRIPTION", true},
        {"FOLDER", true},
        {"NOTES", notesPane},
        {"METHOD", recipe && methodPane},
        {"SERVES", recipe && foodsPane},
        {"YIELD", recipe && foodsPane},
        {"PERSON", foodRecord},
        {"FOODLIST", true},
        {"ILIST", true},
        {"ANALYSES", true},
        {"ID", true},
        {"NIP", recipe},
        {"INGREDIENTSTATEMENT", recipe},
        {"NETWEIGHT", recipe},
        {"CC", recipe},
        {"LD", recipe},
        {"CAS", recipe},
        {"ACS", recipe},
        {"FOOTER", recipe},
        {"PI", recipe},
        {"SI", recipe},
    }};
    for (const Entry &e : availability)
        table.SetFieldValue(QLatin1Char('$') + QLatin1String(e.code), FlagText(e.available));

    // These two differ only while the foods pane is hidden: a food record then shows "Foods" for
    // FOODLIST and "Food List" for ILIST. When the pane is visible, both captions are its tab
    // name.
    const QString foodsCaption = foodRecord ? QStringLiteral("Foods") : QStringLiteral("Ingredients");
    const QString listCaption = foodRecord ? QStringLiteral("Food List") : QStringLiteral("Ingredient List");
    // Lists the same codes as the availability array; a code added to one needs its row in the
    // other, and the size raised in both.
    const std::array<std::pair<const char *, QString>, 22> captions = {{
        {"DOCNAME", QStringLiteral("Name")},
        {"DESCRIPTION", QStringLiteral("Description")},
        {"FOLDER", QStringLiteral("Folder")},
        {"NOTES", PaneCaption(source, NotesPane, QStringLiteral("Notes"))},
        {"METHOD", PaneCaption(source, MethodPane, QStringLiteral("Method"))},
        {"SERVES", QStringLiteral("Serves")},
        {"YIELD", QStringLiteral("Yield")},
        {"PERSON", QStringLiteral("Person")},
        {"FOODLIST", PaneCaption(source, FoodsPane, foodsCaption)},
        {"ILIST", PaneCaption(source, FoodsPane, listCaption)},
        {"ANALYSES", QStringLiteral("Analyses")},
        {"ID", QStringLiteral("ID")},
        {"NIP", QStringLiteral("NIP")},
        {"INGREDIENTSTATEMENT", QStringLiteral("Ingredient Statement")},
        {"NETWEIGHT", QStringLiteral("Net Weight")},
        {"CC", QStringLiteral("Characterising Components")},
        {"LD", QStringLiteral("Label Description")},
        {"CAS", QStringLiteral("Contains Allergen Statement")},
        {"ACS", QStringLiteral("Allergen Contaminants Statement")},
        {"FOOTER", QStringLiteral("Message")},
        {"PI", QStringLiteral("Preparation Instructions")},
        {"SI", QStringLiteral("Storage Instructions")},
    }};
    // Captions are stored for unavailable codes too, so a caption's presence says nothing about
    // whether its field applies.
    for (const auto &[code, caption] : captions)
        table.SetFieldValue(QStringLiteral("$$") + QLatin1String(code), caption);
}

void StoreServesAndYield(FieldFoodItems &items, FieldValueTable &table)
{
    // The flag changes the formatting of both SERVENUM and SERVEWT: PlainText when it is set,
    // otherwise two decimals for the count and none for the weight. The yield figures below have
    // no decimals in either case.
    const bool byServes = items.IsNumberOfServes();
    table.SetFieldValue(QStringLiteral("SERVENUM"), Number(items.NumServes2(), byServes ? PlainText : 2, Unknown));
    table.SetFieldValue(QStringLiteral("SERVEWT"), Number(items.ServeWeight(), byServes ? PlainText : 0, Unknown));
    table.SetFieldValue(QStringLiteral("YIELDW"), Number(items.YieldWeight(), 0, Unknown));
    table.SetFieldValue(QStringLiteral("YIELDP"), Number(items.yieldpercent2(), 0, Unknown));
}

// Fills the label entries from one label model, which lives only for this call. The text entries
// are stored for every kind of document, the nutrition panel only for a recipe or food product.
void StoreLabel(FieldValueSource &source, FieldValueTable &table)
{
    const std::unique_ptr<FieldLabelTexts> label = source.NewLabel();
    // Without a label the build stops here. The entries stored before it stay in the table, but
    // the nutrients and the food list are not reached.
    if (!label)
        throw CxError(CxErr::ObjectNotSet);
    table.SetFieldValue(QStringLiteral("SERVINGSIZE"), label->ServeSize());
    table.SetFieldValue(QStringLiteral("SERVESPERPACK"), label->ServesPerPack());
    table.SetFieldValue(QStringLiteral("INGREDIENTSTATEMENT"), label->IngredientStatement(false));
    table.SetFieldValue(QStringLiteral("PER100UNIT"),
                        label->IsShowPer100ml() ? QStringLiteral("mL") : QStringLiteral("g"));
    table.SetFieldValue(QStringLiteral("NETWEIGHT"), label->NetWeight());
    table.SetFieldValue(QStringLiteral("CC"), label->CharacterisingComponents());
    table.SetFieldValue(QStringLiteral("LD"), label->LabelDescription());
    table.SetFieldValue(QStringLiteral("CAS"), label->ContainsAllergenStatement(false));
    table.SetFieldValue(QStringLiteral("ACS"), label->ContaminantsStatement(false));
    table.SetFieldValue(QStringLiteral("FOOTER"), label->LabelFootnotes());
    table.SetFieldValue(QStringLiteral("PI"), label->PreparationInstructions());
    table.SetFieldValue(QStringLiteral("SI"), label->StorageInstructions());

    // Leaving here means the panel names are absent from the table rather than blank, so placing
    // one outside a template shows "<Unavailable:" and the name.
    if (source.doctype() != RecipeDocType)
        return;
    const int32_t rows = label->NutrientCount();
    for (int32_t i = 0; i < rows; ++i) {
        // Rows are read by position but stored by nutrient id: a panel whose row 0 holds nutrient
        // 5 fills the entries for 5. Should two rows carry the same id, the later one replaces the
        // earlier.
        const int32_t nutId = label->NutrientId(i);
        table.SetFieldValue(NutrientValueName(Family::PanelName, nutId), label->NutrientName(i));
        table.SetFieldValue(NutrientValueName(Family::PanelPerServe, nutId), label->NutrientPerServeValue(i));
        table.SetFieldValue(NutrientValueName(Family::PanelDailyIntake, nutId), label->NutrientDailyIntakePercent(i));
        table.SetFieldValue(NutrientValueName(Family::PanelPer100, nutId), label->NutrientPer100gValue(i));
    }
}

void StoreNutrients(FieldValueSource &source, FieldValueTable &table)
{
    // Holding the shared pointer keeps the collection alive for the whole loop, even if the editor
    // lets go of its own.
    const std::shared_ptr<::Nutrients> nutrients = source.Nutrients();
    if (!nutrients)
        throw CxError(CxErr::ObjectNotSet);
    ::mingoals &minGoals = source.mingoals();
    ::maxgoals &maxGoals = source.maxgoals();
    const QString noUnit;
    const int16_t count = nutrients->count();
    for (int16_t position = 0; position < count; ++position) {
        const NutrientRef n = nutrients->items(position);
        // A nutrient has to be enabled both for the view and for the database. One that is skipped
        // gets no entries at all, not even its name.
        if (!n || !n->IsEnabledForView || !n->IsEnabledForDB)
            continue;
        const int32_t nutId = n->id;
        // Captures nutId by reference, so it is valid only within this pass of the loop.
        auto store = [&](const QString &family, const QString &text) {
            table.SetFieldValue(NutrientValueName(family, nutId), text);
        };
        // An unknown amount shows as "?", whereas the goals below pass an empty text: a goal that
        // is not set shows as a blank, not as a question mark.
        auto amount = [&](const QString &unitCode) {
            return Amount(source.NutrientValue(nutId, unitCode), Unknown, n->IsRatio);
        };
        store(Family::Name, n->FullName);
        store(Family::ShortName, n->ShortName);
        store(Family::Units, n->Units);
        // Called between the units and the amounts because entries keep the order in which they
        // are first stored; moving the call would move the eight reference entries in the table.
        BuildReferenceValues(source, nutId, table);
        store(Family::PerDay, amount(QStringLiteral("PerDay")));
        store(Family::Per100g, amount(QStringLiteral("Per100g")));
        store(Family::PerServe, amount(QStringLiteral("PerServe")));
        store(Family::MinGoal, Amount(minGoals.MinGoal(nutId), QString(), n->IsRatio));
        store(Family::MinGoalPercent, Percentage(minGoals.MinGoalPercent(nutId, noUnit)));
        store(Family::MaxGoal, Amount(maxGoals.MaxGoal(nutId), QString(), n->IsRatio));
        store(Family::MaxGoalPercent, Percentage(maxGoals.MaxGoalPercent(nutId, noUnit)));
    }
}

// A Day, Meal or Time cell repeats the row above it when the texts match in any
// letter case. The first row has only the header above it, which is no day.
bool RepeatsRowAbove(FieldFoodItems &items, int16_t row, int16_t col, const QString &text)
{
    // The comparison reads the grid, not what was stored. With "Mon" in rows 1 to 3, row 3 is
    // compared with the "Mon" of row 2 although row 2 was stored blank, so only row 1 shows the
    // day.
    return row > 1 && text.compare(items.CellText(row - 1, col), Qt::CaseInsensitive) == 0;
}

void StoreFoodList(FieldFoodItems &items, FieldValueTable &table)
{
    // Headers are stored whatever the column's width; only the FLH line below looks at widths.
    for (const int16_t col : FoodListColumns)
        table.SetFieldValue(FoodListHeaderName(col), items.ColHeader(col));

    const int16_t count = items.count();
    // The counter is wider than the 16-bit count on purpose: with "<=", a 16-bit counter could
    // never pass a count of 32767 and the loop would not end.
    for (int32_t row = 1; row <= count; ++row) {
        for (const int16_t col : FoodListColumns) {
            QString text = items.CellText(static_cast<int16_t>(row), col);
            // Time is not blanked here, though StoreFoodListLines blanks it as well as Day and
            // Meal.
            if ((col == DayCol || col == MealCol) && RepeatsRowAbove(items, static_cast<int16_t>(row), col, text))
                text.clear();
            table.SetFieldValue(FoodListCellName(row, col), text);
        }
    }
    // The header row is part of the count, so a list of three foods stores "4".
    table.SetFieldValue(QStringLiteral("FLCOUNT"), QString::number(count));
}

// Builds the food list as two plain texts, a header line FLH and a body FL, with a tab after each
// column and a carriage return after each row. BuildFieldValues calls it only for documents that
// ask for these lines.
void StoreFoodListLines(FieldFoodItems &items, FieldValueTable &table)
{
    QString header;
    for (const int16_t col : LineColumns) {
        // A column of no width loses its header text but keeps its tab, so the headers after it
        // still stand over their own columns in the body.
        if (items.ColWidth(col) > 0)
            header += items.ColHeader(col);
        header += Tab;
    }
    table.SetFieldValue(QStringLiteral("FLH"), header);

    QString body;
    const int16_t count = items.count();
    // Row 0 is the header and is counted, so the last food row is count - 1: a count of 4 gives
    // rows 1 to 3.
    for (int16_t row = 1; row < count; ++row) {
        for (const int16_t col : LineColumns) {
            const QString text = items.CellText(row, col);
            const bool repeatable = col == DayCol || col == MealCol || col == TimeCol;
            if (!(repeatable && RepeatsRowAbove(items, row, col, text)))
                body += text;
            // The tab is written even when the text was left out as a repeat, so every row has
            // exactly seven tabs and the later cells do not slide to the left.
            body += Tab;
        }
        // The last row ends with one too, so a list without foods gives an empty body, which the
        // table stores as a blank.
        body += CarriageReturn;
    }
    table.SetFieldValue(QStringLiteral("FL"), body);
}

} // namespace

// Returns the variables without writing them, so a caller can compare or store them itself. ISDIET
// follows the editor's pane set, not the document's kind.
QList<DocumentVariable> IdentifyingVariables(FieldValueSource &source)
{
    // The blank is put in here because a DocumentVariableStore is promised values that are never
    // empty, and not every store need replace an empty one itself.
    const QString name = source.DocName();
    return {
        {DocIdVariable, QString::number(source.docid())},
        {DocNameVariable, name.isEmpty() ? QStringLiteral(" ") : name},
        {IsDietVariable, FlagText(source.Style() == FoodRecordStyle)},
        {IsUpdatedVariable, FlagText(true)},
    };
}

// Stores amounts with two decimals and percentages as whole numbers, each amount before its
// percentage. A missing value becomes a blank entry, so all eight names exist afterwards. Called
// again for the same nutrient, it replaces the values.
void BuildReferenceValues(FieldValueSource &source, int32_t nutId, FieldValueTable &table)
{
    ::RDIS &rdis = source.RDIS();
    const QString noUnit;
    table.SetFieldValue(NutrientValueName(Family::EAR, nutId), Number(rdis.EAR(nutId), 2, QString()));
    table.SetFieldValue(NutrientValueName(Family::EARPercent, nutId), Percentage(rdis.EARPercent(nutId, noUnit)));
    table.SetFieldValue(NutrientValueName(Family::AI, nutId), Number(rdis.AI(nutId), 2, QString()));
    table.SetFieldValue(NutrientValueName(Family::AIPercent, nutId), Percentage(rdis.AIPercent(nutId, noUnit)));
    table.SetFieldValue(NutrientValueName(Family::UL, nutId), Number(rdis.ul(nutId), 2, QString()));
    table.SetFieldValue(NutrientValueName(Family::ULPercent, nutId), Percentage(rdis.ULPercent(nutId, noUnit)));
    table.SetFieldValue(NutrientValueName(Family::RDI, nutId), Number(rdis.rdi(nutId), 2, QString()));
    table.SetFieldValue(NutrientValueName(Family::RDIPercent, nutId), Percentage(rdis.RDIPercent(nutId, noUnit)));
}

void BuildFieldValues(FieldValueSource &source, DocumentVariableStore &document, FieldValueTable &table)
{
    // Starting from a new table before anything is asked of the source means that a build which
    // fails holds only entries of this run, never a mix with those of the last one.
    table = FieldValueTable();
    StoreAvailabilitiesAndCaptions(source, table);

    table.SetFieldValue(DocIdVariable, QString::number(source.docid()));
    table.SetFieldValue(QStringLiteral("DOCDB"), source.DatabasePath());
    // The document is written to this early, so a failure further down leaves it with the new
    // identifying variables although the table is incomplete.
    for (const DocumentVariable &v : IdentifyingVariables(source))
        document.SetDocVariable(v.name, v.value);

    // The name may be empty here, since the table turns it into a blank itself.
    table.SetFieldValue(DocNameVariable, source.DocName());
    table.SetFieldValue(QStringLiteral("ID"), source.UserID());
    table.SetFieldValue(QStringLiteral("METHOD"), source.Method());
    table.SetFieldValue(QStringLiteral("DESCRIPTION"), source.Description());
    table.SetFieldValue(QStringLiteral("NOTES"), source.Notes());
    table.SetFieldValue(QStringLiteral("PDETAIL"), source.RDIS().PersonDetails());

    FieldFoodItems &items = source.FoodItems();
    StoreServesAndYield(items, table);
    // This step and the next raise an error when the source has no label or no nutrients, so the
    // food list entries are present only if both succeeded.
    StoreLabel(source, table);
    StoreNutrients(source, table);
    StoreFoodList(items, table);
    // The document opts in by already having this variable. Without it neither FLH nor FL is in
    // the table, while the entries for the single cells are stored regardless.
    if (document.HasDocVariable(FoodListLinesVariable)) {
        StoreFoodListLines(items, table);
    }
    // Fixed text with a tab after each heading, the last included, in the same form as the FLH
    // line.
    table.SetFieldValue(QStringLiteral("ILISTH"),
                        QStringLiteral("Ingredient") + Tab + QStringLiteral("Weight(%)") + Tab);
}

} // namespace WordPublisher
