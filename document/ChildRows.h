// What the steps that move a document's rows share: a child table opened for
// adding rows and a query walked once, each closed however the step ends; the
// store's list shape (a layout number, then parallel arrays indexed from 1);
// and the documents-row columns that the writer and the reader map alike.
#pragma once

#include "common/Variant.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace DocumentRows {

inline std::shared_ptr<MyField> Field(MyRecordset &rs, const QString &name)
{
    return rs.Fields()->Item(Variant(name));
}

class RowAdder {
public:
    RowAdder(DBClass &db, const QString &table) : db_(db), rs_(db.OpenRecordset(table, 0)) { rs_->setLockEdits(false); }
    ~RowAdder()
    {
        try {
            rs_->CloseRS();
        } catch (...) {
        }
    }
    RowAdder(const RowAdder &) = delete;
    RowAdder &operator=(const RowAdder &) = delete;

    MyRecordset &AddNew()
    {
        rs_->AddNew();
        return *rs_;
    }
    void Store() { db_.UpdateRecord(*rs_); }
    std::shared_ptr<MyField> Field(const QString &name) { return DocumentRows::Field(*rs_, name); }

private:
    DBClass &db_;
    std::shared_ptr<MyRecordset> rs_;
};

class RowReader {
public:
    RowReader(DBClass &db, const QString &sql, int32_t type = 0) : rs_(db.OpenRecordset(sql, type)) {}
    ~RowReader()
    {
        try {
            rs_->CloseRS();
        } catch (...) {
        }
    }
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    MyRecordset &operator*() { return *rs_; }
    MyRecordset *operator->() { return rs_.get(); }
    std::shared_ptr<MyField> Field(const QString &name) { return DocumentRows::Field(*rs_, name); }

private:
    std::shared_ptr<MyRecordset> rs_;
};

// One parallel array of a list-shaped property, its values in row order.
struct ListColumn {
    VarType type;
    std::vector<Variant> values;
};

// The layout number in element 0 and each column as an array from 0 to n, its
// rows at 1 to n (element 0 left empty).
inline Variant ParallelLists(int16_t layout, std::initializer_list<const ListColumn *> columns)
{
    VariantArray shape(VarType::Variant, 0, int32_t(columns.size()));
    shape.Set(0, layout);
    int32_t position = 1;
    for (const ListColumn *column : columns) {
        const int32_t n = int32_t(column->values.size());
        VariantArray values(column->type, 0, n);
        for (int32_t i = 1; i <= n; ++i)
            values.Set(i, column->values[size_t(i - 1)]);
        shape.Set(position++, Variant(std::move(values)));
    }
    return Variant(std::move(shape));
}

// How a documents-row column holds its store entry.
enum class ColumnKind { Text, Single, Integer, Boolean, Inverted };

struct MappedColumn {
    const char *column;
    const char *key;
    ColumnKind kind;
};

// The ingredient statement's columns: written and read alike.
inline constexpr MappedColumn kIngredientColumns[] = {
    {"method", "Method", ColumnKind::Text},
    {"Description", "Description", ColumnKind::Text},
    {"ilistname", "IlistName", ColumnKind::Text},
    {"IlistAdditiveCodeNumber", "IListAdditiveCodeNumber", ColumnKind::Text},
    {"ilistsubingredientstatement", "IListSubIngredientStatement", ColumnKind::Text},
    {"ilistsubingredientstatementLT5", "IListSubIngredientStatementLT5", ColumnKind::Text},
    {"IngredientType", "IngredientType", ColumnKind::Integer},
    {"AdditiveClassName", "AdditiveClassName", ColumnKind::Text},
    {"ReconstitutionRatio", "ReconstitutionRatio", ColumnKind::Single},
    {"DeclarationGroup", "DeclarationGroup", ColumnKind::Text},
    {"IngredientGroups", "IngredientGroups", ColumnKind::Text},
    {"DoNotShowInIngredientStatement", "IsShowInIngredientStatement", ColumnKind::Inverted},
};

// Volume, label texts and nutrition panel switches: written and read alike.
inline constexpr MappedColumn kVolumeAndLabelColumns[] = {
    {"VolumeML", "VolumeML", ColumnKind::Single},
    {"VolumeG", "VolumeG", ColumnKind::Single},
    {"EdiblePortion", "EdiblePortion", ColumnKind::Single},
    {"DefaultMeasure", "DefaultMeasure", ColumnKind::Text},
    {"IsLiquid", "IsLiquid", ColumnKind::Boolean},
    {"LabelName", "LabelName", ColumnKind::Text},
    {"StorageInstructions", "StorageInstructions", ColumnKind::Text},
    {"PreparationInstructions", "PreparationInstructions", ColumnKind::Text},
    {"LabelFootnotes", "LabelFootnotes", ColumnKind::Text},
    {"LabelDescription", "LabelDescription", ColumnKind::Text},
    {"ServingSizeDescription", "ServingSizeDescription", ColumnKind::Text},
    {"IsShowDIInNIP", "IsShowDIInNIP", ColumnKind::Boolean},
    {"IsHidePerServeInNIP", "IsShowPerServeInNIP", ColumnKind::Inverted},
    {"IsHidePer100gInNIP", "IsShowPer100gInNIP", ColumnKind::Inverted},
    {"IsShowPer100mlInNIP", "IsShowPer100mlInNIP", ColumnKind::Boolean},
    {"IsAutoUseDocNameInCI", "IsAutoUseDocNameInCI", ColumnKind::Boolean},
    {"IsHideServesPerPackInNIP", "IsShowServesPerPackInNIP", ColumnKind::Inverted},
    {"IsHideServeSizeInNIP", "IsShowServeSizeInNIP", ColumnKind::Inverted},
};

// The writer's or the reader's handler of each kind, by column kind.
template <class Text, class Single, class Integer, class Boolean, class Inverted>
struct ColumnHandlers {
    Text &text;
    Single &single;
    Integer &integer;
    Boolean &boolean;
    Inverted &inverted;

    template <size_t N>
    void Map(const MappedColumn (&columns)[N]) const
    {
        for (const MappedColumn &c : columns) {
            switch (c.kind) {
            case ColumnKind::Text:
                text(c.column, c.key);
                break;
            case ColumnKind::Single:
                single(c.column, c.key);
                break;
            case ColumnKind::Integer:
                integer(c.column, c.key);
                break;
            case ColumnKind::Boolean:
                boolean(c.column, c.key);
                break;
            case ColumnKind::Inverted:
                inverted(c.column, c.key);
                break;
            }
        }
    }
};

} // namespace DocumentRows
