// The HTML change report of a published database: renamed documents, values that
// changed beyond rounding, new documents, changed declarations and statements,
// against the database's own data source or one the caller gives; every text
// from the database or the data source escaped.
#include "ChangeReportTestSupport.h"

#include "common/Cp1252.h"

using namespace ChangeReportTest;

namespace {

// Builds the expected lines of one changed document: the opening markup with its heading, then the
// entries, then the closing markup, one list element per report line. The tests compare reports as
// exact text, so a change to the report's table nesting has to be made here to the letter.
QStringList Section(const QString &line, const QStringList &entries)
{
    return QStringList{QStringLiteral("<tr><td><table><tr><td><p><b>") + line +
                       QStringLiteral("</b></p></td></tr><tr><td><table><tr><td><table>")}
           << entries << QStringLiteral("</table></td></tr></table></tr></table></td></tr></table>");
}

// Old and new text share one paragraph, the struck-out old value first and nothing between the two
// spans. Both values are passed as finished text, such as 100.00000, because the number of
// decimals is part of what is tested.
QString Row(const QString &nutrient, const QString &oldText, const QString &newText)
{
    return QStringLiteral("<tr><td valign=top><p><i>") + nutrient + QStringLiteral("</i></p></td><td><p>") +
           QStringLiteral("<span class=DeletedText>") + oldText + QStringLiteral("</span><span class=NewText>") +
           newText + QStringLiteral("</span></p></td></tr>");
}

// Tests fill source_ through published() and the database through document(), matching the two by
// id, and then open the session. The order matters: foods added after the data source is written
// would not be in the file that the report reads.
class ChangeReport : public PublishedDatabase {
protected:
    // Documents of every kind the report tells apart.
    void addEveryKindOfDocument()
    {
        // The food takes the document's current name as its declaration name, so old and new
        // declaration agree and the rename is the one difference left. Without this the report
        // would have a declaration change to show as well.
        published(101, QStringLiteral("Apple tart"), {{1, 900.0f}, {3, 2.0f}}).declarationName =
            QStringLiteral("Apple pie");
        document(101, QStringLiteral("Apple pie"), {{{1, 900.0f}, {3, 2.0f}}});
        // Probes the rounding limit from both sides: 100 against 100.001 for nutrient 3 must pass
        // as equal, while 100 against 100.01 for nutrient 4 must be reported. valueSections()
        // therefore expects a single row, the one for total fat.
        published(102, QStringLiteral("Bread roll"), {{1, 1000.0f}, {3, 100.0f}, {4, 100.0f}});
        document(102, QStringLiteral("Bread roll"), {{{1, 1000.0f}, {3, 100.001f}, {4, 100.01f}}});
        published(103, QStringLiteral("Cheese"), {{1, NV::Trace}});
        document(103, QStringLiteral("Cheese"), {{{1, 4.0f}}});
        published(104, QStringLiteral("Damper"), {{1, 4.0f}});
        document(104, QStringLiteral("Damper"), {{{1, NV::Trace}}});
        // The food has no entry for nutrient 11 while the document holds an explicit zero. An
        // absent value is not the same as zero, so this counts as a change and shows as a question
        // mark against 0.00000.
        published(105, QStringLiteral("Egg"), {{1, 600.0f}});
        document(105, QStringLiteral("Egg"), {{{1, 600.0f}, {11, 0.0f}}});
        published(106, QStringLiteral("Fig"), {{1, 300.0f}});
        document(106, QStringLiteral("Fig"), {{{1, 300.0f}}});
        // No food with id 107 is published, which is what makes this document new. Against a given
        // data source it is not mentioned at all.
        document(107, QStringLiteral("Gravy"), {{{1, 200.0f}}});
        // The energy values agree, so the differences lie in the declaration name and the
        // ingredient statement alone. That lets one test list this document as changed and the
        // other, which compares neither text, list it as unchanged.
        published(109, QStringLiteral("Hash brown"), {{1, 800.0f}}).declarationName = QStringLiteral("Potato");
        document(109, QStringLiteral("Hash brown"),
                 {{{1, 800.0f}}, QStringLiteral("Potatoes"), QStringLiteral("Potato, canola oil")});
        published(110, QStringLiteral("Ice cream"), {{1, 700.0f}});
        // The final 5 comes back in the report as the number in "Error Analysing Database Item:
        // 5". The equal energy values show that the failure alone puts the document in the report.
        document(110, QStringLiteral("Ice cream"), {{{1, 700.0f}}, {}, {}, 5});
        // Jam and Kiwi both lie in folder 11, Drafts, and differ in the last argument. Jam's 1.0
        // against 1100 would stand out as a change if it were compared, yet no expected report
        // names it. Kiwi, given true, is reported despite its folder.
        published(111, QStringLiteral("Jam"), {{1, 1100.0f}});
        document(111, QStringLiteral("Jam"), {{{1, 1.0f}}}, 11);
        published(112, QStringLiteral("Kiwi"), {{1, 250.0f}});
        document(112, QStringLiteral("Kiwi"), {{{1, 250.0f}}}, 11, true);
    }

    // Starts after the title, so the same lines serve the whole file and the text that body()
    // returns. Revision 3 and the publishing time must match what source_ carries, and the report
    // date holds only while the report takes the current day to be May 2, 2024.
    QStringList header()
    {
        return {QStringLiteral("<p>Database: ") + path_ + QStringLiteral("<br>"),
                QStringLiteral("Date: Thursday, May 2, 2024<br>"),
                QStringLiteral("Data Source Version:\t3<br>"),
                QStringLiteral("Last Published: \t3/15/24 2:30 PM</p>"),
                QString(),
                QStringLiteral("<h3>CHANGED DOCUMENTS</h3>")};
    }

    // The sections of the documents whose values changed or could not be analysed.
    QStringList valueSections()
    {
        // Both comparisons expect these sections, in this order and ahead of any other. Ice cream
        // is left to the tests, because the Hash brown lines come before it in one report and are
        // missing from the other.
        QStringList lines;
        lines << Section(QStringLiteral("Apple pie  (Main)"), {QStringLiteral("Renamed from: Apple tart")});
        lines << Section(QStringLiteral("Bread roll  (Main)"),
                         {Row(QStringLiteral("Total fat (g)"), QStringLiteral("100.00000"), QStringLiteral("100.01000"))});
        // A trace amount per 100 g is no amount: 0 against 4, whichever side holds it.
        lines << Section(QStringLiteral("Cheese  (Main)"),
                         {Row(QStringLiteral("Energy (kJ)"), QStringLiteral("0.00000"), QStringLiteral("4.00000"))});
        lines << Section(QStringLiteral("Damper  (Main)"),
                         {Row(QStringLiteral("Energy (kJ)"), QStringLiteral("4.00000"), QStringLiteral("0.00000"))});
        lines << Section(QStringLiteral("Egg  (Main)"),
                         {Row(QStringLiteral("Retinol (ug)"), QStringLiteral("?"), QStringLiteral("0.00000"))});
        return lines;
    }

    // Runs the overload that writes a file, then reads the bytes back as Windows-1252, the
    // character set the report's own meta line declares. A file written in another encoding would
    // decode to different text and fail the comparison.
    QString reportFile(const QString &name = QStringLiteral("report.htm"))
    {
        const QString path = folder_.Path(name);
        ChangeReports::CompareToDatasource(session_, path);
        return Cp1252::Decode(DataSourceTest::FileBytes(path));
    }
};

// Compares the complete file, frame and style sheet included, so each document must appear in the
// right lists and nowhere else.
TEST_F(ChangeReport, AgainstItsOwnDataSourceEveryKindOfChangeIsShown)
{
    addEveryKindOfDocument();
    publishAndOpen();

    QStringList expected{QStringLiteral("<html>"),
                         QStringLiteral("<head>"),
                         QStringLiteral("<meta http-equiv=Content-Type content=\"text/html; charset=windows-1252\">"),
                         QStringLiteral("<Style>"),
                         QStringLiteral("span.ChangedText{color:#0070C0;font-weight:bold;}"),
                         QStringLiteral("span.NewText{color:#0070C0;}"),
                         QStringLiteral("span.UnchangedText{}"),
                         QStringLiteral("span.DeletedText{text-decoration:line-through;}"),
                         QStringLiteral("</style>"),
                         QStringLiteral("</head>"),
                         QStringLiteral("<h1>Foods change report</h1>")};
    expected << header() << valueSections();
    // Declaration and statement lines stand before the document's section, here without one.
    expected << QStringLiteral("Hash brown  (Main)") << QStringLiteral("\tOld Declaration Name=Potato")
             << QStringLiteral("\tNew Declaration Name=Potatoes") << QStringLiteral("\tOld Ingredient Statement=")
             << QStringLiteral("\tNew Ingredient Statement=Potato, canola oil");
    // A document that could not be analysed gets a section but stands in neither the summary nor
    // the unchanged list, since nothing is known about its values.
    expected << Section(QStringLiteral("Ice cream  (Main)"), {QStringLiteral("Error Analysing Database Item: 5")});
    expected << QString() << QStringLiteral("<h3>SUMMARY OF CHANGED DOCUMENTS</h3>") << QString()
             << QStringLiteral("Apple pie  (Main)<br>") << QStringLiteral("Bread roll  (Main)<br>")
             << QStringLiteral("Cheese  (Main)<br>") << QStringLiteral("Damper  (Main)<br>")
             << QStringLiteral("Egg  (Main)<br>") << QStringLiteral("Hash brown  (Main)<br>");
    expected << QString() << QStringLiteral("<h3>NEW DOCUMENTS</h3>") << QString() << QStringLiteral("Gravy  (Main)<br>");
    // A rename alone leaves the document among the unchanged.
    expected << QString() << QStringLiteral("<h3>UNCHANGED DOCUMENTS</h3>") << QString()
             << QStringLiteral("Apple pie  (Main)<br>") << QStringLiteral("Fig  (Main)<br>")
             << QStringLiteral("Kiwi  (Drafts)<br>") << QString();
    // The empty line ending the unchanged list comes before the closing tags. It is written even
    // when that list has no names, as the test without published documents shows.
    expected << QStringLiteral("</body>") << QStringLiteral("</html>");

    EXPECT_EQ(reportFile(), Lines(expected));
}

// The data source is handed to the report instead of being found beside the database, so open() is
// used here and not publishAndOpen().
TEST_F(ChangeReport, AgainstAGivenDataSourceOnlyValuesAndRenamesAreCompared)
{
    addEveryKindOfDocument();
    const QString path = source_.WriteTo(folder_.path(), QStringLiteral("Other.CX3"));
    open();
    auto given = DataSourceTest::Open(path, true);

    // The title and style lines are missing because the comparison is with body(), which begins at
    // the database line.
    QStringList expected = header();
    expected << valueSections();
    expected << Section(QStringLiteral("Ice cream  (Main)"), {QStringLiteral("Error Analysing Database Item: 5")});
    // No summary, no new documents: Gravy is listed nowhere.
    expected << QString() << QStringLiteral("<h3>UNCHANGED DOCUMENTS</h3>") << QString()
             << QStringLiteral("Apple pie  (Main)<br>") << QStringLiteral("Fig  (Main)<br>")
             << QStringLiteral("Hash brown  (Main)<br>") << QStringLiteral("Kiwi  (Drafts)<br>") << QString();

    // The first argument is the caller's progress bar, absent here; the second is the data source
    // to compare with. The fixture's local pointer keeps ownership, so the data source must live
    // until body() returns.
    EXPECT_EQ(body(nullptr, given.get()), Lines(expected));
}

// Jam is in the database but in the unpublished Drafts folder, so the report has a document to
// pass over. All the headings still appear with empty lists. The last one is followed by two empty
// lines: one belongs to the heading, the other ends the list.
TEST_F(ChangeReport, WithoutPublishedDocumentsOnlyTheFrameIsWritten)
{
    document(111, QStringLiteral("Jam"), {{{1, 1.0f}}}, 11);
    publishAndOpen();
    QStringList expected = header();
    expected << QString() << QStringLiteral("<h3>SUMMARY OF CHANGED DOCUMENTS</h3>") << QString();
    expected << QString() << QStringLiteral("<h3>NEW DOCUMENTS</h3>") << QString();
    expected << QString() << QStringLiteral("<h3>UNCHANGED DOCUMENTS</h3>") << QString() << QString();
    EXPECT_EQ(body(), Lines(expected));
}

TEST_F(ChangeReport, TextsFromTheDatabaseAndTheDataSourceAreEscaped)
{
    // The same report twice: plain names, then names holding markup and (in the
    // database) a character Windows-1252 cannot hold. Only the names differ, escaped.
    struct Names {
        // One field for each text that reaches the report by its own path: document name, folder,
        // declaration from the database, food name and ingredient statement from the data source.
        // Escaping has to hold on every one of them.
        QString document, folder, food, declaration, statement;
    };
    const Names plain{QStringLiteral("Fish and chips"), QStringLiteral("Takeaway"), QStringLiteral("Fish chips"),
                      QStringLiteral("Battered fish"), QStringLiteral("Fish, potato")};
    const Names markup{QStringLiteral("<b>Fish & \"Chips\"</b> \u2615"), QStringLiteral("Take<away>"),
                       QStringLiteral("Fish <i>chips</i>"), QStringLiteral("<script>alert(1)</script>"),
                       QStringLiteral("Fish, potato & \u00e9 \u20ac <oil>")};
    // U+2615 has no place in Windows-1252 and becomes a numeric reference, hexadecimal 2615 being
    // decimal 9749. The accented e and the euro sign do exist in that character set, so they are
    // expected unchanged.
    const Names escaped{QStringLiteral("&lt;b&gt;Fish &amp; &quot;Chips&quot;&lt;/b&gt; &#9749;"),
                        QStringLiteral("Take&lt;away&gt;"), QStringLiteral("Fish &lt;i&gt;chips&lt;/i&gt;"),
                        QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;"),
                        QStringLiteral("Fish, potato &amp; \u00e9 \u20ac &lt;oil&gt;")};

    auto reportWith = [this](const Names &names, const QString &file) {
        // Both runs use the same ids in the same database, so the rows of the run before must go
        // first. On the first run these statements find nothing to delete.
        execute(QStringLiteral("DELETE FROM Documents WHERE ID=120"));
        execute(QStringLiteral("DELETE FROM Folders WHERE ID=12"));
        addFolder(12, names.folder);
        execute(QStringLiteral("UPDATE Folders SET IsPublished=True WHERE ID=12"));
        // The document differs from its food in everything the report can show: name, declaration,
        // statement, and energy of 500 against 400. Each of the five texts therefore appears in
        // the output of both runs.
        document(120, names.document, {{{1, 500.0f}}, names.declaration, QStringLiteral("Fish, oil")}, 12);
        // A fresh builder drops food 120 of the previous run. The revision and release date have
        // to be set again, because they are lost with the old builder.
        source_ = DataSourceTest::Builder(1001, QStringLiteral("Foods"));
        source_.Revision(3).ReleaseDate(DateValue::FromDateTime(QDateTime(QDate(2024, 3, 15), QTime(14, 30))));
        DataSourceTest::Food &food = published(120, names.food, {{1, 400.0f}});
        food.declarationName = QStringLiteral("Fish");
        food.ingredients = names.statement;
        source_.WriteTo(folder_.path(), QStringLiteral("Foods.CXS"));
        // The session is closed and the shared server released before opening again, so that the
        // second run works from the rewritten Foods.CXS and not from a data source still held from
        // the first.
        session_.CloseDB();
        ReleaseSharedServer();
        open();
        return reportFile(file);
    };
    const QString plainReport = reportWith(plain, QStringLiteral("plain.htm"));
    const QString markupReport = reportWith(markup, QStringLiteral("markup.htm"));

    // Turns the plain report into the expected one by swapping in the escaped names. The last
    // three replacements include the label before the text, which confines each to its own line
    // and keeps it off similar words elsewhere.
    QString expected = plainReport;
    expected.replace(plain.document, escaped.document);
    expected.replace(plain.folder, escaped.folder);
    expected.replace(QStringLiteral("Renamed from: ") + plain.food, QStringLiteral("Renamed from: ") + escaped.food);
    expected.replace(QStringLiteral("New Declaration Name=") + plain.declaration,
                     QStringLiteral("New Declaration Name=") + escaped.declaration);
    expected.replace(QStringLiteral("Old Ingredient Statement=") + plain.statement,
                     QStringLiteral("Old Ingredient Statement=") + escaped.statement);
    EXPECT_EQ(markupReport.toStdString(), expected.toStdString());
    EXPECT_TRUE(markupReport.contains(QStringLiteral("Renamed from: Fish &lt;i&gt;chips&lt;/i&gt;")));
    // The report puts its own bold tag right before a document's heading, so a raw name would give
    // exactly this text. Escaped, the name begins with &lt; and the match cannot occur.
    EXPECT_FALSE(markupReport.contains(QStringLiteral("<b>Fish")));
    EXPECT_FALSE(markupReport.contains(QStringLiteral("<script")));
    // Nutrient 1 is present on both sides, so no missing value accounts for a question mark here.
    // One would point to a character lost when the text was encoded.
    EXPECT_FALSE(markupReport.contains(QStringLiteral("?")));
}

TEST_F(ChangeReport, AFoodPublishedAsItsOwnSingleIngredientIsComparedByThatIngredient)
{
    // Files of the older layout give each food one ingredient bearing its own name.
    source_.Version(5);
    // With the declaration name cleared, the food's name has to serve for comparison. Scone then
    // equals its document throughout, while Tart differs by its statement alone.
    published(130, QStringLiteral("Scone"), {{1, 1200.0f}}).declarationName.clear();
    published(131, QStringLiteral("Tart"), {{1, 1300.0f}}).declarationName.clear();
    document(130, QStringLiteral("Scone"), {{{1, 1200.0f}}});
    document(131, QStringLiteral("Tart"), {{{1, 1300.0f}}, {}, QStringLiteral("Flour, butter")});
    publishAndOpen();

    const QString report = body();
    // A heading of declaration or statement lines ends directly in a line break, while names in
    // the lists end in a br tag. This pattern therefore finds such a heading for Scone but not its
    // entry among the unchanged.
    EXPECT_FALSE(report.contains(QStringLiteral("Scone  (Main)\r\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("UNCHANGED DOCUMENTS</h3>\r\n\r\nScone  (Main)<br>")));
    // The statement lines follow the heading immediately, which also proves that no declaration
    // change was written for Tart.
    EXPECT_TRUE(report.contains(Lines({QStringLiteral("Tart  (Main)"), QStringLiteral("\tOld Ingredient Statement="),
                                       QStringLiteral("\tNew Ingredient Statement=Flour, butter")})))
        << report.toStdString();
}

// Banana has no published food, yet it counts towards the maximum of 2 and has its own step.
// Positions run from zero, so the last value is 1, not 2. A caller's bar replaces the progress
// window, whose log must still be empty before the second run.
TEST_F(ChangeReport, ProgressGoesToTheCallersBarOrToTheProgressWindow)
{
    published(101, QStringLiteral("Apple"), {{1, 900.0f}});
    document(101, QStringLiteral("Apple"), {{{1, 900.0f}}});
    document(102, QStringLiteral("Banana"), {{{1, 400.0f}}});
    publishAndOpen();

    ProgressLog bar;
    body(&bar);
    EXPECT_EQ(bar.steps, QStringList({"start", "max 2", "value 0", "value 1"}));
    EXPECT_TRUE(progress_->steps.isEmpty());

    body();
    EXPECT_EQ(progress_->steps, QStringList({"text Analysing Apple  (Main)...", "step 0 ",
                                             "text Analysing Banana  (Main)...", "step 1 "}));
}

TEST_F(ChangeReport, AnUnpublishedDatabaseOrAMissingDataSourceStopsTheReport)
{
    document(101, QStringLiteral("Apple"), {{{1, 900.0f}}});
    open(); // no data source beside it
    EXPECT_THROW(body(), CxError);

    // The property is changed while the session is closed, so the next open() sees the database
    // without a publish id. The ExpectReports object must exist before body() runs in order to
    // catch the one error report that comes with the exception.
    session_.CloseDB();
    execute(QStringLiteral("UPDATE Properties SET PublishID=Null"));
    open();
    TestSupport::ExpectReports reports;
    EXPECT_THROW(body(), CxError);
    EXPECT_EQ(reports.Signatures().size(), 1u);
}

} // namespace
