// Undo and redo in the keyword grid: each change recorded as a snapshot of the
// whole grid (texts, deleted marks, colours and each row's document id), the
// walk back to the loaded grid and forward to the last change, a new change
// cutting off what was undone, the history after the two kinds of save, the
// ring's edge at slot 0, and each grid's snapshots kept apart and removed with it.
#include "tests/curation/keywords/KeywordGridFixture.h"

#include <QDir>
#include <QFileInfo>

namespace KeywordTest {
namespace {

// Run lets a whole history be written as one short string, so the cases below read as a list of
// steps.
class KeywordGridHistory : public KeywordGridTest {
protected:
    // Each step: a lower-case word edits the second term of row 1, "U" undoes, "R" redoes.
    void Run(const QString &steps)
    {
        // The word itself becomes the term, so the text shown afterwards tells which step the grid
        // is at. The letters for undo and redo are capitals to keep them apart from the words.
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("U"))
                grid.Undo();
            else if (step == QLatin1String("R"))
                grid.Redo();
            else
                Edit(1, FirstTerm + 1, step);
        }
    }
};

TEST_F(KeywordGridHistory, StepsBackAndForward)
{
    // Loading fills slot 1, so "a b" fills slots 2 and 3. In "a b U U c R" the two undos go back
    // to slot 1 and c overwrites slot 2; slot 3 must go as well, or the redo would bring back b.
    // Undo at the loaded grid and redo at the last change do nothing.
    const struct {
        const char *steps;
        const char *shown; // the second term of row 1 afterwards
    } cases[] = {
        {"U", "Hot"},
        {"R", "Hot"},
        {"U U R", "Hot"},
        {"a U", "Hot"},
        {"a U R", "a"},
        {"a U R R", "a"},
        {"a b U", "a"},
        {"a b U U", "Hot"},
        {"a b U U U", "Hot"},
        {"a b U U c R", "c"},
        {"a b U U c U", "Hot"},
        {"a b U R R", "b"},
    };
    // "Drink,Hot" is added second but sorts first, so row 1 starts with "Hot".
    db.AddNames({QStringLiteral("Drink,Packaged"), QStringLiteral("Drink,Hot")});
    for (const auto &c : cases) {
        Show(QStringLiteral("Drink"));
        Run(QString::fromUtf8(c.steps));
        EXPECT_EQ(g().TextMatrix(1, FirstTerm + 1), QString::fromUtf8(c.shown)) << c.steps;
    }
}

TEST_F(KeywordGridHistory, UndoGivesBackTheGridExactlyAsItWas)
{
    Load(QStringLiteral("Drink"), {QStringLiteral("Drink,Packaged"), QStringLiteral("Drink,Hot")});
    const QByteArray loaded = Image();
    // Recolouring records no step of its own. The single undo below therefore goes straight to the
    // loaded snapshot, and any colours set here go back with it.
    grid.RecolourTerms();
    Edit(1, FirstTerm + 1, QStringLiteral("Warm"));
    grid.Undo();
    EXPECT_EQ(Image(), loaded);
    // Undo and Redo change nothing of the changes flag and record nothing.
    EXPECT_TRUE(grid.Dirty());
    EXPECT_EQ(grid.UndoSlot(), 1);
}

TEST_F(KeywordGridHistory, TheDeletedMarkAndTheDocumentIdComeBackWithTheirRows)
{
    // The ids follow the order given here and not the row order: ids[0] is Whole, ids[1] Skim and
    // ids[2] almond.
    const QVector<int32_t> ids =
        Load(QStringLiteral("Milk"), {QStringLiteral("Milk,Whole"), QStringLiteral("Milk,Skim"), QStringLiteral("Milk,almond")});
    // Loaded in name order (almond, Skim, Whole); the sort puts capitals first.
    g().Select(2, FirstTerm + 1, 2, FirstTerm + 1);
    grid.DeleteSelectedRows();
    // Taken before the recolouring, which is not a step. Undoing the sort must return to exactly
    // this image.
    const QByteArray deleted = Image();
    grid.RecolourTerms();
    grid.SortRows();
    const auto docIds = [this] { return QVector<int32_t>{grid.RowDocId(1), grid.RowDocId(2), grid.RowDocId(3)}; };
    // Capitals first gives Skim, Whole, almond. The ids have to move with their names, or a later
    // save would rename the wrong documents.
    ASSERT_EQ(docIds(), QVector<int32_t>({ids[1], ids[0], ids[2]}));
    // The mark was set on row 2 and has travelled with Skim to row 1.
    ASSERT_TRUE(grid.IsRowDeleted(1));
    const QByteArray sorted = Image();

    ASSERT_TRUE(Press('Z', ShiftState::Ctrl));
    EXPECT_EQ(Image(), deleted);
    grid.Undo();
    EXPECT_FALSE(grid.IsRowDeleted(2));
    // The order by name again: almond, Skim, Whole. This undo took back the deletion, and the one
    // before it the sort.
    EXPECT_EQ(docIds(), QVector<int32_t>({ids[2], ids[1], ids[0]}));
    grid.Redo();
    EXPECT_TRUE(grid.IsRowDeleted(2));
    EXPECT_EQ(grid.RowName(2), QStringLiteral("Milk,Skim"));
    ASSERT_TRUE(Press('Y', ShiftState::Ctrl));
    EXPECT_EQ(Image(), sorted);
    EXPECT_EQ(docIds(), QVector<int32_t>({ids[1], ids[0], ids[2]}));
    EXPECT_TRUE(grid.IsRowDeleted(1));
}

TEST_F(KeywordGridHistory, AfterTheMenusSaveNothingIsUndoneAfterCtrlSTheSavedGridIs)
{
    const QVector<int32_t> ids = db.AddNames({QStringLiteral("Drink,Hot")});
    grid.SetCommentPrompt([] { return QStringLiteral("tidy"); });
    int saved = 0;
    QObject::connect(&grid, &KeywordGrid::Saved, [&] { ++saved; });

    Show(QStringLiteral("Drink"));
    Edit(1, FirstTerm + 1, QStringLiteral("Warm"));
    ASSERT_TRUE(grid.RunMenuCommand(QStringLiteral("EditSave")));
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(grid.Dirty());
    EXPECT_EQ(db.Session().DocName(ids[0]), QStringLiteral("Drink,Warm"));
    // The menu's save empties the history and leaves no snapshot of the saved grid. The next edit
    // goes to slot 1 with nothing before it.
    EXPECT_EQ(grid.UndoSlot(), 0);
    Edit(1, FirstTerm + 1, QStringLiteral("Cold"));
    grid.Undo();
    // With no earlier snapshot the undo has no effect and "Cold" stays.
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,Cold"));

    Show(QStringLiteral("Drink"));
    Edit(1, FirstTerm + 1, QStringLiteral("Tepid"));
    ASSERT_TRUE(Press('S', ShiftState::Ctrl));
    EXPECT_EQ(saved, 2);
    EXPECT_FALSE(grid.Dirty());
    // Ctrl+S starts the history again with the saved grid in slot 1, as loading does. The edit
    // after it goes to slot 2 and can be undone.
    EXPECT_EQ(grid.UndoSlot(), 1);
    Edit(1, FirstTerm + 1, QStringLiteral("Iced"));
    grid.Undo();
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,Tepid"));
}

TEST_F(KeywordGridHistory, ACancelledSaveKeepsTheHistoryAndTheEdits)
{
    Load(QStringLiteral("Drink"), {QStringLiteral("Drink,Hot")});
    grid.SetCommentPrompt([] { return QString(); });
    Edit(1, FirstTerm + 1, QStringLiteral("Warm"));
    grid.RunMenuCommand(QStringLiteral("EditSave"));
    EXPECT_TRUE(grid.Dirty());
    // The loaded grid is in slot 1 and the edit in slot 2. A cancelled save must leave both, so
    // that the undo below still works.
    EXPECT_EQ(grid.UndoSlot(), 2);
    grid.Undo();
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,Hot"));
}

TEST_F(KeywordGridHistory, TheRingWrapsAtSlotZeroAsItAlwaysHas)
{
    Load(QStringLiteral("Drink"), {QStringLiteral("Drink,Hot")});
    // The load has filled slot 1, so the 1999 changes made here fill slots 2 to 2000, the last
    // one. The text is set directly and the step recorded by hand, without the work of a full
    // edit.
    for (int change = 1; change < ::KeywordGridUndo::LastSlot; ++change) {
        g().SetTextMatrix(1, FirstTerm + 1, QStringLiteral("c%1").arg(change));
        grid.SaveUndoStep();
    }
    ASSERT_EQ(grid.UndoSlot(), ::KeywordGridUndo::LastSlot);
    ASSERT_TRUE(QFile::exists(grid.UndoSlotFile(1)));
    // The 2000th change lands in slot 0 and removes the loaded grid in slot 1.
    g().SetTextMatrix(1, FirstTerm + 1, QStringLiteral("c2000"));
    // Recording a step also removes the snapshot in the slot after it, which marks where the redo
    // ends. After slot 0 that is slot 1.
    grid.SaveUndoStep();
    EXPECT_EQ(grid.UndoSlot(), 0);
    EXPECT_FALSE(QFile::exists(grid.UndoSlotFile(1)));
    grid.Undo();
    // Undo does not go from slot 0 round to slot 2000, although PrevUndoSlot(0) gives 2000. The
    // 1999 earlier changes are out of reach from here.
    EXPECT_EQ(grid.UndoSlot(), 0);
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,c2000"));
    // The next change moves on to slot 1, and Undo works again.
    g().SetTextMatrix(1, FirstTerm + 1, QStringLiteral("c2001"));
    grid.SaveUndoStep();
    EXPECT_EQ(grid.UndoSlot(), 1);
    grid.Undo();
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,c2000"));
    // The first undo went from slot 1 to slot 0, and this one stays there for the same reason as
    // before.
    grid.Undo();
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,c2000"));
}

TEST_F(KeywordGridHistory, RingArithmetic)
{
    // There are 2001 slots, 0 to 2000. The next slot after 2000 is 0, and the one before 0 is
    // 2000.
    const struct {
        int16_t slot, next, previous;
    } cases[] = {{0, 1, 2000}, {1, 2, 0}, {1999, 2000, 1998}, {2000, 0, 1999}};
    for (const auto &c : cases) {
        EXPECT_EQ(KeywordGrid::NextUndoSlot(c.slot), c.next) << c.slot;
        EXPECT_EQ(KeywordGrid::PrevUndoSlot(c.slot), c.previous) << c.slot;
    }
    EXPECT_EQ(QFileInfo(grid.UndoSlotFile(7)).fileName(), QStringLiteral("KWLG7.TMP"));
}

TEST_F(KeywordGridHistory, TwoGridsKeepTheirOwnSnapshotsWhichGoWithThem)
{
    db.AddNames({QStringLiteral("Drink,Hot"), QStringLiteral("Milk,Skim")});
    Show(QStringLiteral("Drink"));
    QString otherFolder;
    {
        // The second grid lives in this inner block so that its end can be observed: its folder
        // must be gone right after the closing brace.
        KeywordGrid other;
        other.SetDB(&db.Session());
        other.SetBaseKeyWord(QStringLiteral("Milk"));
        otherFolder = QFileInfo(other.UndoSlotFile(1)).absolutePath();
        EXPECT_NE(otherFolder, QFileInfo(grid.UndoSlotFile(1)).absolutePath());
        EXPECT_TRUE(otherFolder.startsWith(GlobalX::TemporaryFolderPath() + QLatin1Char('/')));
        // The snapshots hold the names of the documents, so neither the group nor other users may
        // read the folder.
        EXPECT_EQ(QFileInfo(otherFolder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                  QFileDevice::Permissions());

        Edit(1, FirstTerm + 1, QStringLiteral("Warm"));
        // Edit works on the fixture's own grid, so the change to the other one is made and
        // recorded by hand.
        other.Grid().SetTextMatrix(1, FirstTerm + 1, QStringLiteral("Whole"));
        other.SaveUndoStep();
        // Both grids have used the same slot numbers by now. With a shared folder, one undo would
        // load the other grid's rows.
        grid.Undo();
        other.Undo();
        EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,Hot"));
        EXPECT_EQ(KeywordGridRows::RowName(other.Grid(), 1), QStringLiteral("Milk,Skim"));
        grid.Redo();
        EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,Warm"));
        EXPECT_EQ(KeywordGridRows::RowName(other.Grid(), 1), QStringLiteral("Milk,Skim"));
    }
    EXPECT_FALSE(QFileInfo::exists(otherFolder));
}

TEST_F(KeywordGridHistory, ASnapshotThatCannotBeReadLeavesTheGridAndTheHistoryAsTheyWere)
{
    Load(QStringLiteral("Drink"), {QStringLiteral("Drink,Hot")});
    Edit(1, FirstTerm + 1, QStringLiteral("Warm"));
    // The edit is in slot 2, so slot 1 is the file the undo has to read.
    QFile damaged(grid.UndoSlotFile(1));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a grid");
    // Closing writes the text out, so the undo meets the damaged file and not the old snapshot.
    damaged.close();
    const QByteArray before = Image();
    EXPECT_THROW(grid.Undo(), CxError);
    // The snapshot has to be read and checked before any cell is changed; otherwise a bad file
    // would leave the grid half replaced.
    EXPECT_EQ(Image(), before);
    // The slot moves only after a successful read. The edit therefore remains the current step.
    EXPECT_EQ(grid.UndoSlot(), 2);
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,Warm"));
}

TEST_F(KeywordGridHistory, LoadingClearsTheHistory)
{
    Load(QStringLiteral("Drink"), {QStringLiteral("Drink,Hot")});
    Edit(1, FirstTerm + 1, QStringLiteral("a"));
    Edit(1, FirstTerm + 1, QStringLiteral("b"));
    // The loaded grid, a and b are in slots 1, 2 and 3, so this is the newest snapshot.
    const QString third = grid.UndoSlotFile(3);
    ASSERT_TRUE(QFile::exists(third));
    grid.LoadGrid();
    EXPECT_EQ(grid.UndoSlot(), 1);
    EXPECT_FALSE(QFile::exists(third));
    EXPECT_FALSE(QFile::exists(grid.UndoSlotFile(2)));
    // The load has put the database's "Hot" into slot 1 and there is nothing before it, so the
    // undo must not bring back a or b.
    grid.Undo();
    EXPECT_EQ(grid.RowName(1), QStringLiteral("Drink,Hot"));
}

} // namespace
} // namespace KeywordTest
