// Widening of the food-item quantity and the measure name to 255 characters,
// values kept: a new wide column is filled from the old one before the old one
// is dropped and the new one takes its name.
#include "session/DBClass.h"

#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "session/SchemaSteps.h"

namespace {

using namespace SchemaSteps;

// Appends name2 beside a Text field, copies the values over, drops the old
// field and gives the new one its name. Nothing is dropped before every value
// has been copied.
void widenTextField(DBClass &session, MyDatabase &database, const QString &tableName, const QString &fieldName,
                    const QStringList &indexesOnField)
{
    auto table = database.TableDefs()->Item(Variant(tableName));
    auto field = table->Fields()->Item(Variant(fieldName));
    if (field->FType() != DaoType::Text || field->Size() == 255)
        return;
    const QString copy = fieldName + QLatin1Char('2');
    table->Fields()->Append(table->CreateField(copy, Variant(field->FType()), Variant(int32_t(255))));
    session.ExecuteSQL(QStringLiteral("UPDATE ") + tableName + QStringLiteral(" SET ") + copy + QStringLiteral(" = ") +
                       fieldName + QLatin1Char(';'));
    auto indexes = table->Indexes();
    for (const QString &index : indexesOnField)
        if (indexes->Exists(index))
            indexes->Delete(index);
    table->Fields()->Delete(fieldName);
    table->Fields()->Item(Variant(copy))->setName(fieldName);
}

} // namespace

void DBClass::WidenDocFoodsQty()
{
    widenTextField(*this, *mDB, QStringLiteral("DocFoods"), QStringLiteral("Qty"), {});
}

void DBClass::WidenDocMeasuresMeasure()
{
    auto table = mDB->TableDefs()->Item(Variant(QStringLiteral("DocMeasures")));
    auto field = table->Fields()->Item(Variant(QStringLiteral("Measure")));
    if (field->FType() != DaoType::Text || field->Size() == 255)
        return;
    widenTextField(*this, *mDB, QStringLiteral("DocMeasures"), QStringLiteral("Measure"),
                   {QStringLiteral("PrimaryKey"), QStringLiteral("Measure")});
    AppendPrimaryKey(*table, QStringLiteral("+Id;+Measure"));
    auto byMeasure = table->CreateIndex(QStringLiteral("Measures"));
    byMeasure->setFields(QStringLiteral("+Measure"));
    table->Indexes()->Append(byMeasure);
}
