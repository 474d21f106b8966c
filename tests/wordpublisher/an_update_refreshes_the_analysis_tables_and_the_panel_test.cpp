// A published file's analysis tables and nutrition panel follow their program
// document: an update rewrites every cell whose value changed, a second
// table's references show the new values too, and the tables keep their rows.
#include "PublishedTableFixture.h"

#include "wordpublisher/AnalysisTables.h"
#include "wordpublisher/DocumentUpdate.h"
#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/NutritionPanel.h"
#include "wordpublisher/PublishedVariables.h"

#include "tests/common/PrintQString.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace PublishedTable;
using namespace FieldValueFakes;

namespace {

// Publishes a panel and two equal analysis tables, changes the source, updates the file and reads
// it back. The tables follow one another from caret to caret, so the panel is table 0, the first
// analysis table 1 and the second, made of references, 2.
TEST(UpdatingTables, TheCellsShowTheDocumentsNewValues)
{
    GlobalX::ClearRecordedMessages();
    Source source;
    MakeRecipe(source);
    source.references.rdiValues = {{111, 8700.0f}, {3, 46.0f}};
    source.references.rdiP = {{111, 19.3f}, {3, 26.8f}};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Pumpkin soup.docx"));
    {
        // The block ends the publishing step: its package and values are gone before the update,
        // which has to work from the saved file.
        Docx::DocxPackage package = TwoParagraphs();
        PackageVariables variables(package);
        FieldValueTable values;
        BuildFieldValues(source, variables, values);
        WorkingDocument document{package, values, false};
        TableProgress progress;
        const BuiltTable panel = InsertNIP(document, source, {0, 9}, progress);
        const BuiltTable first = InsertAnalysisTable(document, source, panel.caret, TableKind::RDIs,
                                                     Column::RDIPercent, progress);
        InsertAnalysisTable(document, source, first.caret, TableKind::RDIs, Column::RDIPercent, progress);
        ASSERT_TRUE(package.Save(path));
    }
    // Table 1, row 2, cell 2 is energy's RDI percentage, read from the file before the recipe
    // changes.
    const QString oldPercent = CellTextAt(PublishedFile::Read(PublishedFile::ReadFileBytes(path)), 1, 2, 2);

    // The recipe changes: more energy a serve, so a larger share of the RDI.
    source.references.rdiP[111] = 38.6f;
    source.label.panel[0].perServe = QStringLiteral("840kJ");
    PublishedFile::FakeEditor editor;
    editor.source = &source;
    // Empty on purpose: the update fills it, and the new percentage is taken from it below.
    FieldValueTable values;
    const UpdateResult result = UpdateDocument(path, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << PublishedFile::ShownMessages().join(u'|').toStdString();

    const Docx::DocxPackage file = PublishedFile::ReadPublished(PublishedFile::ReadFileBytes(path));
    ASSERT_EQ(file.Body().Tables().size(), 3u);
    EXPECT_EQ(CellTextAt(file, 0, 5, 2), QStringLiteral("840kJ "));
    const QString newPercent = values.Value(QStringLiteral("A_RDIP_111"));
    // Guards the test itself: if 19.3 and 38.6 gave the same text, the checks below would pass
    // without any rewrite.
    EXPECT_NE(newPercent, oldPercent.trimmed());
    EXPECT_EQ(CellTextAt(file, 1, 2, 2), newPercent + QStringLiteral(" "));
    // The cell must still be a reference and not have become a second copy of the named value.
    EXPECT_EQ(CellTagsAt(file, 2, 2, 2), QStringList{RefTag(QStringLiteral("A_RDIP_111"))});
    EXPECT_EQ(CellTextAt(file, 2, 2, 2).trimmed(), newPercent) << "the second table's reference follows";
    // The heading, energy and protein.
    EXPECT_EQ(RowCount(file, 1), 3) << "an analysis table keeps its rows";
    EXPECT_TRUE(result.rewritten.contains(QStringLiteral("A_RDIP_111")));
}

} // namespace
