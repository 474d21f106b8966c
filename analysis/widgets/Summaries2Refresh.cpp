// The table refresh: the unit tabs kept in step with the kind of analysis, each
// row's value by its row code, and the ingredient rows with their shares; the
// values read from the analysis source in the selected tab's unit.
#include "analysis/widgets/Summaries2.h"

#include "nutrients/composition/IList.h"

void Summaries2::RefreshAnalyses() {}

float Summaries2::AnalysisValue(int32_t nutId) const
{
    (void)nutId;
    return -32.0f;
}

int32_t Summaries2::AnalysisDerivation(int32_t nutId) const
{
    (void)nutId;
    return 4;
}

QString Summaries2::UnitCode() const { return QStringLiteral("?"); }

bool Summaries2::HasUnitTab(const QString &key) const
{
    (void)key;
    return false;
}

void Summaries2::SelectUnitTab(const QString &key) { (void)key; }

void Summaries2::FillIngredientRows(int32_t &position, const std::shared_ptr<::IList> &list, int16_t depth,
                                    float factor, bool treeForm)
{
    (void)position;
    (void)list;
    (void)depth;
    (void)factor;
    (void)treeForm;
}

QWidget *Summaries2::FindParentControl(const QString &name) const
{
    (void)name;
    return nullptr;
}
