// A cabinet that cannot be installed says why in one critical message and
// installs nothing: no path, no file, a file that is no cabinet, an entry that
// would land outside the extraction folder, or no calculation library. Nothing
// is left in the temporary folder or anywhere else.
#include "CabinetInstallerFixture.h"

namespace a_cabinet_that_cannot_be_installed_says_why {
namespace {

using namespace CabinetInstallerTest;

class CabinetRefused : public CabinetMachine {};

TEST_F(CabinetRefused, EachFailureHasItsOwnMessageAndLeavesNothingBehind)
{
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const QString missing = Path(QStringLiteral("cabinets/Gone.cxc"));
    const QString text = Path(QStringLiteral("cabinets/Notes.cxc"));
    ASSERT_TRUE(Write(text, "These are notes, not a cabinet."));
    const QString climbing = Cabinet(QStringLiteral("Climbing.cxc"), {{"Data\\a.CXS", alpha, 0}, {"..\\x.CXS", alpha, 0}});
    const QString rooted = Cabinet(QStringLiteral("Rooted.cxc"), {{"Data\\a.CXS", alpha, 0}, {"\\x.CXS", alpha, 0}});
    const QString sound = Cabinet(QStringLiteral("Sound.cxc"), {{"Data\\a.CXS", alpha, 0}});
    QTemporaryDir noLibrary;

    struct Case {
        QString path;
        QString text;
        QString title;
        QString libraryFolder = QStringLiteral(CX_CALCLIB_DIR);
    };
    const QString component = QStringLiteral("Install Cibolux Component");
    const Case cases[] = {
        {QString(), QStringLiteral("No cabinet file was specified."), component},
        {QStringLiteral("   "), QStringLiteral("No cabinet file was specified."), component},
        {missing, QStringLiteral("Cannot install components. File ") + missing + QStringLiteral(" not found."),
         component},
        {text, QStringLiteral("Error installing components (-9998)"), component},
        {climbing, QStringLiteral("Error installing components (-9997)"), component},
        {rooted, QStringLiteral("Error installing components (-9997)"), component},
        {sound, QStringLiteral("Unable to install component: File not found: cxcalc20"), QStringLiteral("Cibolux"),
         noLibrary.path()},
    };
    const QStringList everythingBefore = Tree(Path(QString()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Forget();
        CalcLib::SetLibraryFolder(c.libraryFolder);
        QString databasePath = QStringLiteral("<unset>");
        EXPECT_FALSE(CXCFileInstaller::ExtractAndInstall(c.path, databasePath));
        EXPECT_EQ(databasePath, QString());
        ASSERT_EQ(boxes.size(), 1u) << BoxTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(FlatText(boxes[0].text), c.text);
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].style, GlobalX::Msg::OKOnly | GlobalX::Msg::Critical);
        EXPECT_TRUE(saveRequests.empty());
        EXPECT_EQ(Tree(Path(QString())), everythingBefore) << "nothing written, nothing left";
    }
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
}

TEST_F(CabinetRefused, TheDetailsOfAMissingFileNameIt)
{
    const QString missing = Path(QStringLiteral("cabinets/Gone.cxc"));
    QString databasePath;
    EXPECT_FALSE(CXCFileInstaller::ExtractAndInstall(missing, databasePath));
    ASSERT_EQ(boxes.size(), 1u);
    const QStringList parts = boxes[0].text.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(parts.size(), 2) << "the text, then its details";
    EXPECT_EQ(FlatText(parts[0]), QStringLiteral("Cannot install components."));
    EXPECT_EQ(FlatText(parts[1]), QStringLiteral("File ") + missing + QStringLiteral(" not found."));
}

} // namespace
} // namespace a_cabinet_that_cannot_be_installed_says_why
