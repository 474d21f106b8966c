// A run that is stopped keeps the rows and file lines of the documents done so
// far; one that cannot create its files says it failed before any document; a
// document that cannot be loaded is left out and named afterwards, rather than
// published as an empty label.
#include "PublishedRecipes.h"

#include "common/MessageBoxes.h"

#include <QFile>
#include <functional>

namespace PublishTest {
namespace {

// Answers the run's cancel question; `onAsk` sees the number of the question.
class FakeCancel : public PublishCancel {
public:
    // Has to be set before a run starts, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<bool(int)> onAsk;
    int asked = 0;
    // The count goes up before the answer is given, so the first question arrives as 1.
    bool IsCancel() override { return onAsk(++asked); }
};

TEST(AStoppedRun, KeepsTheRowsAndLinesOfTheDocumentsDoneSoFar)
{
    PublishingDatabase db;
    AddSharedRecipes(db);
    auto destination = db.NewLabelDatabase(db.Path(QStringLiteral("labels.MDB")));
    FakeCancel cancel;
    // Recipes are published in name order and the question comes ahead of each one, so a yes to
    // question 3 falls after Apple juice and Bread and before Crumble.
    cancel.onAsk = [](int n) { return n == 3; };
    PublishLabelsSettings settings;
    settings.destination = destination;
    settings.destinationFolder = db.Path(QString());
    settings.cancel = &cancel;
    const PublishLabelsResult result = PublishLabels(db.Session(), settings);
    EXPECT_EQ(result.outcome, PublishOutcome::Stopped);
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels"), {QStringLiteral("DocName")}),
              (QStringList{QStringLiteral("Apple juice"), QStringLiteral("Bread")}));
    // The header line plus one line each for Apple juice and Bread. The lines must be on disk even
    // though the run ended early.
    EXPECT_EQ(FileBytes(db.Path(QStringLiteral("Labels.TAB"))).count("\r\n"), 3);
    // The header line, two panel lines of Apple juice and four of Bread.
    EXPECT_EQ(FileBytes(db.Path(QStringLiteral("LabelNutrients.TAB"))).count("\r\n"), 1 + 2 + 4);
}

TEST(ARunWhoseFilesCannotBeCreated, FailsBeforeAnyDocument)
{
    PublishingDatabase db;
    AddSharedRecipes(db);
    // The failure is told in a message box, which this handler answers with Cancel in place of a
    // user.
    SessionTest::Boxes boxes([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultCancel; });
    PublishLabelsSettings settings;
    // No destination database is set, so the missing folder alone decides the outcome.
    settings.destinationFolder = db.Path(QStringLiteral("no such folder"));
    const PublishLabelsResult result = PublishLabels(db.Session(), settings);
    EXPECT_EQ(result.outcome, PublishOutcome::Failed);
    EXPECT_TRUE(result.failed());
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to create file Labels.TAB: ")), 1) << boxes.All().toStdString();
}

TEST(ADocumentThatCannotBeLoaded, IsLeftOutAndNamedAfterTheRun)
{
    PublishingDatabase db;
    AddSharedRecipes(db);
    auto destination = db.NewLabelDatabase(db.Path(QStringLiteral("labels.MDB")));
    // Another user deletes "Bread" while the run works on "Apple juice".
    FakeCancel cancel;
    // The cancel question serves as a hook into the middle of the run. At question 1 the list of
    // documents is already made, so Bread is still due but its record is gone when its turn comes.
    // Returning false lets the run go on to Crumble.
    cancel.onAsk = [&db](int n) {
        if (n == 1)
            db.Execute(QStringLiteral("DELETE FROM Documents WHERE ID=1001"));
        return false;
    };
    PublishLabelsSettings settings;
    settings.destination = destination;
    settings.destinationFolder = db.Path(QString());
    settings.cancel = &cancel;
    const PublishLabelsResult result = PublishLabels(db.Session(), settings);
    EXPECT_EQ(result.outcome, PublishOutcome::Finished);
    EXPECT_EQ(result.skippedDocuments, QStringList{QStringLiteral("Bread")});
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels"), {QStringLiteral("DocName")}),
              (QStringList{QStringLiteral("Apple juice"), QStringLiteral("Crumble")}));
    // No panel lines may be left behind without their label row.
    EXPECT_TRUE(Rows(*destination, QStringLiteral("SELECT * FROM cx_labelnutrients WHERE DocID=1001"),
                     {QStringLiteral("DocID")})
                    .isEmpty());
    // The line feed ties 1001 to the start of a line, so the same digits elsewhere in the file do
    // not count. The header line guarantees a line feed before even the first document.
    EXPECT_FALSE(FileBytes(db.Path(QStringLiteral("Labels.TAB"))).contains("\n1001\t"));

    // Created after the run, so the count covers just the box that TellSkippedDocuments shows.
    SessionTest::Boxes boxes;
    TellSkippedDocuments(result.skippedDocuments);
    EXPECT_EQ(boxes.Count(QStringLiteral("These documents could not be loaded and were not published: Bread")), 1)
        << boxes.All().toStdString();
}

TEST(ADocumentThatCannotBeLoaded, IsNotFiledInTheChangesReport)
{
    PublishingDatabase db;
    AddSharedRecipes(db);
    auto program = db.Session().DB();
    db.Session().CreateLabelInfoTables(*program, false);
    FakeCancel cancel;
    cancel.onAsk = [&db](int n) {
        if (n == 1)
            db.Execute(QStringLiteral("DELETE FROM Documents WHERE ID=1001"));
        return false;
    };
    QString text;
    QTextStream stream(&text);
    PublishLabelsSettings settings;
    // With no destination and no folder set, the report is what this run writes. A document that
    // failed to load has no contents to compare, so it must not turn up under any heading, not
    // even as deleted or changed.
    settings.changesReport = &stream;
    settings.compareWith = program;
    settings.cancel = &cancel;
    const PublishLabelsResult result = PublishLabels(db.Session(), settings);
    stream.flush();
    EXPECT_EQ(result.skippedDocuments, QStringList{QStringLiteral("Bread")});
    EXPECT_FALSE(text.contains(QStringLiteral("Bread"))) << text.toStdString();
}

} // namespace
} // namespace PublishTest
