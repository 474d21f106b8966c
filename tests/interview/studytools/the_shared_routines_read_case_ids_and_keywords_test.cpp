// The routines the post-interview steps share: the digits test, the case id
// inside a decorated case-id text, a name's first keyword, the annotated food
// name's parts, and the weight of
// one cubic centimetre of a document's map-to food; and the binding to a study
// whose folder has no local foods.
#include "StudyDatabase.h"

namespace the_shared_routines_read_case_ids {
namespace {

using namespace StudyTest;

// Being all digits and holding a case id are separate questions here. " 123 " passes the digits
// test with its spaces, yet yields no case id, since nothing is attached to the number that marks
// it as decorated.
TEST(StudySharedRoutines, DigitsCaseIdsAndFirstKeywords)
{
    using T = PostInterviewProcessingTasks;
    const struct {
        const char *text;
        bool digits;
        const char *caseId;
    } cases[] = {
        {"d2-12345", false, "12345"}, {"d3_12345", false, "12345"}, {"12345(d2)", false, "12345"},
        {"12345d3", false, "12345"},  {"12345 x2", false, "12345"}, {"abc", false, ""},
        {" 123 ", true, ""},          {"", false, ""},              {"  ", false, ""},
        {"12a", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(T::IsAllDigits(QString::fromLatin1(c.text)), c.digits);
        EXPECT_EQ(T::CaseIdFromText(QString::fromLatin1(c.text)), QString::fromLatin1(c.caseId));
    }
    EXPECT_EQ(T::FirstKeyword(QStringLiteral("Milk,Cow,Regular")), QStringLiteral("Milk"));
    EXPECT_EQ(T::FirstKeyword(QStringLiteral("Milk")), QStringLiteral("Milk"));
    EXPECT_EQ(T::FirstKeyword(QString()), QString());
}

// The brand comes off first, at the last "::", and the qualifier is then sought at the last ",<-"
// of what is left. So "Bread::Acme,<-x->" puts the whole tail into the brand and has no qualifier.
// The qualifier loses its last two characters, the closing "->"; with "Bread,<-x" just one
// character follows, so the tail is dropped and the qualifier stays empty.
TEST(StudySharedRoutines, AnnotatedFoodNamesComeApartIntoBaseQualifierAndBrand)
{
    const struct {
        const char *name;
        const char *base;
        const char *qualifier;
        const char *brand;
    } cases[] = {
        {"Bread,White,<-toasted->::Acme", "Bread,White", "toasted", "Acme"},
        {"Bread,White::Acme", "Bread,White", "", "Acme"},
        {"Bread,White,<-toasted->", "Bread,White", "toasted", ""},
        {"A::B::C", "A::B", "", "C"},
        {"A,<-x->,<-y->", "A,<-x->", "y", ""},
        {"Milk,Cow", "Milk,Cow", "", ""},
        {"", "", "", ""},
        {"bread,<-TOASTED->", "bread", "TOASTED", ""},
        // Fewer than two characters after the last ",<-": no qualifier.
        {"Bread,<-", "Bread", "", ""},
        {"Bread,<-x", "Bread", "", ""},
        {"Bread::Acme,<-x->", "Bread", "", "Acme,<-x->"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        QString qualifier, base, brand;
        // The qualifier comes before the base in the argument list. All three results are
        // QStrings, so a swapped pair would still compile.
        PostInterviewProcessingTasks::SplitFoodName(name, qualifier, base, brand);
        EXPECT_EQ(base, QString::fromLatin1(c.base));
        EXPECT_EQ(qualifier, QString::fromLatin1(c.qualifier));
        EXPECT_EQ(brand, QString::fromLatin1(c.brand));
        // The single-part routines must agree with the split, so a change to one has to reach the
        // others.
        EXPECT_EQ(PostInterviewProcessingTasks::BaseFoodName(name), base);
        EXPECT_EQ(PostInterviewProcessingTasks::FoodQualifier(name), qualifier);
        EXPECT_EQ(PostInterviewProcessingTasks::FoodBrand(name), brand);
    }
}

using StudyBinding = StudyDatabase;

TEST_F(StudyBinding, WithoutLocalFoodsTheBindingCompletesAndTheSessionStaysClosed)
{
    // The file has to go before Open(), which does the binding.
    QFile::remove(LocalFoodsPath());
    Open();
    ASSERT_NE(tasks->LocalFoodsDB(), nullptr);
    // The object exists even without a file, so its DB() is what tells whether local foods are
    // there.
    EXPECT_EQ(tasks->LocalFoodsDB()->DB(), nullptr);
    EXPECT_EQ(tasks->StudyDB(), &session());
}

TEST_F(StudyBinding, TheLocalFoodsOpenBesideTheStudyInAnyLetterCase)
{
    // Where the file system tells letter cases apart, the lower-case name opens only if the lookup
    // ignores case.
    ASSERT_TRUE(QFile::rename(LocalFoodsPath(), folder.Path(QStringLiteral("queltfoods.cxb"))));
    Open();
    ASSERT_NE(tasks->LocalFoodsDB()->DB(), nullptr);
    EXPECT_EQ(tasks->LocalFoodsDB()->PublishID().ToInt32(), kLocalFoodsDataSourceId);
}

TEST_F(StudyBinding, CmCubedWeightWithoutAMapToFoodOrACmCubedMeasure)
{
    const int32_t plain = AddRecord(QStringLiteral("12345"));
    Open();
    float volume = 0, weight = 0;
    // The flag starts as true and the volume as 0, the opposite of what is expected, so the checks
    // show that the routine wrote both.
    bool found = true;
    tasks->CmCubedWeight(plain, volume, weight, found);
    EXPECT_EQ(volume, 1.0f);
    EXPECT_EQ(weight, 0.0f);
    EXPECT_FALSE(found);
}

} // namespace
} // namespace the_shared_routines_read_case_ids
