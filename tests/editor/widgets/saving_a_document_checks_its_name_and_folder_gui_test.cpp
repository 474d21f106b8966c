// Saving from the editor: the checks and questions before a save with their
// messages, the Save As dialog that names a new document, names taken in a
// folder, blank names and names with control characters refused, a copy saved
// under another name, and a copy whose write failed leaving the editor able to
// save the document it shows.
#include "EditorFixture.h"

#include "common/MessageBoxes.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/OpenSaveAsDialog.h"
#include "document/SaveDraws.h"
#include "editor/NewDocumentProposals.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "ui/controls/CxTitle.h"

#include <QLineEdit>
#include <functional>
#include <memory>

namespace SavingADocumentTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kDietTemplate;
using EditorTest::kRecipeTemplate;

// The dialog's children that the database control binds to itself.
class BoundList : public QWidget {
    Q_OBJECT
public:
    // The object name is what identifies the child, as both lists are of this one class.
    BoundList(const char *name, QWidget *parent) : QWidget(parent) { setObjectName(QLatin1String(name)); }
    // Q_INVOKABLE lets this be called by name through the meta-object, by code that does not know
    // the class. Since Q_OBJECT stands in a .cpp file, the .moc include at the end of the file is
    // needed to link.
    Q_INVOKABLE void SetDataSource(DatabaseControl *) {}
};

// What the Save As dialog does when it is shown, and what it was shown with.
struct SaveAsScript {
    // The test fills in cancel, name and folder before a save; the form writes shown, proposedName
    // and proposedFolder when the dialog is asked for. The script belongs to the test and outlives
    // the forms, so the count runs on over several dialogs.
    bool cancel = false;
    QString name; // empty: the proposed name stays
    // -2 is used because -1 already means "no folder" in the folder box.
    int32_t folder = -2; // -2: the proposed folder stays
    int shown = 0;
    QString proposedName;
    int32_t proposedFolder = -2;
};

// Stands in for the dialog without waiting for a user. The caller puts its proposal in through the
// setters, ShowSaveAsDialog notes it and applies the script, and the caller then reads the outcome
// from the getters.
class ScriptedSaveAsForm : public OpenSaveAsForm {
public:
    explicit ScriptedSaveAsForm(SaveAsScript &script) : script_(script)
    {
        // The children belong to form_ through Qt's parent link and are deleted with it.
        new BoundList("Folders", &form_);
        new BoundList("DocList", &form_);
    }
    QWidget *Form() override { return &form_; }
    QString DocName() const override { return name_; }
    void setDocName(const QString &name) override { name_ = name; }
    int32_t FolderID() const override { return folder_; }
    void setFolderID(int32_t id) override { folder_ = id; }
    int32_t docid() const override { return -1; }
    bool Cancelled() const override { return cancelled_; }
    void ShowSaveAsDialog(DBCC &, QWidget *) override
    {
        ++script_.shown;
        // The proposal is noted before the script's answer replaces it, or the test would read
        // back its own values.
        script_.proposedName = name_;
        script_.proposedFolder = folder_;
        cancelled_ = script_.cancel;
        // Only an empty name keeps the proposal. A name of spaces is not empty, so it gets through
        // to the caller, which the test for blank names needs.
        if (!script_.name.isEmpty())
            name_ = script_.name;
        if (script_.folder != -2)
            folder_ = script_.folder;
    }
    void ShowOpenDialog(DBCC &, QWidget *) override { cancelled_ = true; }

private:
    SaveAsScript &script_;
    QWidget form_;
    QString name_;
    int32_t folder_ = -1;
    // Counts as cancelled until it has been shown, so a form that was made but not shown gives no
    // consent.
    bool cancelled_ = true;
};

class ScriptedDialogs : public OpenSaveAsDialogs {
public:
    explicit ScriptedDialogs(SaveAsScript &script) : script_(script) {}
    std::unique_ptr<OpenSaveAsForm> NewOpenSaveAsDialog() override
    {
        // Each request gets a new form, so a name or folder from an earlier dialog survives only
        // if the editor proposes it again.
        return std::make_unique<ScriptedSaveAsForm>(script_);
    }

private:
    SaveAsScript &script_;
};

// Answers every box with the answer given (the box's own default with 0) and keeps them.
class Answering {
public:
    explicit Answering(int answer = 0)
    {
        // The presenter holds a pointer to this object, so the object must stay where it is for as
        // long as the presenter is installed.
        previous_ = GlobalX::SetMessagePresenter([this, answer](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            return answer != 0 ? answer : box.DefaultResult();
        });
    }
    // Puts back whatever was installed before, which lets these objects nest: the inner one must
    // go first, as it does with local variables.
    ~Answering() { GlobalX::SetMessagePresenter(previous_); }
    std::vector<GlobalX::ComposedMessage> boxes;

private:
    GlobalX::MessagePresenter previous_;
};

// The box a message call composes, for comparing with the one the editor showed.
GlobalX::ComposedMessage Composed(const std::function<void()> &show)
{
    // Takes over from any Answering already at work in the test, so the box composed for
    // comparison is not added to the boxes the editor showed. If the call shows nothing, an empty
    // message comes back.
    Answering answering;
    show();
    return answering.boxes.empty() ? GlobalX::ComposedMessage() : answering.boxes.front();
}

// The next document save fails inside its transaction, as the stress test makes it fail.
class FailingSave {
public:
    // The three switches are kept as they were found, and the destructor puts those values back
    // instead of simply turning them off.
    FailingSave()
        : handlers_(DebugMod::ErrorHandlersOn), stress_(DebugMod::StressTestRunning), inject_(DebugMod::InjectErrorsOn)
    {
        DebugMod::ErrorHandlersOn = true;
        DebugMod::StressTestRunning = true;
        DebugMod::InjectErrorsOn = true;
        // A draw that gives the same number each time, so the failure does not depend on chance.
        previous_ = SaveDraws::ReplaceFaultDraw([] { return 1; });
    }
    ~FailingSave()
    {
        DebugMod::ErrorHandlersOn = handlers_;
        DebugMod::StressTestRunning = stress_;
        DebugMod::InjectErrorsOn = inject_;
        // Without this, the save that a test makes after the failed one would fail as well.
        SaveDraws::ReplaceFaultDraw(previous_);
    }

private:
    bool handlers_;
    bool stress_;
    bool inject_;
    SaveDraws::FaultDraw previous_;
};

const QString kCrLf = QStringLiteral("\r\n");

class SavingADocument : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The factory refers to the script member of this fixture, so a test can change the script
        // at any time before the dialog is shown.
        SetOpenSaveAsDialogs(std::make_shared<ScriptedDialogs>(script));
    }
    void TearDown() override
    {
        // The factory goes before the fixture does, since it refers to the script inside it.
        SetOpenSaveAsDialogs(nullptr);
        // Reset here and not in the test that sets it, because TearDown also runs after a failed
        // assertion.
        MainModule::SaveTestMode = false;
        EditorFixture::TearDown();
    }

    int32_t AddFolder(int32_t id, const QString &name)
    {
        database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (?, ?)"), {id, name});
        control->DBClass()->RequeryCaches();
        return id;
    }
    void AddNamed(int32_t id, const QString &name, int32_t folder, int16_t docType = 1)
    {
        // Has one ingredient line, so the saves in these tests write a document with contents.
        AddStored(id, {{CalcTest::Flour, QStringLiteral("100 g")}}, docType);
        File(id, folder, name);
        control->DBClass()->RequeryCaches();
    }
    // The stored documents as "id name folder", in id order.
    QStringList Stored()
    {
        // The three columns are read with the same ordered query, so index i means the same
        // document in each. Comparing two such lists shows an added, removed, renamed or moved
        // document.
        const QString sql = QStringLiteral("SELECT ID, Name, FolderID FROM Documents ORDER BY ID");
        const QStringList ids = database.Column(sql, QStringLiteral("ID"));
        const QStringList names = database.Column(sql, QStringLiteral("Name"));
        const QStringList folders = database.Column(sql, QStringLiteral("FolderID"));
        QStringList rows;
        for (int i = 0; i < ids.size(); ++i)
            rows << ids[i] + QLatin1Char(' ') + names[i] + QLatin1Char(' ') + folders[i];
        return rows;
    }
    // How many stored documents have that name.
    int Named(const QString &name)
    {
        // Counts over all folders, so a copy that landed in the wrong one is found too.
        const QString sql = QStringLiteral("SELECT ID FROM Documents WHERE Name = '%1'").arg(name);
        return int(database.Column(sql, QStringLiteral("ID")).size());
    }
    bool Save2()
    {
        // Starts as false, so a save that returns without touching it counts as refused.
        bool success = false;
        editor->Save2(&form, success);
        return success;
    }
    bool SaveAs2()
    {
        bool success = false;
        editor->SaveAs2(&form, success);
        return success;
    }

    SaveAsScript script;
};

TEST_F(SavingADocument, EachRefusalShowsItsMessageAndWritesNothing)
{
    AddNamed(9301, QStringLiteral("Soup"), ProgramDatabase::MyDocumentsFolderId);
    AddNamed(9302, QStringLiteral("Stew"), ProgramDatabase::MyDocumentsFolderId);
    const QString templateQuestion =
        QStringLiteral("You are saving changes to a document template."
                       " If you continue, these changes will be reflected in ");
    const QString templateQuestionEnd =
        QStringLiteral(" If you want to save a copy of this template you should use the Save As command instead.") +
        kCrLf + kCrLf + QStringLiteral("Do you want to continue?");
    // The change is the edit that provokes the refusal. The expected box is a call to the message
    // function itself, so the comparison covers whatever that function adds to the text and the
    // style it picks.
    struct Case {
        const char *name;
        int32_t open;
        std::function<void(CiboluxCC1 *)> change;
        std::function<void()> expected;
        bool generalPane;
    } cases[] = {
        {"a blank name", 9301, [](CiboluxCC1 *e) { e->NameBox()->setText(QStringLiteral("   ")); },
         [] {
             GlobalX::ShowError(QStringLiteral("No name is specified.") + kCrLf + kCrLf +
                                QStringLiteral("In the Name box, type the name you want for the document."));
         },
         true},
        {"a name with a control character", 9301,
         [](CiboluxCC1 *e) { e->NameBox()->setText(QStringLiteral("Soup\tof the day")); },
         [] { GlobalX::ShowError(QStringLiteral("A name cannot contain control characters such as tabs or line breaks.")); },
         true},
        {"no folder", 9301, [](CiboluxCC1 *e) { e->FolderBox()->setId(-1); },
         [] {
             GlobalX::ShowError(QStringLiteral("No folder is selected.") + kCrLf + kCrLf +
                                QStringLiteral("In the Folder box, select a folder from the drop-down list, or "
                                               "create a new folder."));
         },
         true},
        {"a template documents are based on", kRecipeTemplate,
         [](CiboluxCC1 *e) { e->NameBox()->setText(QStringLiteral("Recipe changed")); },
         [&] {
             // The two template cases share the start and the end of the question. The middle part
             // differs: it mentions existing documents only when some are based on the template.
             GlobalX::AskYesNo(templateQuestion +
                               QStringLiteral("all the documents already based on this template and any new "
                                              "documents you create using this template.") +
                               templateQuestionEnd);
         },
         false},
        {"a template nothing is based on", kDietTemplate,
         [](CiboluxCC1 *e) { e->NameBox()->setText(QStringLiteral("Diet changed")); },
         [&] {
             GlobalX::AskYesNo(templateQuestion +
                               QStringLiteral("any new documents you create using this template.") +
                               templateQuestionEnd);
         },
         false},
        {"a name taken in the folder", 9302, [](CiboluxCC1 *e) { e->NameBox()->setText(QStringLiteral("Soup")); },
         [] {
             GlobalX::ErrorBox(QStringLiteral("Cannot save Soup. A document with this name already exists in "
                                              "My Documents."));
         },
         false},
    };
    const QStringList before = Stored();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MakeEditor();
        editor->OpenDoc(c.open);
        // Starts on another pane, so that a jump to the general pane can be seen.
        editor->setView(CiboluxCC1::PaneFoodItems);
        // The edit comes after the open, which fills the header and would overwrite it.
        c.change(editor);
        editor->setDirty(true);

        // "No" turns down the two template questions.
        Answering answers(GlobalX::Msg::ResultNo);
        EXPECT_FALSE(Save2());

        // An ASSERT, because the lines below read the first box and must not run without one.
        ASSERT_EQ(answers.boxes.size(), 1u);
        const GlobalX::ComposedMessage expected = Composed(c.expected);
        EXPECT_EQ(answers.boxes[0].text, expected.text);
        EXPECT_EQ(answers.boxes[0].style, expected.style);
        // The mistakes in the name or folder box take the user to the pane where they are put
        // right. For the other cases the pane is left unchecked.
        if (c.generalPane) {
            EXPECT_EQ(editor->View(), CiboluxCC1::PaneGeneral);
        }
        EXPECT_TRUE(editor->Dirty());
        EXPECT_EQ(Stored(), before);
        // These are stored documents, so the refusal comes without a Save As dialog.
        EXPECT_EQ(script.shown, 0);
    }
}

TEST_F(SavingADocument, ANewDocumentIsNamedInTheDialogUntilTheUserTypesAName)
{
    const int32_t recipes = AddFolder(40, QStringLiteral("Recipes"));
    editor->OpenDoc(kRecipeTemplate, true);
    // Taken after the open, since a new document is not among the stored ones until it is saved.
    const QStringList before = Stored();

    // First round: the dialog is cancelled. It must have been offered the header's proposal,
    // "Recipe 1" in "Recipes", and the document must stay new so that it can be saved again.
    script.cancel = true;
    EXPECT_FALSE(Save2());
    EXPECT_EQ(script.shown, 1);
    EXPECT_EQ(script.proposedName, QStringLiteral("Recipe 1"));
    EXPECT_EQ(script.proposedFolder, recipes);
    EXPECT_TRUE(doc()->isnew());
    EXPECT_EQ(Stored(), before);

    // Second round on the same editor, with both the name and the folder changed in the dialog.
    // The header, the caption and the stored row must all follow the dialog and not the first
    // proposal.
    script.cancel = false;
    script.name = QStringLiteral("Bread");
    script.folder = ProgramDatabase::MyDocumentsFolderId;
    Answering answers;
    EXPECT_TRUE(Save2());
    EXPECT_EQ(script.shown, 2);
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_FALSE(doc()->isnew());
    EXPECT_FALSE(editor->Dirty());
    EXPECT_EQ(Named(QStringLiteral("Bread")), 1);
    EXPECT_EQ(control->DocFolderID(doc()->docid()), ProgramDatabase::MyDocumentsFolderId);
    EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Bread"));
    EXPECT_EQ(editor->FolderBox()->id(), ProgramDatabase::MyDocumentsFolderId);
    EXPECT_EQ(editor->TitleBar()->Caption(), QStringLiteral("Bread - My Documents"));
    // The chosen folder is kept in two places: this user setting, and the value for each template
    // that is checked below.
    EXPECT_EQ(control->GetUserSettingLong(QString(), QStringLiteral("LastSaveFolder"), -1),
              ProgramDatabase::MyDocumentsFolderId);

    // The next new recipe is proposed where this one went.
    EXPECT_EQ(NewDocumentProposals::RememberedFolder(control->DatabasePath(), kRecipeTemplate),
              ProgramDatabase::MyDocumentsFolderId);
    editor->OpenDoc(kRecipeTemplate, true);
    // The remembered folder now wins over "Recipes", which was proposed at the start because of
    // its name.
    EXPECT_EQ(editor->FolderBox()->id(), ProgramDatabase::MyDocumentsFolderId);
}

TEST_F(SavingADocument, TheSaveTestModeSavesANewDocumentUnderItsProposedName)
{
    const int32_t recipes = AddFolder(40, QStringLiteral("Recipes"));
    editor->OpenDoc(kRecipeTemplate, true);
    // Set after the open, so it is the save that looks at it. The dialog is skipped and the
    // header's name and folder are used as they stand.
    MainModule::SaveTestMode = true;

    EXPECT_TRUE(Save2());

    EXPECT_EQ(script.shown, 0);
    EXPECT_EQ(Named(QStringLiteral("Recipe 1")), 1);
    EXPECT_EQ(control->DocFolderID(doc()->docid()), recipes);
    EXPECT_EQ(editor->TitleBar()->Caption(), QStringLiteral("Recipe 1 - Recipes"));
}

TEST_F(SavingADocument, ANameIsTakenOnlyInTheSameFolder)
{
    const int32_t soups = AddFolder(40, QStringLiteral("Soups"));
    struct Case {
        int32_t other;
        int32_t otherFolder;
        int32_t saved;
        bool refused;
    } cases[] = {
        {9311, ProgramDatabase::MyDocumentsFolderId, 9312, true},
        {9313, soups, 9314, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refused);
        AddNamed(c.other, QStringLiteral("Broth"), c.otherFolder);
        AddNamed(c.saved, QStringLiteral("Stew"), ProgramDatabase::MyDocumentsFolderId);
        MakeEditor();
        editor->OpenDoc(c.saved);
        editor->NameBox()->setText(QStringLiteral("Broth"));

        Answering answers;
        EXPECT_EQ(Save2(), !c.refused);
        EXPECT_EQ(answers.boxes.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(control->DocName(c.saved), c.refused ? QStringLiteral("Stew") : QStringLiteral("Broth"));
        // Frees the name for the next case. If 9311 were still "Broth" in My Documents, renaming
        // 9314 there would be refused, and the case would no longer be about the other folder.
        database.Execute(QStringLiteral("UPDATE Documents SET Name = 'Gone' WHERE ID = ?"), {c.other});
        control->DBClass()->RequeryCaches();
    }
}

TEST_F(SavingADocument, SaveAsOntoItsOwnNameAndFolderIsRefused)
{
    // The odd capitals are on purpose: the message must show "my Recipe" as "My recipe".
    AddNamed(9321, QStringLiteral("my Recipe"), ProgramDatabase::MyDocumentsFolderId);
    editor->OpenDoc(9321);
    const QStringList before = Stored();

    // The script is left at its defaults, so the dialog gives back the document's own name and
    // folder. Save accepts those for a stored document; Save As, which makes a second one, has to
    // refuse them.
    Answering answers;
    EXPECT_FALSE(SaveAs2());

    EXPECT_EQ(script.shown, 1);
    ASSERT_EQ(answers.boxes.size(), 1u);
    const GlobalX::ComposedMessage expected = Composed([] {
        GlobalX::ErrorBox(QStringLiteral("This document cannot be saved as My recipe in My Documents. A document "
                                         "with this name already exists in this folder."));
    });
    EXPECT_EQ(answers.boxes[0].text, expected.text);
    EXPECT_EQ(answers.boxes[0].style, expected.style);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(doc()->docid(), 9321);
}

TEST_F(SavingADocument, SaveAsRefusesABlankNameOrOneWithAControlCharacterFromTheDialog)
{
    AddNamed(9351, QStringLiteral("Stew"), ProgramDatabase::MyDocumentsFolderId);
    const struct {
        const char *name;
        // A QString keeps its length apart from its characters, so the NUL in the last case stays
        // part of the name. A plain C string would end before it.
        QString typed;
        std::function<void()> expected;
    } cases[] = {
        {"a blank name", QStringLiteral("   "),
         [] {
             GlobalX::ShowError(QStringLiteral("No name is specified.") + kCrLf + kCrLf +
                                QStringLiteral("In the Name box, type the name you want for the document."));
         }},
        {"a line break", QStringLiteral("Stew\r\ncopy"),
         [] { GlobalX::ShowError(QStringLiteral("A name cannot contain control characters such as tabs or line breaks.")); }},
        {"a NUL", QStringLiteral("Stew") + QChar(0),
         [] { GlobalX::ShowError(QStringLiteral("A name cannot contain control characters such as tabs or line breaks.")); }},
    };
    const QStringList before = Stored();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MakeEditor();
        editor->OpenDoc(9351);
        // The document's own name is valid, so the refusal must come from checking what the dialog
        // returned and not what the header shows.
        script.name = c.typed;

        Answering answers;
        EXPECT_FALSE(SaveAs2());

        ASSERT_EQ(answers.boxes.size(), 1u);
        const GlobalX::ComposedMessage expected = Composed(c.expected);
        EXPECT_EQ(answers.boxes[0].text, expected.text);
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(doc()->docid(), 9351);
        // The refused name must not reach the header, where the next plain save would pick it up.
        EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Stew"));
    }
}

TEST_F(SavingADocument, ANameStoredWithAControlCharacterElsewhereStaysSavableUnchanged)
{
    AddNamed(9361, QStringLiteral("Old\tsoup"), ProgramDatabase::MyDocumentsFolderId);
    editor->OpenDoc(9361);
    // The modified flag is set but the name is left alone. A tab typed into the name box is
    // refused in the first test of this class; here the tab was already stored, so the document
    // must remain savable.
    editor->setDirty(true);

    Answering answers;
    EXPECT_TRUE(Save2());
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(control->DocName(9361), QStringLiteral("Old\tsoup"));
}

TEST_F(SavingADocument, SaveAsWritesACopyThatTheNextSaveWrites)
{
    AddNamed(9331, QStringLiteral("Stew"), ProgramDatabase::MyDocumentsFolderId);
    editor->OpenDoc(9331);
    script.name = QStringLiteral("Stew copy");
    editor->setDirty(true);

    Answering answers;
    EXPECT_TRUE(SaveAs2());

    // After the save the editor shows the copy, under a new id, while the original row keeps its
    // name.
    const int32_t copy = doc()->docid();
    EXPECT_NE(copy, 9331);
    EXPECT_FALSE(doc()->isnew());
    EXPECT_FALSE(editor->Dirty());
    EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Stew copy"));
    EXPECT_EQ(editor->TitleBar()->Caption(), QStringLiteral("Stew copy - My Documents"));
    EXPECT_EQ(control->DocName(9331), QStringLiteral("Stew"));
    EXPECT_EQ(control->DocName(copy), QStringLiteral("Stew copy"));

    // The second save must go to the copy's own row. Its name is already in that folder, but held
    // by the document itself, so it does not count as taken.
    editor->setDirty(true);
    EXPECT_TRUE(Save2());
    EXPECT_EQ(doc()->docid(), copy);
    // Still one: the second save updated the copy and did not add another.
    EXPECT_EQ(Named(QStringLiteral("Stew copy")), 1);
    EXPECT_EQ(control->DocName(9331), QStringLiteral("Stew"));
    EXPECT_TRUE(answers.boxes.empty());
    // One dialog for the two saves, the one from Save As.
    EXPECT_EQ(script.shown, 1);
}

TEST_F(SavingADocument, AfterACopyFailedToBeWrittenSaveWritesTheDocumentShown)
{
    AddNamed(9341, QStringLiteral("Stew"), ProgramDatabase::MyDocumentsFolderId);
    editor->OpenDoc(9341);
    script.name = QStringLiteral("Stew copy");
    editor->setDirty(true);
    {
        Answering answers;
        // Lives in this block only, so the save further down writes normally.
        FailingSave failing;
        EXPECT_FALSE(SaveAs2());
        EXPECT_EQ(answers.boxes.size(), 1u) << "the document reports its failed write";
    }
    EXPECT_EQ(Named(QStringLiteral("Stew copy")), 0);
    // The id, name and folder must be those of "Stew" again. If the document kept the copy's name
    // or counted as new, the next save would write the wrong thing or ask for a name.
    EXPECT_EQ(doc()->docid(), 9341);
    EXPECT_EQ(doc()->DocName(), QStringLiteral("Stew"));
    EXPECT_EQ(doc()->FolderID(), ProgramDatabase::MyDocumentsFolderId);
    EXPECT_FALSE(doc()->isnew());
    // Nothing was written, so the user's changes still count as unsaved.
    EXPECT_TRUE(editor->Dirty());

    Answering answers;
    EXPECT_TRUE(Save2());
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(script.shown, 1) << "no second dialog";
    EXPECT_EQ(doc()->docid(), 9341);
    EXPECT_EQ(Named(QStringLiteral("Stew")), 1);
    EXPECT_FALSE(editor->Dirty());
}

} // namespace
} // namespace SavingADocumentTest

#include "saving_a_document_checks_its_name_and_folder_gui_test.moc"
