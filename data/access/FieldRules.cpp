/*
 * Turns a table's schema into the list of conditions its rows must meet, each paired with the
 * error and message arguments for a row that fails. Of gathers the field rules first and the index
 * rules after them, and both kinds ask the EngineDialect how a checked column is written. The text
 * of a validation rule goes through JetSql::RuleCondition, with CheckedRow resolving the names in
 * it. The functions keep no state between calls.
 */
#include "data/access/FieldRules.h"

#include "data/access/DaoErrors.h"

namespace FieldRules {

namespace {

// Names in a validation rule read the checked row's columns.
class CheckedRow : public JetSql::NameResolver {
public:
    explicit CheckedRow(const EngineDialect &d) : d_(d) {}
    QString Table(const QString &name, bool &renamed) const override
    {
        renamed = false;
        return d_.Name(name);
    }
    std::optional<QString> Column(const QString &name) const override { return d_.CheckedColumn(name); }

private:
    // Held by reference, so the dialect must outlive the resolver; OfField keeps the resolver just
    // for one call.
    const EngineDialect &d_;
};

} // namespace

std::vector<Rule> OfField(const TableSchema &t, const FieldSchema &f, const EngineDialect &d)
{
    std::vector<Rule> out;
    const QString ref = d.CheckedColumn(f.name);
    const QString where = t.name + QLatin1Char('.') + f.name;
    if (f.type == DaoType::Text)
        out.push_back({DaoErr::FieldTooSmall, f.name, QStringLiteral("length(%1) <= %2").arg(ref).arg(f.EffectiveSize()), {}});
    // An auto-number is never Null: the engine numbers a row that gives none.
    if (f.required && !f.IsAutoIncrement())
        out.push_back({DaoErr::RequiredField, f.name, ref + QStringLiteral(" IS NOT NULL"), {where}});
    // Null <> '' is Null, which passes, so this rule refuses the empty text and leaves Null to
    // Required.
    if (DaoType::IsText(f.type) && !f.allowZeroLength)
        out.push_back({DaoErr::ZeroLength, f.name, ref + QStringLiteral(" <> ''"), {where}});
    if (!f.validationRule.trimmed().isEmpty()) {
        const CheckedRow row(d);
        out.push_back({DaoErr::ValidationRule, f.name, JetSql::RuleCondition(f.validationRule, f.name, d.Rules(), &row),
                       {f.validationRule, where, f.validationText}});
    }
    return out;
}

std::vector<Rule> OfIndex(const TableSchema &t, const IndexSchema &i, const EngineDialect &d)
{
    std::vector<Rule> out;
    if (!i.primary && !i.required)
        return out;
    for (const IndexColumn &col : i.columns) {
        // An index column that the table does not have yields no rule.
        const FieldSchema *f = t.Field(col.name);
        // The rule goes by the index's spelling of the column, which names its check.
        if (f && !f->IsAutoIncrement())
            out.push_back({DaoErr::NullInIndex, col.name, d.CheckedColumn(f->name) + QStringLiteral(" IS NOT NULL"), {}});
    }
    return out;
}

std::vector<Rule> Of(const TableSchema &t, const EngineDialect &d)
{
    std::vector<Rule> out;
    for (const FieldSchema &f : t.fields)
        for (Rule &r : OfField(t, f, d))
            out.push_back(std::move(r));
    for (const IndexSchema &i : t.indexes)
        for (Rule &r : OfIndex(t, i, d))
            out.push_back(std::move(r));
    return out;
}

} // namespace FieldRules
