// The older program's dump read field by field and record by record, and the
// tables that give its codes and measure names their meaning.
#include "RovaniDumpFiles.h"
#include "exchange/import/RovaniDump.h"

#include <gtest/gtest.h>

namespace older_program_dump {
namespace {

using namespace RovaniDump;

// Reads a whole dump as plain text fields, stopping at the end or at the first field that fails.
// After "a," the reader is not yet at its end, which is how the empty last field gets into the
// list.
QStringList Texts(const QByteArray &bytes)
{
    FieldReader reader(bytes);
    QStringList texts;
    QString text;
    while (!reader.AtEnd() && reader.ReadText(text))
        texts << text;
    return texts;
}

TEST(OlderProgramDump, FieldsEndAtCommasAndLineEndsAndQuotesKeepWhatTheyHold)
{
    // Blanks outside quotes are trimmed and blanks inside are kept. A closing quote ends the
    // content, so "ab"cd gives ab and the cd is dropped up to the next comma. A line end separates
    // fields just as a comma does, except within quotes.
    const struct {
        const char *what;
        QByteArray bytes;
        QStringList fields;
    } cases[] = {
        {"quoted keeps commas and blanks", "\" a, b \",x\r\n", {QStringLiteral(" a, b "), QStringLiteral("x")}},
        {"after the quote is dropped", "\"ab\"cd ,e\r\n", {QStringLiteral("ab"), QStringLiteral("e")}},
        {"unquoted trimmed", "  abc  ,\tdef\t\r\n", {QStringLiteral("abc"), QStringLiteral("def")}},
        {"empty between commas", "a,,b\r\n", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"line end ends a field", "a\r\nb\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"trailing comma gives an empty field", "a,", {QStringLiteral("a"), QString()}},
        {"no line end at the end", "a,b", {QStringLiteral("a"), QStringLiteral("b")}},
        {"quote runs over a line end", "\"a\r\nb\",c", {QStringLiteral("a\r\nb"), QStringLiteral("c")}},
        {"unclosed quote takes the rest", "\"abc", {QStringLiteral("abc")}},
        {"Windows-1252 text", "\"Cr\xe8me br\xfbl\xe9\"", {QString::fromUtf8("Crème brûlé")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Texts(c.bytes), c.fields) << c.what;
}

// ReadValue keeps the difference between a number and a text that looks like one, which ReadText
// would lose. The five fields take it through a number, a quoted number, a word, an empty field
// and a negative number.
TEST(OlderProgramDump, AValueIsANumberOnlyWhenItIsAnUnquotedNumber)
{
    FieldReader reader("12.5,\"12.5\",tr,,-3\r\n");
    QVariant v;
    ASSERT_TRUE(reader.ReadValue(v));
    EXPECT_TRUE(IsNumber(v));
    EXPECT_DOUBLE_EQ(v.toDouble(), 12.5);
    ASSERT_TRUE(reader.ReadValue(v));
    // The same digits in quotes stay text, so quoting decides the type and not the content.
    EXPECT_FALSE(IsNumber(v));
    EXPECT_EQ(v.toString(), QStringLiteral("12.5"));
    ASSERT_TRUE(reader.ReadValue(v));
    EXPECT_EQ(v.toString(), QStringLiteral("tr"));
    ASSERT_TRUE(reader.ReadValue(v));
    // An empty field is read with success, but it is a text without characters and not the number
    // 0.
    EXPECT_FALSE(IsNumber(v));
    EXPECT_EQ(v.toString(), QString());
    ASSERT_TRUE(reader.ReadValue(v));
    // ValueText writes a whole number without decimals, so -3 comes back as it stood in the dump.
    EXPECT_EQ(ValueText(v), QStringLiteral("-3"));
}

// The limits of int16_t are tried from both sides: 32767 and -32768 pass, 32768 fails instead of
// wrapping round to a negative count.
TEST(OlderProgramDump, ACountIsASixteenBitWholeNumberOrTheFieldIsNamed)
{
    const struct {
        QByteArray field;
        bool ok;
        int16_t count;
    } cases[] = {
        {"0", true, 0}, {"32767", true, 32767}, {"-32768", true, -32768}, {"32768", false, 0},
        {"1.5", false, 0}, {"x", false, 0}, {"", false, 0},
    };
    for (const auto &c : cases) {
        // A field is put before the count, so a failure must name field 2; this shows that skipped
        // fields are numbered too.
        FieldReader reader("a," + c.field + "\r\n");
        ASSERT_TRUE(reader.Skip(1));
        // Preset to a value no good case expects, so a count that was not written would be noticed
        // even for 0.
        int16_t count = -1;
        EXPECT_EQ(reader.ReadCount(count), c.ok) << c.field.constData();
        // After a failure only the error is checked; nothing is promised about the count.
        if (c.ok)
            EXPECT_EQ(count, c.count);
        else
            EXPECT_TRUE(reader.Error().startsWith(QStringLiteral("Field 2 of the dump: expected a count")))
                << reader.Error().toStdString();
    }
}

TEST(OlderProgramDump, MarkersMatchInAnyCaseAndAWrongOneIsNamedByItsField)
{
    for (const char *word : {"FOODS", "foods", "Foods"}) {
        // A section head is the marker followed by the number of records, and both are read in one
        // call.
        FieldReader reader(QByteArray("\"") + word + "\",3\r\n");
        int16_t count = 0;
        EXPECT_TRUE(ReadSectionHead(reader, u"FOODS", count)) << word;
        EXPECT_EQ(count, 3);
    }
    FieldReader reader("x,\"FOOD\"\r\n");
    ASSERT_TRUE(reader.Skip(1));
    // The marker is compared whole, so FOOD does not pass for FOODS. The error quotes the text
    // that was found, which helps to locate the place in the dump.
    EXPECT_FALSE(reader.ReadMarker(u"FOODS"));
    EXPECT_EQ(reader.Error(), QStringLiteral("Field 2 of the dump: expected the marker \"FOODS\", found \"FOOD\"."));
    // Once failed, the reader reads nothing more.
    QString text;
    EXPECT_FALSE(reader.ReadText(text));
}

TEST(OlderProgramDump, ADumpThatEndsEarlySaysWhereItEnded)
{
    FieldReader reader("1,2\r\n");
    // The dump has two fields and three are skipped. The error names field 3, the first one
    // missing, and the line end after the 2 does not open an empty field.
    EXPECT_FALSE(reader.Skip(3));
    EXPECT_EQ(reader.Error(), QStringLiteral("Field 3 of the dump: expected a field, but the dump ended."));
}

TEST(OlderProgramDump, RecordsReadInTheirLayoutFromHeaderToPersons)
{
    using namespace RovaniDumpFiles;
    // What is not set here keeps the defaults of DumpFood, which the checks below expect: code F1,
    // name Apple, 250 and 240 for the volume, 80 for the yield.
    DumpFood food;
    food.ingredients = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("CUPS"), QStringLiteral("milk")}};
    food.nutrients = {{QStringLiteral("1"), QStringLiteral("52.5")}, {QStringLiteral("7"), QStringLiteral("Q:tr")}};
    DumpPerson person;
    person.days = {{QStringLiteral("Monday"),
                    {{QStringLiteral("Lunch"), QStringLiteral("bread"), QStringLiteral("2"), QStringLiteral("SLICES"),
                      QStringLiteral("1/d")}}}};
    // The reader only goes forward, so the reads below must follow the layout: head, foods,
    // recipes, persons. A field too few or too many in one record would shift all that come after
    // it.
    FieldReader reader(Dump({food}, {}, {person}, QStringLiteral("nz")));

    QString country;
    ASSERT_TRUE(ReadHead(reader, country));
    // The country is handed on as written, in small letters here; matching it in any case is left
    // to CountryDataSourceID.
    EXPECT_EQ(country, QStringLiteral("nz"));
    int16_t n = 0;
    ASSERT_TRUE(ReadSectionHead(reader, u"FOODS", n));
    ASSERT_EQ(n, 1);
    RovaniDump::FoodRecord record;
    // The marker of the record is passed in by the caller.
    ASSERT_TRUE(ReadFoodRecord(reader, u"FOOD", record)) << reader.Error().toStdString();
    EXPECT_EQ(record.code, QStringLiteral("F1"));
    EXPECT_EQ(record.name, QStringLiteral("Apple"));
    EXPECT_EQ(record.volumeML, QStringLiteral("250"));
    EXPECT_EQ(record.weightUnit, QStringLiteral("G"));
    EXPECT_EQ(record.yield, QStringLiteral("80"));
    EXPECT_EQ(record.measures[0].name.toString(), QStringLiteral("cup"));
    EXPECT_DOUBLE_EQ(record.measures[0].weight.toDouble(), 240);
    // The third measure has no number as its weight, which is accepted when read; the conversion
    // stores such a weight as Null.
    EXPECT_FALSE(IsNumber(record.measures[2].weight));
    ASSERT_EQ(record.ingredients.size(), 1);
    EXPECT_EQ(record.ingredients[0].measure, QStringLiteral("CUPS"));
    EXPECT_EQ(record.ingredients[0].foodName, QStringLiteral("milk"));
    ASSERT_EQ(record.nutrients.size(), 2);
    // The value was given as Q:tr and reads as tr, a text where the nutrient before it had a
    // number.
    EXPECT_EQ(record.nutrients[1].value.toString(), QStringLiteral("tr"));
    ASSERT_TRUE(ReadSectionHead(reader, u"RECIPES", n));
    // A section without records still has its head with a count of 0, and it must be read to reach
    // the persons.
    EXPECT_EQ(n, 0);
    ASSERT_TRUE(ReadSectionHead(reader, u"PERSONS", n));
    RovaniDump::Person read;
    ASSERT_TRUE(ReadPerson(reader, read)) << reader.Error().toStdString();
    EXPECT_EQ(read.name.toString(), QStringLiteral("Jane Doe"));
    EXPECT_DOUBLE_EQ(read.age.toDouble(), 34);
    ASSERT_EQ(read.days.size(), 1);
    EXPECT_EQ(read.days[0].label, QStringLiteral("Monday"));
    ASSERT_EQ(read.days[0].items.size(), 1);
    const FoodItem &item = read.days[0].items[0];
    EXPECT_EQ(item.meal, QStringLiteral("Lunch"));
    EXPECT_EQ(item.foodName, QStringLiteral("bread"));
    EXPECT_EQ(item.amount, QStringLiteral("2"));
    EXPECT_EQ(item.measure, QStringLiteral("SLICES"));
    EXPECT_EQ(item.frequency, QStringLiteral("1/d"));
    // Nothing may remain, which proves that the records took up exactly the fields they own.
    EXPECT_TRUE(reader.AtEnd());
}

// Each name is put to both functions, so a table name must not pass for a country, nor a country
// for a table. 0 means no data source. The numbers agree between the two: OCNZ97 and Nz both give
// 2, SPC95 and SPC both give 3.
TEST(OlderProgramDump, NutrientTablesAndCountriesChooseTheirDataSourceInAnyCase)
{
    const struct {
        const char16_t *name;
        int table;
        int country;
    } cases[] = {
        {u"Nut95", 1, 0}, {u"nut89", 1, 0}, {u"NUT95X", 1, 0}, {u"Nut92", 1, 0}, {u"nut92x", 1, 0},
        {u"ocnz97", 2, 0}, {u"SPC95", 3, 0},  {u"Nut96", 0, 0},  {u"", 0, 0},      {u"AUS", 0, 1},
        {u"aus", 0, 1},    {u"Nz", 0, 2},     {u"spc", 0, 3}, {u"MAL", 0, 4},  {u"UK", 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StandardDataSourceID(QStringView(c.name)), c.table) << QStringView(c.name).toString().toStdString();
        EXPECT_EQ(CountryDataSourceID(QStringView(c.name)), c.country) << QStringView(c.name).toString().toStdString();
    }
}

// Both functions take the code as a variant, since the dump may hold a number or a text there. An
// unknown activity keeps its code in the text, while an unknown pregnancy code gives an empty
// text. 0 is unknown as an activity but means Not Pregnant.
TEST(OlderProgramDump, ActivityAndPregnancyCodesGiveTheirTexts)
{
    const struct {
        QVariant code;
        QString activity;
        QString pregnancy;
    } cases[] = {
        {0.0, QStringLiteral("Unknown (0)"), QStringLiteral("Not Pregnant")},
        {1.0, QStringLiteral("Bed Rest"), QStringLiteral("Trimester 1")},
        {2.0, QStringLiteral("Light"), QStringLiteral("Trimester 2")},
        {3.0, QStringLiteral("Moderate"), QStringLiteral("Trimester 3")},
        {4.0, QStringLiteral("Heavy"), QString()},
        {5.0, QStringLiteral("Very Sedentary"), QString()},
        {6.0, QStringLiteral("Sedentary"), QString()},
        {7.0, QStringLiteral("Light-Moderate"), QString()},
        {8.0, QStringLiteral("Very heavy"), QString()},
        {9.0, QStringLiteral("Unknown (9)"), QString()},
        {2.5, QStringLiteral("Unknown (2.5)"), QString()},
        {QStringLiteral("x"), QStringLiteral("Unknown (x)"), QString()},
    };
    // 2.5 is not rounded to a neighbouring code, and a whole code is written without decimals: 9.0
    // gives Unknown (9).
    for (const auto &c : cases) {
        EXPECT_EQ(ActivityText(c.code), c.activity) << ValueText(c.code).toStdString();
        EXPECT_EQ(PregnancyText(c.code), c.pregnancy) << ValueText(c.code).toStdString();
    }
}

// The name is replaced in place when the table knows it and otherwise left as it is, so Bowl, CUP
// and the empty name come back unchanged. The result has the table's own spelling whatever the
// case of the input: Gm and GRAMS both give g. Most plurals become singular, but HALF becomes
// Halves.
TEST(OlderProgramDump, TheOlderMeasureNamesBecomeThisSystemsInAnyCase)
{
    const struct {
        const char *older;
        const char *mapped;
    } cases[] = {
        {"AV", "Average"},   {"c", "Cup"},       {"C", "Cup"},       {"CLOVES", "Clove"}, {"cubes", "Cube"},
        {"CUPS", "CUP"},     {"HALF", "Halves"}, {"MED", "Medium"},  {"SHELLS", "Shell"}, {"Slices", "Slice"},
        {"TBSP", "TB"},      {"Gm", "g"},        {"GRAMS", "g"},     {"Pieces", "Piece"}, {"Bowl", "Bowl"},
        {"", ""},            {"CUP", "CUP"},
    };
    for (const auto &c : cases) {
        QString name = QString::fromLatin1(c.older);
        MapMeasureName(name);
        EXPECT_EQ(name, QString::fromLatin1(c.mapped)) << c.older;
    }
}

// Capitalising raises the first character and lowers the rest. A leading blank counts as the first
// character, so " apple" stays as it is unless it is trimmed beforehand, which TrimCapitalised
// does.
TEST(OlderProgramDump, NamesAreTidiedAsTheConversionNeeds)
{
    QString inPlace = QStringLiteral(" apple");
    CapitaliseInPlace(inPlace);
    EXPECT_EQ(inPlace, QStringLiteral(" apple"));
    const struct {
        const char *text;
        const char *capitalised;
        const char *trimCapitalised;
    } cases[] = {
        {"APPLE PIE", "Apple pie", "Apple pie"},
        {" apple", " apple", "Apple"},
        {"  ", "  ", ""},
        {"", "", ""},
        {"x", "X", "X"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Capitalised(QString::fromLatin1(c.text)), QString::fromLatin1(c.capitalised)) << c.text;
        EXPECT_EQ(TrimCapitalised(QString::fromLatin1(c.text)), QString::fromLatin1(c.trimCapitalised)) << c.text;
    }
    // A text of blanks becomes an invalid variant, not an empty string, so the caller can tell
    // that there is nothing to store.
    EXPECT_FALSE(TrimOrNull(QStringLiteral("   ")).isValid());
    EXPECT_EQ(TrimOrNull(QStringLiteral(" Lunch ")).toString(), QStringLiteral("Lunch"));
}

} // namespace
} // namespace older_program_dump
