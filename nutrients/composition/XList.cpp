// The contribution list.
#include "nutrients/composition/XList.h"

#include "nutrients/composition/CalculationFlags.h"

using namespace CalcFunctions;

void XList::Add(const CompositionRef &composition)
{
    if (IngredientTreeOpen || GenAnalyserDataOn)
        items_.push_back(composition);
}

CompositionRef XList::Item(int32_t position) const
{
    if (position < 0 || position >= count())
        throw CxError(CxErr::SubscriptOutOfRange);
    return items_[size_t(position)];
}

::NutVal XList::NutVal(int32_t position, int32_t id) const
{
    const CompositionRef c = Item(position);
    return c ? c->Nutrient(id) : NV::Unknown;
}

::NutVal XList::Total(int32_t id) const
{
    ::NutVal sum = 0;
    for (const CompositionRef &c : items_)
        sum = AddNutVal(sum, c ? c->Nutrient(id) : NV::Unknown);
    return sum;
}

void XList::Mult(::NutVal factor)
{
    if (items_.empty())
        return;
    const ::NutVal inverse = DivNutVal(1, factor);
    for (const CompositionRef &c : items_)
        if (c)
            c->Div(inverse);
}
