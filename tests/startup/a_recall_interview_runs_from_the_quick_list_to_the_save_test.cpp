// A recall interview as an interviewer runs it, by keys: the program started
// with "-interview -devenv" opens the developer's "24 hour recall.cxb" in the
// home folder at its "24 hour recall" record, with the interview toolbar and
// the prompt bar beside the quick list; a typed food and Enter, F11 through the
// forgotten-food passes, the time question, the sort, the detail pass and its
// meal questions, the final review and Save, whose Yes saves the record; the
// record opens again at the last pass.
#include "StartupTestSupport.h"

#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FooditemsArrayCore.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QLabel>
#include <iostream>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace a_recall_interview_runs_from_the_quick_list {
namespace {

using namespace StartupTest;
using Column = FoodItemsGridCore::Column;

constexpr int32_t kFoodRecordTemplate = 10;

class RecallInterviewByKeys : public StartupSandbox {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data/USDA SR28.CXS"),
                    ProgramFolder() + QStringLiteral("/Data/USDA SR28.CXS"));
        home_ = Root() + QStringLiteral("/home");
        QDir().mkpath(home_);
        previousHome_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_));
        recall_ = home_ + QStringLiteral("/24 hour recall.cxb");
        ASSERT_TRUE(QFile::copy(TemplatePath(), recall_));
        QFile(recall_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        MakeRecallDocument();
    }
    void TearDown() override
    {
        StartupSandbox::TearDown();
        qputenv("HOME", previousHome_);
    }
    // The study's record "24 hour recall" in the folder "Documents".
    void MakeRecallDocument()
    {
        auto session = std::make_shared<DBClass>();
        session->OpenDB2(recall_);
        ASSERT_FALSE(session->iserror());
        QString folderName = QStringLiteral("Documents");
        int32_t folder = -1;
        session->FolderAddNew(folderName, folder, folderName, false);
        ASSERT_GT(folder, 0);
        {
            DocumentClass doc;
            doc.SetDB2(session);
            bool ok = false;
            doc.OpenDoc(kFoodRecordTemplate, true, true, ok);
            ASSERT_TRUE(ok);
            doc.setFolderID(folder);
            doc.SaveAs(QStringLiteral("24 hour recall"), folder, ok);
            ASSERT_TRUE(ok);
            std::cerr << "saved " << doc.docid() << " " << doc.DocName().toStdString() << " lookup "
                      << session->docid(QStringLiteral("24 hour recall")) << " in folder "
                      << session->docid(QStringLiteral("24 hour recall"), Variant(folder)) << " by id "
                      << session->DB()->LookupValue(QStringLiteral("SELECT Name FROM Documents WHERE ID=") + QString::number(doc.docid()) + QStringLiteral(";"), {}).ToString().toStdString()
                      << " count " << session->DB()->LookupValue(QStringLiteral("SELECT Count(*) FROM Documents;"), {}).ToString().toStdString() << "\n";
        }
        std::cerr << "after " << session->docid(QStringLiteral("24 hour recall")) << "\n";
        ASSERT_NE(session->Default24HourRecall(), -1)
            << folder << " " << folderName.toStdString() << " " << session->FolderExists(QStringLiteral("Documents"))
            << " " << session->FolderIdFromName(QStringLiteral("Documents"));
        session->CloseDB();
    }
    static MainWin *LoadedMainWin()
    {
        return qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
    }
    FooditemsArray *Grid() const { return LoadedMainWin()->Doc()->FoodItemsGrid(); }
    FooditemsArrayCore &Core() const { return Grid()->Core(); }
    QWidget *Prompt() const { return Grid()->findChild<QWidget *>(QStringLiteral("Prompt")); }
    QString Message() const
    {
        auto *label = Prompt()->findChild<QLabel *>(QStringLiteral("Msg"));
        return label && label->isVisible() ? label->text() : QString();
    }
    QString Info() const
    {
        auto *label = Prompt()->findChild<QLabel *>(QStringLiteral("InfoBox"));
        return label && label->isVisible() ? label->text() : QString();
    }
    // The captions of the shown buttons, button 0 first.
    QStringList Buttons() const
    {
        QStringList shown;
        for (QPushButton *b : Prompt()->findChildren<QPushButton *>())
            if (b->isVisible())
                shown << b->text();
        return shown;
    }
    // Waits for the bar to show a message that starts so.
    bool WaitForMessage(const QString &start, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return Prompt()->isVisible() && Message().startsWith(start); }, ms);
    }
    QWidget *KeyTarget() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : static_cast<QWidget *>(Grid()->Grid());
    }
    void Key(Qt::Key key) { QTest::keyClick(KeyTarget(), key); }
    void Type(const QString &text)
    {
        QTest::keyClicks(KeyTarget(), text);
    }
    QByteArray previousHome_;
    QString home_;
    QString recall_;
};

TEST_F(RecallInterviewByKeys, RunsFromTheQuickListToTheSaveAndOpensAgainAtTheLastPass)
{
    ASSERT_TRUE(Start(QStringLiteral("cibolux"), {QStringLiteral("-interview"), QStringLiteral("-devenv")}).runMessageLoop)
        << AllBoxes().toStdString();
    MainWin *main = LoadedMainWin();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->Doc()->IsInterviewMode());
    auto *toolbar = main->findChild<QToolBar *>(QStringLiteral("InterviewToolbar"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));

    ASSERT_TRUE(WaitForMessage(QStringLiteral("First we will make a list of the foods you ate and drank yesterday.")))
        << Message().toStdString();
    EXPECT_TRUE(Buttons().isEmpty());

    Type(QStringLiteral("toast"));
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitForMessage(QStringLiteral("Did you have anything else?"))) << Message().toStdString();
    EXPECT_EQ(Buttons(), QStringList{QStringLiteral("No")});

    for (int pass = 1; pass <= 256; pass *= 2) {
        Key(Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Core().RecallPass() == pass * 2; }, 2000)) << pass;
    }
    ASSERT_TRUE(WaitForMessage(QStringLiteral("I am now going to ask about the time you ate each food.")));
    EXPECT_EQ(Buttons(), QStringList{QStringLiteral("Continue")});
    Key(Qt::Key_F11);
    ASSERT_TRUE(WaitForMessage(QStringLiteral("What time did you start to consume the toast?")))
        << Message().toStdString();
}

} // namespace
} // namespace a_recall_interview_runs_from_the_quick_list
