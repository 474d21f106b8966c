// What a save of the keyword grid leaves behind: the change table's rows, one
// a change, and the dated outline of the keyword in the two text logs.
#include "KeywordSaveDatabase.h"

#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "data/access/TableSchema.h"

#include <QDir>
#include <functional>
#include <optional>

using namespace KeywordSaveTest;

namespace {

// Stands for terms blanked out in an outline. The width includes the comma that follows a term, so
// "Bread," takes 6 blanks and "Bread,Toast," takes 12.
QString kwlBlanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

// Serves only to group the tests of the change table and the text logs under a suite of their own.
class ChangeLog : public KeywordSaveDatabase {};

TEST_F(ChangeLog, TheChangeTableHasTenFieldsInOrderAndIsMadeOnce)
{
    DBClass &db = Open();
    // Called directly, without a save, so that the table can be looked at with nothing in it but
    // the row logged below.
    KeywordChangeLog::EnsureChangeTable(db);
    KeywordChangeLog::LogDelete(db, 7, QStringLiteral("Bread"), QStringLiteral("Foods"), QStringLiteral("first"));
    // Made already: the second call keeps the table and its row.
    KeywordChangeLog::EnsureChangeTable(db);

    auto table = db.DB()->TableDefs()->Item(Variant(KeywordChangeLog::TableName));
    auto fields = table->Fields();
    QStringList shape;
    // The fields are fetched by position and not by name, so the comparison checks their order
    // too.
    for (int16_t i = 0; i < fields->count(); ++i) {
        auto field = fields->Item(Variant(int32_t(i)));
        // The size is added for text fields only: "Action 10 10" is type 10 with room for 10
        // characters, while "Date 8" is a type alone.
        shape << field->name() + QLatin1Char(' ') + QString::number(field->FType()) +
                     (field->FType() == DaoType::Text ? QLatin1Char(' ') + QString::number(field->Size()) : QString());
    }
    EXPECT_EQ(shape, QStringList({"Date 8", "Action 10 10", "Comment 10 255", "DocID 4", "DocName 10 255", "OldDocID 4",
                                  "OldDocName 10 255", "NewQ 10 255", "OldQ 10 255", "FolderName 10 255"}));
    // ChangeRows leaves out the date, so nine parts remain. A deletion fills the first four and
    // the folder, and the four empty parts between them are the old id, the old name and the two
    // questions.
    EXPECT_EQ(ChangeRows(), QStringList({"DEL|first|7|Bread|||||Foods"}));
}

TEST_F(ChangeLog, TextsAreTrimmedCutAndEmptyOnesStayNull)
{
    DBClass &db = Open();
    KeywordChangeLog::EnsureChangeTable(db);
    // With 300 characters the name is longer than the 255 the field holds, so it must be cut
    // before it is written.
    const QString longName = QString(300, QLatin1Char('n'));
    KeywordChangeLog::WriteChangeRecord(db, QStringLiteral("RENAME"), QStringLiteral("tidy  "), 5, longName, -1,
                                        QString(), QStringLiteral("B1 "), QString(), QStringLiteral("Foods"));
    // A Null and an empty text look the same once a row is joined with bars, so the query itself
    // asks for IS NULL. Len saves comparing the long name character by character.
    const QStringList rows = Rows(QStringLiteral("SELECT Comment, Len(DocName), OldDocID IS NULL, OldDocName IS NULL, "
                                                 "NewQ, OldQ IS NULL FROM FDDEditChanges"));
    ASSERT_EQ(rows.size(), 1);
    const QStringList cells = rows.first().split(QLatin1Char('|'));
    EXPECT_EQ(cells[0], QStringLiteral("tidy"));
    EXPECT_EQ(cells[1], QStringLiteral("255"));
    // Database engines differ in whether true comes back as 1 or -1, so the check only rules out
    // 0.
    EXPECT_NE(cells[2], QStringLiteral("0")) << "OldDocID of -1 stays Null";
    EXPECT_NE(cells[3], QStringLiteral("0"));
    EXPECT_EQ(cells[4], QStringLiteral("B1"));
    EXPECT_NE(cells[5], QStringLiteral("0"));
}

// One save with a change of every kind: the rows in the passes' order and the
// entry of the text logs.
TEST_F(ChangeLog, ASaveLogsEveryKindOfChange)
{
    const int32_t rye = AddDoc({"Bread,Rye", "R1", true});
    const int32_t sourdough = AddDoc({"Bread,Sourdough", "S1", true});
    const int32_t toast = AddDoc({"Bread,Toast", "B1"});
    const int32_t white = AddDoc({"Bread,White", "B1"});
    const int32_t wholemeal = AddDoc({"Bread,Wholemeal", "W1"});
    DBClass &db = Open();
    // The documents take rows 1 to 5 in the order given, and the edits below go by these row
    // numbers.
    LoadRows({rye, sourdough, toast, white, wholemeal});
    SetTerms(1, {"Bread", "Rye", "Dark"});                   // published: archived and copied
    MarkDeleted(2);                                          // published: superseded
    // The copy goes right below its source, so it is row 4 and the rows under it move down by one.
    // From here on "Bread,White" is row 5 and "Bread,Wholemeal" row 6.
    const int32_t copy = CopyRow(3);                         // a copy of Bread,Toast
    SetTerms(copy, {"Bread", "Toast", "Buttered"});
    SetDescription(3, QStringLiteral("F"));                  // the original's question changes
    SetTerms(5, {"Bread", "Sliced"});                        // renamed in place
    SetDescription(5, QStringLiteral("B2"));                 // and its question changes
    MarkDeleted(6);                                          // unpublished: to the deleted items
    SetTerms(FirstSpareRow(), {"Bread", "Flat"});            // a new row
    SetDescription(FirstSpareRow(), QStringLiteral("X"));

    ASSERT_TRUE(Save());
    // Read after the save, because the ids of the documents it makes do not exist before. Rows 1,
    // 4 and the first spare row point at them now.
    const QString ryeCopy = QString::number(KeywordGridRows::RowDocId(grid, 1));
    const QString toastCopy = QString::number(KeywordGridRows::RowDocId(grid, copy));
    const QString flat = QString::number(KeywordGridRows::RowDocId(grid, FirstSpareRow()));
    const QString deletedItems = db.FolderName(db.DeletedItemsFolderID());
    const QString id[] = {QString::number(rye), QString::number(sourdough), QString::number(toast),
                          QString::number(white), QString::number(wholemeal)};
    // The archived rename has two different ids, the copy's and the original's, while the rename
    // in place repeats the same one. The new row's question "X" gets no CHANGE_Q, since the
    // document was made with it, and the question rows leave the folder empty.
    EXPECT_EQ(ChangeRows(), QStringList({
                                "RENAME|tidy|" + ryeCopy + "|Bread,Rye,Dark|" + id[0] + "|Bread,Rye|||Foods",
                                "RENAME|tidy|" + id[3] + "|Bread,Sliced|" + id[3] + "|Bread,White|||Foods",
                                "NEW|tidy|" + toastCopy + "|Bread,Toast,Buttered|||||NewFoods",
                                "NEW|tidy|" + flat + "|Bread,Flat|||||NewFoods",
                                "DEL|tidy|" + id[1] + "|Bread,Sourdough|||||_Superceded",
                                "DEL|tidy|" + id[4] + "|Bread,Wholemeal|||||" + deletedItems,
                                "CHANGE_Q|tidy|" + id[2] + "|Bread,Toast|||F|B1|",
                                "CHANGE_Q|tidy|" + id[3] + "|Bread,Sliced|||B2|B1|",
                            }));
    // Every row carries the moment of its writing.
    auto probe = DAODBEngine::OpenDatabase(DbPath(), false, true, false, false);
    auto rs = probe->OpenRecordset(QStringLiteral("SELECT Date FROM FDDEditChanges"), RecordsetType::Snapshot);
    // Read as a typed date and not as text, so it can be compared with FixedNow directly. The loop
    // would pass on an empty table, but the comparison above already expects eight rows.
    for (; !rs->EOF_(); rs->MoveNext())
        EXPECT_EQ(rs->FieldValue(0).ToDate().ToDateTime(), FixedNow());
    rs->CloseRS();
    probe->CloseDB();

    // The outline of the keyword as it stood before the save, each row marked.
    const QStringList lines{
        "Ren Bread,Rye,Dark [from Bread,Rye]",
        "Del " + kwlBlanks(6) + "Sourdough [id=" + id[1] + "]",
        "    " + kwlBlanks(6) + "Toast",
        "New " + kwlBlanks(12) + "Buttered [based on Bread,Toast]",
        "Ren " + kwlBlanks(6) + "Sliced [from Bread,White]",
        "Del " + kwlBlanks(6) + "Wholemeal [id=" + id[4] + "]",
        "New " + kwlBlanks(6) + "Flat [new]",
        "Updated Question for Bread,Toast: F from B1",
        "Updated Question for Bread,Sliced: B2 from B1",
    };
    // The outline follows the rows of the grid, not the order of the passes, and the changed
    // questions come last. Each line starts with four characters for the mark, left blank for an
    // unchanged row. "Buttered" has 12 blanks before it because "Bread," and "Toast," both repeat
    // the row above.
    EXPECT_EQ(LogLines(KeywordLog()), KeywordHead() + lines);
    EXPECT_EQ(LogLines(MasterLog()), MasterHead() + lines);
}

// Two saves in a row, so that the second has an existing pair of files to deal with.
TEST_F(ChangeLog, TheLogsOfASlashedKeywordAreNamedWithADashAndAppendedTo)
{
    // Set before the rows are loaded, because the expected heads and the paths of the logs go by
    // this member.
    keyword = QStringLiteral("Tea/Coffee");
    const int32_t black = AddDoc({"Tea/Coffee,Black"});
    DBClass &db = Open();
    LoadRows({black});
    SetTerms(1, {"Tea/Coffee", "Black", "Strong"});
    ASSERT_TRUE(Save(QStringLiteral("stronger")));
    // The document is unpublished, so it was renamed in place and row 1 still points at it. This
    // save takes the first one back, and its old name is the one the first save stored.
    SetTerms(1, {"Tea/Coffee", "Black"});
    ASSERT_TRUE(Save(QStringLiteral("milder")));

    // A slash in the file name would be taken as the border between a folder and a file, so the
    // path holds a dash. The text inside the logs keeps the keyword as it is.
    EXPECT_EQ(KeywordChangeLog::KeywordLogPath(db, keyword),
              LogFolder() + QStringLiteral("/Tea-Coffee_FDD Words_Log.txt"));
    EXPECT_EQ(KeywordChangeLog::MasterLogPath(db), LogFolder() + QStringLiteral("/FDD Words__Master_Log.txt"));
    // Exactly two files after two saves: the second save used the same pair and left no temporary
    // or numbered file behind.
    EXPECT_EQ(QDir(LogFolder()).entryList(QDir::Files, QDir::Name),
              QStringList({"FDD Words__Master_Log.txt", "Tea-Coffee_FDD Words_Log.txt"}));
    const QString first = "Ren Tea/Coffee,Black,Strong [from Tea/Coffee,Black]";
    const QString second = "Ren Tea/Coffee,Black [from Tea/Coffee,Black,Strong]";
    // Each save writes a head of its own with its own comment. Finding the first entry in front of
    // the second shows that the file was appended to and not replaced.
    EXPECT_EQ(LogLines(KeywordLog()), KeywordHead("stronger") + QStringList{first} + KeywordHead("milder") +
                                          QStringList{second});
    EXPECT_EQ(LogLines(MasterLog()), MasterHead("stronger") + QStringList{first} + MasterHead("milder") +
                                         QStringList{second});
    EXPECT_EQ(MasterHead()[1], QStringLiteral("KeyWord: Tea/Coffee"));
}

// The rows that did not change are logged as well, so that a reader sees where in the keyword the
// new row stands.
TEST_F(ChangeLog, UnchangedRowsAreIndentedUnderTheTermsAbove)
{
    const int32_t white = AddDoc({"Bread,White"});
    const int32_t wholemeal = AddDoc({"Bread,Wholemeal"});
    Open();
    LoadRows({white, wholemeal});
    SetTerms(FirstSpareRow(), {"Bread", "Zesty"});
    ASSERT_TRUE(Save());
    // The 10 blanks are 4 for the empty mark and 6 for "Bread,". The new row has the same 6 after
    // its mark, since its first term also repeats the row above.
    EXPECT_EQ(LogLines(KeywordLog()), KeywordHead() + QStringList({"    Bread,White", kwlBlanks(10) + "Wholemeal",
                                                                   "New " + kwlBlanks(6) + "Zesty [new]"}));
}

TEST_F(ChangeLog, TheLogsAreWindows1252WithAQuestionMarkForWhatItCannotHold)
{
    const int32_t white = AddDoc({"Bread,White"});
    Open();
    LoadRows({white});
    SetTerms(1, {"Bread", "Crème", "Zoł"});
    // The euro sign is byte 0x80 in Windows-1252, while in Latin-1 that byte is a control
    // character. The letter è is 0xE8, and ł has no place in the set at all.
    ASSERT_TRUE(Save(QStringLiteral("€ tidy")));
    QFile file(KeywordLog());
    // Opened without the text flag, so that the bytes arrive as they are in the file, line ends
    // included.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("\r\n\x80 tidy\r\n"));
    EXPECT_TRUE(bytes.contains("Ren Bread,Cr\xE8me,Zo? [from Bread,White]\r\n"));
    // The database keeps the name as given.
    EXPECT_EQ(Stored(white), QStringLiteral("Bread,Crème,Zoł|Foods|"));
}

// The edge cases of what gets a row and what gets a line.
TEST_F(ChangeLog, EachEdgeCaseGivesItsRowsAndLines)
{
    struct Case {
        const char *name;
        std::function<void(KeywordSaveDatabase &)> edit; // on row 1 (the document) and the first spare row
        QStringList actions;                             // Action|DocName of each change row
        std::optional<QStringList> lines;                // the entry after its head; none: no log at all
    };
    const Case cases[] = {
        {"only descriptions change", [](KeywordSaveDatabase &t) { t.SetDescription(1, QStringLiteral("F")); },
         {"CHANGE_Q|Bread,White"}, std::nullopt},
        {"a description that changes only in case",
         [](KeywordSaveDatabase &t) { t.SetDescription(1, QStringLiteral("b1")); }, {}, std::nullopt},
        {"a renamed row that is deleted",
         [](KeywordSaveDatabase &t) {
             // Two change rows but a single line in the log: the outline marks a row once, and the
             // deletion wins over the rename. The line gives the new name, since the rename was
             // carried out first.
             t.SetTerms(1, {"Bread", "Sliced"});
             t.MarkDeleted(1);
         },
         {"RENAME|Bread,Sliced", "DEL|Bread,Sliced"}, QStringList{"Del Bread,Sliced [id={id}]"}},
        {"a deleted row whose description changed",
         [](KeywordSaveDatabase &t) {
             // The changed question still gets its row in the table, but the text log has no line
             // for it, as the row is marked deleted there.
             t.MarkDeleted(1);
             t.SetDescription(1, QStringLiteral("F"));
         },
         {"DEL|Bread,White", "CHANGE_Q|Bread,White"}, QStringList{"Del Bread,White [id={id}]"}},
        {"a new row that is deleted",
         [](KeywordSaveDatabase &t) {
             // No document stands behind this row yet, so there is nothing to make and nothing to
             // delete, and neither the table nor the logs mention it.
             t.SetTerms(t.FirstSpareRow(), {"Bread", "Flat"});
             t.MarkDeleted(t.FirstSpareRow());
         },
         {}, std::nullopt},
        {"a name that changes only in case", [](KeywordSaveDatabase &t) { t.SetTerms(1, {"bread", "WHITE"}); }, {},
         std::nullopt},
        {"a new row without its first term",
         [](KeywordSaveDatabase &t) { t.SetTerms(t.FirstSpareRow(), {"", "Flat"}); }, {"NEW|,Flat"},
         QStringList{"    Bread,White", "New ,Flat [new]"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeywordSaveDatabase::TearDown();
        QFile::remove(DbPath());
        // The logs have to go as well, because some cases check that the folder is not there.
        QDir(LogFolder()).removeRecursively();
        KeywordSaveDatabase::SetUp();
        const int32_t white = AddDoc({"Bread,White", "B1"});
        Open();
        LoadRows({white});
        c.edit(*this);
        ASSERT_TRUE(Save());
        EXPECT_EQ(Rows(QStringLiteral("SELECT Action, DocName FROM FDDEditChanges")), c.actions);
        // A log entry takes at least one new, renamed or deleted document. Changed questions alone
        // give rows in the table and leave the text logs untouched.
        if (!c.lines) {
            EXPECT_FALSE(QFileInfo::exists(LogFolder())) << "no log entry: the folder is not even made";
            continue;
        }
        // Copied because replaceInStrings works in place and the case is constant. The id is known
        // only once the document was added, so the case can hold no more than the mark "{id}".
        QStringList expected = *c.lines;
        expected.replaceInStrings(QStringLiteral("{id}"), QString::number(white));
        EXPECT_EQ(LogLines(KeywordLog()), KeywordHead() + expected);
        EXPECT_EQ(LogLines(MasterLog()), MasterHead() + expected);
    }
}

// Needs no database: the outline of a row is worked out from the grid alone, by comparing it with
// the row above.
TEST(KeywordOutline, ATermEqualToTheOneAboveInItsColumnIsBlanked)
{
    struct Case {
        QStringList above;
        QStringList row;
        QString outline;
    };
    // A blanked term keeps its width and turns its comma into a blank as well: "bread" and "WHITE"
    // give 5 + 1 + 5 = 11. A last term has no comma, so "White" under "White" gives only 5. An
    // empty term takes no room at all, which puts "Hot" straight after the 6 blanks for "Bread,".
    const Case cases[] = {
        {{"Bread", "White"}, {"Bread", "Wholemeal"}, kwlBlanks(6) + "Wholemeal"},
        {{"Bread", "White"}, {"Roll", "White"}, "Roll," + kwlBlanks(5)},
        {{"Bread", "White"}, {"bread", "WHITE"}, kwlBlanks(11)},
        {{"Bread", "White"}, {"Bread", "", "Hot"}, kwlBlanks(6) + "Hot"},
        {{"Bread", "White", "Sliced"}, {"Bread", "Brown", "Sliced"}, kwlBlanks(6) + "Brown," + kwlBlanks(6)},
        // Only the same column of the row above is compared.
        {{"Bread", "Sliced"}, {"Bread", "White", "Sliced"}, kwlBlanks(6) + "White,Sliced"},
        {{"Bread", "White"}, {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row.join(QLatin1Char(',')).toStdString());
        GridModel grid;
        grid.SetCols(KeywordGridColumns::MinimumCols);
        // Row 1 holds the terms above and row 2 the row asked about; row 0 is not used.
        grid.SetRows(3);
        for (int32_t i = 0; i < c.above.size(); ++i)
            grid.SetTextMatrix(1, KeywordGridColumns::FirstTerm + i, c.above[i]);
        // Cells beyond the end of the list stay empty, so a row without terms gives an empty
        // outline.
        for (int32_t i = 0; i < c.row.size(); ++i)
            grid.SetTextMatrix(2, KeywordGridColumns::FirstTerm + i, c.row[i]);
        EXPECT_EQ(KeywordChangeLog::RowOutlineName(grid, 2), c.outline);
    }
}

// The logs are written before the transaction begins, so a log that cannot be opened has to stop
// the save while the database is still untouched.
TEST_F(ChangeLog, ALogThatCannotBeWrittenEndsTheSaveBeforeAnyChange)
{
    struct Case {
        const char *name;
        std::function<void(KeywordSaveDatabase &)> block;
    };
    const Case cases[] = {
        {"a file where the folder goes",
         [](KeywordSaveDatabase &t) {
             QFile f(t.LogFolder());
             // Opening for writing creates an empty file under the folder's name, so no folder can
             // be made there. ASSERT_TRUE returns from the function it stands in, which here is
             // only the lambda and not the test.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
        {"a folder where the master log goes",
         [](KeywordSaveDatabase &t) { ASSERT_TRUE(QDir().mkpath(t.MasterLog())); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeywordSaveDatabase::TearDown();
        QFile::remove(DbPath());
        // What blocked the case before can be a file or a folder. This call removes a file and the
        // next one a folder with all it holds, and each leaves the other kind alone.
        QFile::remove(LogFolder());
        QDir(LogFolder()).removeRecursively();
        KeywordSaveDatabase::SetUp();
        const int32_t white = AddDoc({"Bread,White", "B1"});
        DBClass &db = Open();
        LoadRows({white});
        SetTerms(1, {"Bread", "Sliced"});
        SetDescription(1, QStringLiteral("F"));
        SetTerms(FirstSpareRow(), {"Bread", "Flat"});
        // Done as the last step before the snapshots, so that opening the database and editing the
        // rows go on undisturbed and only the save meets the obstacle.
        c.block(*this);
        const QStringList before = Everything();
        const QStringList links = Links();
        // EXPECT_THROW would only check the type. Catching the error by hand lets the test look at
        // its number and its text too.
        try {
            Save();
            ADD_FAILURE() << "the save went on";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::PathFileAccessError);
            // The text must name the place that could not be written. The folder's name is part of
            // the path in both cases.
            EXPECT_TRUE(e.Description().contains(QStringLiteral("ChangeLogs"))) << e.Description().toStdString();
        }
        EXPECT_EQ(Everything(), before);
        EXPECT_EQ(ChangeRows(), QStringList());
        // The rows of the grid must not have been relinked either, so that the save can be
        // repeated once the obstacle is gone.
        EXPECT_EQ(Links(), links);
        EXPECT_EQ(db.DocName(white), QStringLiteral("Bread,White"));
        EXPECT_TRUE(NoTransactionOpen(db));
        // An empty keyword log is accepted, but not one with part of an entry. Neither log may
        // therefore be written to until both could be opened.
        QFile keywordLog(KeywordLog());
        EXPECT_TRUE(!keywordLog.exists() || keywordLog.size() == 0) << "nothing of the entry was written";
    }
}
