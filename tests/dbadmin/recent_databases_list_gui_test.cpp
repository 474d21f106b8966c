// The list of recently opened databases as the start window shows it: read from
// the settings slots in order, blanks skipped, at most five, each described by
// its kind, and a click naming the entry.
#include "tests/common/CommonTestSupport.h"

#include "common/FileFilters.h"
#include "common/widgets/DialogPreparation.h"
#include "dbadmin/RecentDatabasesCommandList.h"
#include "ui/controls/CommandLinkList.h"
#include "ui/controls/CommandLinkUC.h"

#include <QAbstractButton>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

namespace {

// The slot number is padded to two digits, so slot 1 is stored as "File01" and slot 14 as
// "File14". Slots count from one, while the entries of the list count from zero.
void setSlot(int slot, const QString &path)
{
    Win32API::WriteSetting("RecentDatabases", QString("File%1").arg(slot, 2, 10, QChar('0')), Variant(path));
}

QString mainTextOf(const RecentDatabasesCommandList &list, int index)
{
    return list.Links()->CommandLink(index)->MAININSTRUCTION();
}

QString secondLineOf(const RecentDatabasesCommandList &list, int index)
{
    return list.Links()->CommandLink(index)->SecondaryInstruction();
}

} // namespace

TEST(RecentDatabases, SlotsAreReadInOrderWithoutBlanksAndAtMostFive)
{
    // The sandbox and the slots come before the list in each of these tests, because the list
    // reads the settings while it is being constructed.
    CommonTest::SettingsSandbox settings;
    setSlot(1, "  /data/One.CXB  ");
    setSlot(2, "");
    setSlot(3, "   ");
    setSlot(5, "/data/Two.CXB");
    setSlot(8, "/data/Three.CXB");
    setSlot(9, "/data/Four.CXB");
    setSlot(14, "/data/Five.CXB");
    // Slots 1, 5, 8, 9 and 14 already make five entries, so this sixth one is dropped. The blank
    // slots between them do not count towards the five.
    setSlot(20, "/data/Six.CXB");
    RecentDatabasesCommandList list;
    EXPECT_TRUE(list.IsRecentDatabases());
    ASSERT_EQ(list.Links()->LinkCount(), 5);
    const QStringList expected = {"One", "Two", "Three", "Four", "Five"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.DatabasePath(i), "/data/" + expected[i] + ".CXB");
        EXPECT_EQ(mainTextOf(list, i), expected[i]);
    }
    // An index outside the list, on either side, gives an empty path and no failure.
    EXPECT_EQ(list.DatabasePath(5), "");
    EXPECT_EQ(list.DatabasePath(-1), "");
}

TEST(RecentDatabases, ALastSlotAloneIsShown)
{
    CommonTest::SettingsSandbox settings;
    // Reading must go on through empty slots up to the twentieth, and not stop at the first gap.
    setSlot(20, "/data/Last.CXB");
    RecentDatabasesCommandList list;
    ASSERT_EQ(list.Links()->LinkCount(), 1);
    EXPECT_EQ(list.DatabasePath(0), "/data/Last.CXB");
}

TEST(RecentDatabases, NoEntriesShowNoLinks)
{
    CommonTest::SettingsSandbox settings;
    // A slot holding just a space counts as empty, so the list behaves as if nothing had been
    // stored.
    setSlot(1, " ");
    RecentDatabasesCommandList list;
    EXPECT_FALSE(list.IsRecentDatabases());
    EXPECT_EQ(list.Links()->MainInstructions(), QString());
    // The list is never shown here, so isVisible would be false in any case. isVisibleTo tells
    // whether the links were hidden on their own account.
    EXPECT_FALSE(list.Links()->isVisibleTo(&list));
    EXPECT_EQ(list.DatabasePath(0), "");
}

TEST(RecentDatabases, EachKindIsDescribed)
{
    const QString longFolder = "/home/anna/Documents/Nutrition projects/School canteen 2024/Term two";
    struct Case {
        QString path;
        QString main;
        QString second;
    };
    // The last dot splits a server entry: "db.example.org.Menus" is "Menus" on "db.example.org",
    // and the prefix counts in any letter case. A web address keeps the extension in its name,
    // while a file loses its last one, so "Week 1.backup.CXB" becomes "Week 1.backup".
    const Case cases[] = {
        {"cxserver::dbhost.Canteen", "Canteen", "Server: dbhost"},
        {"CXSERVER::db.example.org.Menus", "Menus", "Server: db.example.org"},
        {"https://www.example.org/data/Foods.cxb", "Foods.cxb", "https://www.example.org/data/Foods.cxb"},
        {"https://www.example.org/data/", "", "https://www.example.org/data/"},
        {"www.example.org/Menus", "Menus", "www.example.org/Menus"},
        {"/data/Diet.CXB", "Diet", "/data"},
        {"/data/Week 1.backup.CXB", "Week 1.backup", "/data"},
        {longFolder + "/Lunch.CXB", "Lunch", GlobalX::AbbreviatePath(longFolder, 50)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString main;
        QString second;
        RecentDatabasesCommandList::DescribeEntry(c.path, main, second);
        EXPECT_EQ(main, c.main);
        EXPECT_EQ(second, c.second);
    }
    // This makes sure that the long folder really is shortened. If it fitted as it is, the last
    // case would not show that the second line is abbreviated.
    EXPECT_LT(GlobalX::AbbreviatePath(longFolder, 50).size(), longFolder.size());
}

TEST(RecentDatabases, MissingFilesAreListedAndDescribed)
{
    CommonTest::SettingsSandbox settings;
    QTemporaryDir dir;
    // The path is only named and no file is made. An entry is described from its text, without
    // looking for the file or asking the server.
    const QString gone = dir.filePath("Gone.CXB");
    setSlot(1, gone);
    setSlot(2, "cxserver::nowhere.Foods");
    RecentDatabasesCommandList list;
    ASSERT_EQ(list.Links()->LinkCount(), 2);
    EXPECT_EQ(mainTextOf(list, 0), "Gone");
    // The temporary folder differs in length from one machine to the next, so the expected text is
    // worked out with the same limit of 50.
    EXPECT_EQ(secondLineOf(list, 0), GlobalX::AbbreviatePath(dir.path(), 50));
    EXPECT_EQ(mainTextOf(list, 1), "Foods");
    EXPECT_EQ(secondLineOf(list, 1), "Server: nowhere");
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(RecentDatabases, AClickNamesTheEntry)
{
    CommonTest::SettingsSandbox settings;
    setSlot(1, "/data/One.CXB");
    // The texts of the links are handed over as one string with "|" between them. A plain "|" in
    // this name would make two links of it and push "Three" from index 2 to 3.
    setSlot(2, "/data/a|b.CXB");
    setSlot(3, "/data/Three.CXB");
    RecentDatabasesCommandList list;
    // A "|" in a name shows as the look-alike sign and keeps the entry whole.
    ASSERT_EQ(list.Links()->LinkCount(), 3);
    EXPECT_EQ(mainTextOf(list, 1), QStringLiteral("a\u2223b"));
    EXPECT_EQ(mainTextOf(list, 2), "Three");
    list.show();
    // The click is aimed at a point in the button, so the window must be on the screen and laid
    // out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &RecentDatabasesCommandList::Click);
    QAbstractButton *link = list.Links()->Link(1);
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    // The path comes back with its real "|". The look-alike sign is for display and would not lead
    // to the file.
    EXPECT_EQ(list.DatabasePath(clicks[0][0].toInt()), "/data/a|b.CXB");
}

TEST(RecentDatabases, AnEntryHoldingTheSeparatorStaysWholeOnAPreparedFormAndNoLinkHasAnArrow)
{
    CommonTest::SettingsSandbox settings;
    setSlot(1, "/data/x|y/a|b.CXB");
    setSlot(2, "/data/Two.CXB");
    QDialog form;
    auto *list = new RecentDatabasesCommandList(&form);
    // Preparing the form comes after the list has filled its links and may set their texts again,
    // so the separator must not split the entry at this point either.
    GlobalX::PrepareDialog(&form);
    ASSERT_EQ(list->Links()->LinkCount(), 2);
    EXPECT_EQ(mainTextOf(*list, 0), QStringLiteral("a\u2223b"));
    EXPECT_EQ(secondLineOf(*list, 0), QStringLiteral("/data/x\u2223y"));
    EXPECT_EQ(mainTextOf(*list, 1), "Two");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(list->Links()->CommandLink(i)->Style(), 1) << i;
}

TEST(RecentDatabases, HideAndDisableReachTheLinks)
{
    CommonTest::SettingsSandbox settings;
    setSlot(1, "/data/One.CXB");
    RecentDatabasesCommandList list;
    // The link is made hot first, so that HideButtons has something to undo and the check below
    // means something.
    list.Links()->CommandLink(0)->ShowButton();
    list.HideButtons();
    EXPECT_FALSE(list.Links()->CommandLink(0)->IsHot());
    list.DisableUI();
    EXPECT_FALSE(list.Links()->Link(0)->isEnabled());
}

TEST(RecentDatabases, AnAddressEndingInASlashHasNoNameAndAloneShowsNoList)
{
    struct Case {
        QStringList entries;
        bool any;
        QString mainTexts;
    };
    // The expected texts are the names joined by "|", so "|Two" is an empty name followed by
    // "Two". A single nameless address gives an empty string, the same as no entries, and the
    // links stay hidden.
    const Case cases[] = {
        {{"https://www.example.org/data/"}, false, ""},
        {{"https://www.example.org/data/", "/data/Two.CXB"}, true, "|Two"},
        {{"/data/One.CXB", "https://www.example.org/"}, true, "One|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entries.join(",").toStdString());
        // The sandbox is made anew for each case, so slots written by a longer case do not remain
        // for a shorter one.
        CommonTest::SettingsSandbox settings;
        for (int i = 0; i < c.entries.size(); ++i)
            setSlot(i + 1, c.entries[i]);
        RecentDatabasesCommandList list;
        // In the first case the answer is no although an entry was read: what counts is whether
        // there is a name to show, and the path can still be asked for below.
        EXPECT_EQ(list.IsRecentDatabases(), c.any);
        EXPECT_EQ(list.Links()->MainInstructions(), c.mainTexts);
        EXPECT_EQ(list.Links()->isVisibleTo(&list), c.any);
        // Each link still gives its own path.
        for (int i = 0; i < c.entries.size(); ++i)
            EXPECT_EQ(list.DatabasePath(i), c.entries[i]);
    }
}

TEST(RecentDatabases, TheLinksTakeTheControlsWholeWidthFromItsCorner)
{
    CommonTest::SettingsSandbox settings;
    setSlot(1, "/data/One.CXB");
    RecentDatabasesCommandList list;
    list.resize(300, 250);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The links fit their own height to their texts.
    EXPECT_EQ(list.Links()->pos(), QPoint(0, 0));
    EXPECT_EQ(list.Links()->width(), 300);
    list.resize(420, 250);
    // The new size reaches the links through events, so these are handled before the width is
    // read.
    QApplication::processEvents();
    EXPECT_EQ(list.Links()->width(), 420);
}
