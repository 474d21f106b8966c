// A document written to its row and child tables and read again, on both
// engines: each case prepares the stored rows or the document's keys, then looks
// at what the reader gives, at the columns the writer leaves, and at the keys a
// second read gives. The fixture holds a template (100) and a document based on
// it (200).
#include "DocumentDatabase.h"

#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"

#include <functional>

using namespace DocumentTest;

namespace {

constexpr int32_t kRowsTemplate = 100;
constexpr int32_t kDocument = 200;

// A value as the tables below write it: "<null>", "True"/"False", numbers in
// their shortest form, arrays as "[a|b|c]".
QString Show(const Variant &v)
{
    // Null and empty must stay apart in the expected texts: Null shows as "<null>", an empty value
    // as nothing at all. A text array with two empty items therefore reads "[|]".
    if (v.IsNull() || v.IsEmpty())
        return v.IsNull() ? QStringLiteral("<null>") : QString();
    if (v.Type() == VarType::Boolean)
        return v.ToBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.IsArray()) {
        // Arrays are shown by recursion, so nested ones keep their brackets: a list of one goal
        // may read "[2|[0|208]|[0|5]|[0|-32]]".
        QStringList items;
        for (const Variant &item : v.Array().Items())
            items << Show(item);
        return QLatin1Char('[') + items.join(QLatin1Char('|')) + QLatin1Char(']');
    }
    // A nutrient list shows its ids in their own order, so a changed order fails the comparison.
    // An empty list gives "list " with the blank kept; other objects fall through to their plain
    // text.
    if (auto list = v.IsObject() ? v.ObjectAs<NutList>() : nullptr) {
        QStringList ids;
        for (int32_t id : list->Ids())
            ids << QString::number(id);
        return QStringLiteral("list ") + ids.join(QLatin1Char(','));
    }
    return v.ToString();
}

Variant Strings(const QStringList &items, int32_t lower = 0)
{
    // The upper bound follows from the count: two items from lower bound 0 give 0 to 1.
    VariantArray a(VarType::String, lower, lower + int32_t(items.size()) - 1);
    for (int i = 0; i < items.size(); ++i)
        a.Set(lower + i, items[i]);
    return Variant(std::move(a));
}

// The element type T has to fit the array type named by the caller, as int32_t with Long and float
// with Single below.
template <class T> Variant Typed(VarType type, const std::vector<T> &items)
{
    VariantArray a(type, 0, int32_t(items.size()) - 1);
    for (size_t i = 0; i < items.size(); ++i)
        a.Set(int32_t(i), Variant(items[i]));
    return Variant(std::move(a));
}

// Builds the outer array of a nested value, whose elements may differ in type: a leading number
// followed by parallel arrays.
Variant Shape(std::initializer_list<Variant> elements)
{
    VariantArray a(VarType::Variant, 0, int32_t(elements.size()) - 1);
    int32_t i = 0;
    for (const Variant &e : elements)
        a.Set(i++, e);
    return Variant(std::move(a));
}

// A food row text from its fields 1 to 15.
QString FoodRow(std::initializer_list<const char *> fields)
{
    // The fields are parted by tabs and may stop early. The reader gives rows of sixteen fields,
    // so an expected row has to spell out the empty ones at the end, unlike a row that is only
    // written.
    QStringList out;
    for (const char *f : fields)
        out << QString::fromUtf8(f);
    return out.join(QLatin1Char('\t'));
}

using Pairs = QVector<QPair<QString, QString>>;

struct RowCase {
    const char *name;
    // Raw statements run before the first read ({id} is the document's id).
    QStringList prepare;
    // Bound to each prepared statement that contains a question mark; statements without one get
    // no values. Such statements in one case therefore have to take the same list.
    QVector<Variant> values;
    Pairs afterRead;                                  // key -> Show(value)
    // A null function saves the document just as it was read, which shows what reading and writing
    // alone do to an older row.
    std::function<void(DocumentClass &)> edit;        // before the save
    // Looks past the reader at the stored columns, because a value such as -32 can be read from a
    // Null as well as from a number.
    Pairs columnsAfterSave;                           // "SELECT ... AS V" -> column texts joined by ","
    Pairs afterReread;                                // key -> Show(value)
    int32_t id = kDocument;
};

class DocumentRowsComeBackAsSaved : public OnBothEngines {
protected:
    void SetUp() override
    {
        // The base SetUp may skip the test, but that does not end this method. Without the check
        // below, the statements would run although the test was skipped.
        OnBothEngines::SetUp();
        if (IsSkipped())
            return;
        // The flag is bound as a value, so the statement text needs no spelling of true that both
        // engines would have to accept.
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType, Icon, TemplateDescription, "
                                        "DoNotAllowFoodSelectionsFromDatasources, SourceIdConfig) "
                                        "VALUES (100, 1, 'Recipe', 1, 3, 'A recipe', ?, 'cfg')"),
                         {Variant(true)});
        // Kind, icon, description and configuration differ from the template's on purpose, so each
        // value read shows which of the two rows it came from.
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, BasedOnTemplateID, DocType, Icon, "
                                        "TemplateDescription, SourceIdConfig) VALUES (200, 3, 'Apple pie', 100, 2, 7, 'own', 'x')"));
        // The rows were inserted by plain statements, past the session's Documents table, which
        // has to query again to show them.
        session().DocumentsTable()->Requery();
    }

    std::unique_ptr<DocumentClass> Read(int32_t id)
    {
        // Every read goes into a new document, so nothing set or read earlier can pass for a value
        // that came from the tables.
        auto doc = database.NewDocument();
        bool success = false;
        doc->LoadFromDatabase(id, true, success, true);
        EXPECT_TRUE(success);
        return doc;
    }

    void Save(DocumentClass &doc, int32_t id)
    {
        // The document is written inside one transaction. The id is passed by reference and must
        // come back unchanged: another id would mean that the document was not saved under its
        // own.
        session().BeginTrans();
        int32_t savedId = id;
        doc.SaveToDatabase(savedId);
        session().CommitTrans();
        EXPECT_EQ(savedId, id);
    }

    QString Values(const QString &sql)
    {
        // The rows become one text in the order of the statement, so a statement that can give
        // several rows needs an ORDER BY for a steady result.
        return database.Column(sql, QStringLiteral("V")).join(QLatin1Char(','));
    }

    static void ExpectKeys(DocumentClass &doc, const Pairs &keys, const char *stage)
    {
        for (const auto &[key, expected] : keys)
            EXPECT_EQ(Show(doc.DataProperty(key)), expected) << stage << " " << key.toStdString();
    }

    // The order is fixed: prepare, read, check, edit, save, look at the columns, read again. The
    // first check comes before the edit, so it speaks of the stored rows alone. Cases of one test
    // share their database, and what one saves is still there for the next.
    void Run(const RowCase &c)
    {
        SCOPED_TRACE(c.name);
        if (!c.prepare.isEmpty()) {
            for (QString s : c.prepare) {
                // The placeholder lets the same statement serve the template and the document
                // based on it.
                s.replace(QStringLiteral("{id}"), QString::number(c.id));
                database.Execute(s, s.contains(QLatin1Char('?')) ? c.values : QVector<Variant>{});
            }
            session().DocumentsTable()->Requery();
        }
        auto doc = Read(c.id);
        ExpectKeys(*doc, c.afterRead, "read");
        if (c.edit)
            c.edit(*doc);
        Save(*doc, c.id);
        // The statement is copied before the id is put in, since replace changes the text it works
        // on and the table of cases is const.
        for (const auto &[sql, expected] : c.columnsAfterSave)
            EXPECT_EQ(Values(QString(sql).replace(QStringLiteral("{id}"), QString::number(c.id))), expected) << sql.toStdString();
        auto again = Read(c.id);
        ExpectKeys(*again, c.afterReread, "reread");
    }
};

// For document 200 the template's row wins for kind, icon, description, food selection and
// configuration. Saving does not copy them all into the document's row: its SourceIdConfig column
// still holds "x" afterwards, though "cfg" was read.
TEST_P(DocumentRowsComeBackAsSaved, DocumentsRow)
{
    // Makes an edit that sets one key. Key and value are captured by copy, because the edit runs
    // long after this call has returned.
    auto set = [](const char *key, Variant v) { return [key, v](DocumentClass &d) { d.setDataProperty(QLatin1String(key), v); }; };
    // The yield column of an older row can hold a final moisture. With MoistureType true and a
    // yield type of Weight, a yieldvalue of 20 is read as moisture 20 and the yield as unknown.
    // With Percent or no yield type, 80 stays the yield. Saving the moved value empties the yield
    // column and writes FALSE as the moisture type, so the next read does not move it again.
    const RowCase cases[] = {
        {"the template row decides the kind, icon and template texts",
         {},
         {},
         {{"DocType", "1"}, {"Style", "1"}, {"Icon", "3"}, {"TemplateDescription", "A recipe"},
          {"AllowFoodSelectionsFromDataSources", "False"}, {"UserIDConfig", "cfg"}, {"BasedOnTemplateID", "100"},
          {"MoistureType", "FALSE"}, {"IsReadOnly", "False"}, {"RecallPass", "0"}},
         nullptr,
         {{"SELECT BasedOnTemplateID AS V FROM Documents WHERE ID={id}", "100"},
          {"SELECT SourceIdConfig AS V FROM Documents WHERE ID={id}", "x"}},
         {{"DocType", "1"}, {"Icon", "3"}}},
        {"inverted flags read Null as set and store the inverse",
         {"UPDATE Documents SET IsHidePerServeInNIP=NULL, IsHidePer100gInNIP=? WHERE ID={id}"},
         {Variant(true)},
         {{"IsShowPerServeInNIP", "True"}, {"IsShowPer100gInNIP", "False"}, {"IsShowServeSizeInNIP", "True"}},
         set("IsShowServeSizeInNIP", false),
         {},
         {{"IsShowPerServeInNIP", "True"}, {"IsShowPer100gInNIP", "False"}, {"IsShowServeSizeInNIP", "False"}}},
        {"an unknown moisture is kept as -32, an unknown serve as Null",
         {},
         {},
         {},
         [](DocumentClass &d) {
             // Both keys read back as -32, but the columns differ: moisture stores the number
             // itself and the serve value becomes Null.
             d.setDataProperty(QStringLiteral("Moisture"), -32.0f);
             d.setDataProperty(QStringLiteral("ServeValue"), -32.0f);
             // Only the blanks at the end are cut when saving; the two in front are kept.
             d.setDataProperty(QStringLiteral("Description"), QStringLiteral("  tart   "));
         },
         {{"SELECT MoisturePercent AS V FROM Documents WHERE ID={id}", "-32"},
          {"SELECT ServeValue AS V FROM Documents WHERE ID={id}", "<null>"},
          {"SELECT Description AS V FROM Documents WHERE ID={id}", "  tart"}},
         {{"Moisture", "-32"}, {"ServeValue", "-32"}}},
        {"a final moisture kept in the yield column moves to the moisture column",
         {"UPDATE Documents SET MoistureType='true', YieldType='Weight', yieldvalue=20, MoisturePercent=NULL WHERE ID={id}"},
         {},
         {{"Moisture", "20"}, {"YieldValue", "-32"}, {"MoistureType", "FALSE"}},
         nullptr,
         {{"SELECT MoisturePercent AS V FROM Documents WHERE ID={id}", "20"},
          {"SELECT yieldvalue AS V FROM Documents WHERE ID={id}", "<null>"},
          {"SELECT MoistureType AS V FROM Documents WHERE ID={id}", "FALSE"}},
         {{"Moisture", "20"}, {"YieldValue", "-32"}}},
        {"in percent mode the yield column holds the yield",
         {"UPDATE Documents SET MoistureType='TRUE', YieldType='Percent', yieldvalue=80, MoisturePercent=NULL WHERE ID={id}"},
         {},
         {{"YieldValue", "80"}, {"Moisture", "-32"}, {"MoistureType", "FALSE"}},
         nullptr,
         {{"SELECT yieldvalue AS V FROM Documents WHERE ID={id}", "80"}},
         {{"YieldValue", "80"}, {"Moisture", "-32"}}},
        {"without a yield mode the yield column holds the yield",
         {"UPDATE Documents SET MoistureType='True', YieldType=NULL, yieldvalue=80, MoisturePercent=NULL WHERE ID={id}"},
         {},
         {{"YieldValue", "80"}, {"Moisture", "-32"}},
         nullptr,
         {},
         {{"YieldValue", "80"}, {"Moisture", "-32"}}},
        {"an older row left out of the statement is of type 2",
         {"UPDATE Documents SET IngredientType=0, DoNotShowInIngredientStatement=NULL, IListAdditiveCodeNumber=NULL, IListSubIngredientStatementLT5=NULL, IListSubIngredientStatement=NULL, IListName=NULL, AdditiveClassName=NULL WHERE ID={id}", "UPDATE Documents SET DoNotShowInIngredientStatement=?, IListName='Flour' WHERE ID={id}"},
         {Variant(true)},
         {{"IngredientType", "2"}, {"IlistName", "Flour"}},
         nullptr,
         {{"SELECT IngredientType AS V FROM Documents WHERE ID={id}", "2"}},
         {{"IngredientType", "2"}}},
        {"an older row with an additive code is an additive of its class",
         {"UPDATE Documents SET IngredientType=0, DoNotShowInIngredientStatement=NULL, IListAdditiveCodeNumber=NULL, IListSubIngredientStatementLT5=NULL, IListSubIngredientStatement=NULL, IListName=NULL, AdditiveClassName=NULL WHERE ID={id}", "UPDATE Documents SET IListAdditiveCodeNumber='330', IListName='Citric acid' WHERE ID={id}"},
         {},
         {{"IngredientType", "1"}, {"AdditiveClassName", "Citric acid"}, {"IlistName", ""}},
         nullptr,
         {},
         {{"IngredientType", "1"}, {"AdditiveClassName", "Citric acid"}}},
        {"an older row with a sub-ingredient statement is type 7",
         {"UPDATE Documents SET IngredientType=0, DoNotShowInIngredientStatement=NULL, IListAdditiveCodeNumber=NULL, IListSubIngredientStatementLT5=NULL, IListSubIngredientStatement=NULL, IListName=NULL, AdditiveClassName=NULL WHERE ID={id}", "UPDATE Documents SET IListSubIngredientStatementLT5='salt' WHERE ID={id}"},
         {},
         {{"IngredientType", "7"}},
         nullptr,
         {},
         {}},
        {"an older row with a name is type 4",
         {"UPDATE Documents SET IngredientType=0, DoNotShowInIngredientStatement=NULL, IListAdditiveCodeNumber=NULL, IListSubIngredientStatementLT5=NULL, IListSubIngredientStatement=NULL, IListName=NULL, AdditiveClassName=NULL WHERE ID={id}", "UPDATE Documents SET IListSubIngredientStatementLT5='-', IListName='Flour' WHERE ID={id}"},
         {},
         {{"IngredientType", "4"}},
         nullptr,
         {},
         {}},
        {"an older row with nothing is type 5",
         {"UPDATE Documents SET IngredientType=0, DoNotShowInIngredientStatement=NULL, IListAdditiveCodeNumber=NULL, IListSubIngredientStatementLT5=NULL, IListSubIngredientStatement=NULL, IListName=NULL, AdditiveClassName=NULL WHERE ID={id}"},
         {},
         {{"IngredientType", "5"}},
         nullptr,
         {},
         {}},
        {"a template is based on itself and keeps its own configuration",
         {},
         {},
         {{"DocType", "1"}},
         set("UserIDConfig", QStringLiteral("new")),
         {{"SELECT BasedOnTemplateID AS V FROM Documents WHERE ID={id}", "100"},
          {"SELECT SourceIdConfig AS V FROM Documents WHERE ID={id}", "new"}},
         {{"BasedOnTemplateID", "100"}, {"UserIDConfig", "new"}},
         kRowsTemplate},
    };
    // The older-row cases set IngredientType to 0 and clear what earlier cases left, then show how
    // the type is found. The flag for leaving the food out gives 2 even with a name. An additive
    // code gives 1 and turns the name into the class name. A sub-ingredient text gives 7, but a
    // lone "-" does not count, so a name then gives 4. With nothing at all the type is 5.
    for (const RowCase &c : cases)
        Run(c);
}

TEST_P(DocumentRowsComeBackAsSaved, FoodMeasureAndOverrideRows)
{
    // The header is put in front first and the marker before it, so the marker ends up at element
    // 0, the header at 1 and the first food at 2. That is why the saved rows are numbered from 2.
    auto foods = [](QStringList rows, const char *marker = "") {
        rows.prepend(QStringLiteral("header"));
        rows.prepend(QString::fromUtf8(marker));
        return Strings(rows);
    };
    const RowCase cases[] = {
        {"keys, days and meals",
         {},
         {},
         {{"Foods", "[|]"}},
         [&](DocumentClass &d) {
             // The key "12:345" is split into source 12 and food 345, while "678" has no source
             // and leaves that column Null. An empty day or meal takes the one above it: the
             // second row becomes Monday and Breakfast, the third keeps its Tuesday and takes
             // Breakfast. The "x" and "99" in fields 2 and 5 do not come back.
             d.setDataProperty(QStringLiteral("Foods"),
                               foods({FoodRow({"r", "x", "12:345", "7", "99", "Monday", "Breakfast", "", "", "", "Apple", "1 cup", "", "", ""}),
                                      FoodRow({"", "", "678", "", "", "", "", "", "TRUE", "", "Pie", "2", "", "D", "note"}),
                                      FoodRow({"", "", "", "", "", "Tuesday"})}));
         },
         {{"SELECT FoodDSID AS V FROM DocFoods WHERE Id={id} ORDER BY SeqNo", "12,<null>,<null>"},
          {"SELECT FoodID AS V FROM DocFoods WHERE Id={id} ORDER BY SeqNo", "345,678,<null>"},
          {"SELECT FoodDSRevision AS V FROM DocFoods WHERE Id={id} ORDER BY SeqNo", "0,<null>,<null>"},
          {"SELECT Day AS V FROM DocFoods WHERE Id={id} ORDER BY SeqNo", "Monday,Monday,Tuesday"},
          {"SELECT Meal AS V FROM DocFoods WHERE Id={id} ORDER BY SeqNo", "Breakfast,Breakfast,Breakfast"},
          {"SELECT SeqNo AS V FROM DocFoods WHERE Id={id} ORDER BY SeqNo", "2,3,4"}},
         {{"Foods", "[||" + FoodRow({"r", "", "12:345", "7", "", "Monday", "Breakfast", "", "", "", "Apple", "1 cup", "", "", "", ""}) + "|" +
                        FoodRow({"", "", "678", "", "", "Monday", "Breakfast", "", "TRUE", "", "Pie", "2", "", "D", "note", ""}) + "|" +
                        FoodRow({"", "", "", "", "", "Tuesday", "Breakfast", "", "", "", "", "", "", "", "", ""}) + "]"}}},
        {"rows read in order whatever their numbers",
         {"INSERT INTO DocFoods (Id, SeqNo, FoodName) VALUES ({id}, 9, 'C')",
          "INSERT INTO DocFoods (Id, SeqNo, FoodName) VALUES ({id}, 2, 'A')",
          "INSERT INTO DocFoods (Id, SeqNo, FoodName) VALUES ({id}, 7, 'B')"},
         {},
         {{"Foods", "[||" + FoodRow({"", "", "", "", "", "", "", "", "", "", "A", "", "", "", "", ""}) + "|" +
                        FoodRow({"", "", "", "", "", "", "", "", "", "", "B", "", "", "", "", ""}) + "|" +
                        FoodRow({"", "", "", "", "", "", "", "", "", "", "C", "", "", "", "", ""}) + "]"}},
         nullptr,
         {{"SELECT FoodName AS V FROM DocFoods WHERE Id={id} ORDER BY SeqNo", "A,B,C"},
          {"SELECT SeqNo AS V FROM DocFoods WHERE Id={id} ORDER BY SeqNo", "2,3,4"}},
         {}},
        {"a version-1 row in Australia",
         {},
         {},
         {},
         [&](DocumentClass &d) {
             // The country decides the source of a version-1 row: 61 gives source 1 here, while
             // the same row under 44 in the next case gives none. Amount and measure stand in two
             // fields, and are joined without a blank into "2cup". The override has to last
             // through the save, so it is not taken back here.
             DocumentClass::SetCountryCodeOverride(61);
             d.setDataProperty(QStringLiteral("Foods"),
                               foods({FoodRow({"", "1515151819", "123", "", "", "", "", "", "", "", "Apple", "2", "cup"})}, "1"));
         },
         {{"SELECT Qty AS V FROM DocFoods WHERE Id={id}", "2cup"},
          {"SELECT FoodDSID AS V FROM DocFoods WHERE Id={id}", "1"},
          {"SELECT FoodID AS V FROM DocFoods WHERE Id={id}", "123"},
          {"SELECT FoodDSRevision AS V FROM DocFoods WHERE Id={id}", "<null>"}},
         {}},
        {"a version-1 row in a country without a default data source",
         {},
         {},
         {},
         [&](DocumentClass &d) {
             // Without a source, the food's key is read back as the bare "123", with no colon in
             // front.
             DocumentClass::SetCountryCodeOverride(44);
             d.setDataProperty(QStringLiteral("Foods"),
                               foods({FoodRow({"", "1515151819", "123", "", "", "", "", "", "", "", "Apple", "2", "cup"})}, "1"));
         },
         {{"SELECT FoodDSID AS V FROM DocFoods WHERE Id={id}", "<null>"},
          {"SELECT FoodID AS V FROM DocFoods WHERE Id={id}", "123"}},
         {{"Foods", "[||" + FoodRow({"", "", "123", "", "", "", "", "", "", "", "Apple", "2cup", "", "", "", ""}) + "]"}}},
        {"overrides keep values and status codes; two measures of one name keep the first",
         {},
         {},
         {{"Measures", "[1|[]|[0]|[]]"}, {"Overrides", "[1|[0]|[0]|[]]"}},
         [&](DocumentClass &d) {
             // Only 12.5 is stored as a value. For -4 the value is Null and the status 4, from
             // which the reader makes -4 again. Both -32 and -40 leave value and status Null, so
             // -40 comes back as -32. The reader also adds a fourth array of texts, empty here.
             d.setDataProperty(QStringLiteral("Overrides"),
                               Shape({int16_t(1), Typed<int32_t>(VarType::Long, {0, 5, 6, 7, 8}),
                                      Typed<float>(VarType::Single, {0, 12.5f, -4, -32, -40})}));
             // The second "cup" with 100 is dropped and the first with 250 stays, together with
             // its description. The unknown weight of "slice" is stored as Null and read as -32.
             d.setDataProperty(QStringLiteral("Measures"),
                               Shape({int16_t(1), Strings({"", "cup", "slice", "cup"}),
                                      Typed<float>(VarType::Single, {0, 250, -32, 100}), Strings({"", "a cup", "", "again"})}));
         },
         {{"SELECT Value AS V FROM DocNutrients WHERE Id={id} ORDER BY Nutrient", "12.5,<null>,<null>,<null>"},
          {"SELECT Status AS V FROM DocNutrients WHERE Id={id} ORDER BY Nutrient", "<null>,4,<null>,<null>"},
          {"SELECT EPWeight AS V FROM DocMeasures WHERE Id={id} ORDER BY Measure", "250,<null>"}},
         {{"Overrides", "[1|[0|5|6|7|8]|[0|12.5|-4|-32|-32]|[||||]]"},
          {"Measures", "[1|[|cup|slice]|[0|250|-32]|[|a cup|]]"}}},
        {"group methods: none for method 0, the mapped food only for method 1",
         {},
         {},
         {{"GICalcMethod", "0"}, {"MapGIToId", ""}},
         [&](DocumentClass &d) {
             // Method 1 keeps its mapped food, but cut to 20 characters: the 23 given here lose
             // the last three. Method 2 is saved without the mapped food, so "12:1" is gone after
             // the save. FACalcMethod stays 0 and leaves no row.
             d.setDataProperty(QStringLiteral("GICalcMethod"), int16_t(1));
             d.setDataProperty(QStringLiteral("MapGIToID"), QStringLiteral("12:34567890123456789012"));
             d.setDataProperty(QStringLiteral("AACalcMethod"), int16_t(2));
             d.setDataProperty(QStringLiteral("MapAAToId"), QStringLiteral("12:1"));
         },
         {{"SELECT Type AS V FROM DocOverrideMappings WHERE DocID={id} ORDER BY Type", "2,4"},
          {"SELECT MapFoodID AS V FROM DocOverrideMappings WHERE DocID={id} ORDER BY Type", "12:34567890123456789,<null>"}},
         {{"GICalcMethod", "1"}, {"MapGIToId", "12:34567890123456789"}, {"AACalcMethod", "2"}, {"MapAAToId", ""},
          {"FACalcMethod", "0"}}},
    };
    for (const RowCase &c : cases) {
        // Food rows of the case before would mix with those inserted here under fixed numbers. The
        // other child tables are not emptied, so the cases that expect them empty at first rely on
        // no earlier case having filled them.
        database.Execute(QStringLiteral("DELETE FROM DocFoods"));
        Run(c);
        // The country override is static and not part of a document, so it would reach into the
        // next case and into later tests.
        DocumentClass::SetCountryCodeOverride(0);
    }
}

TEST_P(DocumentRowsComeBackAsSaved, LabelGoalTabAndGridRows)
{
    // Panel nutrients and characterising components, one of each saved in the other list.
    NutrientsRef nutrients = session().Nutrients();
    ASSERT_TRUE(nutrients);
    std::vector<int32_t> components;
    std::vector<int32_t> others;
    // The ids are picked by the flag of each nutrient and not written down, so the test does not
    // depend on which nutrients the definitions hold.
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        const auto n = nutrients->items(i);
        (n->IsCharacterisingComponent ? components : others).push_back(n->id);
    }
    // The elements used below are indexed directly, so too few nutrients must end the test here.
    ASSERT_GE(components.size(), 2u);
    ASSERT_GE(others.size(), 3u);
    // The expected order follows the saving order. The two lists go in as others 0, components 1,
    // others 1, then components 0, others 2. Sorted by flag, the panel gets others 0, 1, 2.
    const QString panelIds =
        QString::number(others[0]) + ',' + QString::number(others[1]) + ',' + QString::number(others[2]);
    // By the same rule component 1 comes before component 0, since it was saved with the first
    // list.
    const QString componentIds = QString::number(components[1]) + ',' + QString::number(components[0]);

    auto widths = [] {
        VariantArray a(VarType::Variant, 0, 12);
        // Position 0 is unused and stays unset. Positions 1 to 7 are not stored whatever their
        // width, even the 200 at position 1. Of the rest, 10 with width 0 and 11 with width 1 are
        // left out, so rows for 8, 9 and 12 remain.
        const int32_t w[] = {0, 200, 1, 1, 1, 1, 1, 1, 1200, -900, 0, 1, 300};
        for (int32_t i = 1; i <= 12; ++i)
            a.Set(i, w[i]);
        return Variant(std::move(a));
    };
    const RowCase cases[] = {
        {"label lists sort by the nutrient's own flag",
         {},
         {},
         {{"NutLabelDefs", "list "}, {"CharacterisingComponentsDefs", "list "}, {"Goals", "[2|[0]|[0]|[0]]"}},
         [&](DocumentClass &d) {
             // A component is placed among the panel nutrients here and a panel nutrient among the
             // components below. All five are stored, and the reader puts each into the list its
             // flag calls for.
             d.setDataProperty(QStringLiteral("NutLabelDefs"),
                               Variant(std::shared_ptr<CxObject>(std::make_shared<NutList>(
                                   std::initializer_list<int32_t>{others[0], components[1], others[1]}))));
             d.setDataProperty(QStringLiteral("CharacterisingComponentsDefs"),
                               Variant(std::shared_ptr<CxObject>(std::make_shared<NutList>(
                                   std::initializer_list<int32_t>{components[0], others[2]}))));
             // The unknown upper goal of -32 is stored as Null and comes back as -32.
             d.setDataProperty(QStringLiteral("Goals"), Shape({int16_t(2), Typed<int32_t>(VarType::Long, {0, 208}),
                                                               Typed<float>(VarType::Single, {0, 5}),
                                                               Typed<float>(VarType::Single, {0, -32})}));
             // The blanks after the name are cut, and the empty second entry keeps its place.
             d.setDataProperty(QStringLiteral("BaseCI"), Strings({"Strawberry  ", ""}));
         },
         {{"SELECT Count(*) AS V FROM DocNutLabelDefs WHERE DocID={id}", "5"},
          {"SELECT MaxGoal AS V FROM DocGoals WHERE ID={id}", "<null>"}},
         {{"NutLabelDefs", "list " + panelIds}, {"CharacterisingComponentsDefs", "list " + componentIds},
          {"Goals", "[2|[0|208]|[0|5]|[0|-32]]"}, {"BaseCI", "[Strawberry|]"}}},
        {"a document based on a template writes no tabs; grid columns skip fixed and empty ones",
         {},
         {},
         {{"TabNames", "[||||||||]"}, {"IsTabVisible", "[True|True|True|True|True|True|True|True|True]"}},
         [&](DocumentClass &d) {
             // The names are set but must not reach DocTabs. The count there is taken over the
             // whole table, so this case has to run before the one in which the template writes
             // its tabs.
             d.setDataProperty(QStringLiteral("TabNames"), Strings({"A", "B", "C", "D", "E", "F", "G", "H", "I"}));
             d.setDataProperty(QStringLiteral("FoodGridColWidths"), widths());
             d.setDataProperty(QStringLiteral("FoodGridColNames"),
                               Strings({"", "c0", "c1", "c2", "c3", "c4", "c5", "c6", "Energy ", "Fat", "c9", "c10", "c11"}));
         },
         {{"SELECT Count(*) AS V FROM DocTabs", "0"},
          {"SELECT ColNo AS V FROM DocFoodItemsGridCols WHERE Id={id} ORDER BY ColNo", "8,9,12"}},
         {{"FoodGridColWidths", "[0|0|0|0|0|0|0|0|1200|-900|0|0|300]"},
          {"FoodGridColNames", "[||||||||Energy|Fat|||c11]"}}},
        {"a template writes its nine tabs",
         {},
         {},
         {},
         [&](DocumentClass &d) {
             d.setDataProperty(QStringLiteral("TabNames"), Strings({"A", "B", "C", "D", "E", "F", "G", "H", "I"}));
             VariantArray visible(VarType::Boolean, 0, 8);
             // Only the second tab is hidden, so a flag that slipped by one position would show.
             for (int32_t i = 0; i <= 8; ++i)
                 visible.Set(i, i != 1);
             d.setDataProperty(QStringLiteral("IsTabVisible"), Variant(std::move(visible)));
         },
         {{"SELECT SeqNo AS V FROM DocTabs WHERE ID={id} ORDER BY SeqNo", "0,1,2,3,4,5,6,7,8"}},
         {{"TabNames", "[A|B|C|D|E|F|G|H|I]"}, {"IsTabVisible", "[True|False|True|True|True|True|True|True|True]"}},
         kRowsTemplate},
    };
    for (const RowCase &c : cases)
        Run(c);

    // The template's last saved widths win for shown columns only.
    const QString section = QStringLiteral("Templates\\100\\FoodItemGridCols");
    // Saving the document left its width for column 8 in the user settings of template 100, not
    // under its own id. Column 12 gives -1 there, although its stored row holds 300.
    EXPECT_EQ(session().GetUserSetting(section, QStringLiteral("Col8"), -1, 3), QStringLiteral("1200"));
    EXPECT_EQ(session().GetUserSetting(section, QStringLiteral("Col12"), -1, 3), QStringLiteral("-1"));
    // Column 8 takes the new setting of 1500 in place of its 1200. Column 9 has a negative width,
    // counts as not shown and keeps -900 in spite of the 500. Column 12 has the setting -1 and
    // keeps its stored 300.
    session().SaveUserSetting(section, QStringLiteral("Col8"), QStringLiteral("1500"));
    session().SaveUserSetting(section, QStringLiteral("Col9"), QStringLiteral("500"));
    auto doc = Read(kDocument);
    EXPECT_EQ(Show(doc->DataProperty(QStringLiteral("FoodGridColWidths"))), "[0|0|0|0|0|0|0|0|1500|-900|0|0|300]");
}

// Each test above runs once for every engine listed, so the expected column texts have to hold for
// both.
INSTANTIATE_TEST_SUITE_P(Engines, DocumentRowsComeBackAsSaved, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         EngineParamName);

} // namespace
