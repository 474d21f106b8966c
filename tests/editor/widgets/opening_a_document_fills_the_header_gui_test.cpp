// Opening a document in the editor: the name and folder proposed for a new one,
// the folder box of a stored template, a failed load that changes nothing, a
// clean editor after the open, an id that does not exist, and the header rows
// of the product variants.
#include "EditorFixture.h"

#include "common/ProductVariant.h"
#include "editor/NewDocumentProposals.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "ui/controls/CxTitle.h"

#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace OpeningADocumentTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kDietTemplate;
using EditorTest::kRecipeTemplate;

// Stores the folders and documents that the proposals are worked out from. The rows must be in
// place before the editor opens anything, since the tests expect the header to reflect them.
class OpeningADocument : public EditorFixture {
protected:
    int32_t AddFolder(int32_t id, const QString &name)
    {
        // The row is written with plain SQL, past the database control, so its caches are
        // requeried before a test relies on the folder.
        database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (?, ?)"), {id, name});
        control->DBClass()->RequeryCaches();
        return id;
    }
    // A stored document of that name in that folder.
    void AddNamed(int32_t id, const QString &name, int32_t folder, int16_t docType = 1)
    {
        AddStored(id, {}, docType);
        File(id, folder, name);
        control->DBClass()->RequeryCaches();
    }
    static bool Has(const TestSupport::ExpectReports &reports, const QString &kindAndTag)
    {
        // The dash put in front makes the kind match as a whole part: "A-CXCC43-4242" is looked
        // for as "-A-CXCC43-4242" at the end of a signature, and whatever stands before that dash
        // is ignored.
        for (const QString &s : reports.Signatures())
            if (s.endsWith(QLatin1Char('-') + kindAndTag))
                return true;
        return false;
    }
};

// Numbers 1 and 3 are taken, so the gap at 2 is proposed and not 4, the number after the highest.
TEST_F(OpeningADocument, ANewDocumentTakesTheFirstFreeNumberAfterItsTemplatesName)
{
    AddNamed(9201, QStringLiteral("Diet 1"), ProgramDatabase::MyDocumentsFolderId, 2);
    AddNamed(9203, QStringLiteral("Diet 3"), ProgramDatabase::MyDocumentsFolderId, 2);

    editor->OpenDoc(kDietTemplate, true);

    EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Diet 2"));
    EXPECT_EQ(doc()->DocName(), QStringLiteral("Diet 2"));
    EXPECT_TRUE(doc()->isnew());
    EXPECT_EQ(editor->BasedOnBox()->text(), QStringLiteral("Diet"));
    // A new document shows "(New)" where a stored one shows its folder, as in "Recipe -
    // Templates".
    EXPECT_EQ(editor->TitleBar()->Caption(), QStringLiteral("Diet 2 (New)"));
    EXPECT_EQ(editor->NameBox()->selectedText(), QStringLiteral("Diet 2")) << "typing replaces the proposal";
}

TEST_F(OpeningADocument, ANewDocumentIsProposedAFolderButNeverTheTemplatesFolder)
{
    const int32_t recipes = AddFolder(40, QStringLiteral("Recipes"));
    const int32_t documents = AddFolder(41, QStringLiteral("Documents"));
    const QString path = control->DatabasePath();
    struct Case {
        const char *name;
        int32_t remembered; // the "Folders" value for the recipe template, -1 for none
        int32_t expected;
    } cases[] = {
        {"a folder named after the template", -1, recipes},
        {"the remembered folder", documents, documents},
        {"a remembered folder that is gone", 77, documents},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor for each case, so a folder left in the box by the case before cannot pass
        // for a proposal.
        MakeEditor();
        // The first case runs before any folder is remembered.
        if (c.remembered != -1)
            NewDocumentProposals::RememberFolder(path, kRecipeTemplate, c.remembered);
        editor->OpenDoc(kRecipeTemplate, true);
        EXPECT_EQ(editor->FolderBox()->id(), c.expected);
        EXPECT_EQ(editor->FolderBox()->ObjectType(), cxObjectsComboBox::OrdinaryFolders);
        EXPECT_TRUE(editor->FolderBox()->isEnabled());
    }

    // After the stored template, a new diet (no folder named after it, and
    // neither "Documents" nor "My Diets and Recipes" by then) keeps no folder.
    database.Execute(QStringLiteral("DELETE FROM Folders WHERE ID = ?"), {documents});
    control->DBClass()->RequeryCaches();
    MakeEditor();
    editor->OpenDoc(kRecipeTemplate);
    // The box must hold the templates folder first. Otherwise the -1 below would not show that
    // opening the new diet cleared it.
    ASSERT_EQ(editor->FolderBox()->id(), ProgramDatabase::TemplatesFolderId);
    editor->OpenDoc(kDietTemplate, true);
    EXPECT_EQ(editor->FolderBox()->id(), -1);
    EXPECT_EQ(editor->FolderBox()->Text(), QString());
}

TEST_F(OpeningADocument, AStoredTemplateListsEveryFolderAndCannotBeMoved)
{
    editor->OpenDoc(kRecipeTemplate);

    EXPECT_FALSE(doc()->isnew());
    EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Recipe"));
    // The templates folder is listed here, while a new document's box holds OrdinaryFolders. The
    // box is disabled, so the listing serves to show where the template is.
    EXPECT_EQ(editor->FolderBox()->ObjectType(), cxObjectsComboBox::AllFolders);
    EXPECT_FALSE(editor->FolderBox()->isEnabled());
    EXPECT_EQ(editor->FolderBox()->id(), ProgramDatabase::TemplatesFolderId);
    EXPECT_EQ(editor->TitleBar()->Caption(), QStringLiteral("Recipe - Templates"));
}

TEST_F(OpeningADocument, AFailedLoadChangesNothingAndEndsTheLoading)
{
    AddNamed(9211, QStringLiteral("Soup"), ProgramDatabase::MyDocumentsFolderId);
    // No template to be based on: the document cannot be loaded.
    AddDocument(9212, {}, {{QStringLiteral("BasedOnTemplateID"), Variant::Null()}});
    File(9212, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Broken"));
    control->DBClass()->RequeryCaches();
    // A good document is opened first, so there is a name and a caption that the failed open could
    // spoil.
    editor->OpenDoc(9211);
    ASSERT_EQ(editor->NameBox()->text(), QStringLiteral("Soup"));

    QSignalSpy before(editor, &CiboluxCC1::BeforeOpenDocument);
    QSignalSpy after(editor, &CiboluxCC1::AfterOpenDocument);
    editor->OpenDoc(9212);

    // The host hears the announcement before the load is tried, but gets no AfterOpenDocument when
    // it fails. Code that reacts to the first signal cannot count on the second.
    EXPECT_EQ(before.count(), 1);
    EXPECT_EQ(after.count(), 0);
    EXPECT_FALSE(editor->IsLoading());
    EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Soup"));
    EXPECT_EQ(editor->TitleBar()->Caption(), QStringLiteral("Soup - My Documents"));
    EXPECT_EQ(database.Boxes().Count(QStringLiteral("Unable to open document: invalid template")), 1);
}

TEST_F(OpeningADocument, ANewDocumentOpensCleanAndTellsTheHostBeforeAndAfter)
{
    AddFolder(40, QStringLiteral("Recipes"));
    // Both handlers write to one list, which proves the order of the signals. Two separate counts
    // could not.
    QList<QString> order;
    QObject::connect(editor, &CiboluxCC1::BeforeOpenDocument, editor, [&] { order << QStringLiteral("before"); });
    QObject::connect(editor, &CiboluxCC1::AfterOpenDocument, editor, [&] {
        order << QStringLiteral("after");
        // Checked inside the handler, because the loading must have ended by the time the host is
        // told and not just by the time OpenDoc returns.
        EXPECT_FALSE(editor->IsLoading());
    });
    // Marked modified beforehand, so the clean flag checked below has to come from the open
    // itself.
    editor->setDirty(true);

    editor->OpenDoc(kRecipeTemplate, true);

    EXPECT_EQ(order, (QList<QString>{QStringLiteral("before"), QStringLiteral("after")}));
    EXPECT_FALSE(editor->Dirty());
    EXPECT_FALSE(editor->IsLoading());
    EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Recipe 1"));
    EXPECT_EQ(editor->FolderBox()->Text(), QStringLiteral("Recipes"));
    EXPECT_EQ(editor->Style(), 1);
    EXPECT_FALSE(editor->AutoSaveTimer()->isActive());
}

TEST_F(OpeningADocument, AnIdThatDoesNotExistIsAnAssertionBeforeAnythingHappens)
{
    editor->OpenDoc(kRecipeTemplate);
    // Connected after the good open, so the count covers the failing call alone.
    QSignalSpy before(editor, &CiboluxCC1::BeforeOpenDocument);
    {
        // The block limits the expected reports to this one call. The id that was asked for, 4242,
        // is the last part of the signature.
        TestSupport::ExpectReports reports;
        editor->OpenDoc(4242);
        EXPECT_TRUE(Has(reports, QStringLiteral("A-CXCC43-4242"))) << reports.Signatures().join(' ').toStdString();
        EXPECT_EQ(reports.Count(), 1);
    }
    EXPECT_EQ(before.count(), 0);
    // The document opened before stays the current one.
    EXPECT_EQ(doc()->docid(), kRecipeTemplate);
}

TEST_F(OpeningADocument, NewDocStartsFromTheDatabasesStartUpTemplate)
{
    // The fixture's database names document 0 as its start-up template.
    ASSERT_EQ(control->StartUpTemplateID(), 0);
    // Zero is a real document id here, so code on this path must not take it for "no document".
    AddDocument(0, {});
    File(0, ProgramDatabase::TemplatesFolderId, QStringLiteral("Standard"));
    control->DBClass()->RequeryCaches();

    editor->NewDoc();

    EXPECT_TRUE(doc()->isnew());
    EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Standard 1"));
    EXPECT_EQ(editor->BasedOnBox()->text(), QStringLiteral("Standard"));
}

TEST_F(OpeningADocument, TheBasedOnRowIsHiddenUnderMenuvo)
{
    AddNamed(9221, QStringLiteral("Soup"), ProgramDatabase::MyDocumentsFolderId);
    // The same editor opens the same document under both names, so the rows have to be set on each
    // open and not once when the editor is built.
    for (const char *program : {"cibolux", "menuvo"}) {
        SCOPED_TRACE(program);
        MainModule::SetProgramName(QString::fromLatin1(program));
        // The expected state is asked of MainModule after the name is set, so it follows the
        // program's own test for the name.
        const bool menuvo = MainModule::IsMenuvo();
        editor->OpenDoc(9221);
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // for a row whose window is not on screen.
        for (const char *name : {"BLabel", "BasedOnBox", "ChangeTemplateCmd"})
            EXPECT_EQ(editor->findChild<QWidget *>(QLatin1String(name))->isHidden(), menuvo) << name;
        for (const char *name : {"NLabel", "NameBox", "FLabel", "FolderBox", "DLabel", "DescriptionBox"})
            EXPECT_FALSE(editor->findChild<QWidget *>(QLatin1String(name))->isHidden()) << name;
        EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("DLabel"))->text(), QStringLiteral("Description:"));
    }
    // The name is set on MainModule and not on the editor, so it is put back for what runs next.
    // The loop uses EXPECT checks, which do not leave the test, so a failed one still reaches this
    // line.
    MainModule::SetProgramName(QStringLiteral("cibolux"));
}

} // namespace
} // namespace OpeningADocumentTest
