// The ingredient-group list is rebuilt from scratch at every fill and leaves
// no entry current, so the first click on an entry writes the ticked set.
#include "labelediting/widgets/LabelGroupsCtl.h"

#include "document/DocumentClass.h"
#include "nutrients/composition/IList.h"

#include <QListWidget>

LabelGroupsCtl::LabelGroupsCtl(QWidget *parent) : IngredientCheckList(QStringLiteral("LabelGroupsCtl"), parent)
{
    setObjectName(QStringLiteral("LabelGroupsCtl"));
}

void LabelGroupsCtl::SetList(IList &ingredients, const std::shared_ptr<DocumentClass> &document)
{
    Guard(QStringLiteral("SetList"), [&] { fill(ingredients, document); });
}

void LabelGroupsCtl::fill(IList &ingredients, const std::shared_ptr<DocumentClass> &document)
{
    document_ = document;
    const KeyedCollection<QString> groups = ingredients.LabelGroups();
    const KeyedCollection<QString> stored = document ? document->IngredientGroups() : KeyedCollection<QString>(true);
    const std::vector<CheckEntry> entries = BuildIngredientGroupEntries(groups, stored);

    const SuppressUpdate quiet(*this);
    List()->clear();
    for (const CheckEntry &entry : entries)
        appendEntry(entry);
    List()->setCurrentRow(-1);
}

void LabelGroupsCtl::UpdateDoc()
{
    Guard(QStringLiteral("UpdateDoc"), [this] {
        if (document_)
            document_->setIngredientGroups(TickedNames(Entries()));
    });
}
