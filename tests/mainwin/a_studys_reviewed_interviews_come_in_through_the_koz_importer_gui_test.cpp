// The user's path to a study's interviews, in developer mode: over a Quelt
// study database made from the standard template, with the study's collection
// folder (built here) set as its interview folder and the program's importers
// installed, Tools > Import > "24 Hour Recall Interviews" opens "KOZ Importer"
// over the main window, which imports the approved interviews with their food
// rows into a folder "Approved", writes the flag report beside the database
// and closes; a second time nothing more comes in.
#include "ShippedDatabaseWindow.h"
#include "tests/data/access/DatabaseFixtures.h"

#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/DAODBEngine.h"
#include "dbcontrol/Importers.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "interview/studytools/widgets/ImportDatabasesFrm.h"
#include "session/Importers.h"

#include <QDir>
#include <QMenuBar>

namespace a_studys_reviewed_interviews_come_in_through_the_koz_importer {
namespace {

using namespace MainWinDocumentTest;

class StudyInterviewImport : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // The program's importers, installed before the window opens as at start-up.
        InstallImportDialogs();
        // The studies' databases are the maker's extended features.
        MainModule::ExtendedFeaturesOn = true;
        Open(QStringLiteral("Quelt Study.CXB"));
        DebugMod::DeveloperMode = true;
        window_->RefreshCommandState();
        collection_ = folder_.Path(QStringLiteral("KOZ"));
        Win32API::WriteSetting(QStringLiteral("Import"), QStringLiteral("QueltInterviewFolder"), Variant(collection_));
    }
    void TearDown() override
    {
        DebugMod::DeveloperMode = false;
        MainModule::ExtendedFeaturesOn = false;
        ShippedDatabaseWindow::TearDown();
        SetImporters(nullptr);
        SetFoodTableImporters(nullptr);
    }
    // An interview database as the interview system files it: a copy of the
    // template with the interview's template record and its recall, one food row.
    QString Interview(const QString &review, const QString &identifier, const QString &caseId, const QString &notes)
    {
        const QString folder = collection_ + QLatin1Char('/') + review;
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + identifier + QStringLiteral(".CXB");
        EXPECT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, UserName) "
                                   "VALUES (5001, '$24 hour recall$', 1, 10, 2, 'Robyn')"),
                    Variant(int32_t(128)));
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, UserName, "
                                   "SourceID, SourceID2, Notes) VALUES (5002, 'Day 1', 4, 10, 2, 'Robyn', ?, '1', ?)"),
                    Variant(int32_t(128)), {Variant(caseId), notes.isEmpty() ? Variant::Null() : Variant(notes)});
        db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (5002, 1, 'Milk', '1 cup')"),
                    Variant(int32_t(128)));
        db->CloseDB();
        return path;
    }
    // Clicks through the menu bar to the entry, as the user does.
    void ClickMenu(const QString &menuName, const QString &caption, QWidget *from)
    {
        QMenu *menu = window_->Menu(menuName);
        ASSERT_TRUE(menu) << menuName.toStdString();
        if (auto *bar = qobject_cast<QMenuBar *>(from))
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        else if (auto *parent = qobject_cast<QMenu *>(from))
            QTest::mouseClick(parent, Qt::LeftButton, {}, parent->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << menuName.toStdString();
        if (caption.isEmpty())
            return;
        for (QAction *action : menu->actions())
            if (action->isVisible() && QString(action->text()).remove(QLatin1Char('&')) == caption) {
                ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        FAIL() << "no entry " << caption.toStdString();
    }
    // Tools > Import > "24 Hour Recall Interviews"; the importer's window it opened.
    QPointer<ImportDatabasesFrm> ImportInterviews()
    {
        ClickMenu(QStringLiteral("ToolsMenu"), QString(), window_->menuBar());
        ClickMenu(QStringLiteral("ToolsImportMenu"), QStringLiteral("24 Hour Recall Interviews"),
                  window_->Menu(QStringLiteral("ToolsMenu")));
        return window_->findChild<ImportDatabasesFrm *>();
    }
    bool WaitUntilGone(const QPointer<ImportDatabasesFrm> &importer)
    {
        return QTest::qWaitFor([&importer] { return importer.isNull(); }, 10000);
    }
    // Name, folder, description and notes of the documents the import made.
    QStringList Imported()
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, true, false, false);
        auto rs = db->OpenRecordset(
            QStringLiteral("SELECT Documents.Name, Folders.Name AS F, Documents.Description, Documents.UserName, "
                           "(SELECT Count(*) FROM DocFoods WHERE DocFoods.Id = Documents.ID AND FoodName='Milk') AS M "
                           "FROM Documents INNER JOIN Folders ON Documents.FolderID = Folders.ID "
                           "WHERE NOT Documents.Description IS NULL ORDER BY Documents.Description"),
            RecordsetType::Snapshot);
        const QStringList rows = Fixtures::RecordsetRows(*rs);
        db->CloseDB();
        return rows;
    }

    QString collection_;
};

TEST_F(StudyInterviewImport, ToolsImportTwentyFourHourRecallInterviewsBringsTheApprovedInterviewsIn)
{
    Interview(QStringLiteral("Approved"), QStringLiteral("QUELT-10234-d1"), QStringLiteral("10234"),
              QStringLiteral("[FLAG$ portion sizes unclear$FLAG] checked"));
    Interview(QStringLiteral("Approved"), QStringLiteral("QUELT-10235-d1"), QStringLiteral("10235"), QString());
    Interview(QStringLiteral("Reviewed"), QStringLiteral("QUELT-10236-d1"), QStringLiteral("10236"), QString());
    QDir().mkpath(collection_ + QStringLiteral("/Approved"));
    QFile other(collection_ + QStringLiteral("/Approved/Thumbs.db"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultYes);
    const QPointer<ImportDatabasesFrm> importer = ImportInterviews();
    ASSERT_TRUE(importer) << "the importer's window opened";
    EXPECT_EQ(importer->windowTitle(), QStringLiteral("KOZ Importer"));
    EXPECT_TRUE(importer->isVisible());
    EXPECT_EQ(importer->parentWidget(), window_.data()) << "owned by the main window";
    ASSERT_TRUE(WaitUntilGone(importer)) << "it closes when the run is over";

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text), QStringLiteral("Import from website"));
    EXPECT_EQ(Imported(), (QStringList{QStringLiteral("10234:1|Approved|QUELT-10234-d1|Robyn|1"),
                                       QStringLiteral("10235:1|Approved|QUELT-10235-d1|Robyn|1")}))
        << "a study named without \"all\" at the end takes the approved interviews only";
    QFile report(folder_.Path(QStringLiteral("Quelt Study_REPORT.TXT")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().endsWith(" by Robyn: FLAG$ portion sizes unclear\r\n\r\n"));

    // The same folders again: every interview is in already.
    const QPointer<ImportDatabasesFrm> again = ImportInterviews();
    ASSERT_TRUE(again);
    ASSERT_TRUE(WaitUntilGone(again));
    EXPECT_EQ(Imported().size(), 2);
}

} // namespace
} // namespace a_studys_reviewed_interviews_come_in_through_the_koz_importer
