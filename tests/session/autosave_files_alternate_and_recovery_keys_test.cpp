// Autosave files of a database alternate between two names in the per-user
// autosave folder, and the recovery keys of the per-user settings say which
// document was being edited; cleared keys read as their defaults.
#include "DatabaseWithDocuments.h"

#include "common/CxError.h"

using namespace SessionTest;

namespace {

// Settings and autosave folder of the test's own, the sandbox's back afterwards.
class AutoSave : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the rest of the set-up runs a statement against the
        // database that it provides.
        DatabaseWithDocuments::SetUp();
        // The folders are set through static calls, so they hold for the whole process. Both lie
        // under own_, and each test gets a new fixture object, so keys written by one test are not
        // there for the next.
        Win32API::SetSettingsFolders(own_.path() + QStringLiteral("/settings/user"),
                                     own_.path() + QStringLiteral("/settings/machine"));
        GlobalX::SetDataRootOverride(own_.path() + QStringLiteral("/data"));
        // 100 is the id the tests expect from AutoSaveTemplateId() whenever the TemplateId key is
        // missing, empty or not a number. It is written before open(), which each test calls for
        // itself.
        execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID=100"));
    }
    void TearDown() override
    {
        // These must be put back before the fixture is destroyed, since own_ deletes its folder
        // then and later tests would be left with paths that are gone.
        const QString root = SandboxEnvironment::Root();
        Win32API::SetSettingsFolders(root + QStringLiteral("/settings/user"),
                                     root + QStringLiteral("/settings/machine"));
        GlobalX::SetDataRootOverride(root + QStringLiteral("/data"));
    }
    // The default text tells a key that was never written from one that was cleared: the first
    // reads as "<missing>", the second as empty text.
    static QString key(const QString &name)
    {
        return Win32API::ReadSetting(QStringLiteral("AutoSave"), name, Variant(QStringLiteral("<missing>")),
                                     Win32API::SettingType::Text);
    }
    // Creates the file, or empties an existing one, and puts a few bytes in it. A failed
    // ASSERT_TRUE leaves this helper only; the calling test runs on.
    static void touch(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("autosave");
    }
    QStringList autoSaveFiles() const
    {
        return QDir(GlobalX::AutoSaveFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir own_;
};

} // namespace

TEST_F(AutoSave, TheNameIsThePathWithoutSeparatorsDotsColonsAndBlanks)
{
    // The counter is put straight after the stripped path. "/home/ann/Diet.v2.CXB" with counter 2
    // loses its slashes and dots and becomes "homeannDietv2CXB", then "2.CXA" is added.
    const struct {
        const char *databasePath;
        int32_t counter;
        const char *name;
    } cases[] = {
        {"C:\\My Data\\Foods.CXB", 1, "CMyDataFoodsCXB1.CXA"},
        {"C:\\My Data\\Foods.CXB", 2, "CMyDataFoodsCXB2.CXA"},
        {"/home/ann/My Data/Foods.CXB", 1, "homeannMyDataFoodsCXB1.CXA"},
        {"/home/ann/Diet.v2.CXB", 2, "homeannDietv2CXB2.CXA"},
        {"", 1, "1.CXA"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DBClass::AutoSaveFileNameOf(QString::fromLatin1(c.databasePath), c.counter),
                  GlobalX::AutoSaveFolder() + QLatin1Char('/') + QString::fromLatin1(c.name))
            << c.databasePath;
}

TEST_F(AutoSave, EachSessionAlternatesBetweenTwoFilesStartingWithOne)
{
    open();
    QString stripped = path_;
    // Backslashes and colons are not taken out here, so the expected name holds only while the
    // test folder's path has neither.
    for (const char *gone : {"/", ".", " "})
        stripped.remove(QString::fromLatin1(gone));
    const QString folder = GlobalX::AutoSaveFolder() + QLatin1Char('/');
    // Asking for the name is not a plain read: each call moves the session's counter on, so four
    // calls give 1, 2, 1, 2.
    for (const char *counter : {"1", "2", "1", "2"})
        EXPECT_EQ(session_.AutoSaveFileName(),
                  folder + stripped + QString::fromLatin1(counter) + QStringLiteral(".CXA"));

    // The first session has been asked four times by now. The new one still starts at 1, and the
    // first one's fifth answer is 1 as well, so neither moves the other's counter.
    DBClass second;
    second.OpenDB2(path_);
    ASSERT_FALSE(second.iserror());
    EXPECT_EQ(second.AutoSaveFileName(), folder + stripped + QStringLiteral("1.CXA")) << "a counter per session";
    EXPECT_EQ(session_.AutoSaveFileName(), folder + stripped + QStringLiteral("1.CXA"));
    EXPECT_FALSE(session_.AutoSaveIsRecoveryRequired());
}

TEST_F(AutoSave, RecoveryKeysAreWrittenAndReadBack)
{
    open();
    EXPECT_EQ(session_.AutoSaveTemplateId(), 100) << "no keys yet: the start-up template";
    EXPECT_TRUE(session_.AutoSaveisNew());

    // False is the opposite of the default seen above, so the flag read back must come from the
    // stored key.
    session_.xxRegisterForRecovery(4321, false);
    EXPECT_EQ(key(QStringLiteral("DBPath")), path_);
    EXPECT_EQ(key(QStringLiteral("TemplateId")), QStringLiteral("4321"));
    EXPECT_EQ(session_.AutoSaveTemplateId(), 4321);
    EXPECT_FALSE(session_.AutoSaveisNew());
    // A second registration replaces the first, and a negative id comes back with its sign.
    session_.xxRegisterForRecovery(-7, true);
    EXPECT_EQ(session_.AutoSaveTemplateId(), -7);
    EXPECT_TRUE(session_.AutoSaveisNew());
}

TEST_F(AutoSave, ClearedKeysReadAsTheirDefaults)
{
    open();
    session_.xxRegisterForRecovery(4321, false);
    session_.xxAutoSaveClear();
    for (const char *name : {"DBPath", "TemplateId", "IsNew"})
        EXPECT_EQ(key(QString::fromLatin1(name)), QString()) << name << ": cleared to empty text";
    // Both start with values other than the expected 100 and true, so a read that never happened
    // cannot pass.
    int32_t templateId = 0;
    bool isNew = false;
    EXPECT_NO_THROW({
        templateId = session_.AutoSaveTemplateId();
        isNew = session_.AutoSaveisNew();
    });
    EXPECT_EQ(templateId, 100);
    EXPECT_TRUE(isNew);

    // A key edited by hand into something that is no number or flag reads the same.
    Win32API::WriteSetting(QStringLiteral("AutoSave"), QStringLiteral("TemplateId"), Variant(QStringLiteral("abc")));
    Win32API::WriteSetting(QStringLiteral("AutoSave"), QStringLiteral("IsNew"), Variant(QStringLiteral("maybe")));
    EXPECT_EQ(session_.AutoSaveTemplateId(), 100);
    EXPECT_TRUE(session_.AutoSaveisNew());
}

TEST_F(AutoSave, ClearingDeletesTheNextFileOfTheDatabaseOnly)
{
    open();
    const QString one = session_.AutoSaveFileName();
    const QString two = session_.AutoSaveFileName();
    touch(one);
    touch(two);
    // Same folder and same counter as the first file, with only the database path differing.
    const QString otherDatabase = DBClass::AutoSaveFileNameOf(folder_.Path(QStringLiteral("Other.CXB")), 1);
    touch(otherDatabase);

    session_.xxAutoSaveClear(); // the counter comes round to 1
    EXPECT_FALSE(QFileInfo::exists(one));
    EXPECT_TRUE(QFileInfo::exists(two));
    session_.xxAutoSaveClear();
    EXPECT_FALSE(QFileInfo::exists(two));
    // The third call comes round to counter 1 again, whose file the first call has already
    // deleted.
    EXPECT_NO_THROW(session_.xxAutoSaveClear()) << "a missing file is no error";
    EXPECT_EQ(autoSaveFiles(), QStringList{QFileInfo(otherDatabase).fileName()});
}

// A database path may hold "*" or "?", which must not turn the name into a
// pattern that deletes other databases' autosave files.
TEST_F(AutoSave, ClearingTakesAWildcardInThePathLiterally)
{
    // The path is changed before open(), so the session itself runs on the database with the
    // asterisk in its name.
    path_ = folder_.Path(QStringLiteral("Foods*.CXB"));
    MakeDatabase(path_, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    open();
    // The static function takes the counter as an argument and leaves the session's own alone, so
    // the clearing below still starts at 1 and meets this file.
    const QString own = DBClass::AutoSaveFileNameOf(path_, 1);
    const QString other = DBClass::AutoSaveFileNameOf(folder_.Path(QStringLiteral("FoodsOld.CXB")), 1);
    // Without the asterisk in the autosave name the test would prove nothing.
    ASSERT_TRUE(own.contains(QLatin1Char('*')));
    touch(own);
    // Read as a pattern, a name ending in "Foods*CXB1.CXA" would also match this one, which ends
    // in "FoodsOldCXB1.CXA".
    touch(other);
    session_.xxAutoSaveClear();
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo::exists(other));
}
