// The plain-text change report of the interview database: the families that
// hold a new or renamed food, each listed whole as an indented list, and the
// data source's foods that no document has any more.
#include "ChangeReportTestSupport.h"

using namespace ChangeReportTest;

namespace {

class InterviewChangeReport : public PublishedDatabase {
protected:
    // The stream buffers its output, so it is flushed before the string is returned. A null
    // progress bar sends progress to the window, and an empty reference_ leaves the report to use
    // the database's own data source.
    QString report(ReportProgressBar *pb = nullptr)
    {
        QString text;
        QTextStream ts(&text);
        ChangeReports::CompareToInterviewDS(session_, ts, pb, reference_.get());
        ts.flush();
        return text;
    }
    // Writes source_ as it stands at this moment, so foods must be added to it before this call.
    void openWithReference()
    {
        open();
        reference_ = DataSourceTest::Open(source_.WriteTo(folder_.path(), QStringLiteral("Reference.CXX")), true);
    }
    // Documents are made without values, since this report goes by id and name. The default folder
    // 10 is one that gets reported.
    void food(int32_t id, const QString &name, int32_t folder = 10)
    {
        document(id, name, {}, folder);
    }

    // Owned by the fixture and passed to the report as a plain pointer, so it stays valid for
    // every report a test runs.
    std::unique_ptr<cxsdrv> reference_;
};

// Ends with the summary heading, so a test appends the family names directly after it. The times
// are fixed text and depend on the fixture's release date and on the clock the report reads.
QStringList Header()
{
    return {QStringLiteral("Foods Change Report"),
            QStringLiteral("Showing changes from version 3 released on 3/15/24 2:30 PM"), QString(),
            QStringLiteral("Report Date: 5/2/24 9:05 AM"), QString(), QStringLiteral("------------------"),
            QStringLiteral("Summary of Changes")};
}

QStringList DetailsHeading()
{
    return {QString(), QStringLiteral("------------------"), QStringLiteral("Detailed Changes")};
}

QStringList DeletedHeading()
{
    return {QString(), QStringLiteral("------------------------"), QStringLiteral("Deleted/Superceded Items")};
}

QStringList End()
{
    return {QString(), QStringLiteral("------------------------"), QStringLiteral("End of Report")};
}

// Id 224 is new but its name exists in the data source, so it gets no mark. Id 204 keeps its id
// under another name and is marked REN, so its old food is not deleted. Apple has no change and
// its family is left out, while Bread's unchanged members are listed along with the changed ones.
TEST_F(InterviewChangeReport, ChangedFamiliesAreListedWholeAndDeletedFoodsAfterThem)
{
    source_.Add(QStringLiteral("Apple, raw"), 201);
    source_.Add(QStringLiteral("Bread, white"), 202);
    source_.Add(QStringLiteral("Bread, white, toasted"), 203);
    source_.Add(QStringLiteral("Bread, brown"), 204);
    source_.Add(QStringLiteral("Dates, dried"), 206);
    source_.Add(QStringLiteral("Eel, smoked"), 207).Hidden();
    food(201, QStringLiteral("Apple, raw"));
    food(224, QStringLiteral("Bread, brown"));         // a new id, a name the data source has
    food(202, QStringLiteral("Bread, white"));
    food(220, QStringLiteral("Bread, white, fresh"));  // new
    food(203, QStringLiteral("Bread, white, toasted"));
    food(204, QStringLiteral("Bread, wholemeal"));     // renamed
    food(223, QStringLiteral("Custard"));              // new, a family of its own
    openWithReference();

    QStringList expected = Header();
    expected << QStringLiteral("Bread") << QStringLiteral("Custard");
    expected << DetailsHeading();
    // Marks take three characters and a tab, then comes the indented name. "Bread, " is replaced
    // by 7 blanks and "Bread, white, " by 14.
    expected << QStringLiteral("   \tBread, brown")
             << QStringLiteral("   \t       white")
             << QStringLiteral("***\t              fresh")
             << QStringLiteral("   \t              toasted")
             << QStringLiteral("REN\t       wholemeal  [from Bread, brown]")
             << QStringLiteral("***\tCustard");
    // Hidden foods are never listed as deleted.
    expected << DeletedHeading() << QStringLiteral("DEL\tDates, dried");
    expected << End();
    EXPECT_EQ(report(), Lines(expected));
}

// source_ has no foods, so each reported document is new. Corn is dropped although its folder _Old
// is published, while oat in Xmain stays, so it is the underscore that excludes a folder.
TEST_F(InterviewChangeReport, FamiliesDifferInCaseAndUnderscoreFoldersAreLeftOut)
{
    addFolder(12, QStringLiteral("_Old"));
    addFolder(13, QStringLiteral("Xmain"));
    execute(QStringLiteral("UPDATE Folders SET IsPublished=True WHERE ID IN (12, 13)"));
    food(230, QStringLiteral("Bread, rye"));
    food(231, QStringLiteral("bread, spelt"));
    food(232, QStringLiteral("Bread, corn"), 12);
    food(233, QStringLiteral("Bread, oat"), 13);
    // Drafts is not published and the template folder is never reported.
    food(234, QStringLiteral("Bread, barley"), 11);
    openWithReference();

    QStringList expected = Header();
    // The summary keeps Bread and bread apart as two families, but indenting ignores case: spelt
    // is blanked under "Bread, rye" as if the spelling were the same.
    expected << QStringLiteral("Bread") << QStringLiteral("bread");
    expected << DetailsHeading();
    expected << QStringLiteral("***\tBread, oat") << QStringLiteral("***\t       rye")
             << QStringLiteral("***\t       spelt");
    expected << DeletedHeading() << End();
    EXPECT_EQ(report(), Lines(expected));
}

// Differences in case and a trailing blank do not make a rename, so Apple is neither listed nor
// deleted. The summary and details headings still appear with nothing under them.
TEST_F(InterviewChangeReport, WithNoChangesOnlyDeletedFoodsAreListed)
{
    source_.Add(QStringLiteral("Apple, raw"), 201);
    source_.Add(QStringLiteral("Fig, dried"), 240);
    food(201, QStringLiteral("apple, RAW "));
    openWithReference();

    QStringList expected = Header();
    expected << DetailsHeading() << DeletedHeading() << QStringLiteral("DEL\tFig, dried") << End();
    EXPECT_EQ(report(), Lines(expected));
}

TEST_F(InterviewChangeReport, ProgressGoesToTheCallersBarOrToTheProgressWindow)
{
    food(220, QStringLiteral("Apple"));
    food(221, QStringLiteral("Banana"));
    openWithReference();

    ProgressLog bar;
    report(&bar);
    EXPECT_EQ(bar.steps, QStringList({"start", "max 2", "value 0", "value 1"}));
    EXPECT_TRUE(progress_->steps.isEmpty());

    // Unlike the HTML report, this one also opens the window with the number of documents and
    // closes it at the end.
    report();
    EXPECT_EQ(progress_->steps, QStringList({"show 2 Analysing...", "text Analysing Apple...", "step 0 ",
                                             "text Analysing Banana...", "step 1 ", "close"}));
}

// Passes neither a progress bar nor a data source, so the rename can only be found by reading the
// file published with the database.
TEST_F(InterviewChangeReport, WithoutAGivenDataSourceTheDatabasesOwnIsUsed)
{
    source_.Add(QStringLiteral("Apple, raw"), 201);
    food(201, QStringLiteral("Apple, baked"));
    publishAndOpen();
    QString text;
    QTextStream ts(&text);
    ChangeReports::CompareToInterviewDS(session_, ts);
    ts.flush();
    EXPECT_TRUE(text.contains(QStringLiteral("REN\tApple, baked  [from Apple, raw]\r\n"))) << text.toStdString();
}

struct IndentCase {
    const char *name;
    const char *previous;
    const char *indented;
};

class IndentedNames : public ::testing::TestWithParam<IndentCase> {};

TEST_P(IndentedNames, LeadingPartsSharedWithThePreviousNameAreBlanked)
{
    const IndentCase &c = GetParam();
    EXPECT_EQ(ChangeReports::IndentFoodName(QString::fromUtf8(c.name), QString::fromUtf8(c.previous)),
              QString::fromUtf8(c.indented));
}

// A name equal to the previous one, or to its leading part, is blanked entirely, and an empty
// previous name blanks nothing. In "Bread,white" only "Bread," is shared, giving 6 blanks: the
// space after the comma counts, so white is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndentedNames,
    ::testing::Values(IndentCase{"Bread, white, fresh", "Bread, white, toasted", "              fresh"},
                      IndentCase{"Bread, white", "Apple, raw", "Bread, white"},
                      IndentCase{"BREAD, White, fresh", "bread, white", "              fresh"},
                      IndentCase{"Bread", "Bread", "     "},
                      IndentCase{"Bread", "Bread, white", "     "},
                      IndentCase{"Bread, white", "", "Bread, white"},
                      IndentCase{"Bread,white", "Bread, white", "      white"}));

// A name without a comma is its own family, and one that starts with a comma has an empty first
// part.
TEST(FirstNamePart, IsTheTextBeforeTheFirstComma)
{
    EXPECT_EQ(ChangeReports::FirstNamePart(QStringLiteral("Bread, white, toasted")), QStringLiteral("Bread"));
    EXPECT_EQ(ChangeReports::FirstNamePart(QStringLiteral("Custard")), QStringLiteral("Custard"));
    EXPECT_EQ(ChangeReports::FirstNamePart(QStringLiteral(", odd")), QString());
}

} // namespace
