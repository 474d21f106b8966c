// The contribution list.
#include "nutrients/composition/XList.h"

#include "nutrients/composition/CalculationFlags.h"

using namespace CalcFunctions;

// With both flags off the call leaves the list unchanged, so a position counts recorded entries,
// not calls.
void XList::Add(const CompositionRef &composition)
{
    if (IngredientTreeOpen || GenAnalyserDataOn)
        items_.push_back(Entry{composition, {}});
}

void XList::AddHolder(const CompositionRef &composition)
{
    if (IngredientTreeOpen || GenAnalyserDataOn)
        items_.push_back(Entry{nullptr, composition});
}

CompositionRef XList::Item(int32_t position) const
{
    if (position < 0 || position >= count())
        throw CxError(CxErr::SubscriptOutOfRange);
    // Null is possible even at a valid position: a holder entry is locked from a weak reference
    // and yields nothing once that composition is gone.
    return items_[size_t(position)].get();
}

::NutVal XList::NutVal(int32_t position, int32_t id) const
{
    const CompositionRef c = Item(position);
    return c ? c->Nutrient(id) : NV::Unknown;
}

::NutVal XList::Total(int32_t id) const
{
    ::NutVal sum = 0;
    for (const Entry &e : items_) {
        const CompositionRef c = e.get();
        // A null entry joins the sum as unknown, not as 0.
        sum = AddNutVal(sum, c ? c->Nutrient(id) : NV::Unknown);
    }
    return sum;
}

void XList::Mult(::NutVal factor)
{
    if (items_.empty())
        return;
    // A factor of 4 gives 0.25, and dividing by 0.25 multiplies by 4.
    const ::NutVal inverse = DivNutVal(1, factor);
    for (const Entry &e : items_)
        if (const CompositionRef c = e.get())
            c->Div(inverse);
}
