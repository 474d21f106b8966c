// The characterising-ingredient list is updated in place so that the entry the
// user stands on stays current across the pane's refresh ticks.
#include "labelediting/widgets/CharacterisingIngredients.h"

#include "document/DocumentClass.h"
#include "nutrients/composition/IList.h"

#include <QListWidget>

// Merges the ingredient tree's names with the names stored in the document into check list rows,
// and writes the ticked names back to that document. SetList leads through SetList0 to fill, which
// keeps the document for UpdateDoc. Until a fill has supplied a document, UpdateDoc stores
// nothing.
CharacterisingIngredients::CharacterisingIngredients(QWidget *parent)
    : IngredientCheckList(QStringLiteral("CharacterisingIngredients"), parent)
{
    setObjectName(QStringLiteral("CharacterisingIngredients"));
}

void CharacterisingIngredients::SetList(IList &ingredients, const std::shared_ptr<DocumentClass> &document)
{
    SetList0(ingredients, document);
}

void CharacterisingIngredients::SetList0(IList &ingredients, const std::shared_ptr<DocumentClass> &document)
{
    Guard(QStringLiteral("SetList0"), [&] { fill(ingredients, document); });
}

void CharacterisingIngredients::fill(IList &ingredients, const std::shared_ptr<DocumentClass> &document)
{
    document_ = document;
    const KeyedCollection<QString> names = ingredients.Listing3();
    const KeyedCollection<QString> stored =
        document ? document->BaseCharacterisingIngredients(false) : KeyedCollection<QString>(true);
    // The texts of the present rows feed the merge, so they are read before any row is changed.
    std::vector<QString> current;
    current.reserve(size_t(List()->count()));
    for (int i = 0; i < List()->count(); ++i)
        current.push_back(List()->item(i)->text());
    const std::vector<CheckEntry> entries = MergeCharacterisingIngredients(current, names, stored);

    const SuppressUpdate quiet(*this);
    // With 5 rows and 3 entries, rows 0 to 2 are rewritten and rows 4 and 3 deleted. With 3 rows
    // and 5 entries, three are rewritten and entries 3 and 4 appended.
    const int keep = std::min(int(entries.size()), List()->count());
    for (int i = 0; i < keep; ++i)
        setEntry(i, entries[size_t(i)]);
    while (List()->count() > int(entries.size()))
        delete List()->takeItem(List()->count() - 1);
    for (size_t i = size_t(keep); i < entries.size(); ++i)
        appendEntry(entries[i]);
}

void CharacterisingIngredients::UpdateDoc()
{
    Guard(QStringLiteral("UpdateDoc"), [this] {
        if (document_)
            document_->SetBaseCharacterisingIngredients(TickedNames(Entries()));
    });
}
