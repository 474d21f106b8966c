// The typed members over a document's store: the template it is based on, the
// calculation method and mapped food per nutrient group, the approval status
// that is never kept, the goal objects of the least default, and the views the
// label, ingredient-list and person panes read.
#include "DocumentDatabase.h"

#include "nutrients/composition/Composition.h"
#include "document/FoodItemsGrid.h"
#include "document/ReferenceGoals.h"

#include <QObject>

namespace {

// Compares only the tail of a signature, so whatever precedes the kind letter is ignored. The dash
// in front anchors the kind: "F-Doc.CalcMethod2 3" matches a signature ending in
// "-F-Doc.CalcMethod2 3", not one for code 13.
bool hasReport(const TestSupport::ExpectReports &reports, const QString &kindAndTag)
{
    for (const QString &s : reports.Signatures())
        if (s.endsWith(QLatin1Char('-') + kindAndTag))
            return true;
    return false;
}

TEST(TypedDocumentProperties, BasedOnTemplateIdCountsOnlyALongId)
{
    // The stored type decides, not the number: the Integer 12 and the text "12" both give -1, the
    // same answer as a missing entry, while the Long 4711 comes back as it is.
    const struct {
        const char *name;
        Variant stored;
        int32_t expected;
    } cases[] = {
        {"never written", Variant(), -1},
        {"Null", Variant::Null(), -1},
        {"a Long", Variant(int32_t(4711)), 4711},
        {"an Integer", Variant(int16_t(12)), -1},
        {"a text", Variant(QStringLiteral("12")), -1},
    };
    for (const auto &c : cases) {
        DocumentClass doc;
        // The first case skips the write, so the getter meets a key that does not exist rather
        // than one holding an Empty value.
        if (!c.stored.IsEmpty())
            doc.setDataProperty(QStringLiteral("basedontemplateid"), c.stored);
        EXPECT_EQ(doc.BasedOnTemplateID(), c.expected) << c.name;
    }
}

TEST(TypedDocumentProperties, EachNutrientGroupHasItsOwnMethodAndMappedFood)
{
    const struct {
        int32_t code;
        const char *methodKey;
        const char *foodKey;
    } groups[] = {
        {2, "GICALCMETHOD", "MapGIToID"}, {4, "AACalcMethod", "MapAAToId"},     {8, "CarCalcMethod", "MapCarToId"},
        {16, "FlavCalcMethod", "MapFlavToId"}, {32, "FACalcMethod", "MapFAToId"},
    };
    // A new document for each group keeps the entries of the group before it out of the check on
    // the other keys below.
    for (const auto &g : groups) {
        DocumentClass doc;
        // Reading an absent entry gives 0 or an empty text, and it must not create the entry: the
        // document still counts as unmodified afterwards.
        EXPECT_EQ(doc.CalcMethod2(g.code), 0) << g.code;
        EXPECT_EQ(doc.MappedToID2(g.code), QString()) << g.code;
        EXPECT_FALSE(doc.IsModified()) << g.code;
        doc.setCalcMethod2(g.code, 1);
        doc.setMappedToID2(g.code, QStringLiteral("2:1234"));
        EXPECT_TRUE(doc.IsModified()) << g.code;
        EXPECT_EQ(doc.CalcMethod2(g.code), 1) << g.code;
        // Reads the raw entry to prove which key the code was mapped to, and that the method is
        // held as a Long. Code 2, for example, has to land in GICALCMETHOD and MapGIToID.
        EXPECT_EQ(doc.DataProperty(QString::fromLatin1(g.methodKey)), Variant(int32_t(1))) << g.code;
        EXPECT_EQ(doc.DataProperty(QString::fromLatin1(g.foodKey)), Variant(QStringLiteral("2:1234"))) << g.code;
        // Only this group's entries were written.
        for (const auto &other : groups) {
            // A key never written reads as Null, so a value here would mean that two codes share
            // an entry.
            if (other.code != g.code) {
                EXPECT_TRUE(doc.DataProperty(QString::fromLatin1(other.methodKey)).IsNull()) << g.code;
            }
        }
    }
    // The member named for one group and the member taking a code are two ways to the same entry:
    // 3 set through code 2 is read back by GICalcMethod.
    DocumentClass doc;
    EXPECT_EQ(doc.GICalcMethod(), 0);
    EXPECT_EQ(doc.MappedGIToID(), QString());
    doc.setCalcMethod2(2, 3);
    EXPECT_EQ(doc.GICalcMethod(), 3);
}

TEST(TypedDocumentProperties, AGroupCodeOutsideTheTableIsAFatalReportAndChangesNothing)
{
    // The valid codes are 2, 4, 8, 16 and 32. The cases take the powers of two on either side (1
    // and 64), a sum of two bits (3), zero and a negative.
    for (const int32_t code : {1, 3, 0, 64, -2}) {
        DocumentClass doc;
        TestSupport::ExpectReports reports;
        EXPECT_EQ(doc.CalcMethod2(code), 0) << code;
        EXPECT_TRUE(hasReport(reports, QStringLiteral("F-Doc.CalcMethod2 %1").arg(code))) << code;
        EXPECT_EQ(doc.MappedToID2(code), QString()) << code;
        doc.setCalcMethod2(code, 1);
        doc.setMappedToID2(code, QStringLiteral("2:1"));
        EXPECT_TRUE(hasReport(reports, QStringLiteral("F-Doc.MappedToID2 %1").arg(code))) << code;
        // One report for each of the two getters and two setters. The getters still return their
        // defaults, so the caller carries on after the report.
        EXPECT_EQ(reports.Count(), 4) << code;
        EXPECT_FALSE(doc.IsModified()) << code;
    }
}

TEST(TypedDocumentProperties, UnconvertibleOrAbsentValuesRaiseToTheCaller)
{
    DocumentClass doc;
    // These members have no default: an absent entry raises, where CalcMethod2 would answer 0. A
    // caller has to write the entry first or catch the error.
    EXPECT_THROW(doc.CalcMethod(), CxError);
    EXPECT_THROW(doc.MappedToID(), CxError);
    EXPECT_THROW(doc.DateCreated(), CxError);
    EXPECT_THROW(doc.DateLastModified(), CxError);
    EXPECT_THROW(doc.UserName(), CxError);
    // An Integer is converted here, unlike in BasedOnTemplateID, which takes a Long only. The
    // capitals of MAPTOID show that case does not matter in a key.
    doc.setDataProperty(QStringLiteral("CalcMethod"), int16_t(1));
    doc.setDataProperty(QStringLiteral("MAPTOID"), QStringLiteral("12:345"));
    doc.setDataProperty(QStringLiteral("UserName"), QStringLiteral("pat"));
    EXPECT_EQ(doc.CalcMethod(), 1);
    EXPECT_EQ(doc.MappedToID(), QStringLiteral("12:345"));
    EXPECT_EQ(doc.UserName(), QStringLiteral("pat"));
}

TEST(TypedDocumentProperties, TheApprovalStatusIsAlwaysUnknown)
{
    DocumentClass doc;
    EXPECT_EQ(doc.CurrentStatus(), 0);
    EXPECT_EQ(doc.CurrentStatusStr(), QStringLiteral("Unknown"));
    EXPECT_EQ(doc.StatusLastModifiedUserName(), QStringLiteral("<username>"));
    // Made up of the status text and the user name, joined by "by", so it changes if either of
    // those fixed answers does.
    EXPECT_EQ(doc.CurrentStatusInfoMsg(), QStringLiteral("Unknown by <username>"));
}

TEST(TypedDocumentProperties, FixedAnswersAndTheLeastGoals)
{
    DocumentClass doc;
    // Both setters accept a value and drop it: after 7 the style still reads 1, and the document
    // stays unmodified at the end of these calls.
    doc.setStyle(7);
    EXPECT_EQ(doc.Style(), 1);
    doc.setIsForceBackgroundCalc(true);
    EXPECT_FALSE(doc.IsForceBackgroundCalc());
    EXPECT_FALSE(doc.IsInterviewMode());
    // Made once, then the same; without an owner installed no goal is known.
    EXPECT_EQ(doc.RDIS(), doc.RDIS());
    EXPECT_EQ(doc.mingoals(), doc.mingoals());
    // A goal of -32 means that none is known for the nutrient; callers must test for it before
    // using the number as an amount.
    EXPECT_FLOAT_EQ(doc.MinGoal(208), -32.0f);
    EXPECT_FLOAT_EQ(doc.MaxGoal(208), -32.0f);
    EXPECT_FALSE(doc.IsModified());

    EXPECT_EQ(doc.LiveAnalysis(), nullptr);
    auto live = std::make_shared<Composition>();
    doc.setLiveAnalysis(live);
    // Once a live analysis is set, Analysis2 hands out that very object.
    EXPECT_EQ(doc.Analysis2(), live);
}

TEST(TypedDocumentProperties, InstalledGoalMakersGiveTheDocumentsGoals)
{
    // Overrides the maker of the least goals alone, so MaxGoal below still falls back to -32 while
    // MinGoal gives 8700 for nutrient 208.
    struct Goals : ReferenceGoals {
        std::shared_ptr<mingoals> NewMinGoals() override
        {
            struct Min : mingoals {
                float MinGoal(int32_t nutId) override { return nutId == 208 ? 8700.0f : -32.0f; }
            };
            return std::make_shared<Min>();
        }
    };
    SetReferenceGoals(std::make_shared<Goals>());
    DocumentClass doc;
    EXPECT_FLOAT_EQ(doc.MinGoal(208), 8700.0f);
    EXPECT_FLOAT_EQ(doc.MaxGoal(208), -32.0f);
    // The installed maker is shared by the whole process; left in place, it would give later tests
    // goals where they expect -32.
    SetReferenceGoals(nullptr);
}

TEST(TypedDocumentProperties, ViewsOfAbsentOrShortEntries)
{
    // Builds an array whose upper bound follows from the count: two values from lower bound 0 give
    // the bounds 0 to 1.
    auto flags = [](std::initializer_list<Variant> values, int32_t lower) {
        VariantArray a(VarType::Variant, lower, lower + int32_t(values.size()) - 1);
        int32_t i = lower;
        for (const Variant &v : values)
            a.Set(i++, v);
        return Variant(std::move(a));
    };
    // Both views read element 1. The grid tab is hidden only in the case where that element is
    // False; a missing entry, a text, a too short array or a Null leaves it visible. Gender
    // likewise stays empty unless element 1 holds a text.
    const struct {
        const char *name;
        Variant tabs;
        bool visible;
        Variant person;
        QString gender;
    } cases[] = {
        {"absent", Variant(), true, Variant(), QString()},
        {"no array", Variant(QStringLiteral("x")), true, Variant(int32_t(3)), QString()},
        {"element 0 only", flags({false}, 0), true, flags({QStringLiteral("?")}, 0), QString()},
        {"element 1 Null", flags({true, Variant::Null()}, 0), true, flags({Variant(), Variant::Null()}, 0), QString()},
        {"set", flags({true, false, true}, 0), false, flags({Variant(), QStringLiteral("Female")}, 0),
         QStringLiteral("Female")},
    };
    for (const auto &c : cases) {
        DocumentClass doc;
        if (!c.tabs.IsEmpty())
            doc.setDataProperty(QStringLiteral("IsTabVisible"), c.tabs);
        if (!c.person.IsEmpty())
            doc.setDataProperty(QStringLiteral("PersonInfo"), c.person);
        EXPECT_EQ(doc.IsFoodItemsGridTabVisible(), c.visible) << c.name;
        EXPECT_EQ(doc.Gender(), c.gender) << c.name;
    }
    DocumentClass doc;
    EXPECT_EQ(doc.DeclarationName(), QString());
    EXPECT_EQ(doc.CompoundIngredientStatementGE5(), QString());
    EXPECT_EQ(doc.IngredientType(), 0);
    doc.setDataProperty(QStringLiteral("IngredientType"), int32_t(4));
    EXPECT_EQ(doc.IngredientType(), 4);
}

TEST(TypedDocumentProperties, AGridThatHasGoneIsNoLongerReached)
{
    // The pane is no QObject itself; it lends one through GridObject, and that object dies
    // together with the pane.
    struct Grid : FoodItemsPane {
        QObject object;
        QObject *GridObject() override { return &object; }
    };
    DocumentClass doc;
    EXPECT_EQ(doc.FoodItems(), nullptr);
    {
        Grid grid;
        doc.setFoodItems(&grid);
        EXPECT_EQ(doc.FoodItems(), &grid);
    }
    // The pane went out of scope without being taken off the document, so the document has to
    // notice the end of its object and answer null.
    EXPECT_EQ(doc.FoodItems(), nullptr);
    TestSupport::ExpectReports reports;
    // Setting null is reported rather than silently accepted.
    doc.setFoodItems(nullptr);
    EXPECT_TRUE(hasReport(reports, QStringLiteral("A-Doc.FoodItems")));
}

} // namespace
