// The annotated food name of a study database taken apart: the brand after the
// last "::", the qualifier between the last ",<-" and its closing "->", and the
// base before that ",<-". Searches ignore letter case.
#include "interview/studytools/PostInterviewProcessingTasks.h"

void PostInterviewProcessingTasks::SplitFoodName(const QString &name, QString &qualifier, QString &base,
                                                 QString &brand)
{
    qualifier.clear();
    base.clear();
    brand.clear();
    if (name.isEmpty())
        return;
    QStringView head(name);
    const qsizetype brandAt = name.lastIndexOf(QLatin1String("::"));
    if (brandAt >= 0) {
        brand = name.mid(brandAt + 2);
        head = head.left(brandAt);
    }
    // The qualifier's opening is sought in the whole name, as the names were
    // written; one inside the brand leaves the head whole.
    const qsizetype qualifierAt = name.lastIndexOf(QLatin1String(",<-"), -1, Qt::CaseInsensitive);
    if (qualifierAt < 0) {
        base = head.toString();
        return;
    }
    const QStringView rest = qualifierAt + 3 <= head.size() ? head.mid(qualifierAt + 3) : QStringView();
    // A head that ends before the closing "->" could hold has no qualifier.
    if (rest.size() >= 2)
        qualifier = rest.chopped(2).toString();
    base = head.left(std::min(qualifierAt, head.size())).toString();
}

QString PostInterviewProcessingTasks::BaseFoodName(const QString &name)
{
    QString qualifier, base, brand;
    SplitFoodName(name, qualifier, base, brand);
    return base;
}

QString PostInterviewProcessingTasks::FoodQualifier(const QString &name)
{
    QString qualifier, base, brand;
    SplitFoodName(name, qualifier, base, brand);
    return qualifier;
}

QString PostInterviewProcessingTasks::FoodBrand(const QString &name)
{
    QString qualifier, base, brand;
    SplitFoodName(name, qualifier, base, brand);
    return brand;
}
