// A NUTTAB table whose food or folder names hold a character that does not
// show as itself (a C1 control, a direction override, a line separator, a
// zero-width space, a direction mark, a soft hyphen, a byte-order mark, the
// replacement character) or no name at all is refused by its table, food code
// or folder id, field and file, in the words the release's refusals use;
// whichever of the two imports runs, every table of the database is as it
// was, an earlier import's foods included. Names that show come in as before.
#include "NuttabImportFixture.h"
#include "../../document/KilledWriteChecks.h"

namespace nuttab_import {

namespace {

const char *const kRefusedNames[][2] = {
    {"Butter,\xC2\x81 salted", "holds a control character (U+0081)"},
    {"Apple \xE2\x80\xAEwar", "holds a character that reorders the text after it (U+202E)"},
    {"Plum\xE2\x80\xA8raw", "holds a line or paragraph separator (U+2028)"},
    {"Kiwi\xE2\x80\x8B" "fruit", "holds a character that does not show (U+200B)"},
    {"Kiwi\xE2\x80\x8E" "fruit", "holds a character that does not show (U+200E)"},
    {"Kiwi\xC2\xAD" "fruit", "holds a character that does not show (U+00AD)"},
    {"Kiwi\xEF\xBB\xBF" "fruit", "holds a character that does not show (U+FEFF)"},
    {"Kiwi\xEF\xBF\xBD" "fruit", "holds a character that stands for text that could not be read (U+FFFD)"},
    {"   ", "holds only blanks, and the import needs it"},
    {nullptr, "is empty, and the import needs it"},
};

} // namespace

TEST_F(NuttabImportTest, NuttabFoodNameThatDoesNotShowOrIsBlankIsRefusedByCodeFieldAndFileWithTheDatabaseAsItWas)
{
    // An earlier import whose foods the refused one would have replaced.
    NuttabSource::Tables earlier;
    earlier.foods = {{"01A10010", "BUTTER, SALTED"}, {"02B20020", "APPLE, RAW"}};
    earlier.folders = {{901, "Dairy"}};
    ASSERT_TRUE(RunImport<PellagoImport>(earlier)->Finished()) << boxes_.All().toStdString();
    for (const bool older : {false, true})
        for (const auto &[name, why] : kRefusedNames) {
            SCOPED_TRACE(std::string(older ? "the older import, " : "") + (name ? name : "<null>"));
            boxes_.shown.clear();
            NuttabSource::Tables tables;
            tables.foods = {{"01A10010", "BUTTER, UNSALTED"}, {"02B20020", name}, {"13R00001", "CAKE"}};
            tables.folders = {{901, "Dairy foods"}, {902, "Fruit"}};
            const QStringList before = KilledWriteChecks::EveryRow(path_);
            auto run = older ? RunImport<NuttabImport>(tables) : RunImport<PellagoImport>(tables);
            EXPECT_TRUE(run->Failed());
            EXPECT_EQ(boxes_.All().toStdString(),
                      ("Unable to finish \"Importing documents\". The food 02B20020 in the table Food File of " +
                       source_->name() + " cannot be imported: its field Name ")
                              .toStdString() +
                          why + ". Nothing was imported.");
            EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(path_)));
            EXPECT_EQ(session_.DB()->TransactionDepth(), 0);
        }
    EXPECT_EQ(Column(QStringLiteral("SELECT Name FROM Documents WHERE ID=%1").arg(kButter), QStringLiteral("Name")),
              QStringList{QStringLiteral("Butter,salted")});
}

TEST_F(NuttabImportTest, NuttabFolderNameThatDoesNotShowOrIsBlankIsRefusedByIdFieldAndFileWithTheDatabaseAsItWas)
{
    for (const auto &[name, why] : kRefusedNames) {
        SCOPED_TRACE(name ? name : "<null>");
        boxes_.shown.clear();
        NuttabSource::Tables tables;
        tables.foods = {{"01A10010", "BUTTER"}};
        tables.folders = {{901, "Dairy"}, {902, name}};
        const QStringList before = KilledWriteChecks::EveryRow(path_);
        auto run = RunImport<PellagoImport>(tables);
        EXPECT_TRUE(run->Failed());
        EXPECT_EQ(boxes_.All().toStdString(),
                  ("Unable to finish \"Creating folders\". The folder 902 in the table Folders of " + source_->name() +
                   " cannot be imported: its field Name ")
                          .toStdString() +
                      why + ". Nothing was imported.");
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(path_)));
    }
}

TEST_F(NuttabImportTest, NuttabNamesThatShowComeInAsBefore)
{
    NuttabSource::Tables tables;
    // A no-break space, a letter beyond Latin-1, a sign written before digits.
    tables.foods = {{"01A10010", "Butter,\xC2\xA0salted"}, {"02B20020", "\xC5\x92uf"}, {"13R00001", "Cake \xD8\x80" "1"}};
    tables.folders = {{901, "Caf\xC3\xA9"}};
    auto run = RunImport<PellagoImport>(tables);
    EXPECT_TRUE(run->Finished()) << boxes_.All().toStdString();
    EXPECT_EQ(Column(QStringLiteral("SELECT Name FROM Documents WHERE ID IN (%1, %2, %3) ORDER BY ID")
                         .arg(kButter)
                         .arg(kApple)
                         .arg(kCake),
                     QStringLiteral("Name")),
              (QStringList{QStringLiteral("Butter,\u00A0salted"), QStringLiteral("\u0152uf"),
                           QStringLiteral("Cake \u06001")}));
    EXPECT_EQ(Column(QStringLiteral("SELECT Name FROM Folders WHERE ID=901"), QStringLiteral("Name")),
              QStringList{QStringLiteral("Caf\u00E9")});
}

} // namespace nuttab_import
