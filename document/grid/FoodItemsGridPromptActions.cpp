// The interview's answer buttons: the action code a prompt keeps on a button,
// carried out on the rows, the row flags and the recall pass.
#include "document/grid/FoodItemsGridEditor.h"

#include "document/grid/FooditemsArrayCore.h"

void FoodItemsGridEditor::PromptButtonAction(int16_t button)
{
    (void)button;
}
