// The values a published document shows, worked out from its program document:
// BuildFieldValues fills the field-value table with every field code's value,
// availability ("$") and caption ("$$"), the single values, the per-nutrient
// families (A_, NIP_) and the food list (FLH_, FL_), and writes the identifying
// variables into the working document. Insertion and the update read the table.
#pragma once

#include "wordpublisher/FieldNames.h"
#include "wordpublisher/FieldValueSource.h"
#include "wordpublisher/FieldValueTable.h"

#include "common/KeyedCollection.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace WordPublisher {

// The working document's variables as the field values read and write them.
class DocumentVariableStore {
public:
    virtual ~DocumentVariableStore() = default;
    virtual bool HasDocVariable(const QString &name) const = 0;
    // Adds the variable or replaces its value; the value is never empty.
    virtual void SetDocVariable(const QString &name, const QString &value) = 0;
};

// Variables in memory, in the order they were added, names in any letter case;
// SetDocVariable stores " " for an empty value.
class DocumentVariableMap : public DocumentVariableStore {
public:
    DocumentVariableMap() : values_(true) {}
    bool HasDocVariable(const QString &name) const override { return values_.Contains(name); }
    void SetDocVariable(const QString &name, const QString &value) override;
    // The value; empty when there is no such variable.
    QString GetVariable(const QString &name) const { return values_.Value(name); }
    void DeleteVariable(const QString &name);
    int Count() const { return values_.Count(); }
    QString NameAt(int position) const { return values_.KeyAt(position); }
    QString ValueAt(int position) const { return values_.At(position); }
    QStringList Names() const;

private:
    KeyedCollection<QString> values_;
};

struct DocumentVariable {
    QString name;
    QString value;
};

// DOCID, DOCNAME, ISDIET and ISUPDATED as BuildFieldValues writes them: the id
// as decimal text, the name (" " when empty), "True" or "False" for a food
// record, and "True".
QList<DocumentVariable> IdentifyingVariables(FieldValueSource &source);

// Replaces the table's entries by those of the source, writes the identifying
// variables into the document and, when the document has a variable "FLH",
// adds the food list's header line FLH and body FL. A failure of the source
// ends the build where it happens; the entries stored so far stay.
void BuildFieldValues(FieldValueSource &source, DocumentVariableStore &document, FieldValueTable &table);

// The eight A_EAR_ to A_RDIP_ entries of one nutrient.
void BuildReferenceValues(FieldValueSource &source, int32_t nutId, FieldValueTable &table);

// The "True" or "False" that a flag is stored as.
inline QString FlagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace WordPublisher
