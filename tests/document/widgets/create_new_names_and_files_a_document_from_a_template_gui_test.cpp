// The "Create New" dialog over a copy of the shipped database: it proposes the
// name it was given and the folder named like the template (or the one used
// last, while it exists), and on OK makes, names, files and saves the document;
// Cancel makes nothing, "..." makes a folder, and a failed save gives -1.
#include "../../dbcontrol/DBControlTestSupport.h"

#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "dbadmin/browser/widgets/NewFolderDlg.h"
#include "document/SaveDraws.h"
#include "tests/common/CommonTestSupport.h"
#include "dbcontrol/DBCC.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "document/widgets/QuickCreate.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace create_new_names_and_files_a_document_from_a_template {

// Ids in the shipped database: template 11 is titled "Recipe" in the dialog, and folder 5 is the
// "Recipes" folder proposed for it.
constexpr int32_t kRecipeTemplate = 11;
constexpr int32_t kRecipes = 5;

// Gives each test its own copy of the database and its own settings, so documents made and folders
// remembered by one test are not seen by the next.
class CreateNew : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current nutrients are global and may stem from another test's database; they are
        // dropped here and again in TearDown.
        CurrentNutrients.reset();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString path = folder_.path() + QStringLiteral("/Kitchen.CXB");
        ASSERT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
        // QFile::copy carries the source's permissions over, so a write-protected template would
        // give a copy that cannot be saved into.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db = new DBCC(&form);
        db->setObjectName(QStringLiteral("DB"));
        db->SetDatabasePath(path);
        ASSERT_NE(db->DBClass(), nullptr);
        // Registers QuickCreate as the dialog behind InstalledNewDocumentDialogs, which is how the
        // NewDoc helper below reaches it.
        InstallQuickCreate();
    }
    void TearDown() override
    {
        // The registration is global, so it must not outlast the fixture that made it.
        SetNewDocumentDialogs(nullptr);
        db->SetDatabasePath(QString());
        CurrentNutrients.reset();
    }

    // Opens the dialog for the template; `user` acts on it while it is shown.
    int32_t NewDoc(int32_t templateId, const QString &proposed, const std::function<void(QuickCreate &)> &user)
    {
        bool seen = false;
        // NewDoc blocks until the dialog closes, so the action has to be queued beforehand; the
        // timer fires once the dialog runs its event loop. The action must end by closing the
        // dialog, or NewDoc never returns. Capturing locals by reference works because they
        // outlive that call.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QuickCreate *>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog)
                user(*dialog);
        });
        const int32_t id = InstalledNewDocumentDialogs().NewDoc(*db, templateId, proposed);
        // Without this check, a dialog that never appeared would skip every expectation in the
        // callback and the test could still pass.
        EXPECT_TRUE(seen) << "the dialog was shown modally";
        return id;
    }

    int32_t StoredFolder() const
    {
        // Reads -1 when the setting was never written, which lets a test tell "not remembered"
        // from a folder id.
        return Win32API::ReadSettingLong(QStringLiteral("General"), QStringLiteral("NewDocFolderID"), -1);
    }

    // Members are destroyed in reverse order: the form goes first and takes its child controls
    // with it, then the temporary folder with the database file, and the settings sandbox last.
    CommonTest::SettingsSandbox settings_;
    QTemporaryDir folder_;
    QWidget form;
    DBCC *db = nullptr;
};

TEST_F(CreateNew, TheRecipeTemplateMakesASavedRecipeInRecipes)
{
    const int32_t id = NewDoc(kRecipeTemplate, QStringLiteral("apple Crumble"), [](QuickCreate &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New Recipe"));
        EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("apple Crumble"));
        EXPECT_EQ(dialog.NameBox()->selectedText(), QStringLiteral("apple Crumble")) << "typing replaces it";
        EXPECT_EQ(dialog.FolderBox()->Text(), QStringLiteral("Recipes"));
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    });
    ASSERT_GT(id, 0);
    EXPECT_TRUE(db->DocExists(id));
    EXPECT_EQ(db->DocName(id), QStringLiteral("apple Crumble")) << "the name as typed";
    EXPECT_EQ(db->DocFolderID(id), kRecipes);
    // Looks the document up by name and folder, which shows it was filed in the table and not
    // merely given an id.
    EXPECT_EQ(db->docid(QStringLiteral("apple Crumble"), Variant(kRecipes)), id);
    // A successful OK also remembers the folder, for templates whose name matches none.
    EXPECT_EQ(StoredFolder(), kRecipes);
}

TEST_F(CreateNew, CancelMakesNothingAndKeepsTheSetting)
{
    const int32_t id = NewDoc(kRecipeTemplate, QStringLiteral("Apple crumble"),
                              [](QuickCreate &dialog) { QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton); });
    EXPECT_EQ(id, -1);
    // The lookup gives -1 for a name that is not in the folder, so this proves that no document
    // was left behind.
    EXPECT_EQ(db->docid(QStringLiteral("Apple crumble"), Variant(kRecipes)), -1);
    EXPECT_EQ(StoredFolder(), -1);
}

TEST_F(CreateNew, OKWaitsForANameAndAFolder)
{
    const int32_t id = NewDoc(kRecipeTemplate, QString(), [](QuickCreate &dialog) {
        EXPECT_FALSE(dialog.OKCmd()->isEnabled());
        QTest::keyClicks(dialog.NameBox(), QStringLiteral("Pear tart"));
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        // Index -1 clears the selection. The name is still filled in, so OK going off shows that
        // the folder alone is enough to block it.
        dialog.FolderBox()->Combo()->setCurrentIndex(-1);
        EXPECT_FALSE(dialog.OKCmd()->isEnabled());
        dialog.FolderBox()->Combo()->setCurrentIndex(dialog.FolderBox()->Combo()->findText(QStringLiteral("My Documents")));
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        // Return in the name box has to act like a click on OK; if it did not, the dialog would
        // stay open.
        QTest::keyClick(dialog.NameBox(), Qt::Key_Return);
    });
    ASSERT_GT(id, 0);
    EXPECT_EQ(db->DocName(id), QStringLiteral("Pear tart"));
    // 3 is the id of My Documents, the folder chosen above in place of the proposed one.
    EXPECT_EQ(db->DocFolderID(id), 3);
}

// A template named like no folder files its documents where the last one went.
TEST_F(CreateNew, ATemplateNamedLikeNoFolderOffersTheFolderUsedLast)
{
    // Adds a template whose name matches no folder, which forces the dialog to fall back on the
    // remembered folder id.
    db->ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderId, Icon, Name, DocType) "
                                  "VALUES (60, 1, 1, 'SNACK BAR', 1);"));
    // Folder 7 is "Ingredients", so the dialog must translate the stored id into that entry of its
    // list.
    Win32API::WriteSetting(QStringLiteral("General"), QStringLiteral("NewDocFolderID"), Variant(int32_t(7)));
    const int32_t id = NewDoc(60, QStringLiteral("Muesli bar"), [](QuickCreate &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New Snack bar"));
        EXPECT_EQ(dialog.FolderBox()->Text(), QStringLiteral("Ingredients"));
        // findText gives -1 for a missing entry: the templates folder and the deleted items are
        // not offered as places for a new document.
        EXPECT_EQ(dialog.FolderBox()->Combo()->findText(QStringLiteral("Templates")), -1);
        EXPECT_EQ(dialog.FolderBox()->Combo()->findText(QStringLiteral("Deleted Items")), -1);
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    });
    ASSERT_GT(id, 0);
    EXPECT_EQ(db->DocFolderID(id), 7);
}

TEST_F(CreateNew, ANameTakenInTheFolderIsRefusedAndTheDialogStaysOpen)
{
    const int32_t first = NewDoc(kRecipeTemplate, QStringLiteral("Apple crumble"),
                                 [](QuickCreate &dialog) { QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton); });
    ASSERT_GT(first, 0);
    // Empties the record so that the count of one below covers this refusal alone.
    GlobalX::ClearRecordedMessages();
    const int32_t second = NewDoc(kRecipeTemplate, QStringLiteral("Apple crumble"), [](QuickCreate &dialog) {
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
        // The message is broken into lines with carriage returns; turning them into blanks lets
        // the sentence be found wherever the break falls.
        EXPECT_TRUE(QString(GlobalX::RecordedMessages()[0].text)
                        .replace(QLatin1Char('\r'), QLatin1Char(' '))
                        .contains(QStringLiteral("A document with this name already exists.")));
        // The refusal leaves the dialog usable: a new name in the same dialog is accepted and
        // gives a second document.
        dialog.NameBox()->setText(QStringLiteral("Apple crumble 2"));
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    });
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(db->DocName(second), QStringLiteral("Apple crumble 2"));
}

TEST_F(CreateNew, WithNoFolderNamedLikeTheTemplateTheLastFolderIsOfferedWhileItExists)
{
    db->ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderId, Icon, Name, DocType) "
                                  "VALUES (60, 1, 1, 'SNACK BAR', 1);"));
    // The order matters, because the setting persists from one case to the next: "first use" needs
    // the state before any write. 9876 is the id of no folder, so it has to be treated like no
    // setting at all.
    const struct {
        const char *what;
        int32_t remembered; // -2: no setting
        const char *offered;
    } cases[] = {
        {"first use", -2, ""},
        {"a folder deleted since", 9876, ""},
        {"the folder used last", 7, "Ingredients"},
    };
    for (const auto &c : cases) {
        if (c.remembered != -2)
            Win32API::WriteSetting(QStringLiteral("General"), QStringLiteral("NewDocFolderID"), Variant(c.remembered));
        NewDoc(60, QStringLiteral("Muesli bar"), [&](QuickCreate &dialog) {
            EXPECT_EQ(dialog.FolderBox()->Text(), QString::fromLatin1(c.offered)) << c.what;
            // An empty proposal means no folder is selected, and then OK must be off although the
            // name is filled in.
            EXPECT_EQ(dialog.OKCmd()->isEnabled(), *c.offered != 0) << c.what;
            if (!*c.offered) {
                dialog.FolderBox()->Combo()->setCurrentIndex(
                    dialog.FolderBox()->Combo()->findText(QStringLiteral("My Documents")));
                EXPECT_TRUE(dialog.OKCmd()->isEnabled()) << c.what << ": a folder chosen";
            }
            // Cancelling keeps the dialog from storing a folder of its own, which would disturb
            // the next case.
            QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
        });
    }
}

TEST_F(CreateNew, OKStaysOffForAnEmptyOrBlankName)
{
    // No text, one blank, and blanks with a tab: all of them are nothing once trimmed. The
    // messages print the length, since the names themselves would be invisible.
    for (const QString &name : {QString(), QStringLiteral(" "), QStringLiteral("   \t")}) {
        const int32_t id = NewDoc(kRecipeTemplate, name, [&](QuickCreate &dialog) {
            EXPECT_FALSE(dialog.OKCmd()->isEnabled()) << name.size();
            // Return must not get round the disabled button; the dialog being visible afterwards
            // shows that it did not.
            QTest::keyClick(dialog.NameBox(), Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible()) << "Enter does nothing either";
            QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
        });
        EXPECT_EQ(id, -1);
    }
}

// The table keeps leading blanks and drops trailing ones; the duplicate check
// must see the name as it is kept, or the same name is filed twice.
TEST_F(CreateNew, ANameWithBlanksAroundItIsRefusedAgainInTheSameFolder)
{
    // Two leading blanks and one trailing: the name is kept as "  Pear tart", without the last
    // blank.
    const QString typed = QStringLiteral("  Pear tart ");
    const int32_t first = NewDoc(kRecipeTemplate, typed,
                                 [](QuickCreate &dialog) { QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton); });
    ASSERT_GT(first, 0);
    EXPECT_EQ(db->DocName(first), QStringLiteral("  Pear tart"));
    // These differ only in their trailing blanks, so all three are kept as the same name and each
    // must be refused. A check on the text as typed would let the third through, as no document
    // bears it literally.
    for (const QString &again : {typed, QStringLiteral("  Pear tart"), QStringLiteral("  Pear tart   ")}) {
        GlobalX::ClearRecordedMessages();
        const int32_t id = NewDoc(kRecipeTemplate, again, [&](QuickCreate &dialog) {
            QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << again.size();
            EXPECT_EQ(GlobalX::RecordedMessages().size(), 1u) << again.size();
            QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
        });
        EXPECT_EQ(id, -1);
    }
    // Without the two leading blanks this is a different name, and the same folder accepts it.
    const int32_t other = NewDoc(kRecipeTemplate, QStringLiteral("Pear tart"),
                                 [](QuickCreate &dialog) { QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton); });
    EXPECT_GT(other, 0) << "the leading blanks are part of the name";
}

TEST_F(CreateNew, TheCaptionNamesTheTemplateInSentenceCase)
{
    db->ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderId, Icon, Name, DocType) "
                                  "VALUES (61, 1, 1, 'FOOD PRODUCT', 2);"));
    NewDoc(61, QString(), [](QuickCreate &dialog) {
        // Only the first letter keeps its capital: "FOOD PRODUCT" becomes "Food product", not
        // "Food Product".
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New Food product"));
        QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
    });
}

TEST_F(CreateNew, TheDialogIsLaidOutInTwipsAtItsFixedSize)
{
    NewDoc(kRecipeTemplate, QStringLiteral("Soup"), [](QuickCreate &dialog) {
        // Converts for this dialog, so the expectations follow the screen's resolution. At 96 dpi
        // a pixel is 15 twips, and the dialog's 4965 by 1380 twips come to 331 by 92 pixels.
        const auto pixels = [&dialog](int left, int top, int width, int height) {
            return GlobalX::TwipsRectInPixels(&dialog, QRect(left, top, width, height));
        };
        EXPECT_EQ(dialog.size(), pixels(0, 0, 4965, 1380).size());
        EXPECT_EQ(dialog.NameBox()->geometry(), pixels(1125, 135, 3750, 330));
        EXPECT_EQ(dialog.FolderBox()->pos(), pixels(1125, 540, 3750, 325).topLeft());
        EXPECT_EQ(dialog.FolderBox()->width(), pixels(1125, 540, 3750, 325).width());
        // These two rectangles are relative to the folder box, not to the dialog, which is why
        // they are compared with each other and with the box's own width.
        const QRect list = dialog.FolderBox()->Combo()->geometry();
        const QRect button = dialog.FolderBox()->CommandNewFolder()->geometry();
        EXPECT_GT(button.left(), list.right()) << "the button lies beside the list, not over it";
        EXPECT_LE(button.right(), dialog.FolderBox()->width());
        EXPECT_GT(button.height(), 0);
        EXPECT_EQ(dialog.OKCmd()->geometry(), pixels(2475, 990, 1140, 330));
        EXPECT_EQ(dialog.CancelCmd()->geometry(), pixels(3735, 990, 1140, 330));
        QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
    });
}

TEST_F(CreateNew, TheFolderButtonMakesAFolderAndSelectsIt)
{
    const int32_t id = NewDoc(kRecipeTemplate, QStringLiteral("Leek soup"), [](QuickCreate &dialog) {
        bool prompted = false;
        // A second modal dialog opens inside the first. Its action too must be queued before the
        // click, because the click does not return until the prompt is closed.
        QTimer::singleShot(0, [&] {
            auto *prompt = qobject_cast<NewFolderDlg *>(QApplication::activeModalWidget());
            prompted = prompt != nullptr;
            if (!prompt)
                return;
            prompt->FolderName()->setText(QStringLiteral("Soups"));
            QTest::mouseClick(prompt->CommandOK(), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.FolderBox()->CommandNewFolder(), Qt::LeftButton);
        EXPECT_TRUE(prompted);
        EXPECT_EQ(dialog.FolderBox()->Text(), QStringLiteral("Soups"));
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    });
    ASSERT_GT(id, 0);
    // The new folder's id is not known beforehand, so it is looked up by name; the document and
    // the remembered setting must both point to it.
    EXPECT_EQ(db->DocFolderID(id), db->FolderIdFromName(QStringLiteral("Soups")));
    EXPECT_EQ(StoredFolder(), db->FolderIdFromName(QStringLiteral("Soups")));
}

TEST_F(CreateNew, AFailedSaveGivesMinusOneAfterTheDocumentsOwnMessage)
{
    DebugMod::ErrorHandlersOn = true;
    DebugMod::StressTestRunning = true;
    DebugMod::InjectErrorsOn = true;
    // Replaces the random draw by a fixed 1, so with the three switches above the save fails each
    // time and not just now and then.
    const SaveDraws::FaultDraw previous = SaveDraws::ReplaceFaultDraw([] { return 1; });
    GlobalX::ClearRecordedMessages();
    CommonTest::ExpectReports reports;
    const int32_t id = NewDoc(kRecipeTemplate, QStringLiteral("Plum jam"),
                              [](QuickCreate &dialog) { QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton); });
    // Put back before the expectations: they are global, and an ASSERT that fails below would
    // leave the function with the faults still switched on.
    SaveDraws::ReplaceFaultDraw(previous);
    DebugMod::InjectErrorsOn = false;
    DebugMod::StressTestRunning = false;
    DebugMod::ErrorHandlersOn = false;
    EXPECT_EQ(id, -1);
    // The failure is told to the user in one message and is not reported as a program error as
    // well.
    EXPECT_TRUE(reports.Signatures().isEmpty()) << reports.Signatures().join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_TRUE(GlobalX::RecordedMessages()[0].text.startsWith(QStringLiteral("Unable to save document.")));
    // The document had been made and named before the save failed, and still no row for it may
    // remain in the folder.
    EXPECT_EQ(db->docid(QStringLiteral("Plum jam"), Variant(kRecipes)), -1);
}

} // namespace create_new_names_and_files_a_document_from_a_template
