// The fields of a walk's rows, each found by name once: every row reads the
// same columns in the same order, so the k-th read of a row takes the field the
// k-th read of the first row found, and a name is looked up again only where
// the order differs. A column that is not there fails each read of it, as a
// read by name does.
#pragma once

#include "data/access/DaoErrors.h"
#include "data/access/MyField.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace NutrientsDB {

class RowColumns {
public:
    explicit RowColumns(MyFields &fields) : fields_(fields) {}
    void StartRow() { next_ = 0; }
    MyField &Field(const char *column)
    {
        if (next_ == seen_.size() || seen_[next_].first != column) {
            std::shared_ptr<MyField> field;
            try {
                field = fields_.Item(QString::fromLatin1(column));
            } catch (const CxError &) {
                remember(column, nullptr);
                ++next_;
                throw;
            }
            remember(column, field);
        }
        const std::shared_ptr<MyField> &field = seen_[next_++].second;
        if (!field)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        return *field;
    }
    Variant Value(const char *column) { return Field(column).value(); }

private:
    void remember(const char *column, const std::shared_ptr<MyField> &field)
    {
        if (next_ == seen_.size())
            seen_.emplace_back(column, field);
        else
            seen_[next_] = {column, field};
    }
    MyFields &fields_;
    std::vector<std::pair<const char *, std::shared_ptr<MyField>>> seen_;
    size_t next_ = 0;
};

} // namespace NutrientsDB
