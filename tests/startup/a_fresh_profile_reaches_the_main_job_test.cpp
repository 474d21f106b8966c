// A fresh profile's first run on the database made from the shipped template:
// the licence question answered, the main window on "Default", File > New
// offering the database's four templates, and a new recipe named and saved
// through the menus that the library then lists in its folder.
#include "StartupTestSupport.h"

#include "common/MessageBoxes.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbadmin/browser/widgets/BrowserDocumentsView.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "support/LicenseAgreementFrm.h"
#include "ui/support/widgets/DocumentsView.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace AFreshProfileReachesTheMainJobTest {
namespace {

using namespace StartupTest;

class FreshProfile : public StartupSandbox {};

TEST_F(FreshProfile, TheLicenceThenANewRecipeSavedIntoTheLibrary)
{
    Win32API::WriteSetting(QStringLiteral("LicenseAgreements"), MainModule::LicenceVersionKey(), Variant(QString()));
    const QString database = NewDatabase(QStringLiteral("Default.CXB"));
    {
        ModalAnswers answers([](QWidget *w) {
            if (auto *licence = qobject_cast<LicenseAgreementFrm *>(w))
                licence->AcceptButton()->click();
        });
        ASSERT_TRUE(Start(QStringLiteral("cibolux"), {database}).runMessageLoop) << AllBoxes().toStdString();
        EXPECT_EQ(answers.seen, QStringList{QStringLiteral("LicenseAgreementFrm")});
    }
    auto *main = qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Cibolux [Default]"));
    EXPECT_TRUE(boxes.empty()) << AllBoxes().toStdString();

    // File > New: one entry for each template, in the database's order.
    emit main->Menu(QStringLiteral("Filemenu"))->aboutToShow();
    QStringList offered;
    QAction *recipe = nullptr;
    for (int i = 0; i < main->ControlArrayUBound(QStringLiteral("NewDoc")); ++i)
        if (QAction *entry = main->ControlArrayEntry(QStringLiteral("NewDoc"), i); entry && entry->isVisible()) {
            offered << entry->text();
            if (entry->text() == QStringLiteral("Recipe"))
                recipe = entry;
        }
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Food Record"), QStringLiteral("Recipe"), QStringLiteral("Food"),
                                    QStringLiteral("Ingredient")}));
    ASSERT_NE(recipe, nullptr);

    // A new recipe, opened without a warning box, named and saved.
    recipe->trigger();
    CiboluxCC1 *doc = main->Doc();
    ASSERT_TRUE(doc->isnew());
    EXPECT_EQ(doc->NameBox()->text(), QStringLiteral("Recipe 1"));
    EXPECT_TRUE(boxes.empty()) << AllBoxes().toStdString();
    doc->NameBox()->selectAll();
    QTest::keyClicks(doc->NameBox(), QStringLiteral("Pumpkin soup"));
    main->Command(QStringLiteral("SaveCmd"))->trigger();
    ASSERT_FALSE(doc->isnew()) << AllBoxes().toStdString();

    DocumentsView *library = main->View()->Documents();
    library->setFolderID(main->DB()->FolderIdFromName(QStringLiteral("Recipes")));
    library->FlushReload();
    // Its rows come in batches; all of them, before the search.
    if (auto *full = qobject_cast<BrowserDocumentsView *>(library))
        full->FinishLoadingForTests();
    library->Find(QStringLiteral("Pumpkin"));
    EXPECT_EQ(library->docid(), doc->docid());
    EXPECT_EQ(library->DocName(), QStringLiteral("Pumpkin soup"));
}

} // namespace
} // namespace AFreshProfileReachesTheMainJobTest
