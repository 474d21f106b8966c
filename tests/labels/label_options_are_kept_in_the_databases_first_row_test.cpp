// The label options live once per database in the first "LabelProperties" row:
// a binding adds a "Default" row to an empty table, reads every option with its
// reading default, saves each write at once and keeps the copies the panel and
// the allergen statement use until the next binding.
#include "LabelDatabase.h"

#include "common/CxError.h"

#include <functional>

using namespace LabelTest;

namespace {

// Tests look at the options from two sides: through a label model, and through SQL on a connection
// of its own, which shows what has really been saved and not what a model still holds.
class LabelOptions : public ::testing::Test {
protected:
    QStringList Names() const
    {
        return db.Column(QStringLiteral("SELECT Name FROM LabelProperties"), QStringLiteral("Name"));
    }
    void EmptyTheTable() const { db.Execute(QStringLiteral("DELETE FROM LabelProperties")); }
    // Each call makes a new model that reads the row afresh, so its answers prove what was saved.
    // Dropping the returned pointer also closes the row the model holds.
    std::unique_ptr<LabelSpec> Bound()
    {
        auto label = std::make_unique<LabelSpec>();
        label->setDoc(recipe.Doc());
        return label;
    }

    LabelDatabase db;
    Recipe recipe{db};
};

TEST_F(LabelOptions, AnEmptyTableGetsOneDefaultRowAndLaterBindingsNone)
{
    EmptyTheTable();
    // Without a table known to be empty, the single "Default" row below would not prove that a
    // binding added it.
    ASSERT_TRUE(Names().isEmpty());
    {
        // Two models are bound at the same time and one is bound twice. The third comes after both
        // have gone, so the added row must outlive the model that made it.
        auto first = Bound();
        EXPECT_EQ(Names(), QStringList{QStringLiteral("Default")});
        auto second = Bound();
        second->setDoc(recipe.Doc());
    }
    auto third = Bound();
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Default")});
}

TEST_F(LabelOptions, OfSeveralRowsTheFirstIsUsedAndNoneIsAdded)
{
    EmptyTheTable();
    // The two rows differ in both values, so a read from the wrong one shows: 12 and 1 belong to
    // the first row, 14 and 0 to the second.
    db.Execute(QStringLiteral("INSERT INTO LabelProperties (Name, FontSize, NameCase) VALUES (?, ?, ?)"),
               {Variant(QStringLiteral("Shop")), Variant(12.0f), Variant(int16_t(1))});
    db.Execute(QStringLiteral("INSERT INTO LabelProperties (Name, FontSize, NameCase) VALUES (?, ?, ?)"),
               {Variant(QStringLiteral("Another")), Variant(14.0f), Variant(int16_t(0))});
    auto label = Bound();
    EXPECT_EQ(label->FontSize(), 12.0f);
    EXPECT_EQ(label->NameCase(), 1);
    label->setFontSize(9);
    // Selecting by name proves that the write went to the row that was read.
    EXPECT_EQ(db.Column(QStringLiteral("SELECT FontSize FROM LabelProperties WHERE Name='Shop'"),
                        QStringLiteral("FontSize")),
              QStringList{QStringLiteral("9")});
    EXPECT_EQ(Names().size(), 2);
}

// Every option by its read and its write, the column it is kept in, its reading
// default and the value a row the model adds holds.
struct BooleanOption {
    // Kept apart from the property's name because some differ: ShowLabelFootnotes is stored in
    // IsShowLabelFootnotes.
    const char *column;
    std::function<bool(LabelSpec &)> read;
    std::function<void(LabelSpec &, bool)> write;
    // The answer when the column is Null or when the model has no row.
    bool readingDefault;
    // Differs from the reading default for IsShowCalories and IgnoreMissingValuesForVitamins: a
    // new row holds true, while a Null reads false.
    bool newRow;
};

// Builds both accessors from one name: FontBold gives s.FontBold() for the read and, by pasting,
// s.setFontBold(v) for the write. An option whose setter does not follow this pattern cannot be
// listed with it.
#define CX_OPTION(Property, Column, ReadingDefault, NewRow)                                                            \
    BooleanOption{Column, [](LabelSpec &s) { return s.Property(); },                                                   \
                  [](LabelSpec &s, bool v) { s.set##Property(v); }, ReadingDefault, NewRow}

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<BooleanOption> &BooleanOptions()
{
    static const std::vector<BooleanOption> options = {
        CX_OPTION(ShowTitle, "ShowTitle", true, true),
        CX_OPTION(ShowIngredientStatement, "ShowIngredientStatement", true, true),
        CX_OPTION(ShowStorageInstructions, "ShowStorageInstructions", true, true),
        CX_OPTION(ShowPreparationInstructions, "IsShowPreparationInstructions", true, true),
        CX_OPTION(ShowLabelFootnotes, "IsShowLabelFootnotes", true, true),
        CX_OPTION(ShowLabelDescription, "IsShowLabelDescription", true, true),
        CX_OPTION(IsShowCharacterisingComponents, "IsShowCharacterisingComponents", true, true),
        CX_OPTION(ShowNIP, "ShowNIP", true, true),
        CX_OPTION(ShowUserInfo, "ShowUserInfo", true, true),
        CX_OPTION(IsV338Label, "IsV338Label", false, false),
        CX_OPTION(IsShowLessThan, "IsShowLessThan", true, true),
        CX_OPTION(IsUseFSANZLessThanValues, "IsUseFSANZLessThanValues", false, false),
        CX_OPTION(IsExcludeAllergenProductStatements, "IsExcludeAllergenProductStatements", false, false),
        CX_OPTION(IsRoundVerySmallValuesToZero, "IsRoundVerySmallValuesToZero", false, false),
        CX_OPTION(IsShowCalories, "IsShowCalories", false, true),
        CX_OPTION(IsShowMMOLS, "IsShowMMOLS", true, true),
        CX_OPTION(IsUseRoundingRules, "IsUseRoundingRules", true, true),
        CX_OPTION(IsShowNIPGridlines, "IsShowNIPGridlines", true, true),
        CX_OPTION(FontBold, "FontBold", false, false),
        CX_OPTION(FontItalic, "FontItalic", false, false),
        CX_OPTION(IsEmphasizeAllergens, "IsEmphasizeAllergens", true, true),
        CX_OPTION(IsShowContainsStatement, "IsShowContainsStatement", true, true),
        CX_OPTION(IsAppendCCToIS, "IsAppendCCToIS", true, true),
        CX_OPTION(IsAppendContainsToIS, "IsAppendContainsToIS", true, true),
        CX_OPTION(IsAppendContaminantsToIS, "IsAppendContaminantsToIS", true, true),
        CX_OPTION(IsShowContaminantsStatement, "IsShowContaminantsStatement", true, true),
        CX_OPTION(IgnoreMissingValuesForVitamins, "IgnoreMissingValuesForVitamins", false, true),
    };
    return options;
}
#undef CX_OPTION

// Needs no default fields, since a case option reads 3 both from a new row and from a Null.
struct CaseOption {
    const char *column;
    std::function<int32_t(LabelSpec &)> read;
    std::function<void(LabelSpec &, int32_t)> write;
};

// The property name also becomes the column text, so this fits only options whose column has the
// same name as the property.
#define CX_CASE(Property)                                                                                              \
    CaseOption{#Property, [](LabelSpec &s) { return s.Property(); },                                                   \
               [](LabelSpec &s, int32_t v) { s.set##Property(v); }}

const std::vector<CaseOption> &CaseOptions()
{
    static const std::vector<CaseOption> options = {
        CX_CASE(CharacterisingComponentsCase), CX_CASE(IngredientStatementCase), CX_CASE(NutrientCase),
        CX_CASE(StorageInstructionsCase),      CX_CASE(PreparationInstructionsCase), CX_CASE(LabelFootnotesCase),
        CX_CASE(LabelDescriptionCase),         CX_CASE(AllergenCase),            CX_CASE(AdvisoryCase),
        CX_CASE(InfoCase),                     CX_CASE(NameCase),
    };
    return options;
}
#undef CX_CASE

TEST_F(LabelOptions, ANewRowHoldsTheTablesDefaults)
{
    EmptyTheTable();
    auto label = Bound();
    for (const BooleanOption &o : BooleanOptions())
        EXPECT_EQ(o.read(*label), o.newRow) << o.column;
    // Checked apart from the list: a new row holds false here, although a Null in the same column
    // reads true.
    EXPECT_FALSE(label->ShowAllergens());
    // Columns without a default are Null and read their reading defaults.
    for (const CaseOption &o : CaseOptions())
        EXPECT_EQ(o.read(*label), 3) << o.column;
    EXPECT_EQ(label->FontSize(), 10.0f);
    EXPECT_EQ(label->FontNAme(), QStringLiteral("Arial"));
    EXPECT_EQ(label->ContaminantsStatementPhrase(), QString());
}

TEST_F(LabelOptions, NullColumnsReadTheReadingDefaults)
{
    EmptyTheTable();
    // Collects one assignment per column, such as "ShowTitle=NULL", to be joined into a single
    // UPDATE.
    QStringList nulls;
    for (const BooleanOption &o : BooleanOptions())
        nulls << QString::fromLatin1(o.column) + QStringLiteral("=NULL");
    for (const CaseOption &o : CaseOptions())
        nulls << QString::fromLatin1(o.column) + QStringLiteral("=NULL");
    nulls << QStringLiteral("ShowAllergens=NULL") << QStringLiteral("ShowAdvisories=NULL")
          << QStringLiteral("FontName=NULL") << QStringLiteral("FontSize=NULL")
          << QStringLiteral("ContaminantsStatement=NULL");
    {
        // The binding is made only to add a row. Without it the UPDATE would find nothing to
        // change and the label below would read a new row's values instead of Nulls.
        auto adding = Bound();
    }
    db.Execute(QStringLiteral("UPDATE LabelProperties SET ") + nulls.join(QStringLiteral(", ")));
    auto label = Bound();
    for (const BooleanOption &o : BooleanOptions())
        EXPECT_EQ(o.read(*label), o.readingDefault) << o.column;
    for (const CaseOption &o : CaseOptions())
        EXPECT_EQ(o.read(*label), 3) << o.column;
    EXPECT_TRUE(label->ShowAllergens());
    // The two neighbouring options part here: allergens are shown when nothing is stored,
    // advisories are not.
    EXPECT_FALSE(label->ShowAdvisories());
    EXPECT_EQ(label->FontSize(), 10.0f);
    EXPECT_EQ(label->FontNAme(), QStringLiteral("Arial"));
    EXPECT_EQ(label->ContaminantsStatementPhrase(), QString());
    EXPECT_EQ(label->SameLineStatementPhrase(), QString());
    EXPECT_EQ(label->SameFacilityStatementPhrase(), QString());
}

TEST_F(LabelOptions, EveryWriteIsSavedAtOnceInItsOwnColumn)
{
    auto writer = Bound();
    for (const BooleanOption &o : BooleanOptions()) {
        // The value opposite to the default goes first, so a write that never reached the row
        // cannot pass as a default. The second write leaves the option at its reading default.
        for (bool value : {!o.readingDefault, o.readingDefault}) {
            o.write(*writer, value);
            EXPECT_EQ(o.read(*writer), value) << o.column;
            EXPECT_EQ(o.read(*Bound()), value) << o.column << ": a later binding reads the row as saved";
            // A column name cannot be a bound parameter in SQL, so it is put into the text; it
            // comes from the list above. The helper gives a yes/no column back as "True" or
            // "False".
            EXPECT_EQ(db.Column(QStringLiteral("SELECT %1 FROM LabelProperties").arg(QString::fromLatin1(o.column)),
                                QString::fromLatin1(o.column)),
                      QStringList{value ? QStringLiteral("True") : QStringLiteral("False")})
                << o.column;
        }
    }
    int32_t code = 0;
    for (const CaseOption &o : CaseOptions()) {
        o.write(*writer, code);
        EXPECT_EQ(o.read(*Bound()), code) << o.column;
        EXPECT_EQ(db.Column(QStringLiteral("SELECT %1 FROM LabelProperties").arg(QString::fromLatin1(o.column)),
                            QString::fromLatin1(o.column)),
                  QStringList{QString::number(code)})
            << o.column;
        // The codes run 0, 1, 2, 3, 4 and then 0 again, so neighbours in the list get different
        // codes and a write that lands in the next column is noticed.
        code = (code + 1) % 5;
    }
    writer->setFontSize(11.5f);
    writer->setFontNAme(QStringLiteral("Courier New"));
    writer->setContaminantsStatementPhrase(QStringLiteral("May be present:"));
    auto reader = Bound();
    EXPECT_EQ(reader->FontSize(), 11.5f);
    EXPECT_EQ(reader->FontNAme(), QStringLiteral("Courier New"));
    EXPECT_EQ(reader->ContaminantsStatementPhrase(), QStringLiteral("May be present:"));
    // The phrase is kept in a column without "Phrase" in its name.
    EXPECT_EQ(db.Column(QStringLiteral("SELECT ContaminantsStatement FROM LabelProperties"),
                        QStringLiteral("ContaminantsStatement")),
              QStringList{QStringLiteral("May be present:")});
}

TEST_F(LabelOptions, AnyNonZeroYesNoValueReadsTrue)
{
    // This binding makes sure there is a row for the UPDATE to change. The values are written by
    // SQL because the model's own setters take a bool and could not store a 5.
    auto label = Bound();
    db.Execute(QStringLiteral("UPDATE LabelProperties SET FontBold=5, IsShowCalories=-1, IsShowMMOLS=0"));
    auto again = Bound();
    EXPECT_TRUE(again->FontBold());
    EXPECT_TRUE(again->IsShowCalories());
    EXPECT_FALSE(again->IsShowMMOLS());
}

TEST_F(LabelOptions, AWriteReadsBackAtOnceWhileTheCopiesWaitForTheNextBinding)
{
    auto label = Bound();
    // Known values are written and bound first, so the copies checked below start from true,
    // false, 3 and false.
    label->setIsShowLessThan(true);
    label->setIsShowCalories(false);
    label->setNutrientCase(3);
    label->setIsExcludeAllergenProductStatements(false);
    label->setDoc(recipe.Doc());
    ASSERT_TRUE(label->Copies().IsShowLessThan);

    label->setIsShowLessThan(false);
    label->setIsShowCalories(true);
    label->setNutrientCase(1);
    label->setIsExcludeAllergenProductStatements(true);
    // The property answers from the row and the copy from the last binding, so the two disagree
    // until setDoc runs again. Code that changes an option used by the panel or the allergen
    // statement must therefore bind again.
    EXPECT_FALSE(label->IsShowLessThan());
    EXPECT_TRUE(label->Copies().IsShowLessThan);
    EXPECT_FALSE(label->Copies().IsShowCalories);
    EXPECT_EQ(label->Copies().NutrientCase, 3);
    EXPECT_FALSE(label->Copies().IsExcludeAllergenProductStatements);

    // Binding the same document is enough to refresh the copies.
    label->setDoc(recipe.Doc());
    EXPECT_FALSE(label->Copies().IsShowLessThan);
    EXPECT_TRUE(label->Copies().IsShowCalories);
    EXPECT_EQ(label->Copies().NutrientCase, 1);
    EXPECT_TRUE(label->Copies().IsExcludeAllergenProductStatements);
}

// A blank name is stored as Null, which the column helper shows as "<null>", and is then read as
// Arial. A name of 60 characters is stored and read as its first 50.
TEST_F(LabelOptions, FontNamesAreTrimmedEmptyReadsArialAndLongOnesAreCut)
{
    auto label = Bound();
    const struct {
        QString written;
        QString read;
        QString stored;
    } cases[] = {
        {QStringLiteral("Times New Roman   "), QStringLiteral("Times New Roman"), QStringLiteral("Times New Roman")},
        {QString(), QStringLiteral("Arial"), QStringLiteral("<null>")},
        {QStringLiteral("   "), QStringLiteral("Arial"), QStringLiteral("<null>")},
        {QString(60, QLatin1Char('x')), QString(50, QLatin1Char('x')), QString(50, QLatin1Char('x'))},
    };
    for (const auto &c : cases) {
        label->setFontNAme(c.written);
        EXPECT_EQ(label->FontNAme(), c.read) << c.written.toStdString();
        EXPECT_EQ(db.Column(QStringLiteral("SELECT FontName FROM LabelProperties"), QStringLiteral("FontName")),
                  QStringList{c.stored})
            << c.written.toStdString();
    }
}

TEST_F(LabelOptions, ACaseCodeOutsideTheListedOnesIsKept)
{
    auto label = Bound();
    // Codes are not brought into the listed range; 32767 is the largest signed 16-bit value.
    for (int32_t code : {7, -1, 32767}) {
        label->setNameCase(code);
        auto other = Bound();
        EXPECT_EQ(other->NameCase(), code);
    }
}

TEST_F(LabelOptions, AReadOnlyDatabaseWithAnEmptyTablePassesItsErrorToTheBinder)
{
    // The rows must go while the file can still be written.
    EmptyTheTable();
    db.ReopenReadOnly();
    // Made after the reopening, so that it takes the session as it now stands; the fixture's own
    // recipe was given its session before.
    Recipe locked(db);
    LabelSpec label;
    // With no row to read, the binding has to add one, and that is the write the file refuses.
    EXPECT_THROW(label.setDoc(locked.Doc()), CxError);
    EXPECT_TRUE(Names().isEmpty());
    // Bound without a row, it answers the reading defaults.
    EXPECT_TRUE(label.ShowTitle());
    EXPECT_EQ(label.NameCase(), 3);
    EXPECT_EQ(label.FontNAme(), QStringLiteral("Arial"));
}

TEST_F(LabelOptions, AWriteTheDatabaseCannotSavePassesItsErrorAndKeepsTheRow)
{
    {
        // Leaves a row holding True before the file is locked. The later binding then has nothing
        // to add and succeeds, so the error comes from the option's write alone.
        auto adding = Bound();
        adding->setShowTitle(true);
    }
    db.ReopenReadOnly();
    Recipe locked(db);
    LabelSpec label;
    label.setDoc(locked.Doc());
    EXPECT_THROW(label.setShowTitle(false), CxError);
    // Read through the other connection, to prove that the stored value is untouched and not just
    // the model's view of it.
    EXPECT_EQ(db.Column(QStringLiteral("SELECT ShowTitle FROM LabelProperties"), QStringLiteral("ShowTitle")),
              QStringList{QStringLiteral("True")});
}

TEST_F(LabelOptions, WithoutADocumentItSaysSoAndAnswersTheReadingDefaults)
{
    {
        // 14 and 1 differ from the reading defaults 10 and 3, so the answers below show whether
        // the row is still being read.
        auto stored = Bound();
        stored->setFontSize(14);
        stored->setNameCase(1);
    }
    LabelSpec label;
    label.setDoc(nullptr);
    // The missing document is reported in one message box and, unlike a failed write, does not
    // throw.
    EXPECT_EQ(db.Boxes().Count(QStringLiteral("do mdoc is nothing things....")), 1) << db.Boxes().All().toStdString();
    EXPECT_EQ(label.FontSize(), 10.0f);
    EXPECT_EQ(label.NameCase(), 3);
    EXPECT_FALSE(label.IsShowCalories());
    EXPECT_TRUE(label.ShowAllergens());
    // A write has no row to go to and says so.
    EXPECT_THROW(label.setFontSize(12), CxError);

    // A later binding finds the row again.
    label.setDoc(recipe.Doc());
    EXPECT_EQ(label.FontSize(), 14.0f);
    EXPECT_EQ(label.NameCase(), 1);
}

// Copies left over from an earlier document would let the panel use options that no longer belong
// to the bound one. Both ways of ending without a row are tried, a binding that throws and a null
// document.
TEST_F(LabelOptions, ABindingWithoutARowKeepsNoCopiesOfAnEarlierOne)
{
    auto label = Bound();
    // Each of the three is set away from its reading default, so a copy that survives the failed
    // binding is seen.
    label->setNutrientCase(1);
    label->setIsShowCalories(true);
    label->setIsShowLessThan(false);
    label->setDoc(recipe.Doc());
    ASSERT_EQ(label->Copies().NutrientCase, 1);

    // A document of no database has no options row to open.
    auto loose = std::make_shared<DocumentClass>();
    // The error reaches the caller, but the copies have already gone back to 3, false and true by
    // then.
    EXPECT_THROW(label->setDoc(loose), CxError);
    EXPECT_EQ(label->Copies().NutrientCase, 3);
    EXPECT_FALSE(label->Copies().IsShowCalories);
    EXPECT_TRUE(label->Copies().IsShowLessThan);
    EXPECT_EQ(label->NutrientCase(), 3);

    // Brings the copy back to 1, so the null document has something to clear and does not merely
    // repeat the result of the failed binding.
    label->setDoc(recipe.Doc());
    ASSERT_EQ(label->Copies().NutrientCase, 1);
    label->setDoc(nullptr);
    EXPECT_EQ(label->Copies().NutrientCase, 3);
}

TEST_F(LabelOptions, ThePhrasesWithoutColumnsFailToBeWritten)
{
    auto label = Bound();
    // No column exists for these two phrases, so the write throws and the phrase goes on reading
    // empty.
    EXPECT_THROW(label->setSameLineStatementPhrase(QStringLiteral("Same line")), CxError);
    EXPECT_THROW(label->setSameFacilityStatementPhrase(QStringLiteral("Same facility")), CxError);
    EXPECT_EQ(label->SameLineStatementPhrase(), QString());
    // The row is not left half edited: the next write is saved.
    label->setShowTitle(false);
    EXPECT_FALSE(Bound()->ShowTitle());
}

TEST_F(LabelOptions, BindingAgainClosesTheRowItHeld)
{
    // The counter is compared with its value at the start, since other recordsets may be open
    // already.
    const int32_t before = LiveRecordsetCount;
    {
        LabelSpec label;
        label.setDoc(recipe.Doc());
        EXPECT_EQ(LiveRecordsetCount, before + 1);
        label.setDoc(recipe.Doc());
        label.setDoc(recipe.Doc());
        // Three bindings still hold one recordset; a row left open by each would make it before +
        // 3.
        EXPECT_EQ(LiveRecordsetCount, before + 1);
        label.setDoc(nullptr);
        EXPECT_EQ(LiveRecordsetCount, before);
        // Bound once more so that the model still holds a row when the scope ends, and its
        // destruction has one to close.
        label.setDoc(recipe.Doc());
    }
    EXPECT_EQ(LiveRecordsetCount, before);
}

} // namespace
