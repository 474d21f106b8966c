// How a recent database is named in the start window's links and in the
// recent-database list box: servers, web addresses, Windows paths and Linux paths.
#include "tests/common/CommonTestSupport.h"

#include "common/FileFilters.h"
#include "dbadmin/rules/RecentDatabaseTexts.h"
#include "tests/common/PrintQString.h"

namespace recent_databases_are_named_by_their_kind_test {
namespace {

TEST(RecentLinkTexts, EachKindHasItsMainTextAndSecondLine)
{
    const QString longFolder = "/home/anna/Documents/Nutrition projects/School canteen 2024/Term two";
    struct Case {
        QString entry;
        QString main;
        QString second;
    };
    const Case cases[] = {
        {"cxserver::dbhost.Canteen", "Canteen", "Server: dbhost"},
        {"https://www.example.org/data/Foods.cxb", "Foods.cxb", "https://www.example.org/data/Foods.cxb"},
        {"https://www.example.org/data/", "", "https://www.example.org/data/"},
        {"www.example.org/Menus", "Menus", "www.example.org/Menus"},
        {"/data/Diet.CXB", "Diet", "/data"},
        {longFolder + "/Lunch.CXB", "Lunch", GlobalX::AbbreviatePath(longFolder, 50)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        QString main = "unset";
        QString second = "unset";
        RecentDatabaseTexts::LinkTexts(c.entry, main, second);
        EXPECT_EQ(main, c.main);
        EXPECT_EQ(second, c.second);
    }
}

TEST(RecentListTexts, ServersAddressesAndPathsAreShortenedByTheirRules)
{
    struct Case {
        QString entry;
        QString shown;
    };
    const Case cases[] = {
        {"cxserver::dbhost.Canteen", "Canteen on dbhost"},
        {"https://www.example.org/data/Foods.cxb", "Foods.cxb"},
        // Short paths, and long ones with one separator: folder and base name.
        {"/data/Diet.CXB", "/data/Diet"},
        {"/a_very_long_file_name_of_a_diet.CXB", "/a_very_long_file_name_of_a_diet"},
        {"C:\\Data\\Diet.CXB", "C:\\Data\\Diet"},
        // Long paths with two separators or more: a drive keeps only the name...
        {"C:\\Users\\anna\\Documents\\Diet.CXB", "C:\\..\\Diet"},
        // ...and without a drive (a network or a Linux path) the whole path shows.
        {"\\\\server\\share\\studies\\Diet.CXB", "\\\\server\\share\\studies\\Diet.CXB"},
        {"/home/anna/Documents/Diet.CXB", "/home/anna/Documents/Diet.CXB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecentDatabaseTexts::ListText(c.entry), c.shown) << c.entry.toStdString();
}

} // namespace
} // namespace recent_databases_are_named_by_their_kind_test
