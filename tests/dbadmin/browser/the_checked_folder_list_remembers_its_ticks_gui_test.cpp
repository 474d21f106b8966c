// The checked folder list over a database made by code: the ordinary folders
// only, ticks by the user's Space and by code, the ticks saved per database as
// the ids joined by "|" and restored (parts that are no number skipped), and a
// second binding that keeps every tick.
#include "BrowserDatabases.h"

#include "dbadmin/browser/widgets/FoldersLB.h"

#include "common/SettingsStore.h"
#include "session/DatabaseControls.h"
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace TheCheckedFolderListTest {
namespace {

// Runs the checked folder list, FoldersLB, against small databases and compares its ticks with the
// text stored as a user setting. The usual order is SetDB2 to fill the list, setRegKey to name the
// setting, then ticking and SaveSettings, or GetSettings to bring ticks back. Pantry builds the
// folders with ids that do not follow their names, so an expected "12|40|7" shows the order of the
// list and not of the ids.
const QString kSection = QStringLiteral("XMLPublisher");
// Handed to the list through setRegKey. The section above is never handed over: the tests read and
// write the setting under it directly, so it has to equal the one the list uses by itself.
const QString kKey = QStringLiteral("XMLPublisherFolders");

// A control that exists but has no open database: empty path, null session. It stands beside the
// plain null control in the last test.
class NoDatabaseControl : public DatabaseControl {
public:
    QString DatabasePath() const override { return {}; }
    ::DBClass *DBClass() const override { return nullptr; }
    std::shared_ptr<::DBClass> SharedSession() const override { return {}; }
    QObject *ControlObject() override { return nullptr; }
};

class CheckedFolderList : public BrowserTest::BrowserMachine {
protected:
    // By name: Apples 12, Beans 40, Carrots 7, Dates 5, Eggs 9, My Documents 3.
    QString Pantry(const QString &fileName = QStringLiteral("Pantry.CXB"))
    {
        const QString path = MakeDatabase(fileName);
        AddFolder(path, 12, QStringLiteral("Apples"));
        AddFolder(path, 40, QStringLiteral("Beans"));
        AddFolder(path, 7, QStringLiteral("Carrots"));
        AddFolder(path, 5, QStringLiteral("Dates"));
        AddFolder(path, 9, QStringLiteral("Eggs"));
        // The leading "_" makes this folder hidden, so it appears in a .CXT file's list and not in
        // a .CXB file's.
        AddFolder(path, 11, QStringLiteral("_Archive"));
        return path;
    }
    static QStringList Names(const FoldersLB &list)
    {
        QStringList names;
        for (int16_t i = 0; i < list.ListCount(); ++i)
            names << list.List(i);
        return names;
    }
    // Walks the list from the top, so the ids come in list order whatever the order of ticking.
    static QStringList TickedIds(const FoldersLB &list)
    {
        QStringList ids;
        for (int16_t i = 0; i < list.ListCount(); ++i)
            if (list.Selected(i))
                ids << list.ItemData(i);
        return ids;
    }
    // Ticks by code, without the user's signal. A name not in the list ticks nothing and gives no
    // error, so a misspelt one shows up only in the later checks.
    static void TickByName(FoldersLB &list, const QString &name)
    {
        for (int16_t i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == name)
                list.setSelected(i, true);
    }
};

TEST_F(CheckedFolderList, ListsTheOrdinaryFoldersAndTheHiddenOnesOnlyInATemplateFile)
{
    const struct {
        const char *file;
        QStringList names;
    } cases[] = {
        {"Pantry.CXB", {"Apples", "Beans", "Carrots", "Dates", "Eggs", "My Documents"}},
        {"Pantry.CXT", {"_Archive", "Apples", "Beans", "Carrots", "Dates", "Eggs", "My Documents"}},
    };
    for (const auto &c : cases) {
        FoldersLB list;
        list.SetDB2(Open(Pantry(QString::fromLatin1(c.file))));
        EXPECT_EQ(Names(list), c.names) << c.file;
        // The expected id follows from the first name: 12 for Apples, or 11 when _Archive is
        // listed and sorts ahead of it.
        EXPECT_EQ(list.ItemData(0), c.names.first() == QStringLiteral("Apples") ? QStringLiteral("12")
                                                                                 : QStringLiteral("11"));
        EXPECT_EQ(list.ListIndex(), -1) << c.file;
        EXPECT_EQ(list.Style(), 1);
    }
}

TEST_F(CheckedFolderList, TheTicksAreSavedAsTheIdsInListOrder)
{
    DBClass *db = Open(Pantry());
    FoldersLB list;
    list.SetDB2(db);
    list.setRegKey(kKey);
    list.SaveSettings();
    // The default "-" would come back if nothing had been stored; getting empty text instead
    // proves that saving without ticks writes an empty setting.
    EXPECT_EQ(db->GetUserSetting(kSection, kKey, Variant(QStringLiteral("-")), Win32API::SettingType::Text),
              QString());

    // Ticked in the order 7, 12, 40 but saved as "12|40|7", so the order of ticking leaves no
    // trace.
    TickByName(list, QStringLiteral("Carrots"));
    TickByName(list, QStringLiteral("Apples"));
    TickByName(list, QStringLiteral("Beans"));
    EXPECT_EQ(list.SelCount(), 3);
    list.SaveSettings();
    EXPECT_EQ(db->GetUserSetting(kSection, kKey, Variant(QString()), Win32API::SettingType::Text),
              QStringLiteral("12|40|7"));

    // Restored into a new list over the same database.
    FoldersLB again;
    again.SetDB2(db);
    again.setRegKey(kKey);
    again.GetSettings();
    EXPECT_EQ(TickedIds(again), (QStringList{"12", "40", "7"}));
}

TEST_F(CheckedFolderList, RestoringTicksTheNumberedFoldersKeepsEarlierTicksAndLeavesNoCurrentItem)
{
    DBClass *db = Open(Pantry());
    // Besides text that is no number, these cover an id with no folder (77), empty parts between
    // bars, and a number too large for 32 bits. Each is passed over and the valid ids after it are
    // still ticked.
    const struct {
        const char *saved;
        QStringList ticked;
    } cases[] = {
        {"5|abc|9", {"5", "9"}},
        {"", {}},
        {"77|9", {"9"}},
        {"|5||", {"5"}},
        {"99999999999|7", {"7"}},
    };
    for (const auto &c : cases) {
        db->SaveUserSetting(kSection, kKey, Variant(QString::fromLatin1(c.saved)));
        FoldersLB list;
        list.SetDB2(db);
        list.setRegKey(kKey);
        // Makes Carrots current first, so that the -1 below shows GetSettings clearing the current
        // item and not merely leaving it unset.
        list.setListIndex(2);
        list.GetSettings();
        EXPECT_EQ(TickedIds(list), c.ticked) << c.saved;
        EXPECT_EQ(list.ListIndex(), -1) << c.saved;
    }

    db->SaveUserSetting(kSection, kKey, Variant(QStringLiteral("9")));
    FoldersLB list;
    list.SetDB2(db);
    list.setRegKey(kKey);
    // Apples is ticked but not in the saved "9". Both are ticked afterwards, so restoring adds to
    // the ticks and does not replace them.
    TickByName(list, QStringLiteral("Apples"));
    list.GetSettings();
    EXPECT_EQ(TickedIds(list), (QStringList{"12", "9"}));
}

TEST_F(CheckedFolderList, BindingAgainKeepsEveryTickAndTheCurrentItem)
{
    const QString path = Pantry();
    DBClass *db = Open(path);
    FoldersLB list;
    list.SetDB2(db);
    TickByName(list, QStringLiteral("Beans"));
    TickByName(list, QStringLiteral("Eggs"));
    list.setListIndex(3);
    list.SetDB2(db);
    EXPECT_EQ(TickedIds(list), (QStringList{"40", "9"}));
    EXPECT_EQ(list.ListIndex(), 3);

    // A folder added before them by name: the ticks of the folders rebuilt from
    // there go, those before stay.
    AddFolder(path, 60, QStringLiteral("Bread"));
    // Bread comes in at index 2. Beans, at index 1, keeps its tick; Eggs, further down, loses the
    // one it had.
    list.SetDB2(db);
    EXPECT_EQ(Names(list), (QStringList{"Apples", "Beans", "Bread", "Carrots", "Dates", "Eggs", "My Documents"}));
    EXPECT_EQ(TickedIds(list), QStringList{"40"});
}

TEST_F(CheckedFolderList, TheUserTicksWithSpaceAndTheHostMayTakeTheKey)
{
    FoldersLB list;
    list.resize(200, 150);
    list.show();
    list.SetDB2(Open(Pantry()));
    QSignalSpy checks(&list, &FoldersLB::ItemCheck);
    QSignalSpy clicks(&list, &FoldersLB::Click);
    list.ListBox()->setFocus();
    QTest::keyClick(list.ListBox(), Qt::Key_Down);
    // Read back instead of assumed, as the row that Down reaches from no current item is the list
    // box's own affair.
    const int16_t row = list.ListIndex();
    ASSERT_GE(row, 0);
    EXPECT_GE(clicks.count(), 1);
    QTest::keyClick(list.ListBox(), Qt::Key_Space);
    EXPECT_TRUE(list.Selected(row));
    EXPECT_EQ(checks.count(), 1);

    // Ticks set by code announce nothing.
    list.setSelected(int16_t(row + 1), true);
    // Takes a folder id, not a row: 5 is Dates.
    list.TickFolder(5);
    list.ClearTicks();
    EXPECT_EQ(checks.count(), 1);
    EXPECT_EQ(list.SelCount(), 0);

    int seenKey = 0;
    // The key code comes by reference, and setting it to 0 takes the key away from the list.
    QObject::connect(&list, &FoldersLB::KeyDown, &list, [&](int &keyCode, int &) {
        seenKey = keyCode;
        keyCode = 0;
    });
    QTest::keyClick(list.ListBox(), Qt::Key_Space);
    EXPECT_EQ(seenKey, int(Qt::Key_Space));
    // ClearTicks left this row unticked, so a Space that got through would have ticked it.
    EXPECT_FALSE(list.Selected(row));
    EXPECT_EQ(list.ListBox()->geometry(), QRect(0, 0, 200, 150));
}

TEST_F(CheckedFolderList, WithoutAKeyOrADatabaseNothingIsSavedOrRestored)
{
    DBClass *db = Open(Pantry());
    FoldersLB list;
    list.SetDB(nullptr);
    NoDatabaseControl closed;
    list.SetDB(&closed);
    EXPECT_EQ(list.ListCount(), 0);

    list.SetDB2(db);
    TickByName(list, QStringLiteral("Dates"));
    {
        // No key has been set yet, so saving and restoring each make one report, two in all. The
        // block limits the expected reports to these two calls.
        CommonTest::ExpectReports reports;
        list.SaveSettings();
        list.GetSettings();
        EXPECT_EQ(reports.Signatures().size(), 2);
        EXPECT_TRUE(reports.Has(QStringLiteral("A-OSLB23783784")));
    }
    // Getting the default back shows that the refused save stored nothing under an empty key.
    EXPECT_EQ(db->GetUserSetting(kSection, QString(), Variant(QStringLiteral("none")), Win32API::SettingType::Text),
              QStringLiteral("none"));

    // A control without an open database leaves the list bound as it was.
    list.SetDB(&closed);
    // Dates, id 5, is still listed and ticked, whereas the same control given to an unbound list
    // above left it empty.
    EXPECT_EQ(TickedIds(list), QStringList{"5"});
}

} // namespace
} // namespace TheCheckedFolderListTest
