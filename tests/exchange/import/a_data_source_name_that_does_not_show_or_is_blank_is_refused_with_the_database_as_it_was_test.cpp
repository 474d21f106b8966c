// A data-source file whose food names, or whose own name (the folder the foods
// go into), hold a character that does not show as itself (a control, a byte
// Windows-1252 leaves undefined, a soft hyphen), or a food named by blanks
// alone, is refused by the food's id, the field and the file, in the
// words the release's refusals use, before any document of it is made: every
// table of the database is as it was.
#include "DataSourceImportFixture.h"
#include "../../document/KilledWriteChecks.h"

namespace dsimport {

using ADataSourceNameThatDoesNotShow = DataSourceImport;

namespace {

// The file holds its texts in Windows-1252: what it can bring that does not
// show is a control, a byte that encoding leaves undefined and a soft hyphen.
const struct {
    const char *name;
    const char *why;
} kRefused[] = {
    {"Cheddar\xC2\x81 cheese", "holds a control character (U+0081)"},
    {"Cheddar\xC2\x9D cheese", "holds a control character (U+009D)"},
    {"Cheddar\tcheese", "holds a control character"},
    {"Ched\xC2\xAD" "dar cheese", "holds a character that does not show (U+00AD)"},
    {"    ", "holds only blanks, and the import needs it"},
};

} // namespace

TEST_F(ADataSourceNameThatDoesNotShow, AFoodsIsRefusedByItsIdFieldAndFileBeforeAnyDocument)
{
    for (const auto &c : kRefused) {
        SCOPED_TRACE(c.name);
        DataSourceTest::Builder source = TwentyFiveFoods();
        source.Add(QString::fromUtf8(c.name), 7001).Value(0, 100.0f).Value(1, 1600.0f);
        const QString file = Write(source, QStringLiteral("Spoilt.CXS"));
        Open();
        boxes_.shown.clear();
        const QStringList before = KilledWriteChecks::EveryRow(path_);
        const Outcome outcome = Import(file);
        EXPECT_TRUE(outcome.opened);
        EXPECT_FALSE(outcome.finished);
        EXPECT_EQ(boxes_.All().toStdString(), ("Unable to finish \"Importing documents\". The food 7001 of " + file +
                                               " cannot be imported: its name ")
                                                      .toStdString() +
                                                  c.why + ". Nothing was imported.");
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(path_)));
        session_.CloseDB();
        ReleaseSharedServer();
    }
}

TEST_F(ADataSourceNameThatDoesNotShow, ItsOwnIsRefusedBeforeItsFolderIsMade)
{
    for (const auto &c : kRefused) {
        // A data source without a name of its own is called by its file.
        if (QByteArray(c.name).trimmed().isEmpty())
            continue;
        SCOPED_TRACE(c.name);
        const QString file = Write(TwentyFiveFoods(QString::fromUtf8(c.name)), QStringLiteral("Spoilt.CXS"));
        Open();
        boxes_.shown.clear();
        const QStringList before = KilledWriteChecks::EveryRow(path_);
        const Outcome outcome = Import(file);
        EXPECT_FALSE(outcome.finished);
        EXPECT_EQ(boxes_.All().toStdString(),
                  ("Unable to finish \"Creating folders\". The data source of " + file + " cannot be imported: its name ")
                          .toStdString() +
                      c.why + ". Nothing was imported.");
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(path_)));
        session_.CloseDB();
        ReleaseSharedServer();
    }
}

} // namespace dsimport
