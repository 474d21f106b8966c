// Replaying a transfer file's effects onto the editor. The boxes are written
// as a user's typing would write them, so the editor's own change handling
// runs; the grid's rows are inserted and filled without calculating anything.
#include "exchange/import/widgets/CastTransferImport.h"

#include "analysis/widgets/PersonInfo.h"
#include "common/MessageBoxes.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/CiboluxCC1.h"
#include "ui/controls/CxTextBox.h"

#include <QLineEdit>

namespace {

// Applies a transfer file, already turned into an ordered list of effects by the reader, to the
// open editor. The three import methods differ in the reader call they make, and each hands the
// resulting list to Replay, which walks it once and acts on each effect's kind. Row effects go on
// to the function below, which inserts at the effect's own index, so the list's order matters: an
// insert moves the rows after it. Where the editor has no such box, pane or grid, the effect is
// skipped.
void WriteRow(FooditemsArray &grid, const CastEffect &effect)
{
    // The row has to exist before the setters address it by the same index. RowKind::None also
    // gets its row, but no fields.
    grid.Insert(effect.row);
    FooditemsArrayCore &core = grid.Core();
    switch (effect.rowKind) {
    case CastEffect::RowKind::Meal:
        core.SetMealName(effect.row, effect.mealName);
        break;
    case CastEffect::RowKind::Heading:
        core.SetFoodNote(effect.row, effect.note);
        break;
    case CastEffect::RowKind::Food:
        core.Setfoodid(effect.row, effect.foodKey);
        core.SetFoodName(effect.row, effect.foodName);
        core.SetFoodQty(effect.row, effect.quantity);
        core.SetFoodFreq(effect.row, effect.frequency);
        core.SetFoodNote(effect.row, effect.note);
        break;
    case CastEffect::RowKind::None:
        break;
    }
}

} // namespace

CastTransferImport::CastTransferImport(const QLocale &locale) : reader_(locale) {}

void CastTransferImport::ImportCASTTransferData(CiboluxCC1 &editor, const QString &path)
{
    Replay(editor, reader_.ImportCASTTransferData(path));
}

void CastTransferImport::ImportCASTVersion10(CiboluxCC1 &editor, const QStringList &lines)
{
    Replay(editor, reader_.ImportCASTVersion10(lines));
}

void CastTransferImport::ImportCASTVersion11(CiboluxCC1 &editor, const QStringList &lines)
{
    Replay(editor, reader_.ImportCASTVersion11(lines));
}

void CastTransferImport::Replay(CiboluxCC1 &editor, const CastEffects &effects)
{
    for (const CastEffect &effect : effects) {
        switch (effect.kind) {
        case CastEffect::Kind::NameAndID:
            // A name longer than its box shows from its start, not its end.
            for (QLineEdit *box : {editor.NameBox(), editor.UserIDBox(0)}) {
                if (box) {
                    box->setText(effect.text);
                    box->setCursorPosition(0);
                }
            }
            break;
        case CastEffect::Kind::Modified:
            editor.setDirty(true);
            break;
        case CastEffect::Kind::Warning:
            GlobalX::WarningBox(effect.text);
            break;
        // An error does not end the loop: effects after it in the list are still applied, and
        // those before it stay in the editor.
        case CastEffect::Kind::Error:
            GlobalX::ErrorBox(effect.text);
            break;
        case CastEffect::Kind::Person:
            if (PersonInfo *pane = editor.PersonInfo())
                pane->SetAgeWeightSex(effect.age, effect.weight, effect.height, effect.sex);
            break;
        case CastEffect::Kind::Description:
            if (CxTextBox *box = editor.DescriptionBox())
                box->setText(effect.text);
            break;
        case CastEffect::Kind::Row:
            if (FooditemsArray *grid = editor.FoodItemsGrid())
                WriteRow(*grid, effect);
            break;
        // Inserting rows does not call UpdateTree, so the grid's tree is brought up to date where
        // the reader put this effect, not once per row.
        case CastEffect::Kind::Outline:
            if (FooditemsArray *grid = editor.FoodItemsGrid())
                grid->Core().UpdateTree();
            break;
        }
    }
}

void InstallCastTransferImport()
{
    // Built with the default argument QLocale(), so the reader works with the application's
    // default locale as it stands at this call.
    SetTransferFileImport(std::make_shared<CastTransferImport>());
}
