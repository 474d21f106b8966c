// A published file's document variables, kept as its custom document
// properties: the readers the field buttons and the update use (as text, as
// flags, the program document's id), the store the field values write into,
// and the pruning a conversion does.
#pragma once

#include "wordpublisher/FieldValues.h"

#include "docx/DocxPackage.h"

#include <QString>
#include <cstdint>

namespace WordPublisher {

// The field values' view of a package's variables; an empty value is stored as " ".
class PackageVariables : public DocumentVariableStore {
public:
    explicit PackageVariables(Docx::DocxPackage &package) : package_(package) {}
    bool HasDocVariable(const QString &name) const override;
    void SetDocVariable(const QString &name, const QString &value) override;

private:
    Docx::DocxPackage &package_;
};

bool VariableExists(const Docx::DocxPackage &package, const QString &name);
// The variable's value; "" when there is none.
QString GetVariable(const Docx::DocxPackage &package, const QString &name);
// The variable as a flag; the default when it is missing or no flag's text.
bool GetVariableFlag(const Docx::DocxPackage &package, const QString &name, bool defaultValue);
// "$" + code as a flag, false when missing: the caption's button is enabled.
bool FieldFlagInDocument(const Docx::DocxPackage &package, const QString &code);
// ISDIET as a flag, true when missing.
bool IsDietDocument(const Docx::DocxPackage &package);
// The program document the file was published from; -1 for none.
int32_t WorkDocID(const Docx::DocxPackage &package);
// Removes every variable but DOCID, DOCNAME, ISDIET and ISUPDATED.
void PruneDocumentVariables(Docx::DocxPackage &package);

} // namespace WordPublisher
