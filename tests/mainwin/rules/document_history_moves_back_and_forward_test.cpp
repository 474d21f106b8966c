// The document history: adds after the cursor drop the forward entries, the
// current document's id changes nothing, a document without an entry puts the
// cursor past the end, and the nine-entry window of the history lists.
#include "TestSupport.h"

#include "mainwin/rules/FileBrowser.h"

#include <gtest/gtest.h>

namespace DocumentHistoryTest {
namespace {

// Flattens the history to "name:id" strings, so that one comparison covers order, names and ids,
// and a failure prints the whole list.
QStringList entries(const FileBrowser &history)
{
    QStringList names;
    // Entries are numbered from 1 to count() inclusive; index 0 is no entry.
    for (int16_t i = 1; i <= history.count(); ++i)
        names << history.Doc(i) + QStringLiteral(":") + QString::number(history.id(i));
    return names;
}

TEST(DocumentHistory, AddsCutTheForwardHistoryAndSkipTheCurrentDocument)
{
    FileBrowser history;
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(history.Cursor(), 0);

    history.Add(QStringLiteral("A"), 10);
    history.Add(QStringLiteral("B"), 20);
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.Cursor(), 2);
    // The id decides, not the name: "B again" is not added, and it does not replace the stored
    // name "B" either.
    history.Add(QStringLiteral("B again"), 20);
    EXPECT_EQ(entries(history), QStringList({"A:10", "B:20"})) << "the same id at the cursor changes nothing";

    // Stepping back to A leaves B ahead of the cursor. The next add cuts everything after entry 1
    // and puts C in slot 2.
    history.setCursor(1);
    history.Add(QStringLiteral("C"), 30);
    EXPECT_EQ(entries(history), QStringList({"A:10", "C:30"})) << "B was forward history";
    EXPECT_EQ(history.Cursor(), 2);

    // An empty name with id 0 stands for a document without an entry. The cursor goes to count +
    // 1, here 3, and nothing is stored.
    history.Add(QString(), 0);
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.Cursor(), 3) << "a new document stands past the end";
    // A second one must not push the cursor on to 4.
    history.Add(QString(), 0);
    EXPECT_EQ(history.Cursor(), 3);

    // The steps on the copy leave the original's cursor at 3, which the add of D below starts
    // from.
    FileBrowser again = history;
    // The cursor is past the end, yet the last entry already has id 30, so the cursor returns to
    // it instead of a second C being stored.
    again.Add(QStringLiteral("C"), 30);
    EXPECT_EQ(again.Cursor(), 2) << "back on C without a new entry";
    EXPECT_EQ(again.count(), 2);

    history.Add(QStringLiteral("D"), 40);
    EXPECT_EQ(entries(history), QStringList({"A:10", "C:30", "D:40"}));
    EXPECT_EQ(history.Cursor(), 3);

    // The two ends differ: index 0 gives id 0, an index above the count gives -1. The name is
    // empty in both cases.
    EXPECT_EQ(history.id(0), 0);
    EXPECT_EQ(history.Doc(0), QString());
    EXPECT_EQ(history.id(4), -1) << "above count";
    EXPECT_EQ(history.Doc(4), QString());

    // A negative cursor is raised to 0.
    history.setCursor(-3);
    EXPECT_EQ(history.Cursor(), 0);

    history.Clear();
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(history.Cursor(), 0);
}

TEST(DocumentHistory, TheNineEntryWindowCentresOnTheCursorAndShowsTheLastNineNearTheEnd)
{
    // The offset is the 1-based number of the first entry shown in the window.
    struct Case {
        int16_t count;
        int16_t cursor;
        int16_t offset;
    };
    // The start is the cursor less 3.5, held between 1 and count - 8. For 20 entries the last
    // start is 12, so cursor 18 gives 12 and not 14. With 5 entries, or with the cursor at 1, the
    // start would fall below 1 and is raised to it.
    const Case cases[] = {
        {20, 10, 6},  // 6.5 goes to the even neighbour
        {20, 11, 8},  // 7.5 goes to the even neighbour
        {20, 18, 12}, // near the end: the last nine
        {5, 3, 1},
        {5, 5, 1},
        {0, 0, 1},
        {20, 1, 1},
    };
    for (const Case &c : cases) {
        FileBrowser history;
        // The ids differ and start at 1, so every add makes an entry; an equal id would be
        // skipped.
        for (int16_t i = 1; i <= c.count; ++i)
            history.Add(QStringLiteral("Doc %1").arg(i), i);
        history.setCursor(c.cursor);
        EXPECT_EQ(history.Offset(9), c.offset) << "count " << c.count << ", cursor " << c.cursor;
    }
}

TEST(DocumentHistory, ACursorAboveTheCountIsReported)
{
    FileBrowser history;
    history.Add(QStringLiteral("A"), 10);
    // Must stand before the call under test, so that the report is caught when it is raised.
    TestSupport::ExpectReports reports;
    // With one entry, 2 is the smallest cursor above the count. Add may put the cursor there for a
    // new document, but setting it directly is reported.
    history.setCursor(2);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().join(QLatin1Char('|')).contains(QStringLiteral("FB8978979")));
}

TEST(DocumentHistory, AFullHistoryDropsItsOldestEntry)
{
    FileBrowser history;
    // The names are all alike, so the ids alone show which entries are left.
    for (int32_t i = 1; i <= FileBrowser::kMaxEntries; ++i)
        history.Add(QStringLiteral("Doc"), i);
    ASSERT_EQ(history.count(), FileBrowser::kMaxEntries);
    history.Add(QStringLiteral("Newest"), 100000);
    EXPECT_EQ(history.count(), FileBrowser::kMaxEntries);
    EXPECT_EQ(history.Cursor(), FileBrowser::kMaxEntries);
    // The remaining entries move down one place: id 2 is now entry 1, and the newest takes the
    // last slot.
    EXPECT_EQ(history.id(1), 2) << "the oldest went";
    EXPECT_EQ(history.id(FileBrowser::kMaxEntries), 100000);
    EXPECT_EQ(history.Doc(FileBrowser::kMaxEntries), QStringLiteral("Newest"));
}

} // namespace
} // namespace DocumentHistoryTest
