// An item whose code is blank, or whose class is blank or can name no folder,
// is left out of a B-Pix run and named in one closing message; no folder is
// made that such an item could never find.
#include "tests/links/LinkBPixRun.h"

using namespace LinkBPixTest;
using LinkTest::BPixItem;

namespace {

class BPixLeftOut : public BPixRunFixture {};

struct LeftOutCase {
    const char *label;
    BPixItem item;
    QString named; // how the closing message names it
};

const QString kLongClass = QString(120, QLatin1Char('L'));

} // namespace

TEST_F(BPixLeftOut, ItemsWithoutAUsableClassOrCodeAreNamedInOneClosingMessage)
{
    const LeftOutCase cases[] = {
        {"no class", {"N1", "Nutmeg", QString()}, "N1 \"Nutmeg\", class \"\""},
        {"blank class", {"B1", "Basil", "   "}, "B1 \"Basil\", class \"   \""},
        {"class with blanks around it", {"S1", "Sage", " Herbs "}, "S1 \"Sage\", class \" Herbs \""},
        {"class too long for a folder name", {"L1", "Lovage", kLongClass},
         "L1 \"Lovage\", class \"" + kLongClass + "\""},
        {"blank code", {"  ", "Mystery", "Raw"}, " \"Mystery\", class \"Raw\""},
    };
    // An item table whose classes may be longer than a folder's name.
    Data().Execute("DROP TABLE ItemTbl");
    Data().Execute("CREATE TABLE ItemTbl (IPROD TEXT(20), Idesc TEXT(100), ICLAS TEXT(255), IUMS TEXT(20), "
                   "ICOST DOUBLE)");
    QVector<BPixItem> items{{"G1", "Garlic", "Raw", "bulb"}};
    for (const LeftOutCase &c : cases)
        items << c.item;
    Data().AddItems(items);
    const int before = FolderCount();

    EXPECT_TRUE(Run());

    ASSERT_EQ(Host().information.size(), 2) << Host().information.join("\n").toStdString();
    EXPECT_TRUE(Host().information[0].startsWith("New Ingredients have been added"));
    QString expected =
        "These items were not synchronised: each needs a code, and an item class that is the name of a folder.\r\n";
    for (const LeftOutCase &c : cases)
        expected += "\r\n" + c.named;
    EXPECT_EQ(Host().information[1], expected);
    EXPECT_EQ(DocsWithSource(), 1);
    EXPECT_NE(DocOf("G1"), 0);
    EXPECT_EQ(Rows("SELECT ID FROM Documents WHERE Name = 'Mystery'").size(), 0);
    // Only "Raw" was made: no folder for a class that no item could find.
    EXPECT_EQ(FolderCount(), before + 1);
    EXPECT_EQ(announced.size(), 1);

    // Run after run the same: nothing made, nothing more filed.
    EXPECT_TRUE(Run());
    EXPECT_EQ(FolderCount(), before + 1);
    EXPECT_EQ(DocsWithSource(), 1);
    ASSERT_EQ(Host().information.size(), 1);
    EXPECT_EQ(Host().information[0], expected);
}

// A linked item whose class can no longer be filed keeps its document as it was.
TEST_F(BPixLeftOut, ALinkedItemThatLosesItsClassIsNotTouched)
{
    Data().AddItems({{"G1", "Garlic", "Raw", "bulb"}});
    ASSERT_TRUE(Run());
    const int32_t garlic = DocOf("G1");
    Data().Execute("UPDATE ItemTbl SET ICLAS = Null, Idesc = 'Wild garlic' WHERE IPROD = 'G1'");

    Run();

    EXPECT_EQ(Rows(QStringLiteral("SELECT Name, FolderID FROM Documents WHERE ID = %1").arg(garlic)),
              QStringList{QStringLiteral("Garlic|%1").arg(FolderOf("Raw"))});
    EXPECT_EQ(Host().information, QStringList{"These items were not synchronised: each needs a code, and an item "
                                              "class that is the name of a folder.\r\n\r\nG1 \"Wild garlic\", class \"\""});
}

// Cancelled, the run says nothing of what it left out.
TEST_F(BPixLeftOut, ACancelledRunNamesNothing)
{
    QVector<BPixItem> items{{"N1", "Nutmeg", QString()}};
    for (int i = 0; i < 12; ++i)
        items.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i), QStringLiteral("Raw")});
    Data().AddItems(items);

    Run(false, 2);

    EXPECT_TRUE(Host().cancelled);
    EXPECT_TRUE(Host().information.isEmpty());
}

// What the document's columns cannot hold does not stop the run: a code too
// long for SourceID could never be found again and is left out; a name is made
// to fit.
TEST_F(BPixLeftOut, CodesAndDescriptionsTheDocumentCannotHold)
{
    Data().Execute("DROP TABLE ItemTbl");
    Data().Execute("CREATE TABLE ItemTbl (IPROD TEXT(50), Idesc TEXT(255), ICLAS TEXT(50), IUMS TEXT(20))");
    const QString longCode = QString(21, QLatin1Char('C'));
    const QString longName = QString(150, QLatin1Char('x'));
    Data().AddItems({{"D1", QString(), "Raw"}, {"D2", longName, "Raw"}, {longCode, "Long code", "Raw"},
                     {QString(20, QLatin1Char('K')), "Longest code", "Raw"}});

    EXPECT_TRUE(Run());

    const struct {
        QString code, name;
    } made[] = {{"D1", "D1"}, {"D2", longName.left(100)}, {QString(20, QLatin1Char('K')), "Longest code"}};
    for (const auto &m : made)
        EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM Documents WHERE ID = %1").arg(DocOf(m.code))),
                  QStringList{m.name})
            << m.code.toStdString();
    EXPECT_EQ(DocsWithSource(), 3);
    ASSERT_EQ(Host().information.size(), 2);
    EXPECT_TRUE(Host().information[1].endsWith("\r\n\r\n" + longCode + " \"Long code\", class \"Raw\""));
}
