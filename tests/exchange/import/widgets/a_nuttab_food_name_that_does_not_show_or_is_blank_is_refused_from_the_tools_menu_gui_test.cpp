// A NUTTAB table imported as a user does it (Tools > Import > From Nuttab, in
// developer mode, on a database from the standard template), with one food's
// name holding a C1 control, a direction override, a line separator or a
// zero-width space, or made of blanks alone: one box names the food by its
// code, the table, the field and the file, no "Finished" follows, and every
// table of the database stays as it was. The same table with names that show
// imports and says so.
#include "../../../document/KilledWriteChecks.h"
#include "../NuttabSource.h"
#include "ToolsMenuImport.h"

#include "data/access/MyDatabase.h"

#include <QTemporaryDir>

namespace a_nuttab_food_name_that_does_not_show_gui_test {
namespace {

using namespace MainWinDocumentTest;

class ANuttabFoodName : public ToolsMenuImport {
protected:
    ANuttabFoodName() { chosen_ = folder_.filePath(QStringLiteral("Nuttab Sample.mdb")); }

    // The table written as "Nuttab Sample.mdb" and imported from the menu; the boxes it showed.
    QStringList Import(const char *kiwiName)
    {
        NuttabSource::Tables tables;
        tables.foods = {{"01A10010", "BUTTER, SALTED"}, {"02B20020", kiwiName}, {"03C30030", "PLUM, RAW"}};
        tables.folders = {{901, "Dairy"}};
        QFile::remove(chosen_);
        tables.Write(chosen_);
        return ImportByCommand(QStringLiteral("ImportFromNuttabDatabaseCmd"));
    }

    QTemporaryDir folder_;
};

TEST_F(ANuttabFoodName, ThatDoesNotShowOrIsBlankIsRefusedByCodeFieldAndFileAndChangesNothing)
{
    ASSERT_TRUE(Command(QStringLiteral("ImportFromNuttabDatabaseCmd"))->isEnabled());
    const struct {
        const char *name;
        const char *why;
    } cases[] = {
        {"Butter,\xC2\x81 salted", "holds a control character (U+0081)"},
        {"Apple \xE2\x80\xAEwar", "holds a character that reorders the text after it (U+202E)"},
        {"Plum\xE2\x80\xA8raw", "holds a line or paragraph separator (U+2028)"},
        {"Kiwi\xE2\x80\x8B" "fruit", "holds a character that does not show (U+200B)"},
        {"    ", "holds only blanks, and the import needs it"},
    };
    const QString database = window_->DB()->DBClass()->DB()->name();
    // The window refreshes after every import, and its session writes back
    // what it holds of the nutrients as it does: the tables as they stand
    // after such a refresh are the ones to compare.
    window_->RefreshDoc(true);
    const QStringList before = KilledWriteChecks::EveryRow(database);
    ASSERT_FALSE(before.isEmpty());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Import(c.name),
                  QStringList{QStringLiteral("Unable to finish \"Importing documents\". The food 02B20020 in the table "
                                             "Food File of %1 cannot be imported: its field Name %2. Nothing was "
                                             "imported.")
                                  .arg(chosen_, QLatin1String(c.why))});
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(database)));
    }
    EXPECT_EQ(Import("KIWIFRUIT"), QStringList{QStringLiteral("Finished importing from Nuttab Sample.")});
    EXPECT_EQ(window_->DB()->DBClass()->DocName(26620020), QStringLiteral("Kiwifruit"));
}

} // namespace
} // namespace a_nuttab_food_name_that_does_not_show_gui_test
