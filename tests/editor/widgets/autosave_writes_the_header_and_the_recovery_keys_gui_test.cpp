// The editor's autosave when its host asks for it: nothing at all without
// changes, else the header into the document, the autosave file and the
// recovery keys; the editor never autosaves on its own.
#include "EditorFixture.h"

#include "common/SettingsStore.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "session/DBClass.h"

#include <QFile>
#include <QLineEdit>
#include <QTimer>

namespace AutosaveTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kRecipeTemplate;

const QString kGeneral = QStringLiteral("General");

class Autosave : public EditorFixture {
protected:
    // A key that is not there reads as "?", so a test that expects an empty string proves the key
    // was written empty and not just missing.
    QString Key(const QString &name)
    {
        return Win32API::ReadSetting(kGeneral, name, Variant(QStringLiteral("?")), Win32API::SettingType::Text);
    }
    // Either of the two autosave files of the database.
    bool AutosaveFileWritten() const
    {
        // The file name carries a counter of 1 or 2. Either file counts, so the tests don't depend
        // on which of the two an autosave picks.
        for (int32_t counter : {1, 2})
            if (QFile::exists(DBClass::AutoSaveFileNameOf(control->DatabasePath(), counter)))
                return true;
        return false;
    }
    int32_t AddFolder(int32_t id, const QString &name)
    {
        // The row goes straight into the table, past the control, so the caches have to be queried
        // again before the folder box can show the new folder.
        database.Execute(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (?, ?)"), {id, name});
        control->DBClass()->RequeryCaches();
        return id;
    }
};

TEST_F(Autosave, ADocumentWithoutChangesWritesNothingAndKeepsTheKeys)
{
    AddStored(9401);
    Reread();
    editor->OpenDoc(9401);
    // Both keys get values that an autosave would replace. Finding them unchanged afterwards shows
    // that the keys were neither written nor cleared.
    Win32API::WriteSetting(kGeneral, QStringLiteral("RecoverDBPath"), Variant(QStringLiteral("/earlier.CXB")));
    Win32API::WriteSetting(kGeneral, QStringLiteral("RecoverType"), Variant(QStringLiteral("APPWINDOW")));
    ASSERT_FALSE(editor->Dirty2());

    editor->AutoSave();

    EXPECT_FALSE(AutosaveFileWritten());
    EXPECT_EQ(Key(QStringLiteral("RecoverDBPath")), QStringLiteral("/earlier.CXB"));
    EXPECT_EQ(Key(QStringLiteral("RecoverType")), QStringLiteral("APPWINDOW"));
}

TEST_F(Autosave, ANewDocumentGoesWithItsProposedNameAndTheFolderBoxsFolder)
{
    const int32_t recipes = AddFolder(40, QStringLiteral("Recipes"));
    // With the box on "Recipes" the document takes folder 40. With the box emptied through id -1
    // it takes -1 and does not fall back to the proposed folder.
    struct Case {
        bool emptyFolderBox;
        int32_t folder;
    } cases[] = {{false, recipes}, {true, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.emptyFolderBox);
        MakeEditor();
        editor->OpenDoc(kRecipeTemplate, true);
        ASSERT_EQ(editor->FolderBox()->Text(), QStringLiteral("Recipes"));
        if (c.emptyFolderBox)
            editor->FolderBox()->setId(-1);
        // Two leading blanks turn the proposed name into "  Recipe 1". The autosave must trim it
        // in the document and in the box alike, so both are compared with "Recipe 1".
        editor->NameBox()->setText(QStringLiteral("  ") + editor->NameBox()->text());
        editor->setDirty(true);

        editor->AutoSave();

        EXPECT_TRUE(AutosaveFileWritten());
        EXPECT_EQ(doc()->DocName(), QStringLiteral("Recipe 1"));
        EXPECT_EQ(editor->NameBox()->text(), QStringLiteral("Recipe 1"));
        EXPECT_EQ(doc()->FolderID(), c.folder);
        EXPECT_TRUE(doc()->isnew()) << "nothing went to the database";
        EXPECT_TRUE(editor->Dirty());
        EXPECT_EQ(Key(QStringLiteral("RecoverDBPath")), control->DatabasePath());
        // A new document leaves this key present but empty; "?" here would mean that it was never
        // written.
        EXPECT_EQ(Key(QStringLiteral("RecoverType")), QString());
        EXPECT_EQ(doc()->DataProperty(QStringLiteral("DocType")).ToInt32(), 1) << "the header went into the document";
    }
}

TEST_F(Autosave, TheEditorNeverAutosavesOnItsOwn)
{
    AddStored(9411);
    Reread();
    editor->OpenDoc(9411);
    // Even a modified document leaves the timer idle. Its interval of 15000 ms is set all the
    // same, so only a start is missing.
    editor->setDirty(true);
    EXPECT_FALSE(editor->AutoSaveTimer()->isActive());
    EXPECT_EQ(editor->AutoSaveTimer()->interval(), 15000);
}

} // namespace
} // namespace AutosaveTest
