// Which file of the templates folder stands behind a listed name, what kind of
// database a template makes, and the name a new database file gets.
#include "tests/common/CommonTestSupport.h"

#include "dbadmin/rules/DatabaseTemplates.h"
#include "tests/common/PrintQString.h"

namespace a_template_name_finds_its_file_and_kind_test {
namespace {

using DatabaseTemplates::Kind;

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(TemplateFiles, TheExactNameWinsInTheOrderCXBTMVBTCXTThenAnyCase)
{
    struct Case {
        QStringList files;
        const char *name;
        const char *found;
    };
    const Case cases[] = {
        {{"A.CXBT", "A.MVBT", "A.CXT"}, "A", "A.CXBT"},
        {{"A.MVBT", "A.CXT"}, "A", "A.MVBT"},
        {{"A.CXT"}, "A", "A.CXT"},
        // A file from Windows in another case is found when no exact one is there...
        {{"a.cxbt"}, "A", "a.cxbt"},
        // ...but an exact name of a later extension wins over it.
        {{"a.cxbt", "A.CXT"}, "A", "A.CXT"},
        {{"A.CXB", "A.txt", "AB.CXT"}, "A", ""},
        {{"A.CXT"}, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.files.join(",").toStdString());
        QTemporaryDir folder;
        for (const QString &file : c.files)
            touch(folder.filePath(file));
        EXPECT_EQ(DatabaseTemplates::TemplateFileName(folder.path(), c.name), c.found);
        EXPECT_EQ(DatabaseTemplates::TemplatePath(folder.path(), c.name),
                  *c.found ? folder.filePath(c.found) : QString());
    }
}

TEST(TemplateFiles, AFolderWithTheNameIsNoTemplate)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("A.CXBT");
    touch(folder.filePath("A.CXT"));
    EXPECT_EQ(DatabaseTemplates::TemplateFileName(folder.path(), "A"), "A.CXT");
}

TEST(TemplateKinds, TheExtensionDecidesInAnyCase)
{
    struct Case {
        const char *path;
        Kind kind;
        int32_t saveKind;
    };
    const Case cases[] = {
        {"/t/A.CXB", Kind::Cibolux, 2},   {"/t/A.cxbt", Kind::Cibolux, 2}, {"/t/A.Cxt", Kind::Cibolux, 2},
        {"/t/A.MVB", Kind::Menuvo, 4},    {"/t/A.mvbt", Kind::Menuvo, 4},  {"/t/A.mvt", Kind::Menuvo, 4},
        {"/t/A.mdb", Kind::Unknown, 0},   {"/t/A", Kind::Unknown, 0},      {"/t.CXT/A", Kind::Unknown, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DatabaseTemplates::KindOf(c.path), c.kind);
        EXPECT_EQ(DatabaseTemplates::SaveFileKind(c.kind), c.saveKind);
    }
    EXPECT_EQ(DatabaseTemplates::NotATemplateMessage("/t/A.mdb"), "The file /t/A.mdb is not a database template.");
}

TEST(TemplateTexts, TheDescriptionOrWhatIsMissing)
{
    EXPECT_EQ(DatabaseTemplates::DescriptionText("A", ""), "No information about A is available.");
    EXPECT_EQ(DatabaseTemplates::DescriptionText("A", "For schools"), "For schools");
    EXPECT_EQ(DatabaseTemplates::NoSelectionText(false), "Click on an item for more information.");
    EXPECT_EQ(DatabaseTemplates::NoSelectionText(true),
              "Click on an item for more information.\r\n\r\nTo create a new database on your database server "
              "contact your system administrator.");
}

TEST(NewDatabaseNames, CXBIsAddedOnlyToANameWithoutAnExtension)
{
    struct Case {
        const char *chosen;
        const char *path;
    };
    const Case cases[] = {
        {"/d/x", "/d/x.CXB"},           {"/d/Diet", "/d/Diet.CXB"},      {"/d/Diet.cxb", "/d/Diet.cxb"},
        {"/d/Week 1.2", "/d/Week 1.2"}, {"/d.old/Diet", "/d.old/Diet.CXB"}, {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DatabaseTemplates::NewDatabasePath(c.chosen), c.path) << c.chosen;
}

} // namespace
} // namespace a_template_name_finds_its_file_and_kind_test
