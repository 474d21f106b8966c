// A cabinet as a user receives it, installed without closing messages: its "Data"
// folder's data sources go into the common data folder after one question, its
// "Databases" folder's database where the user saves it (never over a file that
// exists), anything else is left behind, and the extraction leaves nothing in
// the temporary folder.
#include "CabinetInstallerFixture.h"

#include "common/FileFilters.h"

namespace a_cabinet_installs_its_data_sources_and_its_database {
namespace {

using namespace CabinetInstallerTest;
using GlobalX::Msg::ResultNo;
using GlobalX::Msg::ResultYes;

const QString kReady = QStringLiteral("Ready to install Cibolux data. Continue?");
const QString kExists = QStringLiteral("A file with this name already exists.");
const QString kNothingToInstall = QStringLiteral("<the cabinet> holds nothing to install. It has no folder \"Data\" of "
                                                 "data sources and no folder \"Databases\" of databases.");
const QString kNotSupported = QStringLiteral(" cannot be installed. This version of the installer does not support files "
                                             "of this type.");

class CabinetInstalls : public CabinetMachine {
protected:
    // The common data folder and the documents folder as before a case: empty
    // but for the user's own "Taken.CXB".
    void FreshFolders()
    {
        for (const QString &folder : {CommonData(), Documents(QString())}) {
            QDir dir(folder);
            for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                QFileInfo(dir.filePath(entry)).isDir() ? QDir(dir.filePath(entry)).removeRecursively()
                                                       : dir.remove(entry);
        }
        ASSERT_TRUE(Write(Documents(QStringLiteral("Taken.CXB")), "the user's own database"));
        Forget();
    }
};

TEST_F(CabinetInstalls, EachFolderOfTheCabinetIsInstalledAsTheUserAnswers)
{
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const std::string beta = DataSource(2002, QStringLiteral("Beta"), 1);
    const std::string database = Database(QStringLiteral("Parcel"));
    const std::string other = Database(QStringLiteral("Second"));
    const std::vector<CabinetMaker::Entry> allThree = {
        {"Data\\a.CXS", alpha, 0}, {"Databases\\x.CXB", database, 0}, {"readme.txt", "read me", 0}};

    struct Case {
        const char *what;
        std::vector<CabinetMaker::Entry> entries;
        std::deque<int> answers; // to the boxes in turn, then each box's default
        std::deque<QString> saves; // names in the documents folder; "" cancels
        bool succeeded;
        QStringList texts;
        QStringList commonData;
        QString database; // the database path given back, in the documents folder
        int saveDialogs;
        std::string databaseBytes = {};
    };
    const Case cases[] = {
        {"data, a database and a stray file", allThree, {ResultYes}, {"Parcel.CXB"}, true, {kReady}, {"a.CXS"},
         "Parcel.CXB", 1, database},
        {"an existing name is refused and asked again", allThree, {ResultYes}, {"Taken.CXB", "Fresh.CXB"}, true,
         {kReady, kExists}, {"a.CXS"}, "Fresh.CXB", 2, database},
        {"the save dialog cancelled keeps the data source", allThree, {ResultYes}, {""}, false, {kReady}, {"a.CXS"},
         "", 1},
        {"No installs nothing", allThree, {ResultNo}, {}, false, {kReady}, {}, "", 0},
        {"only a database asks no question", {{"Databases\\x.CXB", database, 0}}, {}, {"Parcel.CXB"}, true, {}, {},
         "Parcel.CXB", 1, database},
        {"neither folder, nothing to install", {{"readme.txt", "read me", 0}, {"Other\\b.CXS", beta, 0}}, {}, {},
         false, {kNothingToInstall}, {}, "", 0},
        {"a text file among the data sources", {{"Data\\a.CXS", alpha, 0}, {"Data\\readme.txt", "read me", 0}},
         {ResultYes}, {}, false, {kReady, "readme.txt" + kNotSupported}, {"a.CXS"}, "", 0},
        {"folders and extensions in any case", {{"data\\b.cxs", beta, 0}, {"DATABASES\\y.Cxb", database, 0}},
         {ResultYes}, {"Parcel.CXB"}, true, {kReady}, {"b.cxs"}, "Parcel.CXB", 1, database},
        {"a file that is no database", {{"Databases\\notes.txt", "notes", 0}}, {}, {}, false,
         {"notes.txt" + kNotSupported}, {}, "", 0},
        {"two databases each asked, the last deciding",
         {{"Databases\\a.CXB", database, 0}, {"Databases\\b.CXB", other, 0}}, {}, {"", "Second.CXB"}, true, {}, {},
         "Second.CXB", 2, other},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FreshFolders();
        const QString cabinet = Cabinet(QStringLiteral("Parcel.cxc"), c.entries);
        const QStringList temporaryBefore = Tree(Path(QStringLiteral("tmp")));
        boxAnswers = c.answers;
        saveAnswers.clear();
        for (const QString &name : c.saves)
            saveAnswers.push_back(name.isEmpty() ? QString() : Documents(name));

        QString databasePath = QStringLiteral("<unset>");
        EXPECT_EQ(CXCFileInstaller::ExtractAndInstall(cabinet, databasePath), c.succeeded);
        EXPECT_EQ(databasePath, c.database.isEmpty() ? QString() : Documents(c.database));
        QStringList texts = c.texts;
        texts.replaceInStrings(QStringLiteral("<the cabinet>"), QStringLiteral("The cabinet ") + cabinet);
        EXPECT_EQ(BoxTexts(), texts);
        for (const GlobalX::ComposedMessage &box : boxes) {
            if (FlatText(box.text) == kReady) {
                EXPECT_EQ(box.Buttons(), GlobalX::Msg::YesNo);
                EXPECT_EQ(box.title, QStringLiteral("Install Cibolux Component"));
            } else {
                EXPECT_EQ(box.Icon(), GlobalX::Msg::Critical);
            }
        }
        EXPECT_EQ(Tree(CommonData()), c.commonData);
        for (const QString &name : c.commonData) {
            const std::string &expected = name.startsWith(QLatin1Char('a')) ? alpha : beta;
            EXPECT_EQ(Bytes(CommonData() + QLatin1Char('/') + name).toStdString(), expected);
        }
        EXPECT_EQ(static_cast<int>(saveRequests.size()), c.saveDialogs);
        if (!c.database.isEmpty()) {
            EXPECT_EQ(Bytes(Documents(c.database)).toStdString(), c.databaseBytes);
        }
        EXPECT_EQ(Bytes(Documents(QStringLiteral("Taken.CXB"))), "the user's own database");
        EXPECT_EQ(Tree(Path(QStringLiteral("tmp"))), temporaryBefore) << "the extraction folder is removed";
    }
}

TEST_F(CabinetInstalls, TheSaveDialogOffersTheCabinetsOwnNameInTheDocumentsFolder)
{
    FreshFolders();
    const QString cabinet =
        Cabinet(QStringLiteral("Week 3 Menus.cxc"), {{"Databases\\Kitchen.CXB", Database(QStringLiteral("Kitchen")), 0}});
    saveAnswers = {Documents(QStringLiteral("Taken.CXB")), QString()};
    QString databasePath;
    EXPECT_FALSE(CXCFileInstaller::ExtractAndInstall(cabinet, databasePath));
    EXPECT_EQ(databasePath, QString());
    ASSERT_EQ(saveRequests.size(), 2u);
    const InstallerDlg::SaveRequest &first = saveRequests[0];
    EXPECT_EQ(first.folder, Win32API::DefaultFolder());
    EXPECT_EQ(first.folder, Documents(QString()).chopped(1));
    EXPECT_EQ(first.proposedName, QStringLiteral("Week 3 Menus")) << "the cabinet's name, not the one inside it";
    EXPECT_EQ(first.defaultExtension, QStringLiteral("CXB"));
    EXPECT_EQ(first.filter, GlobalX::FileDialogFilter(GlobalX::FileKind::CiboluxDatabase));
    // Asked again on the name refused.
    EXPECT_EQ(saveRequests[1].folder, first.folder);
    EXPECT_EQ(saveRequests[1].proposedName, QStringLiteral("Taken.CXB"));
    EXPECT_EQ(BoxTexts(), QStringList{kExists});
    EXPECT_EQ(boxes[0].title, QStringLiteral("Cibolux")) << "the default title";
}

} // namespace
} // namespace a_cabinet_installs_its_data_sources_and_its_database
