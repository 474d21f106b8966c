// The Data Manager's keyword list, its folder prompt and its folder walk: the
// files of a folder in name order, each to its importer (an older ".xls"
// workbook named at the end), then the subfolders; Stop ends the file at its
// next row and the walk after it; a prompt left empty changes nothing.
#include "DataManagerStudy.h"

#include "common/SettingsStore.h"
#include "data/access/Workspace.h"

#include <QSettings>

namespace the_data_manager_walks_its_folder {
namespace {

using namespace DataManagerTest;

using DataManagerWalk = DataManagerStudy;

TEST_F(DataManagerWalk, TheKeywordListHoldsEachFirstKeywordOnceOutsideTemplatesAndDeletedItems)
{
    // The standard template's own documents are all templates.
    Open();
    {
        DataManager empty;
        empty.SetDB(&session());
        EXPECT_TRUE(empty.Keywords().isEmpty()) << empty.Keywords().join(QLatin1Char(';')).toStdString();
    }
    const int32_t deleted = session().DeletedItemsFolderID();
    for (const char *name : {"drink,Sauce", "Drink,Packaged", ".Hidden,Thing", "Milk", "Bread,White", "Bread"})
        AddDocument(StudyPath(), QString::fromLatin1(name), ProgramDatabase::MyDocumentsFolderId, kRecipeTemplate, 1);
    AddDocument(StudyPath(), QStringLiteral("Zucchini,Raw"), deleted, kRecipeTemplate, 1);
    AddDocument(StudyPath(), QStringLiteral("Yam,Raw"), session().TemplatesFolderID(), kRecipeTemplate, 1);
    EXPECT_EQ(Manager().Keywords(), (QStringList{QStringLiteral("Bread"), QStringLiteral("Drink"), QStringLiteral("Milk")}));
    EXPECT_EQ(DataManager::FirstKeyword(QStringLiteral("Drink,Packaged,Cola")), QStringLiteral("Drink"));
    EXPECT_EQ(DataManager::FirstKeyword(QStringLiteral("Milk")), QStringLiteral("Milk"));
}

TEST_F(DataManagerWalk, AFolderOfEveryKindImportsTheWorkbookAndTheProductFileAndNamesTheOlderWorkbook)
{
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Bread", "White", "", "#"}});
    WriteText(InImport(QStringLiteral("b.TXT")), {{"PIF"}, {}, Cells(41, QString()) << QStringLiteral("Diet Cola 375ml can")});
    QFile old(InImport(QStringLiteral("c.xls")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0'));
    old.close();
    QFile plain(InImport(QStringLiteral("d")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("Bread\tWhite\t\t#\r\n");
    plain.close();
    Import();
    EXPECT_EQ(FoodNames(), (QStringList{QStringLiteral("Bread,White"), QStringLiteral("Diet cola")}));
    EXPECT_EQ(view.files.maxima, QList<int32_t>{4});
    EXPECT_EQ(view.files.actionNames, QStringList{QStringLiteral("import")});
    EXPECT_EQ(view.files.increments, 4);
    EXPECT_EQ(view.rows.actionNames, (QStringList{QString(), QStringLiteral("b")}));
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("c.xls: a workbook in the older Excel format")), 1);
    EXPECT_FALSE(view.files.visible);
}

TEST_F(DataManagerWalk, SubfoldersAreWalkedAfterTheFilesOfTheirFolder)
{
    WriteWorkbook(InImport(QStringLiteral("z.xlsx")), {{"Zucchini", "Raw", "", "#"}});
    WriteWorkbook(InImport(QStringLiteral("a/b.xlsx")), {{"Apple", "Raw", "", "#"}});
    WriteWorkbook(InImport(QStringLiteral("a/c/d.xlsx")), {{"Date", "Dried", "", "#"}});
    WriteWorkbook(InImport(QStringLiteral("b/e.xlsx")), {{"Egg", "Raw", "", "#"}});
    Import();
    EXPECT_EQ(view.captions, (QStringList{QStringLiteral("Importing z..."), QStringLiteral("Importing b..."),
                                          QStringLiteral("Importing d..."), QStringLiteral("Importing e...")}));
    EXPECT_EQ(view.files.actionNames, (QStringList{QStringLiteral("import"), QStringLiteral("a"), QStringLiteral("c"),
                                                   QStringLiteral("b")}));
    EXPECT_EQ(FoodNames().size(), 4);
}

TEST_F(DataManagerWalk, StopEndsTheFileAtItsNextRowAndTheWalkAfterIt)
{
    WriteWorkbook(InImport(QStringLiteral("a.xlsx")), {{"Apple", "Raw", "", "#"}, {"Apricot", "Raw", "", "#"}});
    WriteWorkbook(InImport(QStringLiteral("b.xlsx")), {{"Banana", "Raw", "", "#"}});
    WriteWorkbook(InImport(QStringLiteral("sub/c.xlsx")), {{"Cherry", "Raw", "", "#"}});
    DataManager &m = Manager();
    // Stop is pressed while the first row of the first file is read.
    view.rows.onIncrement = [&m](int increments) {
        if (increments == 1)
            m.RequestStop();
    };
    Import();
    EXPECT_EQ(FoodNames(), QStringList{QStringLiteral("Apple,Raw")});
    EXPECT_EQ(view.captions, QStringList{QStringLiteral("Importing a...")});
    EXPECT_EQ(view.files.increments, 1);
    // What was imported before Stop is kept.
    EXPECT_EQ(Workspace::Level(), 0);
    // The next run starts with Stop cleared; the name made before is not made again.
    view.rows.onIncrement = {};
    Import();
    EXPECT_EQ(FoodNames(), (QStringList{QStringLiteral("Apricot,Raw"), QStringLiteral("Banana,Raw"),
                                        QStringLiteral("Cherry,Raw")}));
}

TEST_F(DataManagerWalk, TheFolderPromptKeepsEachDatabasesFolderAndAsksAgainForOneThatIsNot)
{
    const QString key = QStringLiteral("importxlsfolder_quelt test");
    EXPECT_EQ(DataManager::ImportFolderKey(StudyPath()), key);
    DataManager &m = Manager();

    // An empty answer (or Cancel) ends the run: nothing stored, nothing changed.
    const QStringList foldersBefore = FolderNames();
    m.ImportXLSData();
    EXPECT_EQ(view.prompts, QStringList{QStringLiteral("folder|folder|")});
    EXPECT_EQ(FolderNames(), foldersBefore);
    EXPECT_EQ(DataManager::ReadSetting(key, QStringLiteral("<none>")), QStringLiteral("<none>"));

    // A folder that is not there is named and asked for again, the typed
    // answer offered; then the folder is kept under the database's key.
    const QString missing = folder.Path(QStringLiteral("missing"));
    view.prompts.clear();
    view.answers = {missing, ImportFolder()};
    m.ImportXLSData();
    EXPECT_EQ(view.prompts, (QStringList{QStringLiteral("folder|folder|"), QStringLiteral("folder|folder|") + missing}));
    EXPECT_EQ(boxes.Count(QStringLiteral("invalid folder: ") + missing), 1);
    EXPECT_EQ(DataManager::ReadSetting(key), ImportFolder());
    // Kept where the study tools keep theirs: application "cx", section "koz".
    QSettings store(Win32API::SettingsFilePath(Win32API::RegRoot::CurrentUser, QStringLiteral("Ombrix Software"),
                                               QStringLiteral("cx")),
                    QSettings::IniFormat);
    EXPECT_EQ(store.value(QStringLiteral("koz/") + key).toString(), ImportFolder());

    // The next run offers it.
    view.prompts.clear();
    m.ImportXLSData();
    EXPECT_EQ(view.prompts, QStringList{QStringLiteral("folder|folder|") + ImportFolder()});
}

} // namespace
} // namespace the_data_manager_walks_its_folder
