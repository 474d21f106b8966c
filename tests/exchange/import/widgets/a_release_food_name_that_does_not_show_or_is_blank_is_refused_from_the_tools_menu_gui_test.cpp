// The real release imported as a user does it (Tools > Import > From USDA
// Source Database, in developer mode, on a database from the standard
// template), with one food's name spoilt: a byte Windows-1252 leaves
// undefined, a right-to-left override, a line separator, a zero-width space, a
// byte-order mark, a soft hyphen, the replacement character or a direction
// mark in a table saved as UTF-8, no name at all or blanks alone; or with a
// measure without a text. Each is refused as the release is opened, in one box
// naming the file, the line and the field, before any step runs: every table
// of the database stays as it was.
#include "../../../document/KilledWriteChecks.h"
#include "ToolsMenuImport.h"

#include "common/ProgramFolders.h"
#include "data/access/MyDatabase.h"

#include <QDir>
#include <QTemporaryDir>

namespace a_release_food_name_that_does_not_show_or_is_blank_gui_test {
namespace {

using namespace MainWinDocumentTest;

class ASpoiltFoodName : public ToolsMenuImport {};

TEST_F(ASpoiltFoodName, IsRefusedByFileLineAndFieldAsTheReleaseIsOpenedAndChangesNothing)
{
    // Line 6154 of FOOD_DES.txt: "Puddings, banana, dry mix, instant, ...".
    const QByteArray rest = "~^~PUDDINGS,BANANA,DRY MIX,INST,PREP W/ 2% MILK~^^^^^0^^^^^";
    const auto named = [&](const QByteArray &name) { return "~19121~^~1900~^~" + name + rest; };
    const struct {
        const char *what;
        QByteArray replacement;
        bool utf8;
        const char *why;
        const char *table = "FOOD_DES.txt";
        int line = 6154;
    } cases[] = {
        {"a byte Windows-1252 leaves undefined", named("Puddings,\x81 banana"), false,
         "field 3 (Long_Desc) holds a control character (U+0081)"},
        {"a right-to-left override", named("Puddings,\xE2\x80\xAE banana"), true,
         "field 3 (Long_Desc) holds a character that reorders the text after it (U+202E)"},
        {"a line separator", named("Puddings,\xE2\x80\xA8 banana"), true,
         "field 3 (Long_Desc) holds a line or paragraph separator (U+2028)"},
        {"no name", named(""), false, "field 3 (Long_Desc) is empty, and the import needs it"},
        {"blanks alone", named("    "), false, "field 3 (Long_Desc) holds only blanks, and the import needs it"},
        {"a zero-width space", named("Puddings,\xE2\x80\x8B banana"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+200B)"},
        {"a byte-order mark", named("Puddings,\xEF\xBB\xBF banana"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+FEFF)"},
        {"a soft hyphen", named("Pud\xC2\xAD" "dings, banana"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+00AD)"},
        {"the replacement character", named("Puddings,\xEF\xBF\xBD banana"), true,
         "field 3 (Long_Desc) holds a character that stands for text that could not be read (U+FFFD)"},
        {"a left-to-right mark", named("Puddings,\xE2\x80\x8E banana"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+200E)"},
        {"a right-to-left mark", named("Puddings,\xE2\x80\x8F banana"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+200F)"},
        {"an Arabic letter mark", named("Puddings,\xD8\x9C banana"), true,
         "field 3 (Long_Desc) holds a character that does not show (U+061C)"},
        // Line 3 of WEIGHT.txt: the first food's "tbsp".
        {"a measure without a text", "~01001~^3^1^~~^14.2^^", false,
         "field 4 (Msre_Desc) is empty, and the import needs it", "WEIGHT.txt", 3},
        {"a measure of blanks", "~01001~^3^1^~  ~^14.2^^", false,
         "field 4 (Msre_Desc) holds only blanks, and the import needs it", "WEIGHT.txt", 3},
    };
    const QString database = window_->DB()->DBClass()->DB()->name();
    const QStringList before = KilledWriteChecks::EveryRow(database);
    ASSERT_FALSE(before.isEmpty());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir release;
        ASSERT_TRUE(release.isValid());
        ASSERT_NO_FATAL_FAILURE(ChooseTheReleaseWithALine(release, c.table, c.line, c.replacement, c.utf8));

        const QStringList said = ImportByCommand(QStringLiteral("ImportFromUSDADatabaseCmd"));
        EXPECT_EQ(said, QStringList{QStringLiteral("Unable to open %1. Line %2 of %3 is not in the form of the "
                                                   "release's tables: %4.")
                                        .arg(chosen_)
                                        .arg(c.line)
                                        .arg(release.filePath(QLatin1String(c.table)), QLatin1String(c.why))});
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(database)));
        EXPECT_EQ(QDir(Win32API::TempFolder()).entryList({QStringLiteral("usda-*")}, QDir::AllEntries), QStringList());
    }
}

} // namespace
} // namespace a_release_food_name_that_does_not_show_or_is_blank_gui_test
