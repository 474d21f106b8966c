// The upgrade's regression report: every recipe's label now against the rows a
// label database beside the database holds, one HTML row a changed item under
// its folder and document headings, every text escaped; nothing for a document
// without a stored row or with only blanks and line breaks changed.
#include "PublishedRecipes.h"

#include "common/diagnostics/DebugMod.h"
#include "labelpublishing/InstallLabelPublishing.h"
#include "labelpublishing/PublishLabellingInformation.h"

namespace PublishTest {
namespace {

// Compares freshly made labels with a label database that was written moments earlier from the
// same recipes. SetUp publishes into that second database and closes it. A test then alters the
// stored side through stored() and reads the resulting HTML through report(), so the recipes
// themselves stay as they were. An altered value therefore comes out as the deleted text and the
// recipe's own value as the new text. The last two tests leave the fixture aside and use label
// tables kept in the recipe database itself.
class RegressionReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddSharedRecipes(db);
        // This name differs from the shared folder Bakery only in case, so one heading BAKERY has
        // to serve documents of both folders.
        db.Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels) "
                                  "VALUES (505, 'BAKERY', 0, False, False)"));
        // The angle brackets in the name make the report show whether it escapes text: the heading
        // must read Pie &lt;large&gt;.
        db.AddRecipe(1006, QStringLiteral("Pie <large>"), 505, {{Id::Energy, 800}}, {QStringLiteral("R6")});
        path = db.Path(QStringLiteral("Shop.CX3L"));
        auto labels = db.NewLabelDatabase(path);
        // Every recipe is published, whatever its folder's mark.
        db.Execute(QStringLiteral("UPDATE Folders SET IsPublishedForLabels=True"));
        PublishLabelsSettings settings;
        settings.destination = labels;
        PublishLabels(db.Session(), settings);
        // This runs after the publication, so it changes the mark in the recipe database only and
        // leaves the stored label rows as they are.
        db.Execute(QStringLiteral("UPDATE Folders SET IsPublishedForLabels=False WHERE ID=502"));
        labels->CloseDB();
    }
    // Opens and closes the label database around one statement, so no connection of the test is
    // left open on the file when report() reads it by path.
    void stored(const QString &statement)
    {
        auto labels = DAODBEngine::OpenDatabase(path);
        labels->Execute(statement);
        labels->CloseDB();
    }
    QString report()
    {
        QString text;
        QTextStream stream(&text);
        PublishLabellingInformation publisher;
        publisher.Init(&db.Session(), nullptr);
        publisher.GenerateRegressionReport(path, &stream, nullptr);
        stream.flush();
        return text;
    }

    PublishingDatabase db;
    // Where the label database lies; stored() and report() each reach it through this path, not
    // through a shared connection.
    QString path;
};

// Sections follow the document names, not the IDs: Apple juice (1002), Bread (1001), Pie (1006).
// The folder heading is written once, because Bakery and BAKERY count as the same folder.
TEST_F(RegressionReport, WritesOneSectionADocumentWithChanges)
{
    // No row: blanks and line breaks only, a document without a stored row.
    stored(QStringLiteral("UPDATE cx_labels SET StorageInstructions='Keep' || char(13) || char(10) || ' Cool' "
                          "WHERE DocID=1001"));
    // The recipe itself stays in the database; only its stored label goes, and the expected text
    // has no section for it.
    stored(QStringLiteral("DELETE FROM cx_labels WHERE DocID=1004"));
    // Rows: a changed title, one "RefID" row though the panel lines differ too,
    // a panel value; an escaped name in another folder whose name differs in case.
    stored(QStringLiteral("UPDATE cx_labels SET LabelName='Bread roll', RefID='Q1' WHERE DocID=1001"));
    // The reference is stored with the label and again with its panel lines. Both now differ from
    // R1, yet the expected text has a single RefID row.
    stored(QStringLiteral("UPDATE cx_labelnutrients SET RefID='Q1' WHERE DocID=1001"));
    // A panel value is reported under the nutrient and column joined by a hyphen, here
    // Energy-PerServe.
    stored(QStringLiteral("UPDATE cx_labelnutrients SET PerServe='90kJ' WHERE DocID=1002 AND NutrientName='Energy'"));
    stored(QStringLiteral("UPDATE cx_labels SET ServeSize='40g' WHERE DocID=1006"));

    // The whole text is compared, line ends and spacing included. The four spaces after a table
    // tag occur only in a document's heading, which the heading test further down relies on to
    // pick those lines out.
    EXPECT_EQ(report().toStdString(),
              "<p class=DocumentName><b>BAKERY</b></p>\r\n"
              "<table valign=top>    <tr><td><p class=DocumentName><b>Apple juice (Bakery)</b></p></td></tr></table>"
              "<table valign=top>\r\n"
              "<tr><td valign=top><p><i>Energy-PerServe</i></p></td><td><p><span class=DeletedText>90kJ</span>"
              "<span class=NewText>100kJ (24Cal)</span></p></td></tr>\r\n"
              "</table>\r\n"
              "<table valign=top>    <tr><td><p class=DocumentName><b>Bread (Bakery)</b></p></td></tr></table>"
              "<table valign=top>\r\n"
              "<tr><td valign=top><p><i>RefID</i></p></td><td><p><span class=DeletedText>Q1</span>"
              "<span class=NewText>R1</span></p></td></tr>\r\n"
              "<tr><td valign=top><p><i>LabelName</i></p></td><td><p><span class=DeletedText>Bread roll</span>"
              "<span class=NewText>Bread Label</span></p></td></tr>\r\n"
              "</table>\r\n"
              "<table valign=top>    <tr><td><p class=DocumentName><b>Pie &lt;large&gt; (BAKERY)</b></p></td></tr>"
              "</table><table valign=top>\r\n"
              "<tr><td valign=top><p><i>ServeSize</i></p></td><td><p><span class=DeletedText>40g</span>"
              "<span class=NewText>50g</span></p></td></tr>\r\n"
              "</table>\r\n");
}

// SetUp has just published these recipes, so the two sides agree and not even a folder heading may
// appear.
TEST_F(RegressionReport, NothingChangedWritesNothing)
{
    EXPECT_EQ(report(), QString());
}

TEST_F(RegressionReport, UnderTheIdeSwitchTheSecondReferenceIsNotCompared)
{
    // This is the only difference, so once the column is passed over the document loses its
    // section and the report is empty. The first report, with the switch off, shows that the
    // difference is really there to be found.
    stored(QStringLiteral("UPDATE cx_labels SET RefID2='Y' WHERE DocID=1002"));
    EXPECT_TRUE(report().contains(QStringLiteral("<i>RefID2</i>")));
    DebugMod::IdeMode = true;
    const QString text = report();
    // The switch is shared by the whole process, so it is put back before the result is checked.
    DebugMod::IdeMode = false;
    EXPECT_EQ(text, QString());
}

TEST_F(RegressionReport, TheInstalledPublishingWritesItIntoTheUpgradeReport)
{
    stored(QStringLiteral("UPDATE cx_labels SET ServeSize='40g' WHERE DocID=1006"));
    QString text;
    QTextStream stream(&text);
    stream << "<html>";
    // The service writes into a stream that already holds text and is written to again afterwards,
    // so the section must land exactly between the two html tags.
    LabelPublishingService().WriteLabelChanges(db.Session(), stream, path);
    stream << "</html>";
    stream.flush();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<html><p class=DocumentName><b>BAKERY</b></p>\r\n<table valign=top>"
                                               "    <tr><td><p class=DocumentName><b>Pie &lt;large&gt; (BAKERY)")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("</table>\r\n</html>")));
}

TEST_F(RegressionReport, GoesIntoTheUpgradeReportOfAVersion3Database)
{
    stored(QStringLiteral("UPDATE cx_labels SET ServeSize='40g' WHERE DocID=1006"));
    // The session reaches label publishing through this registration, so it must be in place
    // before the upgrade report is generated.
    SetLabelPublishing(std::make_shared<LabelPublishingService>());
    // The older program's database and its label database lie side by side.
    db.Session().GenerateUpgradeReportForVersion3(db.Path(QStringLiteral("Shop.CX3")));
    // Taken back before the ASSERT below, which would leave the test at once and keep the service
    // registered for later tests.
    SetLabelPublishing(nullptr);
    ASSERT_TRUE(db.Session().IsUpgradeReport());
    const QByteArray page = FileBytes(db.Session().UpgradeReportPath());
    const qsizetype part2 = page.indexOf("Part 2: Labels");
    const qsizetype section = page.indexOf("<b>Pie &lt;large&gt; (BAKERY)</b>");
    // indexOf gives -1 for text it does not find, so these two checks cover both presence and
    // order.
    EXPECT_GT(part2, 0) << page.toStdString();
    EXPECT_GT(section, part2) << page.toStdString();
    EXPECT_TRUE(page.contains("<span class=DeletedText>40g</span><span class=NewText>50g</span>"));
}

TEST(TheChangesInHtml, RepeatTheFolderHeadingWhenTheFolderChangesBetweenDocumentsByName)
{
    PublishingDatabase db;
    AddSharedRecipes(db);
    // By name Damper comes after Crumble, which lies in another folder, so the list returns to
    // Bakery and needs that heading a second time.
    db.AddRecipe(1005, QStringLiteral("Damper"), Folder::Marked, {{Id::Energy, 900}});
    auto program = db.Session().DB();
    // Here the label tables are made in the recipe database itself, which is also the destination
    // of the publication.
    db.Session().CreateLabelInfoTables(*program, false);
    PublishLabelsSettings settings;
    settings.destination = program;
    PublishLabels(db.Session(), settings);
    // Gives each stored label a difference, so that each published document gets a section and its
    // heading.
    program->Execute(QStringLiteral("UPDATE cx_labels SET ServeSize='1g'"));
    PublishLabellingInformation publisher;
    publisher.Init(&db.Session(), nullptr);
    const QString path = publisher.ShowChangesSincelastPublished(nullptr);
    const QByteArray html = FileBytes(path);
    QFile::remove(path);
    QList<QByteArray> headings;
    // Cuts out the text between the bold tags; the 3 is the length of the opening tag. For the
    // BAKERY line that tag starts at 22 and the closing one at 31, so mid(25, 6) gives BAKERY.
    for (const QByteArray &line : html.split('\n'))
        if (line.startsWith("<p class=DocumentName>") || line.startsWith("<table valign=top>    "))
            headings << line.mid(line.indexOf("<b>") + 3, line.indexOf("</b>") - line.indexOf("<b>") - 3);
    EXPECT_EQ(headings, (QList<QByteArray>{"BAKERY", "Apple juice (Bakery)", "Bread (Bakery)", "_X", "Crumble (_x)",
                                           "BAKERY", "Damper (Bakery)"}))
        << html.toStdString();
}

TEST(ADatabaseNeverPublished, HasNoChangesToShow)
{
    PublishingDatabase db;
    // Without this table there is nothing to compare with, which the publisher takes as a database
    // never published.
    db.Session().DB()->Execute(QStringLiteral("DROP TABLE cx_labels"));
    SessionTest::Boxes boxes;
    PublishLabellingInformation publisher;
    publisher.Init(&db.Session(), nullptr);
    const QString path = publisher.ShowChangesSincelastPublished(nullptr);
    EXPECT_EQ(boxes.Count(QStringLiteral("This database has not been published using Cibolux version 3.02 or later.")), 1);
    // A path comes back even in this case, and reading it gives no bytes.
    EXPECT_EQ(FileBytes(path), QByteArray());
    QFile::remove(path);
}

} // namespace
} // namespace PublishTest
