// The import window of a copy from another program database: shown over the
// chosen folders it runs its three tasks and closes without a closing
// message; Cancel while it still finds the documents leaves no trace, Cancel
// while it copies leaves the new folders empty; chosen folders without
// documents still arrive; hidden, it copies one document and answers its id.
#include "TwoProgramDatabases.h"

#include "dbcontrol/Importers.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "exchange/import/widgets/ImportFromCiboluxDatabaseFrm.h"
#include "session/Importers.h"
#include "exchange/import/widgets/ImportFromCiboluxDatabaseProgressDlg.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace dbcopyui {
namespace {

// The window with a pump of the test's own: at every pump the script sees
// which task is current and whether the bar shows, and may press Cancel.
class ScriptedCopyWindow : public ImportFromCiboluxDatabaseProgressDlg {
public:
    std::function<void(ScriptedCopyWindow &, int task)> script;
    int task = -1;
    bool wasShown = false;
    QStringList labels;

    void Start(const QString &text) override
    {
        ImportFromCiboluxDatabaseProgressDlg::Start(text);
        task = 0;
        for (int row = 0; row < 8; ++row)
            if (QLabel *label = Progress()->ProgressLabel(row); label && !label->text().isEmpty() && !label->isHidden())
                labels << label->text();
    }
    void NextTask() override
    {
        ImportFromCiboluxDatabaseProgressDlg::NextTask();
        ++task;
    }
    void Pump() override
    {
        wasShown = wasShown || isVisible();
        if (script)
            script(*this, task);
        ImportFromCiboluxDatabaseProgressDlg::Pump();
    }
};

const QStringList kTasks{QStringLiteral("Finding document to import"), QStringLiteral("Creating folders"),
                         QStringLiteral("Importing documents")};

class CopyWindow : public TwoProgramDatabases {
protected:
    void SetUp() override
    {
        TwoProgramDatabases::SetUp();
        InSource({Folder(52, QStringLiteral("Apple dishes")), Document(7001, 52, QStringLiteral("Baked apple")),
                  Document(7002, 52, QStringLiteral("Apple crumble")), Document(7003, 52, QStringLiteral("Apple pie")),
                  Folder(53, QStringLiteral("Bean dishes")), Document(7101, 53, QStringLiteral("Bean soup")),
                  Folder(54, QStringLiteral("Empty shelf"))});
    }
    std::shared_ptr<MyDatabase> OpenSource() { return DAODBEngine::OpenDatabase(source_, false, true, false, false); }
    int32_t TargetDocuments() { return Count(QStringLiteral("SELECT COUNT(*) FROM Documents")); }
    int32_t DocumentsIn(const QString &folder)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM Documents WHERE FolderID=") +
                     QString::number(TargetFolderId(folder)));
    }
};

TEST_F(CopyWindow, TheChosenFoldersArriveWithTheirDocumentsAndTheWindowClosesWithoutAMessage)
{
    OpenTarget();
    auto source = OpenSource();
    ScriptedCopyWindow window;
    window.Import(nullptr, session_, *source, {52, 53});
    EXPECT_TRUE(window.wasShown);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.labels, kTasks);
    EXPECT_EQ(window.task, 3) << "every task done";
    EXPECT_EQ(DocumentsIn(QStringLiteral("Apple dishes")), 3);
    EXPECT_EQ(TargetColumn(QStringLiteral("SELECT Name FROM Documents WHERE ID=7101"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Bean soup")});
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(CopyWindow, CancelWhileFindingTheDocumentsLeavesNoFolderAndNothingCopied)
{
    OpenTarget();
    auto source = OpenSource();
    const int32_t documents = TargetDocuments();
    const int32_t folders = Count(QStringLiteral("SELECT COUNT(*) FROM Folders"));
    ScriptedCopyWindow window;
    window.script = [](ScriptedCopyWindow &w, int task) {
        if (task == 0 && w.isVisible())
            w.CancelCmd()->click();
    };
    window.Import(nullptr, session_, *source, {52, 53});
    EXPECT_TRUE(window.wasShown);
    EXPECT_FALSE(window.isVisible()) << "the window closes";
    EXPECT_EQ(window.task, 0) << "no later task ran";
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Folders")), folders);
    EXPECT_EQ(TargetDocuments(), documents);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(CopyWindow, CancelWhileCopyingKeepsTheNewFoldersAndNoDocuments)
{
    OpenTarget();
    auto source = OpenSource();
    const int32_t documents = TargetDocuments();
    ScriptedCopyWindow window;
    bool cancelledWhileCopying = false;
    window.script = [&](ScriptedCopyWindow &w, int task) {
        if (task == 2 && w.ProgressBar()->isVisible() && !cancelledWhileCopying) {
            cancelledWhileCopying = true;
            QTest::mouseClick(w.CancelCmd(), Qt::LeftButton);
        }
    };
    window.Import(nullptr, session_, *source, {52, 53});
    EXPECT_TRUE(cancelledWhileCopying) << "the copy shows its bar while it runs";
    EXPECT_FALSE(window.isVisible());
    EXPECT_NE(TargetFolderId(QStringLiteral("Apple dishes")), -1);
    EXPECT_NE(TargetFolderId(QStringLiteral("Bean dishes")), -1);
    EXPECT_EQ(DocumentsIn(QStringLiteral("Apple dishes")), 0);
    EXPECT_EQ(TargetDocuments(), documents);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(CopyWindow, ChosenFoldersWithoutDocumentsAreStillMade)
{
    OpenTarget();
    auto source = OpenSource();
    const int32_t documents = TargetDocuments();
    ScriptedCopyWindow window;
    window.Import(nullptr, session_, *source, {54});
    EXPECT_NE(TargetFolderId(QStringLiteral("Empty shelf")), -1);
    EXPECT_EQ(TargetDocuments(), documents);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(CopyWindow, OneDocumentKeepsItsIdWhenFreeAndGetsADrawnOneWhenTaken)
{
    OpenTarget();
    session_.DB()->Execute(QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID) "
                                          "VALUES (7001, 3, 'Our own apple', 12)"),
                           Variant(128));
    auto source = OpenSource();
    const struct {
        int32_t docId;
        bool keepsId;
        QString name;
    } cases[] = {{7002, true, QStringLiteral("Apple crumble")}, {7001, false, QStringLiteral("Baked apple")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.docId);
        ScriptedCopyWindow window;
        const int32_t id = window.ImportDoc(nullptr, session_, *source, c.docId, 3);
        EXPECT_FALSE(window.wasShown) << "the window never shows";
        EXPECT_GT(id, 0);
        EXPECT_EQ(id == c.docId, c.keepsId);
        EXPECT_EQ(TargetColumn(QStringLiteral("SELECT Name FROM Documents WHERE ID=") + QString::number(id),
                               QStringLiteral("Name")),
                  QStringList{c.name});
        EXPECT_EQ(TargetColumn(QStringLiteral("SELECT FolderID FROM Documents WHERE ID=") + QString::number(id),
                               QStringLiteral("FolderID")),
                  QStringList{QStringLiteral("3")})
            << "into the folder asked for";
    }
    EXPECT_EQ(TargetColumn(QStringLiteral("SELECT Name FROM Documents WHERE ID=7001"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Our own apple")})
        << "the open database's document is untouched";
    EXPECT_EQ(DocumentsIn(QStringLiteral("Apple dishes")), 0) << "no folder is made for one document";
}

TEST_F(CopyWindow, TwoFoldersTickedInTheChooserArriveWithTheirDocuments)
{
    OpenTarget();
    WhenShown<ImportFromCiboluxDatabaseFrm> choose([](ImportFromCiboluxDatabaseFrm &c) {
        QListWidget *list = c.ImportFromFolders();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == QLatin1String("Apple dishes") || list->item(i)->text() == QLatin1String("Bean dishes"))
                list->item(i)->setCheckState(Qt::Checked);
        QTest::mouseClick(c.ImportCmd(), Qt::LeftButton);
    });
    ImportFromCiboluxDatabaseFrm chooser;
    chooser.Import(nullptr, session_, source_);
    EXPECT_TRUE(choose.ran);
    EXPECT_EQ(DocumentsIn(QStringLiteral("Apple dishes")), 3);
    EXPECT_EQ(DocumentsIn(QStringLiteral("Bean dishes")), 1);
    EXPECT_EQ(TargetFolderId(QStringLiteral("Empty shelf")), -1) << "an unticked folder stays behind";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "both windows have closed";
}

TEST_F(CopyWindow, TheImportersInstalledAtStartUpOfferTheImportAndBringInterviewRecallsIn)
{
    OpenTarget();
    EXPECT_FALSE(InstalledImporters().ImportFromCiboluxDatabaseAvailable()) << "nothing offered before";
    InstallImportDialogs();
    const bool offered = InstalledImporters().ImportFromCiboluxDatabaseAvailable();
    auto source = OpenSource();
    const bool imported = InstalledImporters().Import24HourRecall(session_, *source, QStringLiteral("Kitchen-17"),
                                                                  QStringLiteral("Study week"), QDateTime());
    SetImporters(nullptr);
    SetFoodTableImporters(nullptr);
    EXPECT_TRUE(offered);
    EXPECT_TRUE(imported);
    EXPECT_EQ(TargetColumn(QStringLiteral("SELECT Name FROM Documents WHERE FolderID=") +
                               QString::number(TargetFolderId(QStringLiteral("Study week"))),
                           QStringLiteral("Name")),
              QStringList(4, QStringLiteral("::invalid::Kitchen-17")))
        << "the interview's four records, named for a copy without user ids";
}

} // namespace
} // namespace dbcopyui
