// The recent-files list kept in the settings store: adds put a path first and
// never write past File14, a path naming the same database another way
// replaces its entry, missing files are packed out, ClearAll blanks File00 to
// File20, and the menu texts and items the main window shows from it.
#include "../../common/CommonTestSupport.h"

#include "common/SettingsStore.h"
#include "mainwin/rules/RecentDatabaseMenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace RecentDatabasesListTest {
namespace {

// Runs the recent-files list against a settings store and real files in a temporary folder. The
// fixture plants File00 to File20 straight into the store and reads them back the same way, so
// between the two only the call under test changes them. One test walks a table of before, act and
// after functions; the other checks the names and menu items made from planted entries. Fixture
// and list must use this same section, or they would look at different keys.
const QString kSection = QStringLiteral("RecentDatabases");

class RecentDatabasesList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A list that is given no section works in "Default" and would see nothing of what is
        // planted.
        list_.setSection(kSection);
        // Real files, so that paths compare by what they name.
        for (int i = 1; i <= 16; ++i) {
            QFile file(path(i));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString path(int i) const { return files_.path() + QStringLiteral("/db%1.CXB").arg(i, 2, 10, QLatin1Char('0')); }
    // File00 to File20 as stored.
    QStringList stored() const
    {
        // A missing value and a blank one both read as empty, so the comparisons do not tell them
        // apart.
        QStringList values;
        for (int i = 0; i <= 20; ++i)
            values << Win32API::ReadSetting(kSection, QStringLiteral("File%1").arg(i, 2, 10, QLatin1Char('0')),
                                            QString(), Win32API::SettingType::Text);
        return values;
    }
    // Writes only as many slots as there are values: seven values set File00 to File06 and leave
    // the later ones as they were.
    void plant(const QStringList &values) const
    {
        for (int i = 0; i < values.size(); ++i)
            Win32API::WriteSetting(kSection, QStringLiteral("File%1").arg(i, 2, 10, QLatin1Char('0')), values[i]);
    }
    // File00 empty, then entries 1 to 14 as db01 to db14, then File15 to File20 empty.
    QStringList fourteen() const
    {
        // The leading blank makes the index equal the slot number, so values[5] is File05. The
        // padding to 21 matches the length of stored().
        QStringList values{QString()};
        for (int i = 1; i <= 14; ++i)
            values << path(i);
        while (values.size() < 21)
            values << QString();
        return values;
    }

    // Declared before list_, so it is constructed before the list and destroyed after it.
    CommonTest::SettingsSandbox sandbox_;
    QTemporaryDir files_;
    FileListClass list_;
};

TEST_F(RecentDatabasesList, EdgeCases)
{
    // The lists are functions rather than values because a row may also change files, which must
    // happen only when its turn comes.
    struct Case {
        const char *what;
        std::function<QStringList()> before;
        std::function<void()> act;
        std::function<QStringList()> after;
    };
    const Case cases[] = {
        {"a blank path changes nothing", [&] { return fourteen(); }, [&] { list_.Add(QStringLiteral("   ")); },
         [&] { return fourteen(); }},
        {"an empty path changes nothing", [&] { return fourteen(); }, [&] { list_.Add(QString()); },
         [&] { return fourteen(); }},
        {"a path naming entry 5 another way moves 1 to 4 down and stays once", [&] { return fourteen(); },
         [&] { list_.Add(files_.path() + QStringLiteral("/./sub/../db05.CXB")); },
         [&] {
             QStringList v = fourteen();
             // The entry takes the new spelling. Old entries 1 to 4 move to 2 to 5, which
             // overwrites the old db05, and 6 to 14 stay where they are.
             v[1] = files_.path() + QStringLiteral("/./sub/../db05.CXB");
             for (int i = 2; i <= 5; ++i)
                 v[i] = path(i - 1);
             return v;
         }},
        {"a fifteenth path drops entry 14 and writes no File15", [&] { return fourteen(); },
         [&] { list_.Add(path(15)); },
         [&] {
             QStringList v = fourteen();
             v[1] = path(15);
             // Slot 14 receives db13, so db14 is gone, while slots 15 to 20 keep the blanks from
             // fourteen().
             for (int i = 2; i <= 14; ++i)
                 v[i] = path(i - 1);
             return v;
         }},
        {"the path of entry 1 rewrites entry 1 only", [&] { return fourteen(); }, [&] { list_.Add(path(1)); },
         [&] { return fourteen(); }},
        {"another letter case is another file", [&] { return fourteen(); },
         [&] { list_.Add(files_.path() + QStringLiteral("/DB05.cxb")); },
         [&] {
             QStringList v = fourteen();
             // db05.CXB is not taken for the same file: it moves to slot 6 and both spellings
             // stay, at the cost of db14.
             v[1] = files_.path() + QStringLiteral("/DB05.cxb");
             for (int i = 2; i <= 14; ++i)
                 v[i] = path(i - 1);
             return v;
         }},
        {"server addresses compare as text",
         [&] {
             QStringList v = fourteen();
             // The address takes the place of db02, so after the add it stands in slot 1, db01 in
             // slot 2, and slots 3 to 14 are unchanged.
             v[2] = QStringLiteral("cxserver::SQL01.Foods");
             return v;
         },
         [&] { list_.Add(QStringLiteral("cxserver::SQL01.Foods")); },
         [&] {
             QStringList v = fourteen();
             v[1] = QStringLiteral("cxserver::SQL01.Foods");
             v[2] = path(1);
             return v;
         }},
        {"missing files are packed out, in order",
         [&] {
             // The files go before the list is planted, so the planted paths already name missing
             // files when the packing runs.
             QFile::remove(path(3));
             QFile::remove(path(7));
             return fourteen();
         },
         [&] { list_.RemoveDeletedFiles(); },
         [&] {
             QStringList v = fourteen();
             // The higher index goes first, since removing 3 first would shift db07 to 6. The
             // twelve left fill slots 1 to 12, and blanks at 13 and 14 bring the list back to 21.
             v.removeAt(7);
             v.removeAt(3);
             v.insert(13, QString());
             v.insert(14, QString());
             return v;
         }},
        {"ClearAll blanks File00 to File20",
         [&] {
             QStringList v;
             // Fills slot 0 and slots 15 to 20 as well, so a clearing that stopped at 14 would
             // show.
             for (int i = 0; i <= 20; ++i)
                 v << QStringLiteral("/x/%1.CXB").arg(i);
             return v;
         },
         [&] { list_.ClearAll(); }, [&] { return QStringList(21, QString()); }},
    };
    for (const Case &c : cases) {
        plant(c.before());
        c.act();
        EXPECT_EQ(stored(), c.after()) << c.what;
        // Puts back the files the packing row removes, so that later rows find all of them again.
        QFile(path(3)).open(QIODevice::WriteOnly);
        QFile(path(7)).open(QIODevice::WriteOnly);
    }
    // The last row was ClearAll, so entry 1 is blank by now; File21 was never written.
    EXPECT_EQ(list_.FileName(1), QString());
    EXPECT_EQ(list_.FileName(21), QString()) << "a missing value reads empty";
}

TEST_F(RecentDatabasesList, MenuTextsAndItems)
{
    FileListClass unnamed;
    EXPECT_EQ(unnamed.Section(), QStringLiteral("Default"));

    plant({QString(), QStringLiteral("cxserver::SQL01.Foods"), QStringLiteral("https://example.org/db"),
           QStringLiteral("/home/work/Clients/Bakery/Recipes.CXB"), QStringLiteral("/srv/R&D.CXB"), QString(),
           path(1)});
    EXPECT_EQ(list_.DisplayName(1), QStringLiteral("Foods on SQL01"));
    EXPECT_EQ(list_.DisplayName(2), QStringLiteral("https://example.org/db"));
    // The extension goes, and the inner folder Clients gives way to "..", while the start of the
    // path and the last folder stay.
    EXPECT_EQ(list_.DisplayName(3), QStringLiteral("Recipes (/home/work/../Bakery)"));
    EXPECT_EQ(list_.DisplayName(5), QString());
    EXPECT_EQ(list_.ShortFileName(3), QStringLiteral("Recipes"));
    EXPECT_EQ(list_.ShortFileName(5), QString());

    // The open database (named another way) is not listed; "&" shows as itself.
    const QVector<RecentDatabaseItem> items =
        RecentDatabaseItems(list_, files_.path() + QStringLiteral("/sub/../db01.CXB"));
    // The number of items is fixed: only six entries are planted, yet eleven items come back.
    // items[0] stands for entry 1, so items[5] is entry 6.
    ASSERT_EQ(items.size(), 11);
    EXPECT_TRUE(items[0].visible);
    EXPECT_EQ(items[0].caption, QStringLiteral("Foods on SQL01"));
    EXPECT_EQ(items[0].path, QStringLiteral("cxserver::SQL01.Foods"));
    // Qt takes a single "&" in a menu text as the mark of a shortcut letter, hence the doubling.
    // The path itself has only one.
    EXPECT_EQ(items[3].caption, QStringLiteral("R&&D (/srv)"));
    EXPECT_FALSE(items[4].visible) << "an empty entry";
    EXPECT_FALSE(items[5].visible) << "the open database";
    EXPECT_EQ(items[5].caption, QString());

    plant(fourteen());
    // Hiding the open database does not pull a further entry in: items[0] stays hidden and
    // items[10] is still entry 11.
    const QVector<RecentDatabaseItem> full = RecentDatabaseItems(list_, path(1));
    EXPECT_FALSE(full[0].visible) << "the open database, even as entry 1";
    EXPECT_EQ(full.size(), 11) << "entries 12 to 14 are never shown";
    EXPECT_TRUE(full[10].visible);
    EXPECT_EQ(full[10].path, path(11));

    EXPECT_FALSE(IsRecentDatabaseCandidate(QStringLiteral("/data/clinic.Info")));
    EXPECT_TRUE(IsRecentDatabaseCandidate(path(1)));
}

} // namespace
} // namespace RecentDatabasesListTest
