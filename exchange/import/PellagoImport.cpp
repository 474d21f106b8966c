// The NUTTAB import's steps. Food codes become document ids by a fixed rule, so
// the ingredient and yield steps meet the documents the food step wrote and a
// second import of the same table updates them in place. Steps that write many
// rows write them in one transaction of the session, after their emptying
// statement, which a cancel does not bring back.
#include "exchange/import/PellagoImport.h"

#include "common/CxError.h"
#include "common/NameRules.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "exchange/import/ImportRoutines.h"
#include "nutrients/model/Nutrients.h"
#include "nutrients/modeldb/NutrientSession.h"
#include "nutrients/modeldb/NutrientsDatabase.h"
#include "session/DBClass.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QLocale>
#include <QSet>
#include <cmath>
#include <optional>

namespace {

// ImportFoods looks its folder up by this name. NuttabImport::CreateFoodsFolder adds the folder
// under its own literal, and the error text in ImportFoods spells the name out as well, so a new
// name has to go into all three.
const QString kPellagoFoodsFolder = QStringLiteral("Foods");

// Null and empty both come back as an empty string, and nothing is trimmed. A missing food code
// therefore reaches getDocIdFromCOFACode as an empty text and is refused there for its length.
QString pellagoText(MyRecordset &rs, const QString &field)
{
    const Variant v = rs.FValue(field);
    return v.IsNull() || v.IsEmpty() ? QString() : v.ToString();
}

// A number of a source row: nothing for an empty column, else the number; a
// text that is no number is the step's error, naming the column and the row.
std::optional<double> pellagoNumber(MyRecordset &rs, const QString &field, const QString &row)
{
    const Variant v = rs.FValue(field);
    if (v.IsNull() || v.IsEmpty())
        return std::nullopt;
    if (v.IsNumeric())
        return v.ToDouble();
    // A column may hold its numbers as text. Blanks alone count as an empty column, not as a bad
    // number.
    const QString text = v.ToString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The C locale keeps the decimal point independent of the machine's settings. The finite test
    // below is needed because texts such as "inf" and "nan" parse successfully.
    const double d = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(d))
        throw CxError(CxErr::TypeMismatch, QStringLiteral("The %1 \"%2\" of %3 is not a number.").arg(field, text, row));
    return d;
}

// A text into a Text or Memo column as it is, cut to a Text column's size;
// an empty text is stored as Null.
void pellagoSetText(MyField &field, const QString &text)
{
    if (text.isEmpty()) {
        field.setValue(Variant::Null());
        return;
    }
    // Size 0 means no limit here, so a Memo is stored whole. In a Text column of size 50, a text
    // of 60 characters keeps its first 50.
    const int32_t size = field.FType() == DaoType::Text ? field.Size() : 0;
    field.setValue(Variant(size > 0 && text.size() > size ? text.left(size) : text));
}

// The value of a nutrient row: a number or a status word read from its text; a
// column that holds a number is read as one. Anything else reads as unknown.
NutVal pellagoNutrientValue(MyField &field)
{
    // Text goes through the C locale parser so that "1.5" reads the same on every machine; a
    // numeric column skips the detour through text.
    const int32_t type = field.FType();
    if (type == DaoType::Text || type == DaoType::Memo)
        return CalcFunctions::NutValFromText(GlobalDBFunctions::FieldString(field, QString()), QLocale::c());
    return CalcFunctions::NutValFromVariant(field.value());
}

// The conversion factor: unknown when empty.
NutVal pellagoFactor(MyField &field)
{
    const Variant v = field.value();
    // Unknown is the signal to ImportNutrientValues to store the value unmultiplied. Returning
    // zero here would wipe out each value whose factor is empty.
    if (v.IsNull() || v.IsEmpty())
        return NV::Unknown;
    return CalcFunctions::NutValFromVariant(v);
}

// The ids of all documents in the open database, not just the imported foods. ImportIngredients
// reads them once and tests each row against the set instead of running a query per row.
QSet<int32_t> pellagoDocumentIds(DBClass &db)
{
    QSet<int32_t> ids;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT ID FROM Documents"), RecordsetType::Snapshot);
    while (!rs->EOF_()) {
        ids.insert(rs->FValue(QStringLiteral("ID")).ToInt32());
        rs->MoveNext();
    }
    rs->CloseRS();
    return ids;
}

// What a committed step leaves for the session: its caches read again, and the
// directory stamp renewed so that the food names are read afresh.
void pellagoAfterWrites(SteppedRun &run)
{
    if (run.Cancelled())
        return;
    run.Db().EmptyCache();
    run.Db().Requery();
    run.Db().TouchUpdateID();
}

} // namespace

PellagoImport::PellagoImport(SteppedRun &run, MyDatabase &source) : run_(run), source_(source) {}

// The steps capture this object, so it must outlive the returned list. NuttabImport overrides this
// method to put another first step before the same remaining ones.
QVector<SteppedRun::Step> PellagoImport::Steps()
{
    return StepsWith([this] { CopyFolders(); });
}

// The order matters. ImportFoods needs the folder the first step may supply; ingredients and
// yields look for the documents ImportFoods wrote; the enablement is worked out from the stored
// nutrient values. Yields must also follow the foods because ImportFoods resets the template, icon
// and yield of each food it meets. The steps repeat these labels in their LogPassedOver calls,
// spelling included, so a changed label has to be changed there too.
QVector<SteppedRun::Step> PellagoImport::StepsWith(const std::function<void()> &firstStep)
{
    return {
        {QStringLiteral("Creating folders"), firstStep},
        {QStringLiteral("Importing documents"), [this] { ImportFoods(); }},
        {QStringLiteral("Importing nutrient profiles"), [this] { ImportNutrientValues(); }},
        // The source holds no measures: the label is marked done without work.
        // A measures step over a Weight table of the USDA layout, which no step
        // would run, is left out.
        {QStringLiteral("Importing measures"), [] {}},
        {QStringLiteral("Importing Ingredients"), [this] { ImportIngredients(); }},
        {QStringLiteral("Update Recipe Yeilds"), [this] { UpdateRecipeYields(); }},
        {QStringLiteral("Update enabled nutrients"), [this] { UpdateEnabledNutrients(); }},
    };
}

// Both names are tried before anything is thrown, so one message can report both templates
// missing. The first step calls this before it touches a folder, which stops an import that would
// otherwise fail only at the foods or at the recipe yields.
void PellagoImport::RequireTemplates()
{
    QStringList missing;
    for (const QString &name : {QStringLiteral("Food"), QStringLiteral("Recipe")})
        if (ImportRoutines::TemplateDocID(run_.Db(), name) == -1)
            missing << QStringLiteral("The templates folder holds no template \"") + name + QStringLiteral("\".");
    if (!missing.isEmpty())
        throw CxError(CxErr::InvalidProcedureCall, missing.join(QStringLiteral("\r\n")));
}

// The third character is replaced by its two-digit character code and the result is read as one
// number: "01A10044" becomes "01" "65" "10044", which is 16510044. Digits give 48 to 57 and
// capitals 65 to 90, always two places, so different codes cannot run into the same id. Small
// letters are raised first, so "01a10044" gives the same id. A changed rule would cut a new import
// off from the documents an earlier one stored.
int32_t PellagoImport::getDocIdFromCOFACode(const QString &code)
{
    auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    // The length is tested first, and the && chain stops there, so no character of a shorter code
    // is read, neither here nor in the loop below.
    bool shaped = code.size() == 8 && (letter(code[2]) || digit(code[2]));
    for (qsizetype i : {0, 1, 3, 4, 5, 6, 7})
        shaped = shaped && digit(code[i]);
    if (!shaped)
        throw CxError(CxErr::TypeMismatch,
                      QStringLiteral("The food code \"") + code +
                          QStringLiteral("\" is not two digits, a letter or digit and five digits."));
    const QString digits = code.left(2) + QString::number(code[2].toUpper().unicode()) + code.mid(3);
    // At most 99 90 99999, well inside 32 bits.
    return static_cast<int32_t>(digits.toLongLong());
}

// The three labels are written even when their texts are empty, so each imported food has the same
// layout: the description, a blank line, then one line per label.
QString PellagoImport::FoodDescription(const QString &description, const QString &derivation,
                                       const QString &scientificName, const QString &sampling)
{
    const QString lineBreak = QStringLiteral("\r\n");
    return description + lineBreak + lineBreak + QStringLiteral("Derivation: ") + derivation + lineBreak +
           QStringLiteral("Scientific Name: ") + scientificName + lineBreak + QStringLiteral("Sampling: ") + sampling;
}

// Folders keep the ids they have in the source. A folder of the open database that already has
// such an id takes the source's name instead of being added twice, so repeating the import adds no
// folders.
void PellagoImport::CopyFolders()
{
    RequireTemplates();
    DBClass &db = run_.Db();
    ImportRoutines::OpenRecordsets open;
    MyRecordset &source =
        open.Keep(source_.OpenRecordset(QStringLiteral("SELECT ID,Name  FROM Folders;"), RecordsetType::Snapshot));
    MyRecordset &target = open.Keep(db.OpenRecordset(QStringLiteral("Folders"), 0));
    while (!source.EOF_()) {
        const QString name = pellagoText(source, QStringLiteral("Name"));
        const std::optional<double> id =
            pellagoNumber(source, QStringLiteral("ID"), QStringLiteral("the folder \"") + name + QLatin1Char('"'));
        // Without an id there is nothing to match or store the folder under, so the row is logged
        // and the loop goes on. An id that is text but no number stops the step in pellagoNumber
        // instead.
        if (!id) {
            run_.LogPassedOver(QStringLiteral("Creating folders"), QStringLiteral("the folder \"") + name +
                                   QLatin1Char('"'), QStringLiteral("it has no id"));
        } else {
            const auto folderId = static_cast<int32_t>(std::nearbyint(*id));
            NameRules::RequireImportedName(name, QStringLiteral("The folder %1 in the table Folders").arg(folderId),
                                           source_.name(), QStringLiteral("field Name"));
            // The search decides between adding and editing, and it leaves the target on the row
            // that Edit then changes. The id is set only on a new row.
            target.FindFirst(QStringLiteral("ID=") + QString::number(folderId));
            if (target.NoMatch()) {
                target.AddNew();
                target.Fields()->Item(Variant(QStringLiteral("ID")))->setValue(Variant(folderId));
            } else {
                target.Edit();
            }
            pellagoSetText(*target.Fields()->Item(Variant(QStringLiteral("Name"))), name);
            target.Update();
        }
        source.MoveNext();
        run_.Repaint();
    }
}

// Adds or updates one document per row of the food table. Template and folder are looked up first,
// so a missing one stops the step before any write. The folder is found by name: after CopyFolders
// it exists only if the source or the open database already had a folder "Foods".
void PellagoImport::ImportFoods()
{
    DBClass &db = run_.Db();
    const int32_t foodTemplate = ImportRoutines::TemplateDocID(db, QStringLiteral("Food"));
    if (foodTemplate == -1)
        throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("The templates folder holds no template \"Food\"."));
    const int32_t folder = db.FolderIdFromName(kPellagoFoodsFolder);
    if (folder == -1)
        throw CxError(CxErr::InvalidProcedureCall,
                      QStringLiteral("The database has no folder \"Foods\", into which the foods are imported."));

    ImportRoutines::OpenRecordsets open;
    MyRecordset &source = open.Keep(source_.OpenRecordset(
        QStringLiteral("SELECT [Food ID] AS COFACode,  Name,Derivation,  Description,[Scientific Name] AS "
                       "ScientificName,[Sampling Details] AS SamplingDetails  FROM [Food File]"),
        RecordsetType::Snapshot));
    // The row count sizes the bar, and the loop below reads on from wherever the count leaves the
    // source, so the counting must end on the first row.
    const SteppedRun::Rows bar(run_, GlobalDBFunctions::FullRecordCount(source));
    run_.InTransaction([&] {
        // Declared inside the transaction's function so that the target is closed when that
        // function returns, before InTransaction goes on to finish the transaction. The source
        // belongs to the outer holder and stays open longer.
        ImportRoutines::OpenRecordsets written;
        MyRecordset &target = written.Keep(db.OpenRecordset(QStringLiteral("Documents"), 0));
        // In DAO terms this is optimistic locking: a record is locked while it is being written,
        // not from the moment Edit is called.
        target.setLockEdits(false);
        auto fields = target.Fields();
        auto set = [&](const char *name, const Variant &value) {
            fields->Item(Variant(QString::fromLatin1(name)))->setValue(value);
        };
        auto setText = [&](const char *name, const QString &text) {
            pellagoSetText(*fields->Item(Variant(QString::fromLatin1(name))), text);
        };
        // A cancel only ends the loop; undoing the rows already written is left to InTransaction.
        while (!source.EOF_() && !run_.Cancelled()) {
            const QString code = pellagoText(source, QStringLiteral("COFACode"));
            // A code of the wrong shape throws, so one bad row ends the whole step rather than
            // being passed over.
            const int32_t id = getDocIdFromCOFACode(code);
            // Refused as given, before the tidying, so that what is refused is
            // what the table holds; the run takes back what came before.
            const QString name = pellagoText(source, QStringLiteral("Name"));
            NameRules::RequireImportedName(name, QStringLiteral("The food ") + code + QStringLiteral(" in the table Food File"),
                                           source_.name(), QStringLiteral("field Name"));
            // The id depends on the code alone, so a food imported before is found here and
            // edited. Columns that are not set below keep what they held.
            target.FindFirst(QStringLiteral("ID=") + QString::number(id));
            if (target.NoMatch()) {
                target.AddNew();
                set("ID", Variant(id));
            } else {
                target.Edit();
            }
            setText("Name", ImportRoutines::CxName(name).trimmed());
            set("FolderId", Variant(folder));
            set("BasedOnTemplateID", Variant(foodTemplate));
            set("Icon", Variant(int32_t(2)));
            set("DocType", Variant(int16_t(1)));
            // Cleared explicitly because an edited document may still hold values from earlier. An
            // old yieldvalue would otherwise survive for a food that is no longer a recipe;
            // UpdateRecipeYields fills it again for those that are.
            for (const char *empty : {"VolumeML", "VolumeG", "yieldvalue", "ServeValue", "CObj"})
                set(empty, Variant::Null());
            // Goes with yieldvalue, which UpdateRecipeYields writes as a percentage of the whole
            // weight.
            setText("YieldType", QStringLiteral("Percent"));
            setText("ServeType", QStringLiteral("NumServes"));
            // The code is kept as the source writes it, since the document id shows its third
            // character only as a number.
            setText("SourceID", code);
            setText("Description", FoodDescription(pellagoText(source, QStringLiteral("Description")),
                                                   pellagoText(source, QStringLiteral("Derivation")),
                                                   pellagoText(source, QStringLiteral("ScientificName")),
                                                   pellagoText(source, QStringLiteral("SamplingDetails"))));
            db.UpdateRecord(target);
            source.MoveNext();
            run_.RowDone();
        }
    });
    pellagoAfterWrites(run_);
}

// Replaces the stored nutrient values with those of the source, each multiplied by its conversion
// factor. The inner join drops rows whose nutrient is not in Nuttab2006Nutrients before they get
// here, so they are not logged. The log names only nutrients that the join finds but the open
// database's model does not.
void PellagoImport::ImportNutrientValues()
{
    DBClass &db = run_.Db();
    NutrientsRef nutrients = db.Nutrients();
    ImportRoutines::OpenRecordsets open;
    MyRecordset &source = open.Keep(source_.OpenRecordset(
        QStringLiteral(" SELECT NF.[Food ID] AS COFACode, NF.[Nutrient ID] AS NutrientID, ") +
            QStringLiteral(" NF.Value AS Val, Nuttab2006Nutrients.ConvFactor AS ConvFactor") +
            QStringLiteral(" FROM [Nutrient File] AS NF INNER JOIN Nuttab2006Nutrients ON NF.[Nutrient ID] = "
                           "Nuttab2006Nutrients.NuttabNutrientID;"),
        RecordsetType::Snapshot));
    const int32_t rows = GlobalDBFunctions::FullRecordCount(source);
    // Emptied once the source has answered, so a source that cannot keeps the values stored.
    db.ExecuteSQL(QStringLiteral("DELETE FROM DocNutrients;"));
    const SteppedRun::Rows bar(run_, rows);
    run_.InTransaction([&] {
        ImportRoutines::OpenRecordsets written;
        MyRecordset &target = written.Keep(db.OpenRecordset(QStringLiteral("DocNutrients"), 0));
        target.setLockEdits(false);
        auto fields = target.Fields();
        // Fetched once for the whole loop; the fields answer for whichever row the source
        // currently stands on.
        auto sourceFields = source.Fields();
        while (!source.EOF_() && !run_.Cancelled()) {
            const QString code = pellagoText(source, QStringLiteral("COFACode"));
            // Worked out before the nutrient is looked up, so a malformed code ends the step even
            // on a row that would have been passed over.
            const int32_t id = getDocIdFromCOFACode(code);
            const QString nuttabId = pellagoText(source, QStringLiteral("NutrientID"));
            const NutrientRef nutrient = nutrients ? nutrients->NutrienFromNuttabID(nuttabId) : nullptr;
            if (!nutrient) {
                run_.LogPassedOver(QStringLiteral("Importing nutrient profiles"),
                                   QStringLiteral("the value of ") + nuttabId + QStringLiteral(" of ") + code,
                                   QStringLiteral("no nutrient has that NUTTAB id"));
            } else {
                // A value that reads as unknown is stored empty, as any other unknown.
                NutVal v = pellagoNutrientValue(*sourceFields->Item(Variant(QStringLiteral("Val"))));
                const NutVal factor = pellagoFactor(*sourceFields->Item(Variant(QStringLiteral("ConvFactor"))));
                // A value of 2 with a factor of 10 is stored as 20; with an empty factor it stays
                // 2.
                if (!CalcFunctions::IsUnknownNutVal(factor))
                    v = CalcFunctions::MultNutVal(v, factor);
                target.AddNew();
                fields->Item(Variant(QStringLiteral("Id")))->setValue(Variant(id));
                fields->Item(Variant(QStringLiteral("Nutrient")))->setValue(Variant(nutrient->id));
                GlobalDBFunctions::SetFieldNutValue(*fields->Item(Variant(QStringLiteral("Value"))), v);
                db.UpdateRecord(target);
            }
            source.MoveNext();
            run_.RowDone();
        }
    });
    pellagoAfterWrites(run_);
}

// Rebuilds the ingredient rows from the recipe table. A row is left out, and logged, when its
// recipe has no document or its weight is empty; a malformed code or a weight that is no number
// ends the step.
void PellagoImport::ImportIngredients()
{
    DBClass &db = run_.Db();
    ImportRoutines::OpenRecordsets open;
    MyRecordset &source = open.Keep(source_.OpenRecordset(
        QStringLiteral("SELECT [Recipe Food ID] AS DocID, [Ingredient ID] AS IngredientDocId, [Ingredient Weight (G)] "
                       "AS Weight,[Ingredient Retention Factor] AS RetentionFactorID ") +
            QStringLiteral(" FROM Recipes;"),
        RecordsetType::Snapshot));
    const int32_t rows = GlobalDBFunctions::FullRecordCount(source);
    // Refused before the emptying statement, so the ingredients already stored stay.
    if (rows > kMaxIngredientRows)
        throw CxError(CxErr::Overflow, QStringLiteral("The recipes hold %1 ingredient rows; at most %2 can be imported.")
                                           .arg(rows)
                                           .arg(kMaxIngredientRows));
    // Read after ImportFoods has committed, so the foods of this import are among the ids.
    const QSet<int32_t> documents = pellagoDocumentIds(db);
    // As with the nutrient values, the whole table is emptied, including the ingredients of
    // documents that did not come from this source.
    db.ExecuteSQL(QStringLiteral("DELETE FROM DocFoods;"));
    const SteppedRun::Rows bar(run_, rows);
    run_.InTransaction([&] {
        ImportRoutines::OpenRecordsets written;
        MyRecordset &target = written.Keep(db.OpenRecordset(QStringLiteral("DocFoods"), 0));
        target.setLockEdits(false);
        auto fields = target.Fields();
        // Runs on through all recipes and is not restarted for each: recipes of three and two
        // ingredients, read one after the other, get 1 to 3 and 4 to 5. Only written rows raise
        // it, so rows passed over leave no gaps. It is 16 bits wide, which is why the row limit
        // above must hold.
        int16_t seqNo = 1;
        while (!source.EOF_() && !run_.Cancelled()) {
            const QString recipeCode = pellagoText(source, QStringLiteral("DocID"));
            const QString ingredientCode = pellagoText(source, QStringLiteral("IngredientDocId"));
            const QString row = QStringLiteral("the ingredient ") + ingredientCode + QStringLiteral(" of ") + recipeCode;
            const int32_t recipe = getDocIdFromCOFACode(recipeCode);
            const int32_t ingredient = getDocIdFromCOFACode(ingredientCode);
            // Both numbers are read before the tests below, so a text that is no number stops the
            // step even when the recipe is unknown.
            const std::optional<double> weight = pellagoNumber(source, QStringLiteral("Weight"), row);
            const std::optional<double> retention = pellagoNumber(source, QStringLiteral("RetentionFactorID"), row);
            if (!documents.contains(recipe)) {
                run_.LogPassedOver(QStringLiteral("Importing Ingredients"), row, QStringLiteral("the recipe is no food"));
            } else if (!weight) {
                run_.LogPassedOver(QStringLiteral("Importing Ingredients"), row, QStringLiteral("it has no weight"));
            } else {
                // 5019 is the table's mark for no retention factor.
                int32_t factor = retention ? static_cast<int32_t>(std::nearbyint(*retention)) : 0;
                // An empty column, a zero and this mark all end as 0, which is stored as Null
                // below.
                if (factor == 5019)
                    factor = 0;
                target.AddNew();
                fields->Item(Variant(QStringLiteral("Id")))->setValue(Variant(recipe));
                fields->Item(Variant(QStringLiteral("fooddsid")))->setValue(Variant::Null());
                fields->Item(Variant(QStringLiteral("FoodID")))->setValue(Variant(ingredient));
                // The quantity is a text with its unit attached: a weight of 125.5 becomes
                // "125.5G". The C locale keeps a decimal comma out of the stored text.
                fields->Item(Variant(QStringLiteral("Qty")))
                    ->setValue(Variant(CalcFunctions::SingleToText(static_cast<float>(*weight), QLocale::c()) +
                                       QLatin1Char('G')));
                fields->Item(Variant(QStringLiteral("RetentionFactorID")))
                    ->setValue(factor == 0 ? Variant::Null() : Variant(factor));
                fields->Item(Variant(QStringLiteral("SeqNo")))->setValue(Variant(seqNo));
                db.UpdateRecord(target);
                ++seqNo;
            }
            source.MoveNext();
            run_.RowDone();
        }
    });
    pellagoAfterWrites(run_);
}

// Turns the foods that have recipe rows into recipes. The weight change stands on the ingredient
// rows, so grouping with MAX yields one row per recipe and ignores the empty entries; it is empty
// only when none of the recipe's rows has a change.
void PellagoImport::UpdateRecipeYields()
{
    DBClass &db = run_.Db();
    const int32_t recipeTemplate = ImportRoutines::TemplateDocID(db, QStringLiteral("Recipe"));
    if (recipeTemplate == -1)
        throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("The templates folder holds no template \"Recipe\"."));
    ImportRoutines::OpenRecordsets open;
    MyRecordset &source = open.Keep(source_.OpenRecordset(
        QStringLiteral("SELECT [Recipe Food ID] AS DocID,MAX([Recipe Weight Change (%)]) AS Yield") +
            QStringLiteral(" FROM Recipes") + QStringLiteral(" GROUP BY [Recipe Food ID]"),
        RecordsetType::Snapshot));
    const SteppedRun::Rows bar(run_, GlobalDBFunctions::FullRecordCount(source));
    run_.InTransaction([&] {
        while (!source.EOF_() && !run_.Cancelled()) {
            const QString code = pellagoText(source, QStringLiteral("DocID"));
            const int32_t id = getDocIdFromCOFACode(code);
            // A recipe without a recorded weight change keeps its whole weight.
            const std::optional<double> change =
                pellagoNumber(source, QStringLiteral("Yield"), QStringLiteral("the recipe ") + code);
            // The source gives a change and the document stores what remains: -15 becomes 85, and
            // 20 becomes 120.
            const float yield = static_cast<float>(change.value_or(0.0) + 100.0);
            auto target = db.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE ID=") + QString::number(id), 0);
            // The id comes from the recipe table, so a recipe that is missing from the food table
            // has no document unless an earlier import left one.
            if (target->EOF_()) {
                run_.LogPassedOver(QStringLiteral("Update Recipe Yeilds"), QStringLiteral("the recipe ") + code,
                                   QStringLiteral("the recipe is no food"));
            } else {
                db.EditRecord(*target);
                auto fields = target->Fields();
                // 100 percent is stored as Null, the same as ImportFoods leaves it, so a recipe
                // without a weight change looks like one with no yield set.
                fields->Item(Variant(QStringLiteral("yieldvalue")))
                    ->setValue(yield == 100.0f ? Variant::Null() : Variant(yield));
                // Icon and template replace the food values that ImportFoods gave the same
                // document.
                fields->Item(Variant(QStringLiteral("Icon")))->setValue(Variant(int32_t(3)));
                fields->Item(Variant(QStringLiteral("BasedOnTemplateID")))->setValue(Variant(recipeTemplate));
                db.UpdateRecord(*target);
            }
            // Closed in each round because a new recordset is opened for each recipe; it is not in
            // the holder that closes the source.
            target->CloseRS();
            source.MoveNext();
            run_.RowDone();
        }
    });
    pellagoAfterWrites(run_);
}

// Enables exactly the nutrients that now have stored values, plus the weight. It works from the
// open database rather than the source, so it must run after ImportNutrientValues.
void PellagoImport::UpdateEnabledNutrients()
{
    DBClass &db = run_.Db();
    NutrientsRef nutrients = db.Nutrients();
    if (!nutrients)
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("The database's nutrients could not be read."));
    QSet<int32_t> used;
    {
        ImportRoutines::OpenRecordsets open;
        MyRecordset &rows =
            open.Keep(db.OpenRecordset(QStringLiteral("SELECT Nutrient FROM DocNutrients GROUP BY Nutrient;"), 0));
        while (!rows.EOF_() && !run_.Cancelled()) {
            const Variant id = rows.FValue(QStringLiteral("Nutrient"));
            // Rows without a nutrient id are skipped, because converting Null would not give a
            // usable id.
            if (!id.IsNull())
                used.insert(id.ToInt32());
            rows.MoveNext();
            run_.IncrementBar();
        }
    }
    // A half-gathered enablement would hide values the database holds: a
    // cancelled run changes none.
    if (run_.Cancelled())
        return;
    // Each flag is assigned, not just switched on, so a nutrient enabled before the import is
    // disabled when no stored value uses it.
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        const NutrientRef n = nutrients->items(i);
        // The weight counts in every database.
        n->IsEnabledForDB = n->id == 0 || used.contains(n->id);
    }
    NutrientSessionOf<DBClass> session(db);
    NutrientsDB::Commit(*nutrients, session);
    // The open session sees the enablement it wrote, not the one it opened with.
    nutrients->BuildEnabledTable();
    // The category set and the energy and carbohydrate defaults are renewed after the enabled
    // table has been rebuilt from the new flags.
    nutrients->ResetCategorySet();
    nutrients->SetDefaultEnergyAndCHOForDB();
    // The program-wide model is made current again only when it is this database's own; a current
    // model that belongs to another database is left alone.
    if (CurrentNutrients == nutrients)
        MakeCurrentNutrients(nutrients);
}
