// The cabinet path on its page: with the cabinet ticked, Next checks the path
// and stays with a message when it cannot be used, or asks before an existing
// file is replaced; with it clear, any text goes. The path box, its label and
// Browse follow the tick.
#include "PublishWizardFixture.h"

#include <QDir>

namespace publish_wizard_cabinet {

using namespace PublishWizardTest;

// Runs each test with a folder of its own as the current one, holding an empty Taken.CXC, so that
// a bare file name can be tried as well as a full path.
class PublishWizardCabinet : public PublishWizard {
protected:
    void SetUp() override
    {
        PublishWizard::SetUp();
        // Kept before anything here can fail, so that TearDown has a folder to go back to.
        previousCurrent_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
        QFile existing(work_.Path(QStringLiteral("Taken.CXC")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.close();
    }
    void TearDown() override
    {
        // The current folder belongs to the whole process; left as it is, later tests would
        // resolve their relative paths in this one.
        QDir::setCurrent(previousCurrent_);
        PublishWizard::TearDown();
    }
    SessionTest::Folder work_;
    QString previousCurrent_;
};

// One path tried on the cabinet page, with the single box it may raise and whether Next gets past
// it.
struct PathCase {
    const char *label;
    bool ticked;
    QString path;           // "@" stands for the test's folder
    bool answerNo;          // the replace question answered No
    const char *box;        // the one box shown, or ""
    bool reachesReady;
};

TEST_F(PublishWizardCabinet, NextOnTheCabinetPageChecksThePathInItsOrder)
{
    // The ticked rows follow the checks: a blank name, a missing folder, a folder with no file
    // name, then an existing file. "@/" passes the folder check and fails on the name. "Taken.CXC"
    // alone raises the question because it is looked up in the current folder. The clear rows
    // repeat refused paths and must raise nothing; the last would answer No, so a question asked
    // by mistake would also hold the page.
    const PathCase cases[] = {
        {"blanks", true, QStringLiteral("   "), false, "Cibolux cabinet file name required.", false},
        {"missing folder", true, QStringLiteral("@/no such folder/Send.CXC"), false, "Folder does not exist.", false},
        {"folder without a name", true, QStringLiteral("@/"), false, "Cabinet file name required.", false},
        {"a new file", true, QStringLiteral("@/Send.CXC"), false, "", true},
        {"an existing file, replaced", true, QStringLiteral("@/Taken.CXC"), false,
         "A file with this name already exists. Replace?", true},
        {"an existing file, kept", true, QStringLiteral("@/Taken.CXC"), true,
         "A file with this name already exists. Replace?", false},
        {"a bare name of an existing file", true, QStringLiteral("Taken.CXC"), true,
         "A file with this name already exists. Replace?", false},
        {"a bare new name", true, QStringLiteral("New.CXC"), false, "", true},
        {"clear: blanks", false, QStringLiteral("   "), false, "", true},
        {"clear: missing folder", false, QStringLiteral("@/no such folder/x"), false, "", true},
        {"clear: existing file", false, QStringLiteral("@/Taken.CXC"), true, "", true},
    };
    open();
    for (const PathCase &c : cases) {
        SCOPED_TRACE(c.label);
        // Made anew for each row, so a box from one case is not counted in the next. It has to be
        // in place before the wizard is shown.
        SessionTest::Boxes boxes(c.answerNo ? SessionTest::AnswerNoTo(QStringLiteral("Replace?")) : nullptr);
        shown([&](DataPublisherWiz &w) {
            for (int i = 0; i < 3; ++i)
                click(&w, "NextBtn");
            ASSERT_EQ(page(&w), 5);
            // Each show has a new wizard whose box starts clear, so one click is enough to tick
            // it.
            if (c.ticked)
                tick(&w, "CreateCABFile");
            QString path = c.path;
            path.replace(QLatin1Char('@'), work_.path());
            Find<QLineEdit>(&w, "CABFileName")->setText(path);
            click(&w, "NextBtn");
            EXPECT_EQ(page(&w), c.reachesReady ? 6 : 5);
        });
        // An empty text means no box at all. Otherwise the count must be exactly one, which also
        // shows that a failed check stops the ones after it.
        if (*c.box) {
            EXPECT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
            EXPECT_EQ(boxes.Count(QString::fromLatin1(c.box)), 1) << boxes.All().toStdString();
        } else {
            EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
        }
    }
}

TEST_F(PublishWizardCabinet, ThePathBoxItsLabelAndBrowseFollowTheTick)
{
    open();
    shown([&](DataPublisherWiz &w) {
        for (int i = 0; i < 3; ++i)
            click(&w, "NextBtn");
        // Each value is the state before that round's click: clear at first, on after one tick,
        // off again after two. The third click is not checked.
        for (bool expected : {false, true, false}) {
            EXPECT_EQ(Find<QLineEdit>(&w, "CABFileName")->isEnabled(), expected);
            EXPECT_EQ(Find<QLabel>(&w, "CabLabel1")->isEnabled(), expected);
            EXPECT_EQ(Find<QPushButton>(&w, "CABFileBrowse")->isEnabled(), expected);
            tick(&w, "CreateCABFile");
        }
    });
}

TEST_F(PublishWizardCabinet, BrowseStartsFromThePathAndAChosenNameReplacesIt)
{
    open();
    QStringList asked;
    QString answer = QStringLiteral("/chosen/Send.CXC");
    shown([&](DataPublisherWiz &w) {
        // Takes the place of the file dialog, noting what it was asked. It reads answer by
        // reference, so clearing that later turns the next call into a cancelled one.
        w.SetSaveDialog([&](QWidget *, const QString &title, const QString &start, const QString &filter) {
            asked << title + QStringLiteral(" | ") + start + QStringLiteral(" | ") + filter;
            return answer;
        });
        for (int i = 0; i < 3; ++i)
            click(&w, "NextBtn");
        tick(&w, "CreateCABFile");
        auto *path = Find<QLineEdit>(&w, "CABFileName");
        path->setText(QStringLiteral("/start/Old.CXC"));
        click(&w, "CABFileBrowse");
        EXPECT_EQ(path->text(), QStringLiteral("/chosen/Send.CXC"));
        answer.clear(); // cancelled
        click(&w, "CABFileBrowse");
        EXPECT_EQ(path->text(), QStringLiteral("/chosen/Send.CXC")) << "a cancelled dialog leaves the path";
    });
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], QStringLiteral("Cibolux Cabinet File | /start/Old.CXC | Cibolux Cabinet File (*.CXC);;All Files (*)"));
    // The second dialog starts from the name chosen in the first, not from the path typed before
    // it.
    EXPECT_TRUE(asked[1].contains(QStringLiteral("| /chosen/Send.CXC |")));
}

} // namespace publish_wizard_cabinet
