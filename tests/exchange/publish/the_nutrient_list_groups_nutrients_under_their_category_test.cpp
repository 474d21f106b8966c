// The list the user ticks the published nutrients in: a heading per category
// change, one line per nutrient the database uses, ticked when published; its
// ticks go back into the definitions. And the draw of a new publish id.
#include "PublishBuildFixture.h"

#include "common/diagnostics/WER.h"


namespace PublishBuildTest {
namespace {

// Checks the nutrient ticks in both directions, from the definitions into the list and from the
// list back into the definitions, and the range of a drawn publish id. The list test builds its
// definitions in memory and compares whole lists as text; the tick tests work on the session of a
// database. A heading carries -1 where a nutrient line carries its id, and by that number the
// storing passes it over.
class PublishBuildNutrientList : public ::testing::Test {};

// The defaults describe a nutrient that is listed but not ticked. Setting forDb or forEdit to
// false is enough to keep it off the list.
NutrientRef Defined(int32_t id, const char *category, const char *name, bool forDb = true, bool forEdit = true,
                    bool published = false)
{
    auto n = std::make_shared<Nutrient>();
    n->id = id;
    n->CategoryName = QString::fromLatin1(category);
    n->FullName = QString::fromLatin1(name);
    n->IsEnabledForDB = forDb;
    n->IsEnabledForEdit = forEdit;
    n->IsPublished = published;
    return n;
}

// A line becomes text, item data and tick, such as "Fat (g)|4|0", so one comparison covers the
// order, the headings and the ticks together.
QStringList Shown(const QVector<Publishing::NutrientLine> &lines)
{
    QStringList out;
    for (const Publishing::NutrientLine &l : lines)
        out << QStringLiteral("%1|%2|%3").arg(l.text).arg(l.itemData).arg(l.ticked ? 1 : 0);
    return out;
}

TEST_F(PublishBuildNutrientList, HeadingsComeAtEachChangeOfCategory)
{
    // "A" and "a" share a heading, so case does not matter when categories are compared. Lines
    // follow the order of the definitions and are not gathered by category: A, B, A gives three
    // headings. A category whose nutrients are all left out gets no heading.
    struct Case {
        const char *name;
        std::vector<NutrientRef> defs;
        QStringList expected;
    } cases[] = {
        {"A, A and B: five lines",
         {Defined(3, "A", "Protein (g)", true, true, true), Defined(4, "a", "Fat (g)"), Defined(7, "B", "Water (g)")},
         {"-- A --|-1|0", "Protein (g)|3|1", "Fat (g)|4|0", "-- B --|-1|0", "Water (g)|7|0"}},
        {"the weight, the cost and nutrients the database does not use are left out",
         {Defined(0, "A", "Weight (g)"), Defined(190, "A", "Cost ($)"), Defined(5, "A", "Off (g)", false),
          Defined(6, "A", "Read only (g)", true, false), Defined(8, "B", "Ash (g)")},
         {"-- B --|-1|0", "Ash (g)|8|0"}},
        {"a category coming back gets its heading again",
         {Defined(3, "A", "Protein (g)"), Defined(7, "B", "Water (g)"), Defined(4, "A", "Fat (g)")},
         {"-- A --|-1|0", "Protein (g)|3|0", "-- B --|-1|0", "Water (g)|7|0", "-- A --|-1|0", "Fat (g)|4|0"}},
        {"nothing listed", {Defined(0, "A", "Weight (g)")}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NutrientDictionary dictionary = NewNutrientDictionary();
        std::vector<Nutrient> wanted;
        for (const NutrientRef &n : c.defs) {
            // A copy of the values is kept, because the dictionary shares the object itself and
            // loading may change its flags.
            wanted.push_back(*n);
            dictionary.Add(NutrientKey(n->id), n);
        }
        Nutrients nutrients;
        nutrients.LoadFrom(dictionary, nullptr);
        // The flags as the database left them, whatever loading made of them.
        for (const Nutrient &w : wanted) {
            const NutrientRef n = nutrients.Item2(w.id);
            n->IsEnabledForDB = w.IsEnabledForDB;
            n->IsEnabledForEdit = w.IsEnabledForEdit;
            n->IsPublished = w.IsPublished;
            n->CategoryName = w.CategoryName;
            n->FullName = w.FullName;
        }
        EXPECT_EQ(Shown(Publishing::UpdateNutrients(nutrients)), c.expected);
    }
}

TEST_F(PublishBuildNutrientList, ANewPublishIdLiesBetweenTheLowerBoundAndTheLargestId)
{
    // The bounds include both ends of the range: from 0 there are 2147483648 possible ids, one
    // more than a signed 32-bit number can hold, and from 2147483647 there is just one.
    for (const int32_t lower : {2048, 0, 2147483000, 2147483647}) {
        SCOPED_TRACE(lower);
        // A single random draw could miss a fault at the edges, so each bound is drawn from 200
        // times.
        for (int k = 0; k < 200; ++k) {
            const int32_t id = Publishing::RandomID(lower);
            EXPECT_GE(id, lower);
            EXPECT_LE(id, 2147483647);
        }
    }
    EXPECT_EQ(Publishing::RandomID(2147483647), 2147483647);
}

class PublishBuildTicks : public PublishBuildDatabase {};

TEST_F(PublishBuildTicks, TheTicksOfTheListGoIntoTheDefinitionsHeadingsPassedOver)
{
    // Fat starts out published, so that its missing tick has something to clear, while Protein
    // shows the opposite change.
    PublishOnly({CalcTest::Fat});
    Publishing::StoreNutrientSelection(session(), {{-1, true}, {CalcTest::Protein, true}, {CalcTest::Fat, false}});
    EXPECT_TRUE(nutrients().Item2(CalcTest::Protein)->IsPublished);
    EXPECT_FALSE(nutrients().Item2(CalcTest::Fat)->IsPublished);
    // The list shows the ticks back.
    int ticked = 0;
    for (const Publishing::NutrientLine &line : Publishing::UpdateNutrients(nutrients()))
        ticked += line.ticked ? 1 : 0;
    // Protein is the one nutrient still published, and a nutrient that is not enabled for editing
    // has no line, so the expected count follows that flag.
    EXPECT_EQ(ticked, nutrients().Item2(CalcTest::Protein)->IsEnabledForEdit ? 1 : 0);
}

TEST_F(PublishBuildTicks, ATickOfANutrientTheDatabaseDoesNotDefineIsReportedAndPassedOver)
{
    QStringList reports;
    WER::SetReportHook([&reports](const WER::SubmittedReport &r) { reports << r.Signature; });
    PublishOnly({});
    int32_t undefined = 299;
    // Walks down from 299 to the first id without a definition, so the test does not depend on
    // which ids the database uses. If none were free it would end at 0, and the assertion below
    // would stop the test.
    while (undefined > 0 && nutrients().Exists2(undefined))
        --undefined;
    ASSERT_GT(undefined, 0);
    // The undefined id comes first, so that the tick of Fat shows the storing goes on after the
    // report.
    Publishing::StoreNutrientSelection(session(), {{undefined, true}, {CalcTest::Fat, true}});
    // The hook refers to the local list of reports, which is gone once the test ends.
    WER::SetReportHook(nullptr);
    EXPECT_TRUE(nutrients().Item2(CalcTest::Fat)->IsPublished);
    // Passing over also means that no definition is created for the unknown id.
    EXPECT_FALSE(nutrients().Exists2(undefined));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().contains(QStringLiteral("DPW7676786"))) << reports.front().toStdString();
}

} // namespace
} // namespace PublishBuildTest
