// A study's post-interview processing as a developer runs it: the main window
// on "quelt test.CXB" with the local foods beside it, developer mode and the
// extended features on; Tools > DBUtils, "Step 2c: Patch measures for FDD
// foods" selected and Run rewrites the misspelt units of the recorded
// quantities while the bar shows, which hides after the step; "Step 1c: Fix
// QUELT Template Anomaly" selected and Enter re-points the records of the
// misnamed template and says what is left to do.
#include "ShippedDatabaseWindow.h"

#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "dbdialogs/widgets/DBUtilsFrm.h"
#include "interview/studytools/widgets/StudyUtilityTasks.h"
#include "tests/session/SessionTestSupport.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QListWidget>
#include <QPushButton>

namespace a_study_runs_its_post_interview_steps {
namespace {

using namespace MainWinDocumentTest;

constexpr int32_t kTemplatesFolder = 1;
constexpr int32_t kDocumentsFolder = 2;

class StudyUtilities : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        DebugMod::DeveloperMode = true;
        MainModule::ExtendedFeaturesOn = true;
        InstallStudyUtilityTasks();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString localFoods = folder_.Path(kLocalFoodsFileName);
        ASSERT_TRUE(QFile::copy(shipped, localFoods));
        QFile(localFoods).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Open(QStringLiteral("quelt test.CXB"));
        ASSERT_FALSE(HasFatalFailure());
        DBClass &study = *window_->DB()->DBClass();
        // The study's two recall templates, the one misnamed by an early
        // interview program, and a record of each.
        study.ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) VALUES "
                                        "(30, '24 hour recall', %1, NULL, 2), (31, '_24hourrecall', %1, NULL, 2), "
                                        "(1001, '12345', %2, 31, 2), (1002, '12346', %2, 30, 2)")
                             .arg(kTemplatesFolder)
                             .arg(kDocumentsFolder));
        const char *quantities[] = {"2 mls", "1.5 kilo", "3 Litres", "100 grams", "250 g", "1 /2 cup"};
        int seqNo = 0;
        for (const char *qty : quantities) {
            ++seqNo;
            study.ExecuteSQL(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty, FoodId, FoodDSID) "
                                            "VALUES (1001, %1, 'Milk,Cow', '%2', %1, 80)")
                                 .arg(seqNo)
                                 .arg(QString::fromLatin1(qty)));
        }
    }
    void TearDown() override
    {
        Close();
        SetUtilityTasksFactory({});
        DebugMod::DeveloperMode = false;
        MainModule::ExtendedFeaturesOn = false;
    }
    DBUtilsFrm *Utilities() const { return window_->findChild<DBUtilsFrm *>(); }
    QListWidgetItem *Step(const QString &caption) const
    {
        QListWidget *list = Utilities()->List();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == caption)
                return list->item(i);
        return nullptr;
    }
    void Select(QListWidgetItem *item)
    {
        QListWidget *list = Utilities()->List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    QStringList Quantities() const
    {
        QStringList q;
        auto rs = window_->DB()->DBClass()->OpenRecordset(
            QStringLiteral("SELECT Qty FROM DocFoods WHERE Id=1001 ORDER BY SeqNo"));
        for (; !rs->EOF_(); rs->MoveNext())
            q << rs->FValue(QStringLiteral("Qty")).ToString();
        rs->CloseRS();
        return q;
    }
};

TEST_F(StudyUtilities, Step2cRewritesTheUnitsAndStep1cRepointsTheRecords)
{
    // What the bar showed when the step said it was done.
    bool barShownAtTheEnd = false;
    SessionTest::Boxes boxes([&](const GlobalX::ComposedMessage &) {
        if (DBUtilsFrm *u = Utilities())
            barShownAtTheEnd = u->ProgressBar()->isVisible();
        return 0;
    });
    QAction *utilities = Command(QStringLiteral("Utilities"));
    ASSERT_NE(utilities, nullptr);
    window_->RefreshCommandState();
    ASSERT_TRUE(utilities->isVisible() && utilities->isEnabled());
    utilities->trigger();
    ASSERT_NE(Utilities(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Utilities()));

    QListWidgetItem *patch = Step(QStringLiteral("Step 2c: Patch measures for FDD foods"));
    ASSERT_NE(patch, nullptr);
    Select(patch);
    QTest::mouseClick(Utilities()->UtilCmd(), Qt::LeftButton);
    EXPECT_EQ(Quantities(), (QStringList{QStringLiteral("2ml"), QStringLiteral("1.5 kg"), QStringLiteral("3L"),
                                         QStringLiteral("100g"), QStringLiteral("250 g"), QStringLiteral("1 /2 cup")}));
    EXPECT_TRUE(barShownAtTheEnd) << boxes.All().toStdString();
    EXPECT_FALSE(Utilities()->ProgressBar()->isVisible());
    EXPECT_EQ(Utilities()->ProgressBar()->Max(), 6);

    QListWidgetItem *templates = Step(QStringLiteral("Step 1c: Fix QUELT Template Anomaly"));
    ASSERT_NE(templates, nullptr);
    Select(templates);
    boxes.shown.clear();
    QTest::keyClick(Utilities()->List(), Qt::Key_Return);
    EXPECT_EQ(boxes.Count(QStringLiteral("done. you now need to delete the unused template")), 1)
        << boxes.All().toStdString();
    auto rs = window_->DB()->DBClass()->OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS N FROM Documents WHERE BasedOnTemplateID=30"));
    EXPECT_EQ(rs->FValue(QStringLiteral("N")).ToInt32(), 2);
    rs->CloseRS();
}

} // namespace
} // namespace a_study_runs_its_post_interview_steps
