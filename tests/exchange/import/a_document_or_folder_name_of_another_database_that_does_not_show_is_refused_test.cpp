// Documents copied from another program database whose names, or the names of
// the folders that receive them, hold a character that does not show as itself
// (a control, a change of direction, a separator, a zero-width or other format
// character, the replacement character) or nothing but blanks are refused by
// the document's or folder's id, the field and the database, in the words the
// release's refusals use: a chosen document, an ingredient the copy brings
// along, one document copied alone. Every table of the database copied into
// is as it was.
#include "DocumentCopyFixture.h"
#include "../../document/KilledWriteChecks.h"

namespace a_document_or_folder_name_of_another_database_that_does_not_show_is_refused {

using dcopy::CopyTest;

namespace {

const struct {
    QString name;
    const char *why;
} kRefused[] = {
    {QStringLiteral("Butter,\u0081 salted"), "holds a control character (U+0081)"},
    {QStringLiteral("Apple \u202Ewar"), "holds a character that reorders the text after it (U+202E)"},
    {QStringLiteral("Plum\u2028raw"), "holds a line or paragraph separator (U+2028)"},
    {QStringLiteral("Kiwi\u200Bfruit"), "holds a character that does not show (U+200B)"},
    {QStringLiteral("Kiwi\u061Cfruit"), "holds a character that does not show (U+061C)"},
    {QStringLiteral("Kiwi\uFFFDfruit"), "holds a character that stands for text that could not be read (U+FFFD)"},
    {QStringLiteral("   "), "holds only blanks, and the import needs it"},
};

} // namespace

TEST_F(CopyTest, ADocumentOfAChosenFolderOrAnIngredientItBringsIsRefusedByItsIdFieldAndDatabase)
{
    SourceDoc(5001, kFruit, QStringLiteral("Apple pie"));
    // The pie's ingredient lies in another folder: the copy brings it along.
    SourceDoc(5002, kDrinks, QStringLiteral("Pear juice"));
    SourceDoc(5003, kFruit, QStringLiteral("Plum crumble"));
    SourceFood(5001, 1, 5002);
    Open();
    for (const bool ingredient : {false, true})
        for (const auto &c : kRefused) {
            SCOPED_TRACE((ingredient ? "an ingredient: " : "") + c.name.toStdString());
            boxes_.shown.clear();
            Source(QStringLiteral("UPDATE Documents SET Name='Pear juice' WHERE ID=5002"));
            Source(QStringLiteral("UPDATE Documents SET Name='Plum crumble' WHERE ID=5003"));
            Source(QStringLiteral("UPDATE Documents SET Name='%1' WHERE ID=%2").arg(c.name).arg(ingredient ? 5002 : 5003));
            const QStringList before = KilledWriteChecks::EveryRow(target_);
            const auto outcome = Import({kFruit});
            EXPECT_TRUE(outcome.failed);
            EXPECT_EQ(boxes_.All().toStdString(),
                      QStringLiteral("Unable to finish \"Finding document to import\". The document %1 in the table "
                                     "Documents of %2 cannot be imported: its field Name %3. Nothing was imported.")
                          .arg(ingredient ? 5002 : 5003)
                          .arg(source_, QLatin1String(c.why))
                          .toStdString());
            EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(target_)));
        }
}

TEST_F(CopyTest, ADocumentCopiedAloneIsRefusedByItsIdFieldAndDatabase)
{
    SourceDoc(5001, kFruit, QStringLiteral("Apple pie"));
    Open();
    for (const auto &c : kRefused) {
        SCOPED_TRACE(c.name.toStdString());
        boxes_.shown.clear();
        Source(QStringLiteral("UPDATE Documents SET Name='%1' WHERE ID=5001").arg(c.name));
        const QStringList before = KilledWriteChecks::EveryRow(target_);
        EXPECT_EQ(ImportDoc(5001, ProgramDatabase::MyDocumentsFolderId), 0);
        EXPECT_EQ(boxes_.All().toStdString(),
                  QStringLiteral("Unable to finish \"Finding document to import\". The document 5001 in the table "
                                 "Documents of %1 cannot be imported: its field Name %2. Nothing was imported.")
                      .arg(source_, QLatin1String(c.why))
                      .toStdString());
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(target_)));
    }
}

TEST_F(CopyTest, AFolderIsRefusedByItsIdFieldAndDatabaseBeforeAnyFolderIsMade)
{
    SourceDoc(5001, kFruit, QStringLiteral("Apple pie"));
    SourceDoc(5002, kDrinks, QStringLiteral("Pear juice"));
    Open();
    for (const auto &c : kRefused) {
        SCOPED_TRACE(c.name.toStdString());
        boxes_.shown.clear();
        Source(QStringLiteral("UPDATE Folders SET Name='%1' WHERE ID=%2").arg(c.name).arg(kDrinks));
        const QStringList before = KilledWriteChecks::EveryRow(target_);
        const auto outcome = Import({kFruit, kDrinks});
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(boxes_.All().toStdString(),
                  QStringLiteral("Unable to finish \"Creating folders\". The folder %1 in the table Folders of %2 "
                                 "cannot be imported: its field Name %3. Nothing was imported.")
                      .arg(kDrinks)
                      .arg(source_, QLatin1String(c.why))
                      .toStdString());
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(target_)));
    }
}

// Names that show, a document left out for want of a template whatever its
// name, come across as before.
TEST_F(CopyTest, NamesThatShowComeAcrossAsBefore)
{
    SourceDoc(5001, kFruit, QStringLiteral("Caf\u00E9 au lait"));
    SourceDoc(5002, kFruit, QStringLiteral("Kiwi\u200Bfruit"), 0);
    Open();
    const auto outcome = Import({kFruit});
    EXPECT_FALSE(outcome.failed) << boxes_.All().toStdString();
    EXPECT_EQ(DocColumn(5001, QStringLiteral("Name")), QStringLiteral("Caf\u00E9 au lait"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Documents WHERE ID=5002")), 0);
}

} // namespace a_document_or_folder_name_of_another_database_that_does_not_show_is_refused
