// The missing-documents dialog's folder suggestion: the folder named like the
// template, else the one named like it with an "s", else none; the plural is
// only looked up when the name itself finds nothing.
#include "editor/MissingDocsRules.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace TheMissingDocumentsDialogSuggestsTheTemplatesFolderTest {

TEST(MissingDocumentsFolderSuggestion, TheTemplatesNameThenItsPlural)
{
    struct Case {
        const char *name;
        QString templateName;
        QHash<QString, int32_t> folders;
        int32_t folder;
        QStringList asked;
    } cases[] = {
        {"both exist: the name itself", "Recipe", {{"Recipe", 5}, {"Recipes", 6}}, 5, {"Recipe"}},
        {"only the plural", "Recipe", {{"Recipes", 6}}, 6, {"Recipe", "Recipes"}},
        {"neither", "Recipe", {{"Diets", 8}}, -1, {"Recipe", "Recipes"}},
        {"no template name", "", {{"s", 9}}, -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList asked;
        const int32_t folder = MissingDocsRules::SuggestedFolder(c.templateName, [&](const QString &name) {
            asked << name;
            return c.folders.value(name, -1);
        });
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(asked, c.asked);
    }
}

} // namespace TheMissingDocumentsDialogSuggestsTheTemplatesFolderTest
