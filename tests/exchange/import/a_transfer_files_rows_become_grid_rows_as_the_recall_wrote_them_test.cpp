// The rows of a transfer file as the grid will get them: meals, headings and
// foods with their key, name, quantity, frequency and note; lines that insert
// nothing take no row number, and an unknown kind is named and passed over.
#include "CastFiles.h"

#include <cmath>
#include <gtest/gtest.h>

namespace transfer_file_rows {
namespace {

using namespace CastFiles;
using Kind = CastEffect::Kind;
using RowKind = CastEffect::RowKind;

// Wraps the rows in the bytes Version10 makes of them and reads those with the C locale, so the
// counts and weights in the tests that call this take a point as decimal mark. The bytes go in
// directly and the file name is passed only beside them.
CastEffects Import(const QStringList &rows)
{
    return CastTransferFile(QLocale::c()).ImportBytes(Bytes(Version10(rows)), QStringLiteral("t.cxv"));
}

// The kind decides only the indentation of the note here, 4 blanks for FT and 8 for AF in either
// letter case, while every other field must come out the same.
TEST(TransferFileRows, AFoodRowGivesItsKeyNameQuantityFrequencyAndIndentedNote)
{
    const struct {
        const char *kind;
        int indent;
    } cases[] = {{"FT", 4}, {"AF", 8}, {"ft", 4}, {"af", 8}};
    for (const auto &c : cases) {
        const CastEffects effects = Import({FoodRow(QString::fromLatin1(c.kind), QStringLiteral("A12"),
                                                    QStringLiteral("Apple"), QStringLiteral("medium"),
                                                    QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("w"),
                                                    QStringLiteral("150"))});
        const auto rows = Rows(effects);
        // The size is asserted, not just expected, because the next line indexes the first row.
        ASSERT_EQ(rows.size(), 1) << c.kind;
        const CastEffect &row = rows[0];
        EXPECT_EQ(row.rowKind, RowKind::Food);
        EXPECT_EQ(row.row, 1);
        EXPECT_EQ(row.foodKey, QStringLiteral("A12"));
        // The two blanks after the bracketed key belong to the name and must stay.
        EXPECT_EQ(row.foodName, QStringLiteral("Apple [A12]  "));
        // Two portions of 150 grams each: 2 x 150 = 300, written with two decimals. The note below
        // keeps the count of 2 and not this product.
        EXPECT_EQ(row.quantity, QStringLiteral("300.00g"));
        EXPECT_EQ(row.frequency, QStringLiteral("3w"));
        EXPECT_EQ(row.note, QString(c.indent, QLatin1Char(' ')) + QStringLiteral("Apple [2 medium 3w]")) << c.kind;
        EXPECT_TRUE(Boxes(effects).isEmpty());
    }
}

// A heading's text goes into the note and a meal's into mealName, and the other of the two stays
// empty.
TEST(TransferFileRows, HeadingsAreCapitalisedAndIndentedAndAMealKeepsItsNameAsWritten)
{
    // NULL is recognised before blanks are trimmed: a bare NULL leaves just the six blanks of an
    // AS heading, while "  null " is trimmed and capitalised into the visible text NULL. A meal is
    // neither trimmed nor capitalised, and NULL is a name like any other there.
    const struct {
        const char *kind, *text;
        RowKind rowKind;
        const char *note, *meal;
    } cases[] = {
        {"SC", "breakfast", RowKind::Heading, "  BREAKFAST", ""},
        {"AS", "breakfast", RowKind::Heading, "      BREAKFAST", ""},
        {"sc", "  null ", RowKind::Heading, "  NULL", ""},
        {"AS", "NULL", RowKind::Heading, "      ", ""},
        {"ME", "Lunch", RowKind::Meal, "", "Lunch"},
        {"me", "NULL", RowKind::Meal, "", "NULL"},
        {"ME", " Dinner ", RowKind::Meal, "", " Dinner "},
    };
    for (const auto &c : cases) {
        const auto rows = Rows(Import({TextRow(QString::fromLatin1(c.kind), QString::fromLatin1(c.text))}));
        ASSERT_EQ(rows.size(), 1) << c.kind << " " << c.text;
        EXPECT_EQ(rows[0].rowKind, c.rowKind) << c.kind;
        EXPECT_EQ(rows[0].note, QString::fromLatin1(c.note)) << c.kind << " " << c.text;
        EXPECT_EQ(rows[0].mealName, QString::fromLatin1(c.meal)) << c.kind << " " << c.text;
        // Headings and meals alike must leave the food columns empty.
        EXPECT_TRUE(rows[0].foodKey.isEmpty() && rows[0].foodName.isEmpty() && rows[0].quantity.isEmpty());
    }
}

// A missing field empties its own place and leaves the separators round it. Without a portion the
// note reads "[2  3w]" with two blanks, and without a count it begins "[ medium". The quantity
// needs both count and grams, so it is empty when either is missing, whereas the frequency keeps
// whichever half is there.
TEST(TransferFileRows, NullFieldsOfAFoodRowAreEmptyWhereverTheyAreUsed)
{
    // The first line of members is the input in the order FoodRow takes it after the kind; the
    // second is what the grid row must hold. In the "<1" cases freq and note differ on purpose:
    // the column turns "<1" with w into 0w, but the note keeps "<1w".
    const struct {
        const char *code, *description, *portion, *count, *frequency, *unit, *grams;
        const char *key, *name, *quantity, *freq, *note;
    } cases[] = {
        {"NULL", "Apple", "medium", "2", "3", "w", "150", "", "Apple []  ", "300.00g", "3w", "    Apple [2 medium 3w]"},
        {"A12", "null", "medium", "2", "3", "w", "150", "A12", " [A12]  ", "300.00g", "3w", "     [2 medium 3w]"},
        {"A12", "Apple", "Null", "2", "3", "w", "150", "A12", "Apple [A12]  ", "300.00g", "3w", "    Apple [2  3w]"},
        {"A12", "Apple", "medium", "NULL", "3", "w", "150", "A12", "Apple [A12]  ", "", "3w", "    Apple [ medium 3w]"},
        {"A12", "Apple", "medium", "2", "NULL", "w", "150", "A12", "Apple [A12]  ", "300.00g", "w",
         "    Apple [2 medium w]"},
        {"A12", "Apple", "medium", "2", "3", "nuLL", "150", "A12", "Apple [A12]  ", "300.00g", "3",
         "    Apple [2 medium 3]"},
        {"A12", "Apple", "medium", "2", "3", "w", "NULL", "A12", "Apple [A12]  ", "", "3w", "    Apple [2 medium 3w]"},
        // An empty weight is no number either; blanks round a field go.
        {"A12", "Apple", "medium", "2", "3", "w", "", "A12", "Apple [A12]  ", "", "3w", "    Apple [2 medium 3w]"},
        {" A12 ", " Apple ", " medium ", "2", " 3 ", " w ", "150", "A12", "Apple [A12]  ", "300.00g", "3w",
         "    Apple [2 medium 3w]"},
        // Fewer than one a week is none a week; fewer than one a day stays as written.
        {"A12", "Apple", "medium", "2", "<1", "w", "150", "A12", "Apple [A12]  ", "300.00g", "0w",
         "    Apple [2 medium <1w]"},
        {"A12", "Apple", "medium", "2", "<1", "W", "150", "A12", "Apple [A12]  ", "300.00g", "0W",
         "    Apple [2 medium <1W]"},
        {"A12", "Apple", "medium", "2", "<1", "d", "150", "A12", "Apple [A12]  ", "300.00g", "<1d",
         "    Apple [2 medium <1d]"},
    };
    for (const auto &c : cases) {
        const auto rows = Rows(Import({FoodRow(QStringLiteral("FT"), QString::fromLatin1(c.code),
                                               QString::fromLatin1(c.description), QString::fromLatin1(c.portion),
                                               QString::fromLatin1(c.count), QString::fromLatin1(c.frequency),
                                               QString::fromLatin1(c.unit), QString::fromLatin1(c.grams))}));
        ASSERT_EQ(rows.size(), 1);
        // The expected note doubles as the label of a failure. Several cases share one, such as
        // the missing code and the missing grams, so read it together with the field that failed.
        const QString which = QString::fromLatin1(c.note);
        EXPECT_EQ(rows[0].foodKey, QString::fromLatin1(c.key)) << which.toStdString();
        EXPECT_EQ(rows[0].foodName, QString::fromLatin1(c.name)) << which.toStdString();
        EXPECT_EQ(rows[0].quantity, QString::fromLatin1(c.quantity)) << which.toStdString();
        EXPECT_EQ(rows[0].frequency, QString::fromLatin1(c.freq)) << which.toStdString();
        EXPECT_EQ(rows[0].note, which);
    }
}

// Ten lines go in and three rows come out. The empty line, both ATEND lines and the two whose kind
// is a number pass without a box; ZZ and " ME" each give a warning. ATEND does not end the import,
// since the bread after it still becomes row 2.
TEST(TransferFileRows, LinesThatInsertNothingTakeNoRowNumberAndAnUnknownKindIsNamed)
{
    const CastEffects effects =
        Import({TextRow(QStringLiteral("ME"), QStringLiteral("Breakfast")), QString(), QStringLiteral("ATEND"),
                QStringLiteral("atend\tx"), TextRow(QStringLiteral("3"), QStringLiteral("x")),
                QStringLiteral("12.5"), TextRow(QStringLiteral("ZZ"), QStringLiteral("x")),
                FoodRow(QStringLiteral("FT"), QStringLiteral("B1"), QStringLiteral("Bread"), QStringLiteral("slice"),
                        QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("d"), QStringLiteral("30")),
                TextRow(QStringLiteral(" ME"), QStringLiteral("x")),
                TextRow(QStringLiteral("SC"), QStringLiteral("snacks"))});
    const auto rows = Rows(effects);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mealName, QStringLiteral("Breakfast"));
    EXPECT_EQ(rows[1].foodKey, QStringLiteral("B1"));
    EXPECT_EQ(rows[2].note, QStringLiteral("  SNACKS"));
    // Numbers run from 1 without gaps: the snacks heading is the tenth line but row 3.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].row, i + 1);
    // Kinds are not trimmed: " ME" is no meal.
    EXPECT_EQ(Boxes(effects),
              (QStringList{QStringLiteral("W: Invalid row header: ZZ"), QStringLiteral("W: Invalid row header:  ME")}));
    // The outline effect comes last even when lines were passed over with a warning.
    EXPECT_EQ(effects.last().kind, Kind::Outline);
}

// Reading follows the locale but writing does not: "2,5" x 100 under de_DE gives "250.00g" with a
// point. The text is empty when either factor is no finite number within range, as with 1e39 or
// inf. The tie is a real one, because 0.5 x 0.25 = 0.125 is exact in binary, and it gives 0.12.
TEST(TransferFileRows, TheQuantityIsTheProductOfTwoNumbersOfTheLocaleWrittenLocaleFree)
{
    const struct {
        const char *locale, *portions, *grams, *text;
    } cases[] = {
        {"C", "2", "150", "300.00g"},
        {"C", "0.5", "33.3", "16.65g"},
        {"C", " 2 ", "150", "300.00g"},
        {"C", "2", "", ""},
        {"C", "", "150", ""},
        {"C", "two", "150", ""},
        {"C", "2", "NULL", ""},
        {"C", "1e39", "1e39", ""},
        {"C", "inf", "1", ""},
        // A tie goes to the even digit.
        {"C", "0.5", "0.25", "0.12g"},
        {"de_DE", "2,5", "100", "250.00g"},
        {"de_DE", "1,5", "100", "150.00g"},
        {"fr_FR", "2,5", "100", "250.00g"},
    };
    for (const auto &c : cases) {
        // The locale is fixed when the reader is made, so each case needs its own.
        const CastTransferFile reader{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(reader.CASTQuantityText(QString::fromLatin1(c.portions), QString::fromLatin1(c.grams)),
                  QString::fromLatin1(c.text))
            << c.locale << " " << c.portions << " x " << c.grams;
    }
}

TEST(TransferFileRows, ANumberIsWhatTheLocaleReadsAsOneWhateverItsShape)
{
    const char *texts[] = {"150",  "150.5", " 62.5 ", "007",   "0.125", "2.",   ".5",    "1e2",   "-2",
                           "+3",   "1,5",   "1.234,5", "1,234.5", "12a", "..5",  "5..",   "",      "   ",
                           "3.40282e38", "3.5e38", "99999999999999999999999999999999999999999", "nan", "inf", "0x10"};
    for (const char *name : {"C", "de_DE", "fr_FR", "en_US"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const CastTransferFile reader(locale);
        for (const char *raw : texts) {
            const QString text = QString::fromLatin1(raw);
            bool ok = false;
            const double expected = locale.toDouble(text.trimmed(), &ok);
            ok = ok && std::isfinite(expected) && std::fabs(expected) <= 3.402823466e38;
            float value = 0;
            EXPECT_EQ(reader.IsNumber(text, &value), ok) << name << " '" << raw << "'";
            // The value is compared only for a text that is a number; what a refused text leaves
            // in it is not checked.
            if (ok) {
                EXPECT_EQ(value, static_cast<float>(expected)) << name << " '" << raw << "'";
            }
        }
    }
}

// The food line has eight fields and ends before its grams. Unlike an unknown kind, which is
// passed over, this stops the import: the meal before it stays and the heading after it is never
// inserted.
TEST(TransferFileRows, RowsWithTooFewFieldsEndTheImportKeepingTheRowsBefore)
{
    const CastEffects effects =
        Import({TextRow(QStringLiteral("ME"), QStringLiteral("Lunch")),
                QStringLiteral("FT\t7\tA12\tApple\tmedium\t2\t3\tw"), TextRow(QStringLiteral("SC"), QStringLiteral("x"))});
    EXPECT_EQ(Rows(effects).size(), 1);
    EXPECT_EQ(Boxes(effects),
              QStringList{QStringLiteral("E: Error: Too few fields on line 8: FT\t7\tA12\tApple\tmedium\t2\t3\tw")});
    // An import that ends in an error still finishes with the outline effect.
    EXPECT_EQ(effects.last().kind, Kind::Outline);
    // A meal line can be too short as well. As the first line it leaves no rows, only the one
    // error.
    const CastEffects meal = Import({QStringLiteral("ME\t1\tx")});
    EXPECT_TRUE(Rows(meal).isEmpty());
    EXPECT_EQ(Count(meal, Kind::Error), 1);
}

} // namespace
} // namespace transfer_file_rows
