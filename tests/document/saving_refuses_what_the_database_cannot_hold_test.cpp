// A save that the database could not hold as asked is refused before anything
// is written, with a sentence that says why: a blank name or one holding
// control characters given to save as, and more food rows than a document
// numbers. The database and the document in memory stay as they were.
#include "DocumentDatabase.h"

#include "common/diagnostics/DebugMod.h"
#include "document/SaveChecks.h"

using namespace DocumentTest;

namespace RefusedSavesTest {

// Asks for saves that must be refused, then compares a snapshot of the tables and the document in
// memory with what they were before. The fixture runs on both engines and stores one template and
// one document with a single food row. Tests set the error handlers first, since these decide
// whether a refusal arrives as a message box or as a CxError. Two further saves, with a permitted
// name and with exactly the largest number of rows, show that the checks do not refuse too much.
constexpr int32_t kTemplate = 11;
constexpr int32_t kApplePie = 201;

QString foodRow(int n)
{
    // A row is 15 fields joined by tabs, with the name in field 10 and the quantity in field 11.
    // Row 1 is thus ten tabs, "Food 1", a tab, "1 g" and three more tabs.
    QStringList fields(15);
    fields[10] = QStringLiteral("Food %1").arg(n);
    fields[11] = QStringLiteral("1 g");
    return fields.join(QLatin1Char('\t'));
}

// The "Foods" value of a record of that many food rows.
Variant foodsOf(int rows)
{
    // The bounds are inclusive, and elements 0 and 1 stay empty ahead of the rows. Three rows need
    // bounds 0 to 4 and fill elements 2, 3 and 4.
    VariantArray foods(VarType::String, 0, rows + 1);
    foods.Set(0, QString());
    foods.Set(1, QString());
    for (int i = 0; i < rows; ++i)
        foods.Set(i + 2, foodRow(i + 1));
    return Variant(std::move(foods));
}

// The error handlers on (a normal run) or off (as with "-noerrh") for one test.
class ErrorHandlers {
public:
    // The old setting is read in the initializer, before the body overwrites it, so the destructor
    // can restore it however the test ends.
    explicit ErrorHandlers(bool on) : previous_(DebugMod::ErrorHandlersOn) { DebugMod::ErrorHandlersOn = on; }
    ~ErrorHandlers() { DebugMod::ErrorHandlersOn = previous_; }

private:
    bool previous_;
};

class RefusedSaves : public OnBothEngines {
protected:
    void SetUp() override
    {
        OnBothEngines::SetUp();
        // A skip inside the base SetUp returns from that function only. Without this check the
        // inserts would run against a database that was not made.
        if (IsSkipped())
            return;
        const QString insert = QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                              "DateCreated) VALUES (?, ?, ?, ?, 1, ?)");
        const Variant created = DateValue::FromDateTime(QDateTime(QDate(2020, 5, 4), QTime(9, 30)));
        database.Execute(insert, {kTemplate, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId,
                                  Variant::Null(), created});
        database.Execute(insert, {kApplePie, QStringLiteral("Apple pie"), ProgramDatabase::MyDocumentsFolderId,
                                  kTemplate, created});
        // The food row has SeqNo 2, the number at which a document's food rows begin; the test at
        // the limit relies on that count.
        database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, 2, 'Apple', '1 g')"),
                         {kApplePie});
        database.Open();
    }

    std::unique_ptr<DocumentClass> openApplePie()
    {
        auto doc = database.NewDocument();
        bool opened = false;
        doc->OpenDoc(kApplePie, false, true, opened);
        EXPECT_TRUE(opened);
        return doc;
    }

    // Lines up the listed columns of both tables in a fixed order, so that one comparison shows an
    // added, removed or renamed document or food row. Other columns are not covered.
    QStringList snapshot()
    {
        QStringList out;
        for (const char *column : {"ID", "Name", "FolderID"})
            out << database.Column(QStringLiteral("SELECT * FROM Documents ORDER BY ID"), QLatin1String(column));
        for (const char *column : {"Id", "SeqNo", "FoodName"})
            out << database.Column(QStringLiteral("SELECT * FROM DocFoods ORDER BY Id, SeqNo"), QLatin1String(column));
        return out;
    }
};

TEST_P(RefusedSaves, SaveAsRefusesABlankNameOrOneWithControlCharacters)
{
    ErrorHandlers handlers(true);
    const struct {
        const char *name;
        QString given;
        // The text may be just part of the message: the later cases leave out the "Unable to save
        // document: " that the first ones include.
        const char *told;
    } cases[] = {
        {"an empty name", QString(), "Unable to save document: No name is specified."},
        {"a name of blanks", QStringLiteral("   "), "Unable to save document: No name is specified."},
        {"a NUL", QStringLiteral("Pear") + QChar(0) + QStringLiteral("pie"),
         "Unable to save document: A name cannot contain control characters such as tabs or line breaks."},
        {"a TAB", QStringLiteral("Pear\tpie"), "A name cannot contain control characters"},
        {"a line break", QStringLiteral("Pear\r\npie"), "A name cannot contain control characters"},
        {"an escape", QStringLiteral("Pear\x1bpie"), "A name cannot contain control characters"},
        {"a delete", QStringLiteral("Pear\x7fpie"), "A name cannot contain control characters"},
    };
    const QStringList before = snapshot();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = openApplePie();
        // The boxes belong to the fixture's database and pile up over the cases, so they are
        // cleared for the count to be about this save alone.
        database.Boxes().shown.clear();
        // Starts as true, so that a refusal has to set it to false and cannot pass by leaving it
        // untouched.
        bool saved = true;
        doc->SaveAs(c.given, ProgramDatabase::MyDocumentsFolderId, saved);
        EXPECT_FALSE(saved);
        EXPECT_EQ(database.Boxes().Count(QString::fromUtf8(c.told)), 1) << database.Boxes().All().toStdString();
        EXPECT_EQ(snapshot(), before);
        // The document must keep its old name and ID, as the refused name must not have reached
        // it.
        EXPECT_EQ(doc->DocName(), QStringLiteral("Apple pie"));
        EXPECT_EQ(doc->docid(), kApplePie);
    }
    // A name that holds none is saved as before.
    auto doc = openApplePie();
    bool saved = false;
    // Double quotes are not control characters, so this name has to pass.
    doc->SaveAs(QStringLiteral("Pear pie \"special\""), ProgramDatabase::MyDocumentsFolderId, saved);
    EXPECT_TRUE(saved) << database.Boxes().All().toStdString();
}

TEST_P(RefusedSaves, WithoutErrorHandlersTheRefusalGoesToTheCaller)
{
    ErrorHandlers handlers(false);
    auto doc = openApplePie();
    bool saved = true;
    try {
        doc->SaveAs(QStringLiteral(" "), ProgramDatabase::MyDocumentsFolderId, saved);
        // Reached only if SaveAs returns normally, which would mean that the refusal got lost.
        ADD_FAILURE() << "no refusal was raised";
    } catch (const CxError &e) {
        // The caller gets the bare reason, without the "Unable to save document: " that the
        // message box puts before it.
        EXPECT_EQ(e.Description(), QStringLiteral("No name is specified."));
    }
    // The flag must have been set to false before the exception left SaveAs, as nothing after the
    // throw could do it.
    EXPECT_FALSE(saved);
    EXPECT_TRUE(database.Boxes().shown.empty());
}

TEST_P(RefusedSaves, ARecordOfMoreFoodRowsThanADocumentNumbersIsNotSavedAndKeptWhole)
{
    ErrorHandlers handlers(true);
    const QStringList before = snapshot();
    const QString told = QStringLiteral("A document can hold no more than 32,766 food rows.");
    for (const bool asNew : {false, true}) {
        SCOPED_TRACE(asNew ? "save as" : "save");
        auto doc = openApplePie();
        // One row too many: 32,767 rows numbered from 2 would reach 32,768, one more than a 16-bit
        // signed number holds.
        doc->setDataProperty(QStringLiteral("Foods"), foodsOf(SaveChecks::kMostFoodRows + 1));
        database.Boxes().shown.clear();
        bool saved = true;
        if (asNew)
            doc->SaveAs(QStringLiteral("Long record"), ProgramDatabase::MyDocumentsFolderId, saved);
        else
            doc->Save(saved, false, true, 0);
        EXPECT_FALSE(saved);
        EXPECT_EQ(database.Boxes().Count(told), 1) << database.Boxes().All().toStdString();
        // The refusal must come from the check on the number of rows, not from a number
        // overflowing halfway through the save.
        EXPECT_EQ(database.Boxes().Count(QStringLiteral("Overflow")), 0);
        EXPECT_EQ(snapshot(), before);
        // Every row is still in the document, and it is still unsaved.
        const Variant foods = doc->DataProperty(QStringLiteral("Foods"));
        // With 32,767 rows after two leading elements, the last index is 32,768, which is the
        // limit plus 2. Comparing the last element as well shows that the end was not cut off.
        EXPECT_EQ(foods.Array().UBound(), SaveChecks::kMostFoodRows + 2);
        EXPECT_EQ(foods.Array().At(SaveChecks::kMostFoodRows + 2).ToString(), foodRow(SaveChecks::kMostFoodRows + 1));
        EXPECT_TRUE(doc->IsModified());
    }
}

TEST_P(RefusedSaves, ARecordOfAsManyFoodRowsAsADocumentNumbersIsSaved)
{
    if (database.engine() != Engine::Sqlite)
        GTEST_SKIP() << "the limit is the document's own; one engine shows it";
    ErrorHandlers handlers(true);
    auto doc = openApplePie();
    doc->setDataProperty(QStringLiteral("Foods"), foodsOf(SaveChecks::kMostFoodRows));
    bool saved = false;
    doc->Save(saved, false, true, 0);
    ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
    // Exactly 32,766 rows also means that the fixture's "Apple" row was replaced; had it stayed,
    // there would be one more.
    EXPECT_EQ(database.Column(QStringLiteral("SELECT Count(*) AS N FROM DocFoods WHERE Id=201"), QStringLiteral("N")),
              QStringList{QStringLiteral("32766")});
    // Numbering starts at 2, so the last of 32,766 rows gets 32,767, the largest value of a 16-bit
    // signed number.
    EXPECT_EQ(database.Column(QStringLiteral("SELECT Max(SeqNo) AS N FROM DocFoods WHERE Id=201"), QStringLiteral("N")),
              QStringList{QStringLiteral("32767")});
}

// The tests run once for either engine; EngineParamName supplies the ending that tells the two
// runs apart.
INSTANTIATE_TEST_SUITE_P(Engines, RefusedSaves, ::testing::Values(Engine::Sqlite, Engine::Postgres), EngineParamName);

} // namespace RefusedSavesTest
