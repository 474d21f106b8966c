// The factory of the sub-recipe pane's grid and the least form it falls back on.
#include "document/widgets/SubRecipeGrid.h"

namespace {

SubRecipeGridFactory &gridFactory()
{
    static SubRecipeGridFactory factory;
    return factory;
}

} // namespace

void SetSubRecipeGridFactory(SubRecipeGridFactory factory)
{
    gridFactory() = std::move(factory);
}

SubRecipeGrid *NewSubRecipeGrid(QWidget *parent)
{
    if (const SubRecipeGridFactory &factory = gridFactory())
        if (SubRecipeGrid *grid = factory(parent))
            return grid;
    return new RecordingSubRecipeGrid(parent);
}

void RecordingSubRecipeGrid::Update(DocumentControl *host, bool save, bool force)
{
    (void)host;
    if (!save)
        calls_ << QStringLiteral("Update");
    else
        calls_ << (force ? QStringLiteral("Update store force") : QStringLiteral("Update store"));
}
