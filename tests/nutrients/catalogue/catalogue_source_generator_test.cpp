/*
 * Checks that CatalogueGenerator can turn a loaded nutrient collection back into C++ source text.
 * One helper loads the built-in definitions with a label list, the other gathers the row lines
 * from the source files on disk, and the first test compares the two line by line. The rest probe
 * the module's header and label list, the escaping of texts, the refusal of a definition and the
 * writing of the file.
 */
#include "nutrients/catalogue/CatalogueGenerator.h"
#include "nutrients/catalogue/CatalogueTables.h"

#include "common/CxError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
NutrientsRef builtInCollection()
{
    NutrientDictionary definitions = NewNutrientDictionary();
    LoadNutrients(definitions);
    auto nutrients = std::make_shared<Nutrients>();
    // The order of these ids matters: the generated NL->Add lines are expected to repeat it, 112
    // first, then 3, then 4.
    nutrients->LoadFrom(definitions, std::make_shared<NutList>(NutList{112, 3, 4, 8, 110, 27, 18}));
    return nutrients;
}

QStringList committedRowLines()
{
    QStringList lines;
    const QDir folder(QStringLiteral(CX_CATALOGUE_SOURCE_DIR));
    // The files are named in row order, because the caller matches a line to its row by position
    // alone.
    for (const char *file : {"GeneralRows.cpp", "EnergyAndProteinRows.cpp", "FatsCarbohydratesAndSugarsRows.cpp",
                             "OtherMacroNutrientRows.cpp", "SugarAlcoholRows.cpp", "BVitaminsToFolateRows.cpp",
                             "VitaminAAndCarotenoidRows.cpp", "MineralRows.cpp", "EnergyRatioAndFatRatioRows.cpp"}) {
        QFile f(folder.filePath(file));
        // gtest's ASSERT macros cannot be used in a function that returns a value. A file that
        // fails to open adds no lines, and the caller's count check then stops the test.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (line.startsWith("    {.Row = "))
                lines << line;
    }
    return lines;
}
} // namespace

TEST(CatalogueSourceGenerator, WritesTheCatalogueRowsAsTheyAreCommitted)
{
    auto nutrients = builtInCollection();
    const QStringList committed = committedRowLines();
    // Has to be fatal, since the loop below indexes committed up to 161.
    ASSERT_EQ(committed.size(), 162);
    for (int position = 0; position < 162; ++position)
        EXPECT_EQ(CatalogueGenerator::RowLine(position, *nutrients->items(int16_t(position))), committed[position]);
}

TEST(CatalogueSourceGenerator, ModuleHasHeaderNamedRowsAndTheLabelList)
{
    auto nutrients = builtInCollection();
    const QString text = CatalogueGenerator::GenerateCodeText(*nutrients);
    const QStringList lines = text.split(u'\n');
    EXPECT_EQ(lines[0], "// " + QString(51, u'='));
    EXPECT_EQ(lines[1], "// NUTRIENT LOADER -- autogen code from Nutrients.MDB");
    EXPECT_EQ(lines[2], "// " + QString(51, u'='));
    const int weight = int(lines.indexOf("    // Weight"));
    // indexOf gives -1 when no whole line matches, so stopping here keeps weight - 1 from becoming
    // a negative index.
    ASSERT_GT(weight, 0);
    EXPECT_EQ(lines[weight - 1], "    // " + QString(36, u'='));
    EXPECT_TRUE(lines[weight + 2].startsWith("    {.Row = 0, .CategoryID = 33, .Id = 0, .Name = \"Weight\""));
    EXPECT_TRUE(text.contains("    NL->Add(112);\n    NL->Add(3);\n    NL->Add(4);"));
    EXPECT_TRUE(text.contains("CatalogueTable GeneratedRows()"));
}

TEST(CatalogueSourceGenerator, QuotesInTextsAreEscaped)
{
    auto n = BuildCatalogueNutrient(CatalogueRowAt(0));
    // In memory the text holds bare quotes and a single backslash; the written line must show each
    // of them with a backslash in front.
    n->Description = "the \"dry\" weight \\ net";
    CompleteDefinition(*n, 0);
    const QString line = CatalogueGenerator::RowLine(0, *n);
    EXPECT_TRUE(line.contains(R"(.Description = "the \"dry\" weight \\ net")")) << line.toStdString();
}

TEST(CatalogueSourceGenerator, RefusesADefinitionTheRowFormCannotHold)
{
    auto n = BuildCatalogueNutrient(CatalogueRowAt(0));
    // Only the full name is changed, from the "Weight (g)" that this row otherwise gives.
    n->FullName = "Weight in grams";
    QString text;
    QTextStream out(&text);
    EXPECT_THROW(CatalogueGenerator::GenerateCodeForNutrient(0, *n, out), CxError);
    // Per-database choices are not part of a definition.
    auto enabled = BuildCatalogueNutrient(CatalogueRowAt(0));
    enabled->IsEnabledForDB = true;
    enabled->ShowInSummaryView = true;
    EXPECT_NO_THROW(CatalogueGenerator::GenerateCodeForNutrient(0, *enabled, out));
}

TEST(CatalogueSourceGenerator, ReplacesAnOlderModuleFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(CatalogueGenerator::ModuleFileName);
    {
        // The inner scope closes the file, so its old bytes are on disk before the generator
        // replaces them.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    auto nutrients = builtInCollection();
    CatalogueGenerator::GenerateCode(*nutrients, folder.path());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), CatalogueGenerator::GenerateCodeText(*nutrients));

    EXPECT_THROW(CatalogueGenerator::GenerateCode(*nutrients, folder.path() + "/missing/folder"), CxError);
}
