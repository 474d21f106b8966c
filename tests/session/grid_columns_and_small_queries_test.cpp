// The repair of stored grid layouts moves every heading up two columns in the
// documents it repairs and leaves every other document's columns alone; food
// keys come from food names; the samples folder is Menuvo's.
#include "SessionTestSupport.h"

#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "session/ProgramSchema.h"

using namespace SessionTest;

namespace {

// The fixture opens a session on a current-version database. The tests write rows through that
// session's own connection and call the repair on it, so no second connection is involved.
class GridColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Grid.CXB"));
        ProgramDatabase::SampleContent content;
        // Without sample documents, the grid columns in the table are those a test adds.
        content.documents = 0;
        MakeDatabase(path_, ProgramSchema::CurrentVersion, content);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror());
    }
    // Adds the columns from first to last, both included. A null string from the callback is
    // stored as Null, while blanks are stored as they are.
    void addColumns(int32_t doc, int from, int to, const std::function<QString(int)> &caption)
    {
        for (int c = from; c <= to; ++c)
            session_.DB()->Execute(QStringLiteral("INSERT INTO DocFoodItemsGridCols (Id, ColNo, Caption) VALUES (?, ?, ?)"),
                                   Variant(int32_t(128)),
                                   {Variant(doc), Variant(int16_t(c)),
                                    caption(c).isNull() ? Variant::Null() : Variant(caption(c))});
    }
    // Gives a document's layout as text such as 8=H6. The query sorts by column number because the
    // tests compare the lists position by position.
    QStringList columnsOf(int32_t doc)
    {
        QStringList out;
        auto rs = session_.DB()->OpenRecordset(QStringLiteral("SELECT ColNo, Caption FROM DocFoodItemsGridCols WHERE Id=") +
                                                   QString::number(doc) + QStringLiteral(" ORDER BY ColNo"),
                                               RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            const Variant caption = rs->FValue(QStringLiteral("Caption"));
            out << rs->FValue(QStringLiteral("ColNo")).ToString() + QLatin1Char('=') +
                       (caption.IsNull() ? QString() : caption.ToString());
            rs->MoveNext();
        }
        rs->CloseRS();
        return out;
    }

    Folder folder_;
    QString path_;
    DBClass session_;
};

QString heading(int c)
{
    return QStringLiteral("H%1").arg(c);
}

} // namespace

// Column 8 takes the heading of 6, 9 that of 7 and 10 that of 8. The other nine of the twelve
// columns are gone afterwards.
TEST_F(GridColumns, ARepairedDocumentKeepsColumns8To10WithTheHeadingsOf6To8)
{
    addColumns(1, 1, 12, heading);
    session_.FixDocFoodItemsGridColsBug(true);
    EXPECT_EQ(columnsOf(1), (QStringList{QStringLiteral("8=H6"), QStringLiteral("9=H7"), QStringLiteral("10=H8")}));
}

// A column 1 marks a layout that needs the repair. Document 2 starts at column 2 and must come out
// unchanged, although it has columns 8 to 10 as well.
TEST_F(GridColumns, OnlyTheDocumentsWithAColumn1AreTouched)
{
    addColumns(1, 1, 12, heading);
    addColumns(2, 2, 16, heading); // a live layout of another document
    const QStringList other = columnsOf(2);
    session_.FixDocFoodItemsGridColsBug(false);
    EXPECT_EQ(columnsOf(1), (QStringList{QStringLiteral("8=H6"), QStringLiteral("9=H7"), QStringLiteral("10=H8")}));
    EXPECT_EQ(columnsOf(2), other);
}

// Passing true does not override the test for a column 1.
TEST_F(GridColumns, WithoutAColumn1NothingChangesEvenForAllRows)
{
    addColumns(2, 2, 16, heading);
    const QStringList before = columnsOf(2);
    session_.FixDocFoodItemsGridColsBug(true);
    EXPECT_EQ(columnsOf(2), before);
}

// Column 9 would take the heading of 7, which is blank here, so it gets Col9 instead. Column 8
// still gets H6.
TEST_F(GridColumns, ABlankNeighbourGivesColAndTheColumnNumber)
{
    addColumns(3, 1, 9, [](int c) { return c == 7 ? QStringLiteral("   ") : heading(c); });
    session_.FixDocFoodItemsGridColsBug(true);
    EXPECT_EQ(columnsOf(3), (QStringList{QStringLiteral("8=H6"), QStringLiteral("9=Col9")}));
}

// Column 9 would take ENERGY from 7, but its own energy differs from that only in case and is
// kept.
TEST_F(GridColumns, CaptionsThatDifferOnlyInCaseAreLeftAlone)
{
    addColumns(4, 1, 9, [](int c) { return c == 7 ? QStringLiteral("ENERGY") : c == 9 ? QStringLiteral("energy") : heading(c); });
    session_.FixDocFoodItemsGridColsBug(true);
    EXPECT_EQ(columnsOf(4), (QStringList{QStringLiteral("8=H6"), QStringLiteral("9=energy")}));
}

// The search ignores case, so apple PIE finds 501. Scone matches both 502 and 503, and with two
// candidates the answer is empty, as it is for an unknown name.
TEST_F(GridColumns, FoodKeysComeFromOneDocumentOfThatName)
{
    session_.DB()->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name) VALUES (501, 3, 'Apple pie')"),
                           Variant(int32_t(128)));
    session_.DB()->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name) VALUES (502, 3, 'Scone')"),
                           Variant(int32_t(128)));
    session_.DB()->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, Name) VALUES (503, 1, 'scone')"),
                           Variant(int32_t(128)));
    EXPECT_EQ(session_.FoodIDFromName(QStringLiteral("apple PIE")), QStringLiteral("501"));
    EXPECT_EQ(session_.FoodIDFromName(QStringLiteral("Scone")), QString());
    EXPECT_EQ(session_.FoodIDFromName(QStringLiteral("Nowhere")), QString());
}

TEST_F(GridColumns, TheSamplesFolderIsMenuvos)
{
    session_.DB()->Execute(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (77, 'samples')"), Variant(int32_t(128)));
    EXPECT_FALSE(session_.IsSamplesFolder(77));
    // The program name is shared by all tests, so it is kept here and put back at the end.
    const QString previous = MainModule::ProgramName();
    MainModule::SetProgramName(QStringLiteral("menuvo"));
    EXPECT_TRUE(session_.IsSamplesFolder(77));
    MainModule::SetProgramName(previous);
}

TEST_F(GridColumns, ARepairThatFailsIsUndoneAsAWhole)
{
    addColumns(1, 1, 12, heading);
    const QStringList before = columnsOf(1);
    // The rule is set after the columns are added, since it would refuse column 6 itself. The
    // repair then fails when it has to write H6 into column 8.
    session_.DB()->TableDefs()->Item(Variant(QStringLiteral("DocFoodItemsGridCols")))->Fields()
        ->Item(Variant(QStringLiteral("Caption")))->setValidationRule(QStringLiteral("<>'H6'"));
    EXPECT_THROW(session_.FixDocFoodItemsGridColsBug(true), CxError);
    // A depth of 0 shows that the failed repair left no transaction open on the session's
    // connection.
    EXPECT_EQ(session_.DB()->TransactionDepth(), 0);
    EXPECT_EQ(columnsOf(1), before);
}
