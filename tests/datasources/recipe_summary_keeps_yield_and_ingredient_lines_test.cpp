// A recipe summary as the publisher builds it and a data-source file gives it
// back: its text form line by line, the ingredient lines read off one at a time,
// texts that are no summary or are malformed, and a yield written with "."
// whatever the user's locale.
#include "datasources/RecipeInfoClass.h"

#include "tests/support/TestSupport.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

namespace RecipeSummaryKeepsYieldAndIngredientLinesTest {

namespace {

constexpr float Unknown = -32.0f;
// An ingredient line has six fields: description, food name, food key, quantity, profile id and
// note. Each is followed by a TAB, the last one too, and a CR closes the line.
const QString kFlour = QStringLiteral("- flour\tPlain flour\t7:12\t200 g\t301\tsifted\t\r");
// Profile id and note are empty but keep their TABs, so the fields can still be told apart by
// position.
const QString kMilk = QStringLiteral("- milk\tMilk, whole\t7:40\t1 cup\t\t\t\r");

struct Ingredient {
    QString description, foodName, foodKey, quantity, profileId, note;
};

// GetIngredient takes the first remaining line out of the summary, so a second call gives the next
// ingredient and the order of calls matters.
Ingredient takeIngredient(RecipeInfoClass &summary)
{
    Ingredient i;
    summary.GetIngredient(i.description, i.foodName, i.foodKey, i.quantity, i.profileId, i.note);
    return i;
}

TEST(RecipeSummary, ThePublishersSummaryWritesEveryLineEndingInCarriageReturn)
{
    RecipeInfoClass summary;
    // Starting from the empty text gives a summary without ingredients; the yield and the lines
    // are then added to it.
    summary.Init(QString());
    summary.SetYield(2.5f);
    summary.AddIngredient(QStringLiteral("- flour"), QStringLiteral("Plain flour"), QStringLiteral("7:12"),
                          QStringLiteral("200 g"), QStringLiteral("301"), QStringLiteral("sifted"));
    summary.AddIngredient(QStringLiteral("- milk"), QStringLiteral("Milk, whole"), QStringLiteral("7:40"),
                          QStringLiteral("1 cup"), QString(), QString());

    EXPECT_EQ(summary.ToStr(), QStringLiteral("1\r2.5\r0\r") + kFlour + kMilk);
    EXPECT_FALSE(summary.ToStr().contains(QLatin1Char('\n')));
    // A line with an empty note still ends in a TAB before its CR.
    const QStringList milkParts = summary.ToStr().section(QLatin1Char('\r'), 4, 4).split(QLatin1Char('\t'));
    ASSERT_EQ(milkParts.size(), 7);
    EXPECT_EQ(milkParts[3], QStringLiteral("1 cup"));
    EXPECT_EQ(milkParts[6], QString());
}

// TAB, CR and LF would be read as the end of a field or line, so inside a field each is written as
// one space. The pair CR LF therefore becomes two spaces, as in "cold  from". The flour added
// after it proves that the next line is still read from its proper start.
TEST(RecipeSummary, ANoteWithTabsAndLineBreaksKeepsItsLineWhole)
{
    RecipeInfoClass summary;
    summary.Init(QString());
    summary.SetYield(100.0f);
    summary.AddIngredient(QStringLiteral("- milk"), QStringLiteral("Milk,\twhole"), QStringLiteral("7:40"),
                          QStringLiteral("1 cup"), QString(), QStringLiteral("cold\r\nfrom\tthe\rfridge\n"));
    summary.AddIngredient(QStringLiteral("- flour"), QStringLiteral("Plain flour"), QStringLiteral("7:12"),
                          QStringLiteral("200 g"), QStringLiteral("301"), QStringLiteral("sifted"));

    RecipeInfoClass read;
    read.Init(summary.ToStr());
    ASSERT_FALSE(read.AtEnd()) << summary.ToStr().toStdString();
    const Ingredient milk = takeIngredient(read);
    EXPECT_EQ(milk.foodName, QStringLiteral("Milk, whole"));
    EXPECT_EQ(milk.foodKey, QStringLiteral("7:40"));
    EXPECT_EQ(milk.quantity, QStringLiteral("1 cup"));
    EXPECT_EQ(milk.note, QStringLiteral("cold  from the fridge "));
    const Ingredient flour = takeIngredient(read);
    EXPECT_EQ(flour.foodKey, QStringLiteral("7:12"));
    EXPECT_EQ(flour.note, QStringLiteral("sifted"));
    EXPECT_TRUE(read.AtEnd());
}

// The third head line is 3 here instead of the 0 of a new summary, so the test can see that it is
// carried through and not written afresh.
TEST(RecipeSummary, IngredientLinesAreReadOffOneAtATime)
{
    RecipeInfoClass summary;
    summary.Init(QStringLiteral("1\r80\r3\r") + kFlour + kMilk);
    EXPECT_EQ(summary.Yield(), 80.0f);
    ASSERT_FALSE(summary.AtEnd());

    const Ingredient flour = takeIngredient(summary);
    EXPECT_EQ(flour.description, QStringLiteral("- flour"));
    EXPECT_EQ(flour.foodName, QStringLiteral("Plain flour"));
    EXPECT_EQ(flour.foodKey, QStringLiteral("7:12"));
    EXPECT_EQ(flour.quantity, QStringLiteral("200 g"));
    EXPECT_EQ(flour.profileId, QStringLiteral("301"));
    EXPECT_EQ(flour.note, QStringLiteral("sifted"));
    // What was read is gone; the carried number of the third line stays.
    EXPECT_EQ(summary.ToStr(), QStringLiteral("1\r80\r3\r") + kMilk);

    const Ingredient milk = takeIngredient(summary);
    EXPECT_EQ(milk.foodName, QStringLiteral("Milk, whole"));
    EXPECT_EQ(milk.profileId, QString());
    EXPECT_EQ(milk.note, QString());
    EXPECT_TRUE(summary.AtEnd());
    // With the last line read off the whole text is empty: a head without ingredients is not
    // written.
    EXPECT_EQ(summary.ToStr(), QString());
}

TEST(RecipeSummary, ReadingPastTheLastLineIsACallersError)
{
    RecipeInfoClass summary;
    summary.Init(QStringLiteral("1\r80\r0\r") + kMilk);
    takeIngredient(summary);
    // Set up after the allowed read, so the one report counted below belongs to the read past the
    // end. That read reports the error and returns, leaving the caller's strings empty.
    TestSupport::ExpectReports reports;
    const Ingredient none = takeIngredient(summary);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("RIC.GetIngredient")));
    EXPECT_EQ(none.description, QString());
    EXPECT_EQ(none.note, QString());
}

// Three outcomes are kept apart. Empty text leaves the earlier yield of 7. A wrong head or a
// broken ingredient line rejects everything and sets the yield to Unknown, even if other parts
// were readable. A yield that is no number becomes 0, but the ingredient lines are kept.
TEST(RecipeSummary, TextsThatAreNoSummaryOrAreMalformedReadAsAnEmptySummary)
{
    const struct {
        const char *what;
        QString text;
        float yield;   // after a yield of 7 was set
        QString toStr; // the text form afterwards
    } cases[] = {
        {"the empty text keeps the yield", QString(), 7.0f, QString()},
        {"a head without ingredient lines", QStringLiteral("1\r50\r0\r"), 50.0f, QString()},
        {"another version", QStringLiteral("2\r50\r0\r") + kMilk, Unknown, QString()},
        {"line feeds instead of CR", QStringLiteral("1\n50\n0\n") + kMilk, Unknown, QString()},
        {"a head cut after the yield", QStringLiteral("1\r50"), Unknown, QString()},
        {"a head cut after the third line", QStringLiteral("1\r50\r0"), Unknown, QString()},
        {"a third line that is no whole number", QStringLiteral("1\r50\rtwo\r") + kMilk, Unknown, QString()},
        {"a line of three fields", QStringLiteral("1\r50\r0\ra\tb\tc\t\r"), Unknown, QString()},
        {"a last line without its CR", QStringLiteral("1\r50\r0\r") + kMilk.chopped(1), Unknown, QString()},
        {"a yield that is no number", QStringLiteral("1\rabout 4\r0\r") + kMilk, 0.0f,
         QStringLiteral("1\r0\r0\r") + kMilk},
        {"an unknown yield", QStringLiteral("1\r-32\r9\r") + kMilk, Unknown, QStringLiteral("1\r-32\r9\r") + kMilk},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RecipeInfoClass summary;
        // Set before Init so that a yield left untouched, 7, differs from one reset to Unknown or
        // read as 0.
        summary.SetYield(7.0f);
        summary.Init(c.text);
        EXPECT_EQ(summary.Yield(), c.yield);
        // In all these cases a summary with nothing left to read is also one that writes an empty
        // text, so one column serves both checks.
        EXPECT_EQ(summary.AtEnd(), c.toStr.isEmpty());
        EXPECT_EQ(summary.ToStr(), c.toStr);
    }
}

// The process's numeric locale and Qt's default locale switched to a decimal
// comma for the scope, as far as the machine has such a locale.
class CommaLocale {
public:
    CommaLocale() : previousQt_(QLocale())
    {
        // A null name only asks for the current locale. The text returned may be overwritten by
        // the next setlocale call, so it is copied into previousC_ before the loop changes
        // anything.
        const char *current = std::setlocale(LC_NUMERIC, nullptr);
        previousC_ = current ? current : "C";
        // The names differ between systems; the first one accepted is used. If none is installed
        // the C locale stays as it was and only Qt's default has a decimal comma.
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
            if (std::setlocale(LC_NUMERIC, name))
                break;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Runs also when an ASSERT leaves the test early, so the comma does not reach the tests that
    // follow.
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, previousC_.c_str());
        QLocale::setDefault(previousQt_);
    }

private:
    QLocale previousQt_;
    std::string previousC_;
};

TEST(RecipeSummary, TheYieldIsWrittenWithAPointAndReadWithAPointOrAComma)
{
    CommaLocale comma;
    // Makes sure that the comma is in force for Qt; otherwise the test would pass without showing
    // anything.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    // At most seven significant digits are written: 1234567 fits in full, while 12345678 is
    // rounded to 1.234568E+07.
    const struct {
        float yield;
        const char *written;
    } cases[] = {{2.5f, "2.5"}, {0.1f, "0.1"}, {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
                 {0.0f, "0"},   {-32.0f, "-32"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        RecipeInfoClass summary;
        summary.SetYield(c.yield);
        summary.AddIngredient(QStringLiteral("- milk"), QStringLiteral("Milk"), QStringLiteral("7:40"),
                              QStringLiteral("1 cup"), QString(), QString());
        const QString text = summary.ToStr();
        EXPECT_EQ(text.section(QLatin1Char('\r'), 1, 1), QString::fromLatin1(c.written));

        RecipeInfoClass back;
        back.Init(text);
        // The rounded text reads back as 12345680, so that case cannot return its starting value;
        // the others do.
        EXPECT_FLOAT_EQ(back.Yield(), c.yield == 12345678.0f ? 12345680.0f : c.yield);
    }
    RecipeInfoClass older;
    // A comma in the text is accepted when reading, but writing the summary again turns it into a
    // point.
    older.Init(QStringLiteral("1\r2,5\r0\r") + kMilk);
    EXPECT_EQ(older.Yield(), 2.5f);
    EXPECT_EQ(older.ToStr(), QStringLiteral("1\r2.5\r0\r") + kMilk);
}

} // namespace

} // namespace RecipeSummaryKeepsYieldAndIngredientLinesTest
