// The whole installation as the loader and "Install Data Source..." run it: one
// closing message under the installer's title in the running variant, which
// names what was installed and says so where nothing was; none for an installed
// database when nothing is offered, and, from the loader, the offer to open the
// database in a new instance of the program, started with its path.
#include "CabinetInstallerFixture.h"

#include <QCoreApplication>

namespace the_installer_closes_with_its_outcome {
namespace {

using namespace CabinetInstallerTest;
using GlobalX::Msg::ResultNo;
using GlobalX::Msg::ResultYes;

class ClosingMessage : public CabinetMachine {};

TEST_F(ClosingMessage, TheOutcomeIsSaidUnderTheInstallersTitle)
{
    const std::string alpha = DataSource(2001, QStringLiteral("Alpha"), 1);
    const QString data = Cabinet(QStringLiteral("Alpha.cxc"), {{"Data\\a.CXS", alpha, 0}});
    const QString nothing = Cabinet(QStringLiteral("Nothing.CXC"), {{"readme.txt", "read me", 0}});
    const QString dataFile = Cabinet(QStringLiteral("Data.cxc"), {{"Data", alpha, 0}});
    const QString older =
        Cabinet(QStringLiteral("Older.cxc"), {{"Data\\a.CXS", DataSource(2001, QStringLiteral("Alpha"), 0), 0}});
    const std::string foods = Database(QStringLiteral("Foods"));
    const QString both =
        Cabinet(QStringLiteral("Both.cxc"), {{"Data\\a.CXS", alpha, 0}, {"Databases\\Foods.CXB", foods, 0}});
    const QString database = Cabinet(QStringLiteral("Foods.cxc"), {{"Databases\\Foods.CXB", foods, 0}});
    auto holdsNothing = [](const QString &cabinet) {
        return QStringLiteral("The cabinet ") + cabinet +
               QStringLiteral(" holds nothing to install. It has no folder \"Data\" of data sources and no folder "
                              "\"Databases\" of databases.");
    };
    struct Case {
        const char *program;
        QString cabinet;
        std::deque<int> answers;
        bool offerToOpen;
        bool succeeded;
        QStringList texts;
        QString title; // of the last box
        bool installedBefore = false; // a.CXS installed in revision 1 before the case
        std::deque<QString> saves = {QStringLiteral("Foods.CXB")}; // "" cancels
    };
    const QString cibolux = QStringLiteral("Cibolux Cabinet Installer");
    const Case cases[] = {
        {"cibolux", data, {ResultNo}, false, false, {"Ready to install Cibolux data. Continue?", "Components not installed"},
         cibolux},
        {"mv", data, {ResultNo}, true, false, {"Ready to install Menuvo data. Continue?", "Components not installed"},
         QStringLiteral("Menuvo Cabinet Installer")},
        {"cibolux", data, {ResultYes}, false, true,
         {"Ready to install Cibolux data. Continue?", "Successfuly installed components. Installed: a.CXS."}, cibolux},
        {"cibolux", nothing, {}, true, false, {holdsNothing(nothing), "Components not installed"}, cibolux},
        {"cibolux", dataFile, {}, false, false, {holdsNothing(dataFile), "Components not installed"}, cibolux},
        {"cibolux", older, {ResultYes}, false, true,
         {"Ready to install Cibolux data. Continue?",
          "No components were installed. Already installed in a newer revision, kept: a.CXS."},
         cibolux, true},
        {"cibolux", both, {ResultYes}, false, false,
         {"Ready to install Cibolux data. Continue?", "Components not installed Installed: a.CXS."}, cibolux, false,
         {QString()}},
        {"cibolux", database, {}, false, true, {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + QFileInfo(c.cabinet).fileName().toStdString());
        CommonTest::RunAs program(QLatin1String(c.program));
        QFile::remove(CommonData() + QStringLiteral("/a.CXS"));
        QFile::remove(Documents(QStringLiteral("Foods.CXB")));
        if (c.installedBefore) {
            ASSERT_TRUE(Write(CommonData() + QStringLiteral("/a.CXS"), alpha));
        }
        const QStringList commonDataBefore = Tree(CommonData());
        Forget();
        boxAnswers = c.answers;
        saveAnswers.clear();
        for (const QString &name : c.saves)
            saveAnswers.push_back(name.isEmpty() ? QString() : Documents(name));
        EXPECT_EQ(CXCFileInstaller::InstallCabinetFile(c.cabinet, c.offerToOpen), c.succeeded);
        EXPECT_EQ(BoxTexts(), c.texts);
        if (!c.texts.isEmpty()) {
            EXPECT_EQ(boxes.back().title, c.title);
            EXPECT_EQ(boxes.back().style, GlobalX::Msg::OKOnly | GlobalX::Msg::Information);
        }
        if (c.cabinet == nothing || c.cabinet == dataFile) {
            EXPECT_EQ(Tree(CommonData()), commonDataBefore) << "nothing installed";
            EXPECT_TRUE(saveRequests.empty());
        }
        if (c.installedBefore) {
            EXPECT_EQ(Bytes(CommonData() + QStringLiteral("/a.CXS")).toStdString(), alpha) << "the newer revision kept";
        }
        EXPECT_TRUE(started.empty());
    }
}

TEST_F(ClosingMessage, AnInstalledDatabaseIsOfferedToOpenInANewInstance)
{
    const std::string kitchen = Database(QStringLiteral("Kitchen"));
    const QString cabinet = Cabinet(QStringLiteral("Parcel.cxc"), {{"Databases\\Kitchen.CXB", kitchen, 0}});
    for (int answer : {ResultYes, ResultNo}) {
        SCOPED_TRACE(answer == ResultYes ? "Yes" : "No");
        QFile::remove(Documents(QStringLiteral("FOODS.CXB")));
        Forget();
        boxAnswers = {answer};
        saveAnswers = {Documents(QStringLiteral("FOODS.CXB"))};
        EXPECT_TRUE(CXCFileInstaller::InstallCabinetFile(cabinet, true));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(FlatText(boxes[0].text),
                  QStringLiteral("Successfully installed Cibolux database. Do you want to open Foods now?"));
        EXPECT_EQ(boxes[0].Buttons(), GlobalX::Msg::YesNo);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Cibolux")) << "the default title";
        EXPECT_EQ(Bytes(Documents(QStringLiteral("FOODS.CXB"))).toStdString(), kitchen);
        if (answer == ResultNo) {
            EXPECT_TRUE(started.empty());
            continue;
        }
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].program, CXCFileInstaller::NewInstanceProgram());
        EXPECT_EQ(started[0].arguments, QStringList{Documents(QStringLiteral("FOODS.CXB"))});
    }
}

TEST_F(ClosingMessage, TheNewInstanceIsTheProgramBesideTheRunningOne)
{
    const QString program = CXCFileInstaller::NewInstanceProgram();
    EXPECT_EQ(QFileInfo(program).absolutePath(), QCoreApplication::applicationDirPath());
    // A test program has no "cx" beside it: it starts itself.
    EXPECT_EQ(program, QCoreApplication::applicationFilePath());
}

} // namespace
} // namespace the_installer_closes_with_its_outcome
