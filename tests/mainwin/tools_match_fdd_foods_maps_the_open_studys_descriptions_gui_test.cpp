// Tools > Match FDD Foods as an editor of a client study meets it, with the
// extended features on and "quelt_x.cxb" open beside its data sources: the
// window lists the descriptions of "Foods", a chosen one shows its
// candidates, and two ticked before choosing the next are stored as two rows
// of "1g" noted "$SOURCE=USER". The command used again shows the same window,
// bound again; the window closes with the main window, keeping what a batch
// had accepted.
#include "ShippedDatabaseWindow.h"

#include "common/StartupFlags.h"
#include "curation/matching/widgets/FDDBuilder.h"
#include "data/access/Workspace.h"
#include "datasources/services/DataSourceServices.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "tests/curation/matching/MatchingFixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace tools_match_fdd_foods_maps_the_open_studys_descriptions {
namespace {

using namespace MainWinDocumentTest;

// Each test starts with two descriptions in "Foods" and one in "Old Foods", so a window that
// ignored the folder, or matched only part of its name, would list three names instead of two.
class MatchFDDFoods : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // A global flag that outlives the test, so TearDown turns it off again.
        MainModule::ExtendedFeaturesOn = true;
        // The data sources and the terms file beside the study.
        for (const MatchingTest::SourceSpec &spec : MatchingTest::StandardSources())
            MatchingTest::WriteSource(QFileInfo(folder_.Path(QStringLiteral("x"))).path(), spec);
        // The file has to exist even with nothing given to put in it: the first test expects no
        // message at all, and that includes one about the terms.
        MatchingTest::WriteTermsFile(folder_.Path(QStringLiteral("QUELTFDDMatchingTerms.MDB")), {});
        InstallDataSourceServices(); // as the program's start does
        Open(QStringLiteral("quelt_x.cxb"));
        // A failed ASSERT inside Open() returns only from Open(), so SetUp has to stop here itself
        // before it uses window_.
        ASSERT_FALSE(HasFatalFailure());
        study_ = window_->DB()->DBClass();
        // The template's own "Foods" holds the descriptions.
        foods_ = study_->FolderIdFromName(QStringLiteral("Foods"));
        ASSERT_NE(foods_, -1);
        study_->ExecuteSQL(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (150, 'Old Foods')"));
        apple_ = AddDescription(QStringLiteral("apple,raw"), foods_);
        bread_ = AddDescription(QStringLiteral("bread,white"), foods_);
        AddDescription(QStringLiteral("tea,black"), 150);
        window_->RefreshCommandState();
        // Drops whatever opening the study recorded, so that a test expecting no messages judges
        // only its own steps.
        GlobalX::ClearRecordedMessages();
    }
    // The match window goes first, while the study it is bound to is still open. Then the main
    // window closes, and only after that are the data sources withdrawn.
    void TearDown() override
    {
        // The window is closed as the main window's close would close it.
        if (FDDBuilder *open = FDDBuilder::OpenWindow())
            open->close();
        // A deleteLater() only posts an event, and no event loop is running here to deliver it, so
        // the deletion is forced before Close().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Close();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        ReleaseSharedServer();
        MainModule::ExtendedFeaturesOn = false;
    }

    // Numbers the rows from 5001 in order of the calls: apple is 5001, bread 5002, tea 5003, and
    // the milk a test adds later 5004.
    int32_t AddDescription(const QString &name, int32_t folder)
    {
        const int32_t id = nextId_++;
        study_->ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, CalcMethod) "
                                          "VALUES (?, ?, ?, 1, 0)"),
                           {Variant(id), Variant(name), Variant(folder)});
        return id;
    }

    // Tools > Match FDD Foods.
    FDDBuilder *MatchFDDFoodsCommand()
    {
        // Qt emits this just before a menu opens, so whatever the window updates at that moment is
        // done before the command's state is checked, with no menu popping up.
        emit window_->Menu(QStringLiteral("ToolsMenu"))->aboutToShow();
        QAction *command = Command(QStringLiteral("FDDMatchingTool"));
        EXPECT_TRUE(command->isVisible());
        EXPECT_TRUE(command->isEnabled());
        command->trigger();
        return FDDBuilder::OpenWindow();
    }
    static QStringList Listed(FDDBuilder *window)
    {
        QStringList names;
        for (int i = 0; i < window->List()->count(); ++i)
            names << window->List()->item(i)->text();
        return names;
    }
    static void Click(QListWidget *list, int row)
    {
        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the list itself. The row has to be in view.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // The candidate search, once the window's timer fires.
    static void WaitForCandidates(FDDBuilder *window)
    {
        // Checked first because a timer that was never started would satisfy the wait below at
        // once, and the test would go on without a search.
        ASSERT_TRUE(window->GoTimer()->isActive());
        ASSERT_TRUE(QTest::qWaitFor([window] { return !window->GoTimer()->isActive(); }, 2000));
    }
    // One line for each stored row, in SeqNo order, as "FoodName|Qty|Note", so a comparison checks
    // the order of the rows as well as their fields.
    QStringList Stored(int32_t docId) const
    {
        QStringList rows;
        auto rs = study_->OpenRecordset(
            QStringLiteral("SELECT FoodName, Qty, Note FROM DocFoods WHERE Id=%1 ORDER BY SeqNo").arg(docId));
        for (; !rs->EOF_(); rs->MoveNext())
            rows << GlobalX::NullToText(rs->FValue(QStringLiteral("FoodName"))) + QLatin1Char('|') +
                        GlobalX::NullToText(rs->FValue(QStringLiteral("Qty"))) + QLatin1Char('|') +
                        GlobalX::NullToText(rs->FValue(QStringLiteral("Note")));
        rs->CloseRS();
        return rows;
    }
    static int MatchWindowsShown()
    {
        int n = 0;
        // The && binds tighter than the ?:, so 1 is added only for a widget that is both a match
        // window and visible. Looking through top-level widgets is enough because the window has
        // no parent.
        for (QWidget *w : QApplication::topLevelWidgets())
            n += qobject_cast<FDDBuilder *>(w) && w->isVisible() ? 1 : 0;
        return n;
    }

    DBClass *study_ = nullptr;
    int32_t foods_ = -1;
    int32_t nextId_ = 5001;
    int32_t apple_ = 0;
    int32_t bread_ = 0;
};

TEST_F(MatchFDDFoods, TwoTickedCandidatesAreStoredWhenTheEditorChoosesTheNextDescription)
{
    FDDBuilder *window = MatchFDDFoodsCommand();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), nullptr) << "shown without an owner";
    EXPECT_EQ(window->DB(), study_);
    EXPECT_EQ(Listed(window), (QStringList{QStringLiteral("apple,raw"), QStringLiteral("bread,white")}));

    // Choosing apple starts the timer, and the candidates are read only once it has run out.
    Click(window->List(), 0);
    WaitForCandidates(window);
    QListWidget *candidates = window->List2();
    ASSERT_GE(candidates->count(), 3);
    EXPECT_EQ(candidates->item(0)->text(), QStringLiteral("AU07: APPLE, RAW  {2-APPLE,RAW}")) << "best in capitals";
    EXPECT_EQ(candidates->item(2)->text(), QStringLiteral("km09: apple, raw  {2-apple,raw}"));
    // The click makes the row current and Space ticks it. Row 1 is left unticked, so storing every
    // candidate would give three rows where two are expected.
    for (int row : {0, 2}) {
        Click(candidates, row);
        QTest::keyClick(candidates, Qt::Key_Space);
    }
    window->List()->setFocus();
    // Moving from row 0 to row 1 is the only thing that triggers the storing; the test presses no
    // save button.
    QTest::keyClick(window->List(), Qt::Key_Down);
    EXPECT_EQ(window->List()->currentItem()->text(), QStringLiteral("bread,white"));
    EXPECT_EQ(Stored(apple_), (QStringList{QStringLiteral("AU07: APPLE, RAW  {2-APPLE,RAW}|1g|$SOURCE=USER"),
                                           QStringLiteral("km09: apple, raw  {2-apple,raw}|1g|$SOURCE=USER")}));
    EXPECT_TRUE(GlobalX::RecordedMessages().empty()) << "every data source and the terms were found";
}

TEST_F(MatchFDDFoods, TheCommandAgainShowsTheOneWindowBoundAgain)
{
    FDDBuilder *first = MatchFDDFoodsCommand();
    ASSERT_NE(first, nullptr);
    // Written straight to the database, so the open window hears nothing of it: it still lists two
    // names until the command binds it again and the third appears.
    AddDescription(QStringLiteral("milk,full cream"), foods_);
    EXPECT_EQ(Listed(first).size(), 2) << "listed when it was bound";

    FDDBuilder *again = MatchFDDFoodsCommand();
    EXPECT_EQ(again, first);
    EXPECT_EQ(MatchWindowsShown(), 1);
    EXPECT_EQ(Listed(again), (QStringList{QStringLiteral("apple,raw"), QStringLiteral("bread,white"),
                                          QStringLiteral("milk,full cream")}));
    EXPECT_EQ(again->List()->currentRow(), 0);
}

TEST_F(MatchFDDFoods, TheWindowClosesWithTheMainWindowKeepingWhatTheBatchAccepted)
{
    // A QPointer turns null when the window is destroyed, which lets the test see the deletion
    // without touching a dead object.
    QPointer<FDDBuilder> window = MatchFDDFoodsCommand();
    ASSERT_TRUE(window);
    QTest::mouseClick(window->StartCmd(), Qt::LeftButton);
    ASSERT_TRUE(window->Timer()->isActive());
    // Runs one step of the batch directly instead of waiting for the timer. That step accepts two
    // candidates for apple and leaves the transaction open.
    window->Timer_Timer();
    ASSERT_TRUE(window->BatchTransactionOpen());

    window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "closed, and gone, with the main window";
    EXPECT_EQ(FDDBuilder::OpenWindow(), nullptr);
    // Level 0 means the close ended the batch's transaction; the rows read below show that it was
    // committed and not rolled back.
    EXPECT_EQ(Workspace::Level(), 0);
    // Read from the file, as the next session finds it.
    auto db = DAODBEngine::OpenDatabase(path_, false, true, false, false);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Note FROM DocFoods WHERE Id=%1").arg(apple_),
                                RecordsetType::Snapshot);
    QStringList notes;
    for (; !rs->EOF_(); rs->MoveNext())
        notes << GlobalX::NullToText(rs->FValue(QStringLiteral("Note")));
    rs->CloseRS();
    db->CloseDB();
    EXPECT_EQ(notes, (QStringList{QStringLiteral("$SOURCE=AUTO"), QStringLiteral("$SOURCE=AUTO")}));
}

} // namespace
} // namespace tools_match_fdd_foods_maps_the_open_studys_descriptions
