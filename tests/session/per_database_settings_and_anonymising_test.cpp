// Settings kept per user and per database, in a section of the settings store
// named after the database's path, and the anonymising of every document before
// a database is handed on.
#include "DatabaseWithDocuments.h"
#include "nutrients/composition/CalculationFlags.h"

using namespace SessionTest;

// Each row traces one joining rule. Both kinds of slash in the path become bars, so
// "/home/ann/Diet.CXB" turns into "|home|ann|Diet.CXB" and the whole path stays a single level of
// the section name. A backslash is put before the caller's section unless it already starts with
// one, which is why "Summary" and "\Summary" give the same result. Backslashes further inside, as
// in "Grid\Goals", stay and open a deeper level.
TEST(UserSettingsSection, ThePathWithBarsThenTheCallersSection)
{
    const struct {
        const char *path;
        const char *section;
        const char *expected;
    } cases[] = {
        {"/home/ann/Diet.CXB", "Summary", "databases\\|home|ann|Diet.CXB\\Summary"},
        {"/home/ann/Diet.CXB", "\\Summary", "databases\\|home|ann|Diet.CXB\\Summary"},
        {"/home/ann/Diet.CXB", "Grid\\Goals", "databases\\|home|ann|Diet.CXB\\Grid\\Goals"},
        {"C:\\Data\\Diet.CXB", "Summary", "databases\\C:|Data|Diet.CXB\\Summary"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DBClass::UserSettingsSectionOf(QString::fromLatin1(c.path), QString::fromLatin1(c.section)),
                  QString::fromLatin1(c.expected))
            << c.path << " " << c.section;
}

class PerDatabaseSettings : public DatabaseWithDocuments {};

TEST_F(PerDatabaseSettings, TypedValuesAreKeptForTheOpenDatabaseOnly)
{
    open();
    session_.SaveUserSetting(QStringLiteral("Summary"), QStringLiteral("View"), Variant(QStringLiteral("Per 100g")));
    session_.SaveUserSettingBoolean(QStringLiteral("Summary"), QStringLiteral("Collapsed"), true);
    // Saved under "\Grid" and read below under "Grid": both spellings must lead to the same
    // section.
    session_.SaveUserSetting(QStringLiteral("\\Grid"), QStringLiteral("Width"), Variant(int32_t(1440)));
    EXPECT_EQ(session_.GetUserSetting(QStringLiteral("Summary"), QStringLiteral("View"), Variant(QString()),
                                      Win32API::SettingType::Text),
              QStringLiteral("Per 100g"));
    EXPECT_TRUE(session_.GetUserSettingBoolean(QStringLiteral("Summary"), QStringLiteral("Collapsed"), false));
    EXPECT_EQ(session_.GetUserSettingLong(QStringLiteral("Grid"), QStringLiteral("Width"), 0), 1440);
    // Missing or not convertible: the default.
    EXPECT_EQ(session_.GetUserSettingLong(QStringLiteral("Summary"), QStringLiteral("View"), -7), -7);
    // This name was never saved, so the caller's default of 12 comes back; the check before it
    // covers a stored text that is no number.
    EXPECT_EQ(session_.GetUserSettingLong(QStringLiteral("Summary"), QStringLiteral("Nothing"), 12), 12);
    // Reads the store directly, past the session, to pin where the value is kept. replace works in
    // place, so from here on path_ holds the form with bars; the steps below go through folder_
    // and session_ instead.
    EXPECT_EQ(Win32API::ReadSetting(QStringLiteral("databases\\") + path_.replace(QLatin1Char('/'), QLatin1Char('|')) +
                                        QStringLiteral("\\Summary"),
                                    QStringLiteral("View"), Variant(QString()), Win32API::SettingType::Text),
              QStringLiteral("Per 100g"));

    // Another database, and the same name in other letters, are other databases.
    for (const QString &name : {QStringLiteral("Other.CXB"), QStringLiteral("FOODS.CXB")}) {
        const QString other = folder_.Path(name);
        MakeDatabase(other, ProgramSchema::CurrentVersion);
        // A second session, opened while session_ still holds its own database, so the two
        // sections are in use side by side.
        DBClass second;
        second.OpenDB2(other);
        ASSERT_FALSE(second.iserror());
        // The default "-" differs from the stored "Per 100g", so a value leaking over from the
        // first database would show.
        EXPECT_EQ(second.GetUserSetting(QStringLiteral("Summary"), QStringLiteral("View"), Variant(QStringLiteral("-")),
                                        Win32API::SettingType::Text),
                  QStringLiteral("-"))
            << name.toStdString();
        // Writes the same section and name for the other database; the check after the loop then
        // shows that the first database's value was not overwritten.
        second.SaveUserSetting(QStringLiteral("Summary"), QStringLiteral("View"), Variant(name));
    }
    EXPECT_EQ(session_.GetUserSetting(QStringLiteral("Summary"), QStringLiteral("View"), Variant(QString()),
                                      Win32API::SettingType::Text),
              QStringLiteral("Per 100g"));
}

// Four documents in three folders, made from two templates. The spread matters: it shows whether
// the numbering starts again for a folder or a template, or runs on through all of them.
class Anonymising : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        addTemplate(100, QStringLiteral("Recipe"), 17);
        addTemplate(101, QStringLiteral("Diet Record"), 18);
        addFolder(10, QStringLiteral("Soups"));
        addFolder(11, QStringLiteral("Cakes"));
        addDocument(300, QStringLiteral("Pumpkin soup"), 10, Variant(int32_t(100)));
        addDocument(301, QStringLiteral("Sponge"), 11, Variant(int32_t(100)));
        addDocument(302, QStringLiteral("Ann's week"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(101)));
        addDocument(303, QStringLiteral("Leek soup"), 10, Variant(int32_t(100)));
        // Only document 300 gets all four texts and template 100 a description. Document 302 keeps
        // its nulls, so the test can tell a blanked text from one that was never there. The
        // doubled quote is SQL's way to write one quote inside a text.
        execute(QStringList{QStringLiteral("UPDATE Documents SET Description='Thick', Notes='Ann''s', "
                                           "SourceID='A1', SourceID2='B2' WHERE ID=300"),
                            QStringLiteral("UPDATE Documents SET Description='Template text' WHERE ID=100")});
    }
};

// A new name is the template's name and the document's place in the whole list. If the database
// returns 300, 301, 302, 303, the names are "Recipe 1", "Recipe 2", "Diet Record 3", "Recipe 4".
TEST_F(Anonymising, DocumentsAreNumberedAcrossFoldersAndTheirTextsBlanked)
{
    // The order in which the database returns the documents outside the templates.
    const QStringList order = column(QStringLiteral("SELECT ID FROM Documents WHERE FolderID<>1"), QStringLiteral("ID"));
    // The templates 100 and 101 lie in folder 1 and are left out. The loop below runs over this
    // list, so with an empty one it would check nothing and still pass.
    ASSERT_EQ(order.size(), 4);
    open();
    session_.Obfuscate();
    session_.CloseDB();

    // Repeats the template given to each document in SetUp; the two must be changed together.
    const QHash<QString, QString> templateOf = {{QStringLiteral("300"), QStringLiteral("Recipe")},
                                                {QStringLiteral("301"), QStringLiteral("Recipe")},
                                                {QStringLiteral("302"), QStringLiteral("Diet Record")},
                                                {QStringLiteral("303"), QStringLiteral("Recipe")}};
    for (int n = 0; n < order.size(); ++n)
        EXPECT_EQ(column(QStringLiteral("SELECT Name FROM Documents WHERE ID=") + order[n], QStringLiteral("Name")),
                  QStringList{templateOf.value(order[n]) + QStringLiteral(" %1").arg(n + 1)});
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM Documents WHERE FolderID=1 ORDER BY ID"), QStringLiteral("Name")),
              (QStringList{QStringLiteral("Recipe"), QStringLiteral("Diet Record")}))
        << "templates keep their names";

    // The mask has a fixed 23 characters whatever the text was: "Thick" grows to it. In a column
    // of 20 characters it ends as "xxx xxxx xxxx xxxx x".
    const QString x = QStringLiteral("xxx xxxx xxxx xxxx xxxx");
    const QString sql = QStringLiteral("SELECT Description, Notes, SourceID, SourceID2 FROM Documents WHERE ID=");
    EXPECT_EQ(column(sql + QStringLiteral("300"), QStringLiteral("Description")), QStringList{x});
    EXPECT_EQ(column(sql + QStringLiteral("300"), QStringLiteral("Notes")), QStringList{x});
    EXPECT_EQ(column(sql + QStringLiteral("300"), QStringLiteral("SourceID2")), QStringList{x.left(20)})
        << "cut to the column's 20 characters";
    // A null text stays null and is not filled with the mask; "<null>" is how the helper shows it.
    EXPECT_EQ(column(sql + QStringLiteral("302"), QStringLiteral("Description")), QStringList{QStringLiteral("<null>")});
    EXPECT_EQ(column(sql + QStringLiteral("302"), QStringLiteral("SourceID")), QStringList{QStringLiteral("<null>")});
    EXPECT_EQ(column(sql + QStringLiteral("100"), QStringLiteral("Description")), QStringList{x})
        << "the texts of templates are blanked too";
}

// The calculation switches an open sets come from the settings of the database
// being opened, not from the one open before it.
TEST_F(PerDatabaseSettings, TheCalculationSwitchesFollowTheDatabaseBeingOpened)
{
    const QString other = folder_.Path(QStringLiteral("Other.CXB"));
    MakeDatabase(other, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    // Written straight to the store before any open, and only for path_. The other database has no
    // stored switches and is expected to come up with both on.
    Win32API::WriteSetting(DBClass::UserSettingsSectionOf(path_, QStringLiteral("Calculations")),
                           QStringLiteral("GenISData"), Variant(false));
    Win32API::WriteSetting(DBClass::UserSettingsSectionOf(path_, QStringLiteral("Calculations")),
                           QStringLiteral("GenAnalyserData"), Variant(false));

    DBClass first;
    first.OpenDB2(other);
    ASSERT_FALSE(first.iserror());
    EXPECT_TRUE(GenISDataOn);
    EXPECT_TRUE(GenAnalyserDataOn);
    // The first session still has its database open here. The switches are shared by all sessions,
    // so the latest open decides them.
    open();
    EXPECT_FALSE(GenISDataOn);
    EXPECT_FALSE(GenAnalyserDataOn);
    // Opening the other database again must turn both switches back on, not leave the values of
    // the open before it.
    first.OpenDB2(other);
    EXPECT_TRUE(GenISDataOn);
    EXPECT_TRUE(GenAnalyserDataOn);
    // The switches outlive the test, so they are put back on for the tests that run after it in
    // the same process.
    GenISDataOn = GenAnalyserDataOn = true;
}
