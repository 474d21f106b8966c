// Document variables are custom properties, so a word processor shows them in
// the file's properties and our own update reads them back.
#include "wordpublisher/PublishedVariables.h"

#include "wordpublisher/FieldNames.h"

#include "common/TextConversions.h"

namespace WordPublisher {

bool PackageVariables::HasDocVariable(const QString &name) const
{
    return package_.HasCustomProperty(name);
}

void PackageVariables::SetDocVariable(const QString &name, const QString &value)
{
    // An empty value still leaves a property behind, so HasDocVariable answers true for it
    // afterwards.
    package_.SetCustomProperty(name, value.isEmpty() ? QStringLiteral(" ") : value);
}

bool VariableExists(const Docx::DocxPackage &package, const QString &name)
{
    return package.HasCustomProperty(name);
}

QString GetVariable(const Docx::DocxPackage &package, const QString &name)
{
    return package.CustomProperty(name);
}

// Trimming makes the " " stored for an empty value count as missing, so it gives the default and
// not a failed conversion.
bool GetVariableFlag(const Docx::DocxPackage &package, const QString &name, bool defaultValue)
{
    const QString text = GetVariable(package, name).trimmed();
    if (text.isEmpty())
        return defaultValue;
    return GlobalX::ToBoolean(Variant(text), defaultValue);
}

bool FieldFlagInDocument(const Docx::DocxPackage &package, const QString &code)
{
    return GetVariableFlag(package, QStringLiteral("$") + code, false);
}

// Unlike the "$" flags, a missing or blank variable counts as true here, so a file without ISDIET
// is taken for a diet document.
bool IsDietDocument(const Docx::DocxPackage &package)
{
    return GetVariableFlag(package, IsDietVariable, true);
}

int32_t WorkDocID(const Docx::DocxPackage &package)
{
    return DocumentID(GetVariable(package, DocIdVariable));
}

// The "$" flags go too, so FieldFlagInDocument answers false for every code until they are written
// again.
void PruneDocumentVariables(Docx::DocxPackage &package)
{
    for (const QString &name : package.CustomPropertyNames())
        if (!IsIdentifyingVariable(name))
            package.RemoveCustomProperty(name);
}

} // namespace WordPublisher
