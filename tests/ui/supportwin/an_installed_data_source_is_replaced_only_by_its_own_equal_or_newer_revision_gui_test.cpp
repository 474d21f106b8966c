// A data source already in the common data folder under the cabinet file's name:
// the same data source is replaced by an equal or newer revision and kept, without
// a word, against an older one; another data source of that name is never
// overwritten. A file that cannot be installed (a failed copy, an installed file
// that is no data source) is named, the others are still installed, and the
// installation is not called a success.
#include "CabinetInstallerFixture.h"

namespace an_installed_data_source_is_replaced_only_by_its_own {
namespace {

using namespace CabinetInstallerTest;
using GlobalX::Msg::ResultYes;

// The question put before data sources are installed, in the flattened form that BoxTexts returns.
// The tests compare whole lists of boxes with it, so an extra or missing box shows up as well as a
// changed word.
const QString kReadyText = QStringLiteral("Ready to install Cibolux data. Continue?");

// Each test puts files into the common data folder, packs a cabinet whose entries clash with them,
// and then compares the boxes and the bytes on disk.
class InstalledDataSource : public CabinetMachine {
protected:
    // The base fixture is set up first, then the ready question is answered with Yes. This runs
    // once per test, so a test that calls Forget for another run sets the answer again.
    void SetUp() override
    {
        CabinetMachine::SetUp();
        boxAnswers = {ResultYes};
    }
    // Only forms the path; nothing is created there.
    QString Installed(const QString &name) const { return CommonData() + QLatin1Char('/') + name; }
};

TEST_F(InstalledDataSource, TheRevisionDecidesBetweenTwoFilesOfTheSameDataSource)
{
    // The last argument makes the bytes differ from the incoming file even when ID and revision
    // are equal. Without it, the revision 3 case could not tell a replaced file from a kept one.
    const std::string installed = DataSource(3001, QStringLiteral("Beta"), 3, QStringLiteral("installed"));
    struct Case {
        int16_t revision;
        bool replaced;
    };
    // The installed file has revision 3: 2 is older and leaves it alone, 3 is equal and replaces
    // it, 4 is newer and replaces it.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.revision);
        // Written again on each pass, because a pass that replaces the file leaves the cabinet's
        // revision in place.
        ASSERT_TRUE(Write(Installed(QStringLiteral("b.CXS")), installed));
        const std::string incoming = DataSource(3001, QStringLiteral("Beta"), c.revision, QStringLiteral("from the cabinet"));
        const QString cabinet = Cabinet(QStringLiteral("Beta.cxc"), {{"Data\\b.CXS", incoming, 0}});
        Forget();
        boxAnswers = {ResultYes};
        QString databasePath;
        // True for revision 2 as well: keeping the newer installed file does not count as a
        // failure.
        EXPECT_TRUE(CXCFileInstaller::ExtractAndInstall(cabinet, databasePath));
        EXPECT_EQ(BoxTexts(), QStringList{kReadyText}) << "no word about the revision";
        EXPECT_EQ(Bytes(Installed(QStringLiteral("b.CXS"))).toStdString(), c.replaced ? incoming : installed);
    }
}

TEST_F(InstalledDataSource, AnotherDataSourceOfTheSameNameIsRefusedAndTheOthersInstalled)
{
    const std::string installed = DataSource(3001, QStringLiteral("Beta"), 3);
    ASSERT_TRUE(Write(Installed(QStringLiteral("b.CXS")), installed));
    // Same name, different ID and a higher revision, 5 against 3. The revision must not help,
    // since it counts only between files with the same ID.
    const std::string stranger = DataSource(3002, QStringLiteral("Beta"), 5);
    const std::string gamma = DataSource(3003, QStringLiteral("Gamma"), 1);
    const QString cabinet = Cabinet(QStringLiteral("Mixed.cxc"), {{"Data\\b.CXS", stranger, 0}, {"Data\\c.CXS", gamma, 0}});
    QString databasePath;
    EXPECT_TRUE(CXCFileInstaller::ExtractAndInstall(cabinet, databasePath)) << "as the other files make it";
    // The ready question, then the refusal. c.CXS goes in without a box of its own.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(FlatText(boxes[1].text),
              QStringLiteral("The data source b.CXS cannot be installed. Another data source with the same name but with "
                             "a different ID is already installed. Installed: ID 3001, revision 3. In the cabinet: ID "
                             "3002, revision 5."));
    EXPECT_EQ(boxes[1].Icon(), GlobalX::Msg::Critical);
    EXPECT_EQ(Bytes(Installed(QStringLiteral("b.CXS"))).toStdString(), installed);
    EXPECT_EQ(Bytes(Installed(QStringLiteral("c.CXS"))).toStdString(), gamma);
    EXPECT_EQ(Tree(CommonData()), QStringList({"b.CXS", "c.CXS"})) << "no copy under another name";
}

// The refusal is the cabinet's only component: the closing box says that
// nothing was installed, not that the components were.
TEST_F(InstalledDataSource, ACabinetWhoseOnlyDataSourceIsRefusedClosesSayingNothingWasInstalled)
{
    const std::string installed = DataSource(3001, QStringLiteral("Beta"), 3);
    ASSERT_TRUE(Write(Installed(QStringLiteral("b.CXS")), installed));
    const QString cabinet =
        Cabinet(QStringLiteral("Stranger.cxc"), {{"Data\\b.CXS", DataSource(3002, QStringLiteral("Beta"), 5), 0}});
    // InstallCabinetFile adds a closing box to those of ExtractAndInstall, hence three here:
    // question, refusal, outcome.
    EXPECT_FALSE(CXCFileInstaller::InstallCabinetFile(cabinet, false));
    const QStringList texts = BoxTexts();
    ASSERT_EQ(texts.size(), 3) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts[0], kReadyText);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("The data source b.CXS cannot be installed."))) << texts[1].toStdString();
    EXPECT_EQ(texts[2], QStringLiteral("Components not installed"));
    EXPECT_EQ(boxes[2].title, QStringLiteral("Cibolux Cabinet Installer"));
    EXPECT_EQ(Bytes(Installed(QStringLiteral("b.CXS"))).toStdString(), installed);

    // Runs the same cabinet through ExtractAndInstall directly. The refusal left b.CXS as it was,
    // so the clash is met again, and now the return value has to report it. With c.CXS beside it,
    // as in the test above, the same refusal still gives true.
    Forget();
    boxAnswers = {ResultYes};
    QString databasePath;
    EXPECT_FALSE(CXCFileInstaller::ExtractAndInstall(cabinet, databasePath));
    EXPECT_EQ(databasePath, QString());
}

// A folder where the file would go fails the copy even for the administrator.
TEST_F(InstalledDataSource, AFileThatCannotBeInstalledIsNamedAndTheInstallationFails)
{
    ASSERT_TRUE(QDir().mkpath(Installed(QStringLiteral("a.CXS"))));
    // Neither ID nor revision can be read from this file, so there is nothing to compare the
    // incoming c.CXS with, and it must not be overwritten.
    ASSERT_TRUE(Write(Installed(QStringLiteral("c.CXS")), "not a data source at all"));
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const std::string beta = DataSource(2002, QStringLiteral("Beta"), 1);
    const std::string gamma = DataSource(2003, QStringLiteral("Gamma"), 1);
    const QString cabinet = Cabinet(QStringLiteral("Three.cxc"),
                                    {{"Data\\a.CXS", alpha, 0}, {"Data\\b.CXS", beta, 0}, {"Data\\c.CXS", gamma, 0}});

    EXPECT_FALSE(CXCFileInstaller::InstallCabinetFile(cabinet, false));
    const QStringList texts = BoxTexts();
    // The question, one box for a.CXS, one for c.CXS and the closing box. b.CXS lies between the
    // two failures in the cabinet, so its arrival shows that the first failure did not stop the
    // run.
    ASSERT_EQ(texts.size(), 4) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts[0], kReadyText);
    EXPECT_EQ(texts[1], QStringLiteral("a.CXS could not be installed. Path/File access error"));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("c.CXS could not be installed. Cannot read "))) << texts[2].toStdString();
    EXPECT_EQ(boxes[1].Icon(), GlobalX::Msg::Critical);
    EXPECT_EQ(boxes[2].Icon(), GlobalX::Msg::Critical);
    EXPECT_EQ(texts[3], QStringLiteral("Components not installed Installed: b.CXS.")) << "what is in place all the same";
    EXPECT_EQ(boxes[3].title, QStringLiteral("Cibolux Cabinet Installer"));

    EXPECT_TRUE(QFileInfo(Installed(QStringLiteral("a.CXS"))).isDir());
    EXPECT_EQ(Bytes(Installed(QStringLiteral("b.CXS"))).toStdString(), beta) << "the others are still installed";
    EXPECT_EQ(Bytes(Installed(QStringLiteral("c.CXS"))), "not a data source at all") << "what cannot be read stays";
}

// Covers the copy to the place chosen in the save dialog, where the tests above deal with the
// common data folder.
TEST_F(InstalledDataSource, ADatabaseThatCannotBeCopiedIsNamedAndNotInstalled)
{
    const QString cabinet =
        Cabinet(QStringLiteral("Menus.cxc"), {{"Databases\\Menus.CXB", Database(QStringLiteral("Menus")), 0}});
    // The chosen folder does not exist, so the copy has nowhere to go.
    saveAnswers = {Path(QStringLiteral("no such folder/Menus.CXB"))};
    QString databasePath;
    EXPECT_FALSE(CXCFileInstaller::ExtractAndInstall(cabinet, databasePath));
    EXPECT_EQ(databasePath, QString());
    // The cabinet holds a database and no data source, and no ready question is expected: the one
    // box is the failure itself.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(FlatText(boxes[0].text).startsWith(QStringLiteral("Menus.CXB could not be installed. ")))
        << FlatText(boxes[0].text).toStdString();
    // The installer must not create the missing folder to make the copy succeed.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("no such folder"))));
}

} // namespace
} // namespace an_installed_data_source_is_replaced_only_by_its_own
