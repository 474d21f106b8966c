// The "Create new documents" dialog over the editor's database, driven while it
// is shown modally: a template pick proposes the folder named like the template
// until a folder is chosen, OK takes the chosen folder, the folder box's "..."
// makes a new one, OK with none keeps the dialog open, and Cancel makes nothing.
#include "EditorFixture.h"

#include "data/access/MyRecordset.h"
#include "dbadmin/browser/widgets/NewFolderDlg.h"
#include "editor/widgets/MissingDocsFrm.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "session/DBClass.h"

#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace TheMissingDocumentsDialogChoosesOrCreatesTheFolderTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kRecipeTemplate;

// The untouched database lists this folder alone. Its id is also the dividing line in
// RemoveAddedFolders, so a folder added by a test needs a higher id to be cleared away again.
constexpr int32_t kMyDocuments = ProgramDatabase::MyDocumentsFolderId;

class MissingDocuments : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so this one has to
        // stop by itself before it builds a dialog over an unfinished fixture.
        if (HasFatalFailure())
            return;
        dialog = std::make_unique<MissingDocsFrm>(&form);
    }
    void TearDown() override
    {
        // The dialog goes before the base tears down, so that its destruction does not depend on
        // what the base leaves standing.
        dialog.reset();
        EditorFixture::TearDown();
    }

    void AddFolder(int32_t id, const QString &name)
    {
        // The row is written by plain SQL, past the program's own folder calls, so the caches are
        // requeried afterwards for the dialog and FolderIdFromName to see it.
        database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (?, ?)"), {id, name});
        control->DBClass()->RequeryCaches();
    }
    void RemoveAddedFolders()
    {
        // The comparison is strict, so My Documents itself stays and a case starts again from that
        // one folder.
        database.Execute(QStringLiteral("DELETE FROM Folders WHERE ID > ?"), {kMyDocuments});
        control->DBClass()->RequeryCaches();
    }
    int FolderCount()
    {
        // The count is read from the table, not from the dialog's list, so a folder that was made
        // but not listed is noticed too. COUNT(*) gives one row even for an empty table, which is
        // why N is read without an end check.
        auto rs = control->DBClass()->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM Folders"),
                                                    RecordsetType::Snapshot);
        const int n = rs->FValue(QStringLiteral("N")).ToInt32();
        rs->CloseRS();
        return n;
    }

    // Shows the dialog over the database; `user` acts on it while it is up.
    // Gives whether the user left it open (the test then closes it, so that
    // ShowDlg returns).
    bool Show(const std::function<void(MissingDocsFrm &)> &user, DBCC *over = nullptr)
    {
        bool seen = false;
        bool leftOpen = false;
        // The timer is set before ShowDlg because that call does not return while the dialog is
        // up; the modal event loop runs this lambda, and the test's actions happen inside it.
        QTimer::singleShot(0, [&] {
            seen = QApplication::activeModalWidget() == dialog.get();
            // If something else is modal, or nothing is, the user's actions are skipped and the
            // EXPECT on `seen` reports it.
            if (seen)
                user(*dialog);
            if (dialog->isVisible()) {
                // Noted before hide(), which ends the showing without OK or Cancel being pressed;
                // a caller can thus tell a dialog the user closed from one that stayed up.
                leftOpen = true;
                dialog->hide();
            }
        });
        // A null `over` means the fixture's control, so this helper cannot show the dialog without
        // one; the last test calls ShowDlg(nullptr) directly for that.
        dialog->ShowDlg(over ? over : control);
        EXPECT_TRUE(seen) << "the dialog was shown modally";
        return leftOpen;
    }

    // Chooses the entry from the opened drop-down with the mouse, as a user does.
    static void Pick(cxObjectsComboBox *box, const QString &name)
    {
        QComboBox *combo = box->Combo();
        // findText gives -1 for a name that is not listed. A failed ASSERT leaves only Pick, and
        // the calling lambda goes on to its next step.
        const int row = combo->findText(name);
        ASSERT_GE(row, 0) << name.toStdString() << " is listed";
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        // The row's rectangle is in the coordinates of the list's viewport, so the click is sent
        // to the viewport and not to the view. It is taken once the popup is visible, when the
        // rows have their places.
        const QRect item = list->visualRect(combo->model()->index(row, combo->modelColumn()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // The popup closes when the click is taken as a choice; only then is the combo's current
        // text compared.
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
        ASSERT_EQ(combo->currentText(), name);
    }
    // Gives the name to the box's "..." button, as a user does in its prompt.
    static void MakeWithButton(cxObjectsComboBox *box, const QString &text)
    {
        bool prompted = false;
        // As in Show, the answer is queued first, because the click on the button below returns
        // only when its modal prompt has closed. This runs as a second modal level inside Show's
        // own callback.
        QTimer::singleShot(0, [&] {
            // The cast gives null when no window is modal or when it is still the documents
            // dialog; nothing is clicked then, and the EXPECT on `prompted` fails.
            auto *prompt = qobject_cast<NewFolderDlg *>(QApplication::activeModalWidget());
            prompted = prompt != nullptr;
            if (!prompt)
                return;
            prompt->FolderName()->setText(text);
            // A blank text is typed in but the prompt is then cancelled, so the blank cases test a
            // cancelled prompt and not an OK with an empty name.
            if (text.trimmed().isEmpty())
                QTest::mouseClick(prompt->CommandCancel(), Qt::LeftButton);
            else
                QTest::mouseClick(prompt->CommandOK(), Qt::LeftButton);
        });
        QTest::mouseClick(box->CommandNewFolder(), Qt::LeftButton);
        EXPECT_TRUE(prompted);
    }
    static QStringList Items(cxObjectsComboBox *box)
    {
        QStringList items;
        for (int i = 0; i < box->Combo()->count(); ++i)
            items << box->Combo()->itemText(i);
        return items;
    }

    // Tests replace this where a case needs a dialog without earlier choices, and read its answers
    // after Show has returned, since closing the dialog does not destroy it.
    std::unique_ptr<MissingDocsFrm> dialog;
};

TEST_F(MissingDocuments, TheDialogAsksForAFolderAndATemplate)
{
    Show([](MissingDocsFrm &d) {
        EXPECT_EQ(d.windowTitle(), "Create new documents");
        EXPECT_EQ(d.Label2()->text(), "The following items do not exist. Create now?");
        EXPECT_EQ(d.MissingDocsList()->count(), 0);
        EXPECT_EQ(d.OKCmd()->text(), "OK");
        EXPECT_EQ(d.CancelCmd()->text(), "Cancel");
        EXPECT_TRUE(d.OKCmd()->isEnabled());
        EXPECT_EQ(Items(d.DocTemplate()), QStringList({"Diet", "Recipe"})) << "the templates";
        EXPECT_EQ(Items(d.FolderBox()), QStringList({"My Documents"})) << "the folders new documents may go to";
        // Both IDs are -1 until something is chosen.
        EXPECT_EQ(d.FolderID(), -1);
        EXPECT_EQ(d.TemplateID(), -1);
        QTest::mouseClick(d.CancelCmd(), Qt::LeftButton);
    });
}

TEST_F(MissingDocuments, ATemplateProposesTheFolderNamedLikeIt)
{
    // In the first case "Recipes" gets ID 100 and "Recipe" 101, so the exact name has to win over
    // the plural although it was added later. With only "Recipes" the plural is proposed, and
    // "Diets" does not match a Recipe template, so the box stays empty.
    struct Case {
        const char *name;
        QStringList folders;
        QString proposed;
    } cases[] = {
        {"Recipe and Recipes exist", {"Recipes", "Recipe"}, "Recipe"},
        {"only Recipes", {"Recipes"}, "Recipes"},
        {"neither", {"Diets"}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RemoveAddedFolders();
        for (int i = 0; i < c.folders.size(); ++i)
            AddFolder(100 + i, c.folders[i]);
        // A new dialog for each case, because a folder proposed in one showing would count as
        // chosen in the next.
        dialog = std::make_unique<MissingDocsFrm>(&form);
        Show([&](MissingDocsFrm &d) {
            Pick(d.DocTemplate(), "Recipe");
            EXPECT_EQ(d.TemplateID(), kRecipeTemplate);
            EXPECT_EQ(d.FolderBox()->Text(), c.proposed);
            EXPECT_EQ(d.FolderID(), c.proposed.isEmpty() ? -1 : control->FolderIdFromName(c.proposed));
            QTest::mouseClick(d.CancelCmd(), Qt::LeftButton);
        });
    }
}

TEST_F(MissingDocuments, AFolderOnceChosenStaysThroughTemplatePicks)
{
    // Both templates have a folder to propose, so a template pick that replaced the chosen folder
    // would show up as "Recipes" or "Diets" in the box.
    AddFolder(100, "Recipes");
    AddFolder(101, "Diets");
    struct Case {
        const char *name;
        std::function<void(MissingDocsFrm &)> first;
        // The folder expected after both later picks. In the first case picking Recipe proposes
        // "Recipes", and that proposal already counts as chosen: the Diet pick does not turn it
        // into "Diets".
        QString folder;
    } cases[] = {
        {"by the first template pick", [](MissingDocsFrm &d) { Pick(d.DocTemplate(), "Recipe"); }, "Recipes"},
        {"picked by hand", [](MissingDocsFrm &d) { Pick(d.FolderBox(), "My Documents"); }, "My Documents"},
        {"made with its button", [](MissingDocsFrm &d) { MakeWithButton(d.FolderBox(), "Soups"); }, "Soups"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<MissingDocsFrm>(&form);
        Show([&](MissingDocsFrm &d) {
            c.first(d);
            Pick(d.DocTemplate(), "Diet");
            EXPECT_EQ(d.FolderBox()->Text(), c.folder);
            Pick(d.DocTemplate(), "Recipe");
            EXPECT_EQ(d.FolderBox()->Text(), c.folder);
            QTest::mouseClick(d.CancelCmd(), Qt::LeftButton);
        });
    }
}

TEST_F(MissingDocuments, AFolderMadeWithTheButtonIsTakenByOK)
{
    const int before = FolderCount();
    const bool leftOpen = Show([](MissingDocsFrm &d) {
        // The spaces around the name are there to be trimmed: the lookup below asks for "Soups",
        // and the box must show the same.
        MakeWithButton(d.FolderBox(), "  Soups ");
        Pick(d.DocTemplate(), "Recipe");
        QTest::mouseClick(d.OKCmd(), Qt::LeftButton);
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(dialog->Accepted());
    EXPECT_FALSE(dialog->Cancelled());
    const int32_t soups = control->FolderIdFromName("Soups");
    ASSERT_NE(soups, -1) << "the folder was made, its name trimmed";
    EXPECT_EQ(FolderCount(), before + 1);
    EXPECT_EQ(dialog->FolderID(), soups);
    EXPECT_EQ(dialog->FolderBox()->Text(), "Soups");
    EXPECT_EQ(dialog->TemplateID(), kRecipeTemplate);
}

TEST_F(MissingDocuments, OKWithAFolderPickedOrNamedToTheButtonTakesItAndMakesNothing)
{
    // The count is taken once, before both cases, so a folder made in either of them would be
    // seen.
    const int before = FolderCount();
    struct Case {
        const char *name;
        // The second case gives "my documents ", which differs from the existing name in case and
        // by a trailing space; it must be matched to that folder, giving its ID and leaving the
        // count alone.
        std::function<void(MissingDocsFrm &)> choose;
    } cases[] = {
        {"picked", [](MissingDocsFrm &d) { Pick(d.FolderBox(), "My Documents"); }},
        {"its name given to the button in another case",
         [](MissingDocsFrm &d) { MakeWithButton(d.FolderBox(), "my documents "); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<MissingDocsFrm>(&form);
        const bool leftOpen = Show([&](MissingDocsFrm &d) {
            c.choose(d);
            QTest::mouseClick(d.OKCmd(), Qt::LeftButton);
        });
        EXPECT_FALSE(leftOpen);
        EXPECT_TRUE(dialog->Accepted());
        EXPECT_EQ(dialog->FolderID(), kMyDocuments);
        EXPECT_EQ(FolderCount(), before) << "no numbered copy of the folder";
    }
}

TEST_F(MissingDocuments, OKWithNoFolderChosenKeepsTheDialogOpenAndMakesNothing)
{
    const int before = FolderCount();
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(blank.size());
        bool openAfterOK = false;
        const bool leftOpen = Show([&](MissingDocsFrm &d) {
            MakeWithButton(d.FolderBox(), blank);
            EXPECT_EQ(d.FolderID(), -1);
            QTest::mouseClick(d.OKCmd(), Qt::LeftButton);
            // Visibility is read inside the callback, straight after OK, because Show hides a
            // dialog that is still up before it returns.
            openAfterOK = d.isVisible();
        });
        EXPECT_TRUE(openAfterOK);
        EXPECT_TRUE(leftOpen);
        EXPECT_FALSE(dialog->Accepted());
        EXPECT_EQ(FolderCount(), before);
    }
}

TEST_F(MissingDocuments, CancelMakesNothingAndReportsCancelled)
{
    const int before = FolderCount();
    struct Case {
        const char *name;
        // The Escape key goes to the combo inside the folder box, where a user's focus may be, and
        // must still close the dialog as a cancel.
        std::function<void(MissingDocsFrm &)> cancel;
    } cases[] = {
        {"the Cancel button", [](MissingDocsFrm &d) { QTest::mouseClick(d.CancelCmd(), Qt::LeftButton); }},
        {"the Escape key", [](MissingDocsFrm &d) { QTest::keyClick(d.FolderBox()->Combo(), Qt::Key_Escape); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same dialog is shown again for the second case and once more below, so its answers
        // must follow the latest showing.
        const bool leftOpen = Show([&](MissingDocsFrm &d) {
            Pick(d.DocTemplate(), "Recipe");
            c.cancel(d);
        });
        EXPECT_FALSE(leftOpen);
        EXPECT_FALSE(dialog->Accepted());
        EXPECT_TRUE(dialog->Cancelled());
        EXPECT_EQ(FolderCount(), before);
        EXPECT_EQ(control->FolderIdFromName("Soups"), -1);
    }
    // OK on the next showing takes the cancel back.
    Show([](MissingDocsFrm &d) {
        Pick(d.FolderBox(), "My Documents");
        QTest::mouseClick(d.OKCmd(), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog->Accepted());
    EXPECT_FALSE(dialog->Cancelled());
}

TEST_F(MissingDocuments, WithoutADatabaseControlItIsAnAssertionAndNothingShows)
{
    // Collects the assertion the call is expected to raise, so that the test can count it and read
    // its signature.
    TestSupport::ExpectReports reports;
    bool timerRan = false;
    bool shown = false;
    // Show is not used because it expects a modal dialog. Should the dialog appear after all, this
    // hides it so that ShowDlg can return and the test can fail normally.
    QTimer::singleShot(0, dialog.get(), [&] {
        timerRan = true;
        shown = dialog->isVisible();
        dialog->hide();
    });
    dialog->ShowDlg(nullptr);
    // ShowDlg is expected to return at once, before the timer has had an event loop to run in, so
    // the test waits for it before reading `shown`.
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerRan; }));
    EXPECT_FALSE(shown);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().endsWith("A-QC87348375")) << reports.Signatures().first().toStdString();
}

} // namespace
} // namespace TheMissingDocumentsDialogChoosesOrCreatesTheFolderTest
