// A transfer file handed to the editor reaches the importer installed for the
// program; the least importer says it cannot read the file and changes nothing.
#include "EditorFixture.h"

#include "common/MessageBoxes.h"
#include "editor/widgets/TransferFileImport.h"

namespace TransferFilesTest {
namespace {

class TransferFiles : public EditorTest::EditorFixture {};

class CountingImport : public TransferFileImport {
public:
    void ImportCASTTransferData(CiboluxCC1 &editor, const QString &path) override
    {
        seen = &editor;
        paths << path;
    }
    CiboluxCC1 *seen = nullptr;
    QStringList paths;
};

TEST_F(TransferFiles, WithoutAnImporterTheFileIsNamedInAnErrorAndNothingChanges)
{
    AddStored(9501);
    Reread();
    ASSERT_TRUE(doc()->OpenDoc(9501, false));
    auto &shown = database.Boxes().shown;
    shown.clear();
    editor->ImportCASTTransferData(QStringLiteral("/tmp/day1.cst"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Unable to import /tmp/day1.cst.")));
    EXPECT_EQ(shown[0].Icon(), GlobalX::Msg::Critical);
    EXPECT_FALSE(editor->Dirty());
}

TEST_F(TransferFiles, AnInstalledImporterReceivesTheEditorAndThePath)
{
    auto import = std::make_shared<CountingImport>();
    SetTransferFileImport(import);
    editor->ImportCASTTransferData(QStringLiteral("/tmp/day2.cst"));
    SetTransferFileImport(nullptr);
    EXPECT_EQ(import->seen, editor);
    EXPECT_EQ(import->paths, QStringList{QStringLiteral("/tmp/day2.cst")});
}

} // namespace
} // namespace TransferFilesTest
