// Typing in the overrides grid: only the Override cells of amount rows and the
// Note cells take an editor, the Override cell takes a number only, the typed
// text is read in the user's locale, and Enter stops at the second-last row.
#include "overrides/OverrideEditing.h"

#include <gtest/gtest.h>

// A named namespace: the directives stay out of the other files of a batch.
namespace typedOverridesAreRead {

using namespace OverrideEditing;

// Follows a typed override through its stages, each a plain function tested without a grid:
// CanEdit decides whether a cell opens, KeyAllowed filters each key against the text already
// there, ReadTyped turns the finished text into a stored value, and EnterMovesDown decides whether
// the cursor moves on. The key filter is looser than the reader, so text that passes it can still
// be refused at the end. Most checks run from tables whose first field names the case in a
// failure.
struct EditCase {
    const char *what;
    int32_t row;
    int32_t col;
    int32_t rowData;
    bool codeRow;
    bool editable;
};

class ACell : public ::testing::TestWithParam<EditCase> {};

TEST_P(ACell, OpensAnEditorOnlyWhereAValueOrNoteGoes)
{
    const EditCase &c = GetParam();
    EXPECT_EQ(CanEdit(c.row, c.col, c.rowData, c.codeRow), c.editable) << c.what;
}

// Columns 4 and 6 are the Override and Note cells. A code row closes the first and keeps the
// second, a category row closes both. The header carries rowData 0, the same as the weight's id,
// so it has to be recognised by its row number.
INSTANTIATE_TEST_SUITE_P(Table, ACell,
                         ::testing::Values(EditCase{"an amount's override", 3, 4, 5, false, true},
                                           EditCase{"an amount's note", 3, 6, 5, false, true},
                                           EditCase{"a code row's override", 3, 4, 400, true, false},
                                           EditCase{"a code row's note", 3, 6, 400, true, true},
                                           EditCase{"a category row", 2, 4, -1, false, false},
                                           EditCase{"a category row's note", 2, 6, -1, false, false},
                                           EditCase{"the header", 0, 4, 0, false, false},
                                           EditCase{"the name", 3, 1, 5, false, false},
                                           EditCase{"the unit", 3, 2, 5, false, false},
                                           EditCase{"the default", 3, 3, 5, false, false},
                                           EditCase{"the result", 3, 5, 5, false, false}));

// The text is what the cell holds before the key arrives: a point is fine after "12" and refused
// after "12.5".
struct KeyCase {
    const char *what;
    int32_t col;
    char key;
    const char *text;
    bool codeRow;
    bool allowed;
};

class AKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AKey, IsFilteredInTheOverrideCellOnly)
{
    const KeyCase &c = GetParam();
    EXPECT_EQ(KeyAllowed(c.col, int16_t(c.key), QString::fromLatin1(c.text), c.codeRow), c.allowed) << c.what;
}

// Point and comma both pass because the filter is given no locale; ReadTyped settles later which
// of them is the decimal sign. Enter and Backspace have to pass, or the cell could be neither
// finished nor corrected. On a code row letters pass as well, since its values are words.
INSTANTIATE_TEST_SUITE_P(Table, AKey,
                         ::testing::Values(KeyCase{"a digit", 4, '7', "12", false, true},
                                           KeyCase{"a letter", 4, 'a', "12", false, false},
                                           KeyCase{"a first point", 4, '.', "12", false, true},
                                           KeyCase{"a second point", 4, '.', "12.5", false, false},
                                           KeyCase{"a first comma", 4, ',', "12", false, true},
                                           KeyCase{"Enter", 4, '\r', "12.5", false, true},
                                           KeyCase{"Backspace", 4, '\b', "12", false, true},
                                           KeyCase{"a letter in a note", 6, 'a', "", false, true},
                                           KeyCase{"a word's start on a code row", 4, 'y', "", true, true}));

struct TypedCase {
    const char *what;
    const char *text;
    QLocale::Language language;
    float value;
    bool keepText;
};

class ATypedOverride : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ATypedOverride, StoresItsValue)
{
    const TypedCase &c = GetParam();
    // The locale is built from the case's language, so the machine's own settings have no say.
    const TypedValue typed = ReadTyped(QString::fromLatin1(c.text), QLocale(c.language));
    EXPECT_FLOAT_EQ(typed.value, c.value) << c.what;
    EXPECT_EQ(typed.keepText, c.keepText) << c.what;
}

// Refused text gives -32, no override, and keepText false. In German the point is a group
// separator, and "12.5" is not a valid grouping. A negative number is refused because negative
// values are codes: a typed -4 would otherwise mean trace.
INSTANTIATE_TEST_SUITE_P(
    Table, ATypedOverride,
    ::testing::Values(TypedCase{"a number", "12.5", QLocale::English, 12.5f, true},
                      TypedCase{"a comma where the locale's sign is one", "12,5", QLocale::German, 12.5f, true},
                      TypedCase{"a point where the locale's sign is a comma", "12.5", QLocale::German, -32, false},
                      TypedCase{"a comma where the locale's sign is a point", "12,5", QLocale::English, -32, false},
                      TypedCase{"cleared", "", QLocale::English, -32, false},
                      TypedCase{"a negative number", "-3", QLocale::English, -32, false},
                      TypedCase{"trace", "trace", QLocale::English, -4, true}));

TEST(Enter, StaysOnTheSecondLastRow)
{
    EXPECT_TRUE(EnterMovesDown(3, 10));
    EXPECT_TRUE(EnterMovesDown(7, 10));
    // With 10 rows the last index is 9. Row 7 may still move to 8, and from 8 on Enter stays put,
    // so the limit is row < rows - 2.
    EXPECT_FALSE(EnterMovesDown(8, 10));
    EXPECT_FALSE(EnterMovesDown(9, 10));
}

TEST(TheMoistureBoxFilter, TakesNumbersOnly)
{
    EXPECT_TRUE(MoistureKeyAllowed('6', QStringLiteral("")));
    // The moisture box has no words, so a letter is refused even in an empty box, unlike in the
    // Override cell of a code row.
    EXPECT_FALSE(MoistureKeyAllowed('y', QStringLiteral("")));
    EXPECT_FALSE(MoistureKeyAllowed('.', QStringLiteral("6.5")));
}

} // namespace
