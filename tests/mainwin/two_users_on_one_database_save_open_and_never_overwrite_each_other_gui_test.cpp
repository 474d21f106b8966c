// Two program windows on one database, as two dietitians on one shared file:
// this test's window is the first user; a second copy of this test program,
// started as a child process with its own window on the same file, is the
// second, and follows the lines the first writes to it. The second user's save
// over a recipe the first saved meanwhile asks before it writes; whatever the
// answer, reopening shows exactly one version; and opening the database while
// the other user saves never ends the program.
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"
#include "session/DBClass.h"
#include "ui/controls/CxTextBox.h"
#include "ui/support/widgets/DocumentsView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <iostream>
#include <string>

namespace TwoUsersTest {
namespace {

using MainWinDocumentTest::kRecipe;
using MainWinDocumentTest::kRecipes;

// The second window's replies start with this, apart from the test program's own output.
const QByteArray kReply = QByteArrayLiteral("@@ ");
const char *const kSecondWindowDatabase = "CX_SECOND_WINDOW_DATABASE";

class Window : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override {}

    // Opens a document from its folder's list with a click, as the user does.
    bool OpenFromLibrary(int32_t id)
    {
        DocumentsView *documents = window_->View()->Documents();
        documents->setFolderID(kRecipes);
        MainWinDocumentTest::ShowListNow(documents);
        documents->Find(window_->DB()->DocName(id));
        if (documents->docid() != id)
            return false;
        emit documents->Click();
        return Doc()->docid() == id;
    }
    void EditNotes(const QString &text)
    {
        Doc()->NotesBox()->setText(text);
        Doc()->NotesBox()->setDirty(true);
    }
    // The boxes a save showed, each as one line, answering each with `answer`.
    QStringList SaveAnswering(int answer)
    {
        CommonTest::AnswerBoxes boxes(answer);
        bool cancel = false;
        window_->Save(cancel);
        QStringList texts;
        for (const auto &box : boxes.boxes)
            texts << QString(box.text).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return texts;
    }
};

// The second user: a window on the database the first one names, doing what
// each line on its input asks and answering on its output.
class SecondWindow : public Window {
protected:
    void Reply(const QString &text)
    {
        std::cout << kReply.constData() << text.toStdString() << std::endl;
    }
};

TEST_F(SecondWindow, DoesWhatTheFirstUserAsks)
{
    const QString database = qEnvironmentVariable(kSecondWindowDatabase);
    if (database.isEmpty())
        GTEST_SKIP() << "runs only as the second window of the two-user test";
    CurrentNutrients.reset();
    SetOpenSaveAsDialogs(std::make_shared<MainWinDocumentTest::ScriptedDialogs>(saveAs_));
    GlobalX::SetDatabasePath(database);
    StartWindow();
    ASSERT_FALSE(HasFatalFailure());
    Reply(QStringLiteral("ready"));
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line);
        const QString word = command.section(QLatin1Char(' '), 0, 0);
        const QString rest = command.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("open")) {
            const bool opened = OpenFromLibrary(rest.toInt());
            Reply(opened ? Doc()->NameBox()->text() + QStringLiteral(" | ") + Doc()->NotesBox()->Text()
                         : QStringLiteral("not opened"));
        } else if (word == QLatin1String("notes")) {
            EditNotes(rest);
            Reply(QStringLiteral("edited"));
        } else if (word == QLatin1String("save-yes") || word == QLatin1String("save-no")) {
            const QStringList boxes =
                SaveAnswering(word == QLatin1String("save-yes") ? GlobalX::Msg::ResultYes : GlobalX::Msg::ResultNo);
            Reply((Doc()->Dirty() ? QStringLiteral("unsaved") : QStringLiteral("saved")) + QStringLiteral(" | ") +
                  boxes.join(QStringLiteral(" / ")));
        } else if (word == QLatin1String("save-loop")) {
            // Saves one after another, each a commit the other user's opens meet.
            QStringList boxes;
            for (int i = 1; i <= rest.toInt(); ++i) {
                EditNotes(QStringLiteral("Stirred %1 times").arg(i));
                boxes << SaveAnswering(GlobalX::Msg::ResultCancel);
            }
            Reply(QStringLiteral("looped | ") + boxes.join(QStringLiteral(" / ")));
        } else {
            break;
        }
    }
    Doc()->setDirty(false);
    Doc()->NotesBox()->setDirty(false);
    Close();
}

class TwoUsers : public Window {
protected:
    void SetUp() override
    {
        Open(QStringLiteral("Shared.CXB"));
        ASSERT_FALSE(HasFatalFailure());
        second_.setProgram(QCoreApplication::applicationFilePath());
        second_.setArguments({QStringLiteral("--gtest_filter=SecondWindow.DoesWhatTheFirstUserAsks")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSecondWindowDatabase), path_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second_.setProcessEnvironment(environment);
        second_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The program's commands change the current folder, and an earlier test
        // of this process may have left it in a folder it has since removed.
        second_.setWorkingDirectory(QFileInfo(path_).absolutePath());
        second_.start();
        ASSERT_TRUE(second_.waitForStarted(10000));
        ASSERT_EQ(Answer().toStdString(), "ready");
    }
    void TearDown() override
    {
        if (second_.state() != QProcess::NotRunning) {
            second_.write("quit\n");
            second_.closeWriteChannel();
            if (!second_.waitForFinished(30000))
                second_.kill();
            second_.waitForFinished(5000);
        }
        if (window_) {
            Doc()->setDirty(false);
            Doc()->NotesBox()->setDirty(false);
        }
        Close();
    }
    void Ask(const QString &line) { second_.write(line.toUtf8() + '\n'); }
    // The second window's next reply; waits while it works.
    QString Answer(int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            while (second_.canReadLine()) {
                const QByteArray line = second_.readLine().trimmed();
                if (line.startsWith(kReply))
                    return QString::fromUtf8(line.mid(kReply.size()));
            }
            if (second_.state() == QProcess::NotRunning)
                return QStringLiteral("(the second window ended)");
            second_.waitForReadyRead(100);
            QCoreApplication::processEvents();
        }
        return QStringLiteral("(no answer)");
    }
    // How many documents of the database carry the name.
    int DocumentsNamed(const QString &name)
    {
        auto rs = window_->DB()->OpenRecordset(
            QStringLiteral("SELECT Count(*) AS n FROM Documents WHERE Name='") + name + QStringLiteral("'"), 0);
        const int n = rs->FValue(QStringLiteral("n")).ToInt32();
        rs->CloseRS();
        return n;
    }
    // The document opened afresh: another one first, then it from the library.
    QString NotesOf(int32_t id)
    {
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        EXPECT_FALSE(cancel);
        EXPECT_TRUE(OpenFromLibrary(id));
        return Doc()->NotesBox()->Text();
    }

    QProcess second_;
};

TEST_F(TwoUsers, ASaveOverTheOtherUsersNewerVersionAsksFirstAndEitherAnswerLeavesOneWholeVersion)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Pumpkin soup"));
    EditNotes(QStringLiteral("Roast the pumpkin first."));
    EXPECT_TRUE(SaveAnswering(GlobalX::Msg::ResultOK).isEmpty());

    Ask(QStringLiteral("open %1").arg(soup));
    EXPECT_EQ(Answer().toStdString(), "Pumpkin soup | Roast the pumpkin first.");

    // The first user edits and saves while the second has the recipe open.
    EditNotes(QStringLiteral("Add ginger."));
    EXPECT_TRUE(SaveAnswering(GlobalX::Msg::ResultOK).isEmpty()) << "no one else saved in between";

    // The second user's save asks; No keeps the first user's version.
    Ask(QStringLiteral("notes Add cream."));
    EXPECT_EQ(Answer().toStdString(), "edited");
    Ask(QStringLiteral("save-no"));
    const QString refused = Answer();
    EXPECT_TRUE(refused.startsWith(QStringLiteral("unsaved | "))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("changed by another user"))) << refused.toStdString();
    EXPECT_EQ(refused.count(QStringLiteral(" / ")), 0) << "one question, no error after it: " << refused.toStdString();

    EXPECT_EQ(NotesOf(soup).toStdString(), "Add ginger.");
    EXPECT_EQ(DocumentsNamed(QStringLiteral("Pumpkin soup")), 1);

    // Asked again, the second user chooses to replace it: one version, the second's.
    Ask(QStringLiteral("save-yes"));
    const QString replaced = Answer();
    EXPECT_TRUE(replaced.startsWith(QStringLiteral("saved | "))) << replaced.toStdString();
    EXPECT_TRUE(replaced.contains(QStringLiteral("changed by another user"))) << replaced.toStdString();
    EXPECT_EQ(NotesOf(soup).toStdString(), "Add cream.");
    EXPECT_EQ(DocumentsNamed(QStringLiteral("Pumpkin soup")), 1);
}

TEST_F(TwoUsers, OpeningTheDatabaseWhileTheOtherUserSavesNeverEndsTheProgram)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Leek soup"));
    Ask(QStringLiteral("open %1").arg(soup));
    EXPECT_EQ(Answer().toStdString(), "Leek soup |");

    // Every open below runs while the second user saves again and again; an
    // error report would fail this test, and each open must succeed.
    Ask(QStringLiteral("save-loop 40"));
    for (int i = 0; i < 6; ++i) {
        Close();
        GlobalX::SetDatabasePath(path_);
        StartWindow();
        ASSERT_FALSE(HasFatalFailure()) << "open " << i;
        ASSERT_TRUE(window_->DB() && window_->DB()->DB()) << "open " << i;
        EXPECT_TRUE(OpenFromLibrary(soup)) << "open " << i;
    }
    const QString looped = Answer(120000);
    EXPECT_EQ(looped.toStdString(), "looped |") << "every save of the second user went through";
    EXPECT_EQ(NotesOf(soup).toStdString(), "Stirred 40 times");
}

} // namespace
} // namespace TwoUsersTest
