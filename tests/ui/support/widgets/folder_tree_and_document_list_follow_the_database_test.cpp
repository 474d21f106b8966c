// The least folder tree and document list over a database made by code: which
// folders the tree lists and in what order, one-folder mode, the list's delayed
// reload when its folder changes, its prefix search and what it announces.
#include "DocumentBrowsingTestSupport.h"

#include "ui/support/widgets/DatabaseBrowserViews.h"

#include <QSignalSpy>
#include <memory>

namespace UiSupportGuiTest {
namespace {

using namespace DocumentBrowsingTest;

class FolderTreeAndDocumentList : public DatabaseWithFolders {
protected:
    void SetUp() override
    {
        DatabaseWithFolders::SetUp();
        host_.resize(400, 300);
        folders_ = InstalledDatabaseBrowserViews().NewFoldersView(&host_);
        folders_->setGeometry(0, 0, 150, 300);
        documents_ = InstalledDatabaseBrowserViews().NewDocumentsView(&host_);
        documents_->setGeometry(150, 0, 250, 300);
        host_.show();
    }

    // The list pointed at a folder, reloaded without waiting for its timer.
    void ShowDocumentsOf(int32_t folder)
    {
        documents_->setFolderID(folder);
        documents_->FlushReload();
    }

    QWidget host_;
    FoldersView *folders_ = nullptr;
    DocumentsView *documents_ = nullptr;
};

TEST_F(FolderTreeAndDocumentList, TheTreeListsTheFolderTypesItsFlagsAllowByTypeAndName)
{
    struct Case {
        bool templatesListed;
        bool deletedListed;
        QStringList folders;
    };
    const QStringList standard = {QStringLiteral("Breakfasts"), QStringLiteral("My Documents"),
                                  QStringLiteral("Recipes")};
    const Case cases[] = {
        {false, true, standard + QStringList{QStringLiteral("Deleted Items")}},
        {true, true, standard + QStringList{QStringLiteral("Templates"), QStringLiteral("Deleted Items")}},
        {true, false, standard + QStringList{QStringLiteral("Templates")}},
        {false, false, standard},
    };
    for (const Case &c : cases) {
        TemplatesFolderListed templates(c.templatesListed);
        LeastFoldersView tree;
        tree.setShowDeleteditemsFolder(c.deletedListed);
        tree.SetDataSource(&control_);
        EXPECT_EQ(FolderNames(&tree), c.folders) << c.templatesListed << c.deletedListed;
        EXPECT_EQ(tree.id(), kBreakfasts) << "the first folder is selected when the tree is filled";
    }
}

TEST_F(FolderTreeAndDocumentList, HidingTheDeletedItemsFolderWaitsForTheNextRefresh)
{
    folders_->SetDataSource(&control_);
    ASSERT_TRUE(FolderNames(folders_).contains(QStringLiteral("Deleted Items"))) << "listed by default";
    folders_->setId(kRecipes);
    folders_->setShowDeleteditemsFolder(false);
    EXPECT_TRUE(FolderNames(folders_).contains(QStringLiteral("Deleted Items")));
    folders_->Refresh();
    EXPECT_FALSE(FolderNames(folders_).contains(QStringLiteral("Deleted Items")));
    EXPECT_EQ(folders_->id(), kRecipes) << "the selected folder stays selected";
    EXPECT_EQ(folders_->FolderName(), QStringLiteral("Recipes"));
}

TEST_F(FolderTreeAndDocumentList, OneFolderModeShowsTheChosenFolderAlone)
{
    folders_->SetDataSource(&control_);
    folders_->setId(kRecipes);
    folders_->setShow1Folder(true);
    EXPECT_EQ(FolderNames(folders_), QStringList{QStringLiteral("Recipes")});
    folders_->setId(ProgramDatabase::TemplatesFolderId);
    EXPECT_EQ(FolderNames(folders_), QStringList{QStringLiteral("Templates")}) << "even a folder the flags hide";
    EXPECT_EQ(folders_->id(), ProgramDatabase::TemplatesFolderId);
    folders_->setShow1Folder(false);
    EXPECT_EQ(FolderNames(folders_).size(), 4);
    folders_->setId(kRecipes);
    EXPECT_EQ(folders_->id(), kRecipes);

    // A folder the tree does not hold leaves the selection as it was.
    folders_->setId(kGoneFolder);
    EXPECT_EQ(folders_->id(), kRecipes);
}

TEST_F(FolderTreeAndDocumentList, TheListReloadsWhenItsTimerRunsAfterAFolderChange)
{
    documents_->SetDataSource(&control_);
    EXPECT_EQ(documents_->FolderID(), -1);
    documents_->setFolderID(kRecipes);
    EXPECT_TRUE(DocumentNames(documents_).isEmpty()) << "not before the timer";
    (void)QTest::qWaitFor([&] { return DocumentNames(documents_) == QStringList{QStringLiteral("Leek soup")}; }, 2000);
    EXPECT_EQ(DocumentNames(documents_), QStringList{QStringLiteral("Leek soup")});

    // The same folder again starts no reload; -1 always does, and lists nothing.
    addDocument(111, QStringLiteral("Bean soup"), kRecipes, Variant::Null());
    documents_->setFolderID(kRecipes);
    documents_->FlushReload();
    EXPECT_EQ(DocumentNames(documents_), QStringList{QStringLiteral("Leek soup")});
    ShowDocumentsOf(-1);
    EXPECT_TRUE(DocumentNames(documents_).isEmpty());
    ShowDocumentsOf(kRecipes);
    EXPECT_EQ(DocumentNames(documents_), (QStringList{QStringLiteral("Bean soup"), QStringLiteral("Leek soup")}));
}

TEST_F(FolderTreeAndDocumentList, FindSelectsTheFirstDocumentFromTheTopThatBeginsWithTheText)
{
    documents_->SetDataSource(&control_);
    ShowDocumentsOf(ProgramDatabase::MyDocumentsFolderId);
    ASSERT_EQ(DocumentNames(documents_),
              (QStringList{QStringLiteral("apple crumble"), QStringLiteral("Apple pie"), QStringLiteral("Pumpkin"),
                           QStringLiteral("Pumpkin soup"), QStringLiteral("Pumpkin soup")}));
    struct Case {
        const char *text;
        std::optional<int32_t> found;
    };
    const Case cases[] = {
        {"app", kAppleCrumble},
        {"APPLE P", kApplePie},
        {"pumpkin", kPumpkin},
        {"Pumpkin s", kPumpkinSoup},
        {"pumpkin soup and more", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        documents_->Find(QStringLiteral("Apple pie")); // something selected before
        documents_->Find(QString::fromLatin1(c.text));
        EXPECT_EQ(documents_->docid(), c.found) << c.text;
        EXPECT_EQ(ListOf(documents_)->selectedItems().size(), c.found ? 1 : 0) << c.text;
        EXPECT_EQ(documents_->DocName().isEmpty(), !c.found) << c.text;
    }
}

TEST_F(FolderTreeAndDocumentList, TheListAnnouncesReleasesOverADocumentEnterAndEveryDoubleClick)
{
    documents_->SetDataSource(&control_);
    ShowDocumentsOf(kBreakfasts);
    QSignalSpy clicks(documents_, &DocumentsView::Click);
    QSignalSpy doubleClicks(documents_, &DocumentsView::DblClick);
    QListWidget *list = ListOf(documents_);
    const QPoint belowTheDocuments(10, list->viewport()->height() - 5);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, belowTheDocuments);
    EXPECT_EQ(clicks.count(), 0);
    ClickDocumentRow(documents_, 0);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(documents_->docid(), kPorridge);
    EXPECT_EQ(documents_->DocName(), QStringLiteral("Porridge"));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, belowTheDocuments);
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST_F(FolderTreeAndDocumentList, AClickOrEnterInTheTreeIsAnnounced)
{
    folders_->SetDataSource(&control_);
    QSignalSpy clicks(folders_, &FoldersView::Click);
    ClickFolder(folders_, QStringLiteral("Recipes"));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(folders_->id(), kRecipes);
    QTest::keyClick(TreeOf(folders_), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(FolderTreeAndDocumentList, WithoutADatabaseBothAreEmpty)
{
    SessionControl closed(nullptr);
    for (DatabaseControl *control : {static_cast<DatabaseControl *>(&closed), static_cast<DatabaseControl *>(nullptr)}) {
        folders_->SetDataSource(control);
        documents_->SetDataSource(control);
        ShowDocumentsOf(ProgramDatabase::MyDocumentsFolderId);
        EXPECT_TRUE(FolderNames(folders_).isEmpty());
        EXPECT_EQ(folders_->id(), -1);
        EXPECT_EQ(folders_->FolderName(), QString());
        EXPECT_TRUE(DocumentNames(documents_).isEmpty());
        EXPECT_EQ(documents_->docid(), std::nullopt);
    }
}

// A maker the database browser might install: its trees are told apart by name.
class NamedViews : public DatabaseBrowserViews {
public:
    FoldersView *NewFoldersView(QWidget *parent) override
    {
        FoldersView *view = DatabaseBrowserViews::NewFoldersView(parent);
        view->setProperty("madeBy", QStringLiteral("browser"));
        return view;
    }
};

TEST_F(FolderTreeAndDocumentList, AnInstalledMakerIsUsedUntilItIsRemoved)
{
    SetDatabaseBrowserViews(std::make_shared<NamedViews>());
    std::unique_ptr<FoldersView> installed(InstalledDatabaseBrowserViews().NewFoldersView(nullptr));
    SetDatabaseBrowserViews(nullptr);
    std::unique_ptr<FoldersView> least(InstalledDatabaseBrowserViews().NewFoldersView(nullptr));
    EXPECT_EQ(installed->property("madeBy").toString(), QStringLiteral("browser"));
    EXPECT_FALSE(least->property("madeBy").isValid());
}

} // namespace
} // namespace UiSupportGuiTest
