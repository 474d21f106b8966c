// Jet criteria ("ID=5 AND Name Like 'ap*'") evaluated on the rows a recordset
// holds, the way FindFirst applies them: text compared without letter case, Jet
// patterns, Null never matching. One evaluator serves every engine.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <functional>
#include <memory>

class JetCriteria {
public:
    // Looks a field name up among the recordset's columns: its position, or -1.
    using FieldLookup = std::function<int(const QString &name)>;
    // The value of a column of the row being tested.
    using RowReader = std::function<Variant(int column)>;

    // 3077 for a text that is no expression, 3070 for a name that is no field,
    // 3085 for an unknown function.
    JetCriteria(const QString &criteria, const FieldLookup &lookup);
    ~JetCriteria();
    JetCriteria(JetCriteria &&) noexcept;

    bool Matches(const RowReader &row) const;
    // The expression's value on a row (Null, a number, text or a truth value).
    Variant Evaluate(const RowReader &row) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};
