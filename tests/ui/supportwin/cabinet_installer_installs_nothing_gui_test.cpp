// The cabinet installer of this build: it says that nothing was installed, under
// the installer's title in the running variant, and hands back no database.
#include "tests/common/CommonTestSupport.h"

#include "support/CXCFileInstaller.h"

// Runs InstallCabinetFile under two program names, with and without the offer to open, and expects
// the same single box each time; only its title follows the program.
TEST(CabinetInstaller, SaysComponentsWereNotInstalled)
{
    struct Case {
        const char *program;
        const char *title;
    };
    const Case cases[] = {{"cibolux", "Cibolux Cabinet Installer"}, {"mv", "Menuvo Cabinet Installer"}};
    QTemporaryDir dir;
    const QString cabinet = dir.filePath("Foods.cxc");
    QFile file(cabinet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The signature a cabinet file begins with, and nothing after it.
    file.write("MSCF");
    file.close();

    for (const Case &c : cases) {
        for (bool offerToOpen : {false, true}) {
            SCOPED_TRACE(std::string(c.program) + (offerToOpen ? " offering" : ""));
            // This and the box recorder live for one pass, so each combination starts with an
            // empty list of boxes.
            CommonTest::RunAs program(c.program);
            CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultYes);
            EXPECT_EQ(CXCFileInstaller::InstallCabinetFile(cabinet, offerToOpen), "");
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, "Components not installed");
            EXPECT_EQ(boxes.boxes[0].title, c.title);
            EXPECT_EQ(boxes.boxes[0].Buttons(), GlobalX::Msg::OKOnly);
            // The cabinet must still be there, with nothing unpacked beside it.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Foods.cxc"});
        }
    }
}
