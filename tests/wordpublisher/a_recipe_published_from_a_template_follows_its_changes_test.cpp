// The publishing path without a window, over the field values of a faked
// recipe: a template with "<DOCNAME>" and "<SERVEWT>" values becomes a new
// file with the recipe's name and serve weight and its identifying
// variables; after the serve weight changes an update rewrites that value
// alone; a source that fails leaves the file as it was and says why.
#include "FieldValueFakes.h"
#include "PublishedFileFixture.h"

#include "tests/common/PrintQString.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace PublishedFile;
using namespace WordPublisher;

namespace {

// Each test gets its own folder, template, fake recipe and message list. The editor keeps a
// pointer to `recipe`, so a test changes a member of `recipe` and the next update reads it with no
// further wiring. `recipe` is declared before `editor` and so outlives it.
struct RecipePublishing : ::testing::Test {
    QTemporaryDir folder;
    QString templatePath;
    QString path;
    FieldValueFakes::FakeSource recipe;
    FakeEditor editor;
    FieldValueTable values;

    RecipePublishing()
    {
        templatePath = folder.filePath(QStringLiteral("Recipe card.dotx"));
        path = folder.filePath(QStringLiteral("Pumpkin soup.docx"));
        // The second control sits between two plain runs, so the expected "One serve is 250 g"
        // proves both that the placeholder is replaced and that the text around it stays.
        WriteFile(templatePath,
                  Package(Paragraph(Control(QStringLiteral("DOCNAME"), QStringLiteral("<DOCNAME>"), 1))
                              + Paragraph(TextRun(QStringLiteral("One serve is ")) + Control(QStringLiteral("SERVEWT"), QStringLiteral("<SERVEWT>"), 2)
                                          + TextRun(QStringLiteral(" g"))),
                          {}, true));
        FieldValueFakes::MakeRecipe(recipe);
        recipe.userId.clear();
        editor.source = &recipe;
        // Unlike the source pointer, the id and name are assigned once here; a test that renames
        // `recipe` later has to set `editor.name` too.
        editor.id = recipe.id;
        editor.name = recipe.name;
        // Messages are recorded globally, so what earlier code left would otherwise show up in the
        // checks on ShownMessages().
        GlobalX::ClearRecordedMessages();
    }
};

TEST_F(RecipePublishing, TheNewFileCarriesTheRecipeAndAnUpdateRewritesTheServeWeightAlone)
{
    ASSERT_EQ(CreateNewDocument(templatePath, path, editor, values).outcome, UpdateOutcome::Updated)
        << ShownMessages().join(u'|').toStdString();
    {
        // The inner scope destroys this package before the update rewrites the same path, and the
        // later check reads the file afresh.
        Docx::DocxPackage published;
        ASSERT_TRUE(published.ReadFile(path));
        EXPECT_EQ(published.Body().Paragraphs().at(0).text, QStringLiteral("Pumpkin soup"));
        EXPECT_EQ(published.Body().Paragraphs().at(1).text, QStringLiteral("One serve is 250 g"));
        EXPECT_EQ(published.Title(), QStringLiteral("Pumpkin soup"));
        EXPECT_EQ(published.CustomProperty(QStringLiteral("DOCID")), QStringLiteral("42"));
        EXPECT_EQ(published.CustomProperty(QStringLiteral("DOCNAME")), QStringLiteral("Pumpkin soup"));
        EXPECT_EQ(published.CustomProperty(QStringLiteral("ISDIET")), QStringLiteral("False"));
        EXPECT_EQ(published.CustomProperty(QStringLiteral("ISUPDATED")), QStringLiteral("True"));
    }

    recipe.items.serveWeight = 300;
    const UpdateResult result = UpdateDocument(path, editor, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated);
    // The name control is refreshed from the same recipe but its text is unchanged, so it is not
    // listed; only the weight went from 250 to 300.
    EXPECT_EQ(result.rewritten, QStringList{QStringLiteral("SERVEWT")});
    Docx::DocxPackage updated;
    ASSERT_TRUE(updated.ReadFile(path));
    EXPECT_EQ(updated.Body().Paragraphs().at(1).text, QStringLiteral("One serve is 300 g"));
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST_F(RecipePublishing, ASourceThatFailsLeavesThePublishedFileAsItWas)
{
    ASSERT_EQ(CreateNewDocument(templatePath, path, editor, values).outcome, UpdateOutcome::Updated);
    const QByteArray before = ReadFileBytes(path);

    // The weight changes as well as the failure being set, so an update that wrote anything before
    // it failed would leave 300 in the file and break the byte comparison below.
    recipe.items.serveWeight = 300;
    recipe.label.fails = true;
    EXPECT_EQ(UpdateDocument(path, editor, values).outcome, UpdateOutcome::Failed);
    EXPECT_EQ(ShownMessages(), QStringList{Flat(QStringLiteral("Unable to update document: ")
                                                + CxError(CxErr::ObjectNotSet).Description())});
    // Comparing bytes is stricter than comparing text: a file saved again with the same wording
    // could still differ.
    EXPECT_EQ(ReadFileBytes(path), before);
}

} // namespace
