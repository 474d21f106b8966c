// Where the program keeps its files: a private temporary folder nobody else can
// plant, per-variant data and autosave folders and the default database path.
#include "CommonTestSupport.h"

#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <sys/stat.h>

using namespace GlobalX;

namespace {
// Gives only the permission bits. The struct starts zeroed, so a path that cannot be read yields 0
// and fails a comparison with 0700 instead of passing on leftover memory.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

// Points TMPDIR at a folder of its own for the scope.
class TempBase {
public:
    TempBase() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(dir_.path())); }
    ~TempBase() { qputenv("TMPDIR", previous_); }
    QString Path() const { return dir_.path(); }

private:
    // Declared before previous_, so this folder is made while TMPDIR still has its old value, and
    // the constructor body then points the variable at it. The destructor body puts the old value
    // back before the members go and the folder is removed.
    QTemporaryDir dir_;
    QByteArray previous_;
};
} // namespace

TEST(TempFolder, IsPrivateAndEndsInASlash)
{
    TempBase base;
    const QString temp = Win32API::TempFolder();
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_TRUE(temp.startsWith(base.Path() + "/cibolux-"));
    EXPECT_TRUE(temp.endsWith('/'));
    EXPECT_EQ(modeOf(temp), 0700u);
    EXPECT_EQ(Win32API::TempFolder(), temp) << "the same folder every time";
    EXPECT_EQ(TemporaryFolderPath() + "/", temp);
}

TEST(TempFolder, LoosenedModeIsTightenedAgain)
{
    TempBase base;
    const QString temp = Win32API::TempFolder();
    ::chmod(QFile::encodeName(temp).constData(), 0777);
    // The second call must return the same path and also repair its mode, so handing back a
    // remembered path without looking at the folder again would fail here.
    EXPECT_EQ(Win32API::TempFolder(), temp);
    EXPECT_EQ(modeOf(temp), 0700u);
}

TEST(TempFolder, APlantedLinkIsNeverUsed)
{
    TempBase base;
    QTemporaryDir elsewhere;
    // The name the program tries first: "cibolux-" and the effective user id, such as
    // "cibolux-1000" for user 1000. The link has to stand there before the first TempFolder call
    // under this base, or a real folder would already hold the name.
    const QString expected = base.Path() + "/cibolux-" + QString::number(::geteuid());
    ASSERT_TRUE(QFile::link(elsewhere.path(), expected));
    const QString temp = Win32API::TempFolder();
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_NE(temp, expected + "/");
    EXPECT_FALSE(temp.startsWith(elsewhere.path()));
    EXPECT_EQ(modeOf(temp), 0700u);
    EXPECT_EQ(Win32API::TempFolder(), temp) << "the fallback holds for the run";
}

TEST(ProgramFolders, DataFoldersPerVariantAreCreated)
{
    QTemporaryDir root;
    SetDataRootOverride(root.path());
    // The call itself creates the folder, which the next line relies on.
    EXPECT_EQ(CommonDataFolder(), root.path() + "/Ombrix Software/Cibolux/Data");
    EXPECT_TRUE(QFileInfo(root.path() + "/Ombrix Software/Cibolux/Data").isDir());
    EXPECT_EQ(AutoSaveFolderPath(), root.path() + "/Ombrix Software/Cibolux/AutoSave");
    EXPECT_FALSE(QFileInfo(AutoSaveFolderPath()).exists()) << "only its path: nothing is created";
    {
        // Switches the variant for this block only; after it the paths lead to Cibolux again.
        CommonTest::RunAs menuvo("mv");
        EXPECT_EQ(AutoSaveFolder(), root.path() + "/Ombrix Software/Menuvo/AutoSave");
        EXPECT_EQ(AutoSaveFolderPath(), AutoSaveFolder());
    }
    EXPECT_EQ(AutoSaveFolder(), root.path() + "/Ombrix Software/Cibolux/AutoSave");
    // The override outlives this test but root's folder does not, so later tests need another
    // root.
    SetDataRootOverride(QDir::tempPath() + "/../data");
}

TEST(ProgramFolders, ProgramFolderAndItsSubfolders)
{
    QTemporaryDir program;
    QDir(program.path()).mkdir("DATA");
    // The trailing slash is dropped from the folder that comes back. "DATA" exists on disk and is
    // returned in that spelling; "Templates" does not exist and comes back as the program spells
    // it.
    SetProgramFolderOverride(program.path() + "/");
    EXPECT_EQ(ProgramFolder(), program.path());
    EXPECT_EQ(DataFolder(), program.path() + "/DATA") << "a folder from Windows in another case";
    EXPECT_EQ(TemplatesFolder(), program.path() + "/Templates");
    EXPECT_EQ(WordPublisherFolder(), program.path());
    // A global flag, so it is set back by hand two lines below.
    DebugMod::IdeMode = true;
    EXPECT_EQ(WordPublisherFolder(), program.path() + "/Word97Publisher");
    DebugMod::IdeMode = false;
    // An empty override lifts the override, and the program finds a folder of its own again.
    SetProgramFolderOverride("");
    EXPECT_FALSE(ProgramFolder().isEmpty());
}

TEST(DefaultDatabase, CompletedWithTheVariantsExtension)
{
    CommonTest::SettingsSandbox sandbox;
    // A path that has an extension is kept, even ".cxb" under Menuvo. One without gets the
    // variant's extension, and one ending in a separator gets the file name "Menuvo" under both
    // variants. Empty stays empty, so no default is made up from nothing.
    struct Case {
        QString stored, cibolux, menuvo;
    } cases[] = {
        {"/data/Clinic.cxb", "/data/Clinic.cxb", "/data/Clinic.cxb"},
        {"/data/Clinic", "/data/Clinic.CXB", "/data/Clinic.MVB"},
        {"/data/", "/data/Menuvo.CXB", "/data/Menuvo.MVB"},
        {"C:\\Data\\", "C:\\Data\\Menuvo.CXB", "C:\\Data\\Menuvo.MVB"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        {
            Win32API::WriteSetting("", "DatabasePath", Variant(c.stored));
            EXPECT_EQ(Win32API::DefaultDatabasePath(), c.cibolux) << c.stored.toStdString();
        }
        CommonTest::RunAs menuvo("mv");
        // Written a second time because each variant reads its own settings; the value stored
        // above is not seen as Menuvo.
        Win32API::WriteSetting("", "DatabasePath", Variant(c.stored));
        EXPECT_EQ(Win32API::DefaultDatabasePath(), c.menuvo) << c.stored.toStdString();
    }
    EXPECT_EQ(Win32API::DatabaseExtension(), "CXB");
}

TEST(DefaultDatabase, MachineWideValueWhenThePerUserOneIsEmpty)
{
    CommonTest::SettingsSandbox sandbox;
    bool ok = false;
    Win32API::SetRegValue(Win32API::RegRoot::LocalMachine, Win32API::SettingsKey(""), "DatabasePath",
                          Variant("/srv/shared/Clinic"), ok);
    ASSERT_TRUE(ok);
    // An empty per-user value counts as none, so the machine-wide one is used and completed in the
    // same way: "/srv/shared/Clinic" gains ".CXB".
    Win32API::WriteSetting("", "DatabasePath", Variant(""));
    EXPECT_EQ(Win32API::DefaultDatabasePath(), "/srv/shared/Clinic.CXB");
    Win32API::WriteSetting("", "DatabasePath", Variant("/home/a.cxb"));
    EXPECT_EQ(Win32API::DefaultDatabasePath(), "/home/a.cxb");
}

TEST(DefaultDocumentsFolder, ProductKeyThenMachineThenDocuments)
{
    CommonTest::SettingsSandbox sandbox;
    QTemporaryDir docs;
    SetDocumentsFolderOverride(docs.path());
    // The sources are filled from the weakest up, so each step must win over the one before: the
    // documents folder, then the machine-wide value, then the user's own.
    EXPECT_EQ(Win32API::DefaultFolder(), docs.path());
    bool ok = false;
    Win32API::SetRegValue(Win32API::RegRoot::LocalMachine, Win32API::ProductKey(), "DefaultFolder", Variant("/srv/docs/"), ok);
    EXPECT_EQ(Win32API::DefaultFolder(), "/srv/docs");
    Win32API::SetRegValue(Win32API::RegRoot::CurrentUser, Win32API::ProductKey(), "DefaultFolder", Variant(" /work/ "), ok);
    EXPECT_EQ(Win32API::DefaultFolder(), "/work");
    QSettings ini(Win32API::SettingsFilePath(Win32API::RegRoot::CurrentUser, "Ombrix Software", "Cibolux"),
                  QSettings::IniFormat);
    // The file still holds the spaces and the slash, so " /work/ " becomes "/work" on reading, not
    // on writing.
    EXPECT_EQ(ini.value("DefaultFolder").toString(), " /work/ ") << "the product key has no version";
    EXPECT_EQ(Win32API::StripTrailingBackslash(" D:\\Work\\ "), "D:\\Work");
}

TEST(FolderHelpers, ExistsCreateNameAndCopy)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("new");
    EXPECT_FALSE(Win32API::FolderExists(folder));
    Win32API::CreateFolder(folder);
    EXPECT_TRUE(Win32API::FolderExists(folder));
    EXPECT_THROW(Win32API::CreateFolder(folder), CxError);
    // With true as second argument an existing folder is accepted; without it the line above
    // throws.
    Win32API::CreateFolder(folder, true);
    EXPECT_THROW(Win32API::CreateFolder(dir.filePath("a/b")), CxError) << "one level only";
    EXPECT_EQ(Win32API::FolderName(folder + "/"), "new");

    const QString source = dir.filePath("s.txt");
    {
        // The block closes the file before it is copied, so "content" has left the buffer by then.
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("content");
    }
    EXPECT_FALSE(Win32API::FolderExists(source));
    const QString copy = folder + "/c.txt";
    Win32API::CopyFile(source, copy, false);
    try {
        Win32API::CopyFile(source, copy, false);
        FAIL() << "overwrote without leave";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::FileAlreadyExists);
    }
    Win32API::CopyFile(source, copy, true);
    QFile c(copy);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), "content");
    // Leave to overwrite does not help a missing source, which has an error number of its own.
    try {
        Win32API::CopyFile(dir.filePath("missing"), copy, true);
        FAIL();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::FileNotFound);
    }
}
