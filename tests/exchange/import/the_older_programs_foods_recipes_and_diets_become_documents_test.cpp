// The older program's dump, read by a run whose converter is a script, becomes
// foods, recipes and diets: names tidied and logged, units, yields, measures,
// ingredient quantities, nutrient values, person codes and day labels stored
// as the conversion defines them, cancels that keep what they should, and
// names that do not show refused before anything is written.
#include "RovaniConversionFixture.h"
#include "../../document/KilledWriteChecks.h"

#include <functional>

namespace rovani_documents {
namespace {

using namespace rovani_conversion;
using namespace RovaniDumpFiles;

// Makes a food with a name and a code and leaves the rest at the defaults, so a test shows just
// the fields it is about. Foods that share the default code F1 are still converted one by one.
DumpFood Food(const QString &name, const QString &code = QStringLiteral("F1"))
{
    DumpFood f;
    f.name = name;
    f.code = code;
    return f;
}

// Four foods go through one run: a name with a leading blank, one in capitals, an empty one and
// one with units the conversion does not take. The result lists are in the order of the names, so
// Cordial is third although it was given last.
TEST_F(RovaniConversionTest, FoodNamesAreTrimmedCapitalisedAndLoggedAsRead)
{
    DumpFood blank = Food(QStringLiteral("Q: apple pie"));
    DumpFood capitals = Food(QStringLiteral("Q:BANANA"));
    // Without a name the food is called after its code, hence the distinct X99.
    DumpFood empty = Food(QStringLiteral("Q:"), QStringLiteral("X99"));
    DumpFood litres = Food(QStringLiteral("Q:Cordial"));
    // L and KG are units the conversion does not know here, and each has its own warning. A yield
    // of 100 is the case stored as Null.
    litres.volumeUnit = QStringLiteral("L");
    litres.yield = QStringLiteral("100");
    litres.weightUnit = QStringLiteral("KG");
    ASSERT_TRUE(RunDump(Dump({blank, capitals, empty, litres}, {}, {}))) << boxes_.All().toStdString();

    EXPECT_EQ(InFolder(QStringLiteral("Rovani1 Foods"), QStringLiteral("Name")),
              (QStringList{QStringLiteral("Apple pie"), QStringLiteral("Banana"), QStringLiteral("Cordial"),
                           QStringLiteral("Unknown Food/Recipe (X99)")}));
    const QString log = Log();
    // The log shows the name as read, blank included, and then the new one.
    EXPECT_TRUE(log.contains(QStringLiteral(" apple pie\r\n   Renamed to Apple pie\r\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("BANANA\r\n")));
    // A change of letter case alone is not reported as a renaming; BANANA becomes Banana without a
    // line.
    EXPECT_FALSE(log.contains(QStringLiteral("Renamed to Banana")));
    EXPECT_TRUE(log.contains(QStringLiteral("Cordial\r\n    Warning: Invalid volume measure L - Volume not defined\r\n")))
        << log.toStdString();
    // The two warnings have to follow each other directly, the volume's unit before that of the
    // reference weight.
    EXPECT_TRUE(log.contains(QStringLiteral(
        "    Warning: Invalid volume measure L - Volume not defined\r\n"
        "    Warning: Invalid volume reference measure KG - Volume not defined\r\n")))
        << log.toStdString();
    // The unknown units leave both the weight and the volume of Cordial at Null, so no number is
    // stored under a unit it was not given in.
    EXPECT_EQ(InFolder(QStringLiteral("Rovani1 Foods"), QStringLiteral("VolumeG")),
              (QStringList{QStringLiteral("240"), QStringLiteral("240"), QStringLiteral("<null>"), QStringLiteral("240")}));
    // The volume of an unknown unit and a yield of 100 are Null; 80 is kept.
    EXPECT_EQ(InFolder(QStringLiteral("Rovani1 Foods"), QStringLiteral("VolumeML")),
              (QStringList{QStringLiteral("250"), QStringLiteral("250"), QStringLiteral("<null>"), QStringLiteral("250")}));
    EXPECT_EQ(InFolder(QStringLiteral("Rovani1 Foods"), QStringLiteral("yieldvalue")),
              (QStringList{QStringLiteral("80"), QStringLiteral("80"), QStringLiteral("<null>"), QStringLiteral("80")}));
    // Four entries also confirm that no food was dropped, not even the one without a name.
    EXPECT_EQ(InFolder(QStringLiteral("Rovani1 Foods"), QStringLiteral("DocType")), QStringList(4, QStringLiteral("1")));
    EXPECT_EQ(InFolder(QStringLiteral("Rovani1 Foods"), QStringLiteral("Icon")), QStringList(4, QStringLiteral("2")));
}

// One recipe carries a row for each way a measure name can go, and two nutrients, one with a
// number and one with a text.
TEST_F(RovaniConversionTest, MeasuresQuantitiesAndNutrientValuesAreStoredAsTheDumpGivesThem)
{
    DumpFood cake = Food(QStringLiteral("Q:Cake"));
    cake.ingredients = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("CUPS"), QStringLiteral("FLOUR")},
                        {QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("Grams"), QStringLiteral("sugar")},
                        {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("TBSP"), QStringLiteral("oil")},
                        {QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("BOWL"), QStringLiteral("cream")}};
    cake.nutrients = {{QStringLiteral("1"), QStringLiteral("52.5")}, {QStringLiteral("7"), QStringLiteral("Q:tr")}};
    ASSERT_TRUE(RunDump(Dump({}, {cake}, {}))) << boxes_.All().toStdString();

    const QString id = DocId(QStringLiteral("Cake"));
    // The id is joined into the queries below, which would be incomplete without it.
    ASSERT_FALSE(id.isEmpty());
    // A quantity is the amount joined to the measure after mapping and capitalising: CUPS becomes
    // CUP and then Cup, so 2Cup; Grams becomes g and then G; TBSP becomes TB and then Tb. BOWL is
    // not in the table and is just capitalised.
    EXPECT_EQ(Rows(QStringLiteral("Cake"), QStringLiteral("Qty")),
              (QStringList{QStringLiteral("2Cup"), QStringLiteral("100G"), QStringLiteral("1Tb"), QStringLiteral("1Bowl")}));
    // The rows carry the numbers the dump gives its ingredients, from 1, while the rows of a diet
    // are counted from 0.
    EXPECT_EQ(Rows(QStringLiteral("Cake"), QStringLiteral("SeqNo")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    // The empty measure name gives no row; a weight that is no number gives Null.
    EXPECT_EQ(Column(QStringLiteral("SELECT Measure AS V FROM DocMeasures WHERE Id=") + id + QStringLiteral(" ORDER BY Measure")),
              (QStringList{QStringLiteral("Cup"), QStringLiteral("Slice")}));
    // Slice keeps its row although its weight is no number; only the weight is lost.
    EXPECT_EQ(Column(QStringLiteral("SELECT EPWeight AS V FROM DocMeasures WHERE Id=") + id + QStringLiteral(" ORDER BY Measure")),
              (QStringList{QStringLiteral("240"), QStringLiteral("<null>")}));
    // The text tr cannot be a value, so -32 is stored and the dump's text is kept in the note. The
    // 52.5 beside it has no note.
    EXPECT_EQ(Column(QStringLiteral("SELECT Value AS V FROM DocNutrients WHERE Id=") + id + QStringLiteral(" ORDER BY Nutrient")),
              (QStringList{QStringLiteral("52.5"), QStringLiteral("-32")}));
    EXPECT_EQ(Column(QStringLiteral("SELECT Note AS V FROM DocNutrients WHERE Id=") + id + QStringLiteral(" ORDER BY Nutrient")),
              (QStringList{QStringLiteral("<null>"), QStringLiteral("Unknown value: tr")}));
}

// Four persons cover the cases: two days with mixed rows, a single day with codes out of range, a
// name of blanks and no name at all.
TEST_F(RovaniConversionTest, PersonsBecomeDietsWithTheirCodesAndDays)
{
    DumpPerson two;
    two.name = QStringLiteral("Q:Ann");
    two.pregnancy = QStringLiteral("2");
    // The second day has two rows whose meal differs only by blanks around Tea, one without a
    // frequency and one with a measure the table does not know.
    two.days = {{QStringLiteral("Mon"), {{QStringLiteral("Lunch"), QStringLiteral("BREAD"), QStringLiteral("2"),
                                          QStringLiteral("SLICES"), QStringLiteral("1/d")}}},
                {QStringLiteral("Tue"), {{QStringLiteral(" Tea "), QStringLiteral("milk"), QStringLiteral("1"),
                                          QStringLiteral("c"), QStringLiteral("")},
                                         {QStringLiteral("Tea"), QStringLiteral("jam"), QStringLiteral("1"),
                                          QStringLiteral("x"), QStringLiteral("2/w")}}}};
    DumpPerson one;
    one.name = QStringLiteral("Q:Bob");
    one.activity = QStringLiteral("9");
    one.pregnancy = QStringLiteral("5");
    one.days = {{QStringLiteral("Only"), {{QStringLiteral("Lunch"), QStringLiteral("egg"), QStringLiteral("1"),
                                           QStringLiteral("MED"), QStringLiteral("")}}}};
    DumpPerson blanks;
    blanks.name = QStringLiteral("Q:   ");
    DumpPerson nameless;
    nameless.name = QStringLiteral("Q:");
    ASSERT_TRUE(RunDump(Dump({}, {}, {two, one, blanks, nameless}))) << boxes_.All().toStdString();

    // The label of a day is repeated on each of its rows, so Tue appears twice.
    EXPECT_EQ(Rows(QStringLiteral("Ann"), QStringLiteral("Day")),
              (QStringList{QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Tue")}));
    // The numbers run on over the days instead of starting again at each, which keeps the order of
    // the rows within the document.
    EXPECT_EQ(Rows(QStringLiteral("Ann"), QStringLiteral("SeqNo")),
              (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    // The meal is trimmed, so both rows of Tue come under the same meal.
    EXPECT_EQ(Rows(QStringLiteral("Ann"), QStringLiteral("Meal")),
              (QStringList{QStringLiteral("Lunch"), QStringLiteral("Tea"), QStringLiteral("Tea")}));
    EXPECT_EQ(Rows(QStringLiteral("Ann"), QStringLiteral("FoodName")),
              (QStringList{QStringLiteral("Bread"), QStringLiteral("Milk"), QStringLiteral("Jam")}));
    // Diets use the same mapping as recipes: SLICES gives Slice and c gives Cup, while x is
    // unknown and is just capitalised.
    EXPECT_EQ(Rows(QStringLiteral("Ann"), QStringLiteral("Qty")),
              (QStringList{QStringLiteral("2Slice"), QStringLiteral("1Cup"), QStringLiteral("1X")}));
    // The empty frequency is stored as Null, not as an empty text.
    EXPECT_EQ(Rows(QStringLiteral("Ann"), QStringLiteral("Freq")),
              (QStringList{QStringLiteral("1/d"), QStringLiteral("<null>"), QStringLiteral("2/w")}));
    // A diet of one day has no need to tell days apart, so its label Only is dropped and Null is
    // stored.
    EXPECT_EQ(Rows(QStringLiteral("Bob"), QStringLiteral("Day")), QStringList{QStringLiteral("<null>")});

    // Reads one column of the document with this name. The name is put between quotes as it is, so
    // it must not hold an apostrophe; without such a document the result is an empty string, which
    // differs from <null>.
    const auto person = [this](const QString &name, const char *column) {
        return Column(QStringLiteral("SELECT ") + QLatin1String(column) +
                      QStringLiteral(" AS V FROM Documents WHERE Name='") + name + QLatin1Char('\''))
            .value(0);
    };
    // The column holds ten characters, so the trimester's number is cut off.
    EXPECT_EQ(person(QStringLiteral("Ann"), "Pregnancy"), QStringLiteral("Trimester "));
    EXPECT_EQ(person(QStringLiteral("Ann"), "activity"), QStringLiteral("Light"));
    // The code 5 has no pregnancy text and gives Null, while the activity 9 is kept as Unknown
    // (9).
    EXPECT_EQ(person(QStringLiteral("Bob"), "Pregnancy"), QStringLiteral("<null>"));
    EXPECT_EQ(person(QStringLiteral("Bob"), "activity"), QStringLiteral("Unknown (9)"));
    EXPECT_EQ(person(QStringLiteral("Bob"), "Age"), QStringLiteral("34"));
    EXPECT_EQ(person(QStringLiteral("Bob"), "DocType"), QStringLiteral("2"));
    EXPECT_EQ(person(QStringLiteral("Bob"), "Icon"), QStringLiteral("4"));
    // Names are stored right-trimmed, as every text column is.
    EXPECT_EQ(person(QStringLiteral("Unknown Diet"), "DocType"), QStringLiteral("2"));
    const QStringList names = InFolder(QStringLiteral("Rovani1 Diets"), QStringLiteral("Name"));
    // All four persons have a diet, the two without a usable name included.
    ASSERT_EQ(names.size(), 4);
    const QString missing = names.filter(QStringLiteral("PERSON-")).value(0);
    // A person without any name is called after the id of its own document, so two such diets
    // would not share a name. The name of blanks took the other way and became Unknown Diet.
    EXPECT_EQ(missing, QStringLiteral("PERSON-") + DocId(missing) + QStringLiteral("(Name Missing)"));
}

// UK has no data source id, so the run ends once the country is known. No foods folder and no log
// show that this comes before the first write.
TEST_F(RovaniConversionTest, AnotherCountryIsRefusedBeforeAnyFolderIsMade)
{
    EXPECT_FALSE(RunDump(Dump({Food(QStringLiteral("Q:Apple"))}, {}, {}, QStringLiteral("UK"))));
    EXPECT_EQ(boxes_.All(), QStringLiteral("Country UK not yet supported. Please contact Ombrix Software."));
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 0);
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(RovaniConversionTest, NoFoodsStillMakeTheFoodsFolderAndAFreeNameIsTaken)
{
    ASSERT_TRUE(RunDump(Dump({}, {}, {})));
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 1);
    // With no foods at all the first maximum of the progress is still 1, not 0.
    EXPECT_EQ(progress_.maxima.value(0), 1);
    // The second run finds the folder name taken and must make a folder of its own instead of
    // filling the first.
    ASSERT_TRUE(RunDump(Dump({}, {}, {})));
    // The exact name exists once, while the search for names containing it below finds two: the
    // second folder has the name with something added.
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 1);
    const QStringList names = Column(QStringLiteral("SELECT Name AS V FROM Folders ORDER BY Name"));
    EXPECT_EQ(names.filter(QStringLiteral("Rovani1 Foods")).size(), 2) << names.join(QLatin1Char(',')).toStdString();
}

// The same dump is cancelled in two stages. Foods and recipes stand or fall together; once they
// are complete, a cancel in the diets takes back the diets alone.
TEST_F(RovaniConversionTest, CancelInTheRecipesLeavesNothingAndInTheDietsKeepsFoodsAndRecipes)
{
    DumpPerson person;
    person.name = QStringLiteral("Q:Ann");
    const QByteArray dump = Dump({Food(QStringLiteral("Q:Apple"))}, {Food(QStringLiteral("Q:Cake"))}, {person});
    EXPECT_FALSE(Run(Converter(QStringLiteral("done"), dump), 1, QStringLiteral("Recipes")));
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    // The foods were already converted when the cancel came, so their folder and Apple must have
    // been undone with the recipes.
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 0);
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Recipes")), 0);
    EXPECT_TRUE(DocId(QStringLiteral("Apple")).isEmpty());
    EXPECT_TRUE(leftInWorkFolder_.isEmpty());

    // The first run left nothing, so the folder names are free again and the exact names can be
    // counted here.
    EXPECT_FALSE(Run(Converter(QStringLiteral("done"), dump), 1, QStringLiteral("Diets")));
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 1);
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Recipes")), 1);
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Diets")), 0);
    // Run returned false although this recipe stays, so a false result does not mean that the
    // database is unchanged.
    EXPECT_FALSE(DocId(QStringLiteral("Cake")).isEmpty());
    EXPECT_TRUE(DocId(QStringLiteral("Ann")).isEmpty());
}

TEST_F(RovaniConversionTest, AnInvalidDumpNamesTheFieldAndWhatWasExpected)
{
    QByteArray dump = Dump({Food(QStringLiteral("Q:Apple"))}, {}, {});
    // The pattern includes the closing quote and the comma, so the section head "FOODS" is left
    // alone and just the marker of the record is spoilt.
    dump.replace("\"FOOD\",", "\"FOOT\",");
    EXPECT_FALSE(RunDump(dump));
    ASSERT_EQ(boxes_.shown.size(), 1u);
    // The reader's own error is put after a fixed opening. The field number counts from the start
    // of the dump, not from the start of the record.
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes_.shown[0].text),
              QStringLiteral("The Rovani/1 data could not be imported: Field 501 of the dump: expected the marker "
                             "\"FOOD\", found \"FOOT\"."));
    EXPECT_EQ(Folders(QStringLiteral("Rovani1 Foods")), 0);
}

TEST_F(RovaniConversionTest, RowsLinkToConvertedDocumentsByNameAndTheRestGetPlaceHolders)
{
    DumpFood cake = Food(QStringLiteral("Q:Cake"));
    // APPLE meets the converted Apple in another case of letters, while the second name is one
    // that no document or data source should know.
    cake.ingredients = {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("CUPS"), QStringLiteral("APPLE")},
                        {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("Zzqx unheard of")}};
    ASSERT_TRUE(RunDump(Dump({Food(QStringLiteral("Q:apple"))}, {cake}, {}))) << boxes_.All().toStdString();
    EXPECT_EQ(Rows(QStringLiteral("Cake"), QStringLiteral("FoodID")).value(0), DocId(QStringLiteral("Apple")));
    // Exactly one place holder is made, so the row that found its document did not cause another.
    EXPECT_EQ(InFolder(QStringLiteral("Rovani1 Place Holders"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Zzqx unheard of")});
    // The row is then linked to the place holder, which leaves neither ingredient without a
    // document.
    EXPECT_EQ(Rows(QStringLiteral("Cake"), QStringLiteral("FoodID")).value(1), DocId(QStringLiteral("Zzqx unheard of")));
}

} // namespace
} // namespace rovani_documents

namespace rovani_documents {
namespace {

using namespace rovani_conversion;
using namespace RovaniDumpFiles;

// A name, measure or row food name of the dump holding a character that does
// not show as itself (a control, a byte Windows-1252 leaves undefined, a soft
// hyphen) is refused by its record, field and source before the first
// folder, so neither the foods nor the diets are kept without it.
TEST_F(RovaniConversionTest, ANameThatDoesNotShowIsRefusedByItsRecordBeforeAnythingIsWritten)
{
    // These four records are valid and link to one another as usual; each case below spoils one
    // field in copies of them.
    DumpFood apple = Food(QStringLiteral("Q:Apple"));
    DumpFood cake = Food(QStringLiteral("Q:Cake"), QStringLiteral("R1"));
    cake.ingredients = {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("CUPS"), QStringLiteral("APPLE")}};
    DumpPerson ann;
    ann.name = QStringLiteral("Q:Ann");
    ann.days = {{QStringLiteral("Mon"), {{QStringLiteral("Lunch"), QStringLiteral("BREAD"), QStringLiteral("2"),
                                          QStringLiteral("SLICES"), QStringLiteral("1/d")}}}};
    DumpPerson bob;
    bob.name = QStringLiteral("Q:Bob");
    const struct {
        const char *what;
        // Takes the food, the recipe and both persons, and changes the one field the case is
        // about. Foods and recipes are named in the refusal by code, F1 or R1, diets by their
        // place from 1, so Bob is diet 2.
        std::function<void(DumpFood &, DumpFood &, DumpPerson &, DumpPerson &)> spoil;
        const char *refusal; // after the source
    } cases[] = {
        {"a food's name", [](DumpFood &f, DumpFood &, DumpPerson &, DumpPerson &) { f.name = QStringLiteral("Q:Apple\u0081 pie"); },
         "The food F1 of %1 cannot be imported: its name holds a control character (U+0081)."},
        {"a food's measure", [](DumpFood &f, DumpFood &, DumpPerson &, DumpPerson &) { f.measures[0] = QStringLiteral("Q:cu\u00ADp"); },
         "The food F1 of %1 cannot be imported: its measure holds a character that does not show (U+00AD)."},
        {"a recipe's ingredient",
         [](DumpFood &, DumpFood &r, DumpPerson &, DumpPerson &) { r.ingredients[0][3] = QStringLiteral("AP\u009DPLE"); },
         "An ingredient of the recipe R1 of %1 cannot be imported: its food name holds a control character (U+009D)."},
        {"a diet's name", [](DumpFood &, DumpFood &, DumpPerson &, DumpPerson &p) { p.name = QStringLiteral("Q:Bo\u008Fb"); },
         "The diet 2 of %1 cannot be imported: its name holds a control character (U+008F)."},
        {"a diet's row", [](DumpFood &, DumpFood &, DumpPerson &p, DumpPerson &) { p.days[0].second[0][1] = QStringLiteral("BR\u00ADEAD"); },
         "A row of the diet 1 of %1 cannot be imported: its food name holds a character that does not show (U+00AD)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        boxes_.shown.clear();
        // Fresh copies for each case, so that a character put in by one does not remain for the
        // next and hide which field was refused.
        DumpFood f = apple, r = cake;
        DumpPerson p = ann, q = bob;
        c.spoil(f, r, p, q);
        // Every row of the database is taken before the run, since a count of folders would miss a
        // change in some other table.
        const QStringList before = KilledWriteChecks::EveryRow(path_);
        EXPECT_FALSE(RunDump(Dump({f}, {r}, {p, q})));
        // The source goes into the %1 of the refusal, and each refusal ends with the same
        // sentence, which the next check confirms.
        EXPECT_EQ(boxes_.All().toStdString(),
                  (QString::fromUtf8(c.refusal).arg(source_) + QStringLiteral(" Nothing was imported.")).toStdString());
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(path_)));
        EXPECT_TRUE(leftInWorkFolder_.isEmpty());
    }
    // Unspoilt, the same dump converts whole.
    EXPECT_TRUE(RunDump(Dump({apple}, {cake}, {ann, bob}))) << boxes_.All().toStdString();
    // Bob is the last record of the dump, so finding him shows that the run went through to the
    // end.
    EXPECT_FALSE(DocId(QStringLiteral("Bob")).isEmpty());
}

} // namespace
} // namespace rovani_documents
