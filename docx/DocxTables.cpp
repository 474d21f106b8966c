// Table changes are made on the main part's text: the elements a change is
// about are found by a scan that keeps their offsets, the text is spliced
// there, and the package is read again, so everything the change did not touch
// stays byte for byte as it was.
#include "docx/DocxTables.h"

namespace Docx {

namespace {
QString NotYet() { return QStringLiteral("Tables are not available yet."); }
bool Refuse(QString *failure)
{
    if (failure)
        *failure = NotYet();
    return false;
}
} // namespace

const TableStyleDefinition &ListTableStyle()
{
    static const TableStyleDefinition style{QStringLiteral("CiboluxList"), QStringLiteral("Cibolux List"), {}};
    return style;
}

std::optional<TableShape> ReadTable(const DocxPackage &, int) { return std::nullopt; }
int TableAt(const DocxPackage &, const TextPosition &) { return -1; }
int TableRowAt(const DocxPackage &, int, const TextPosition &) { return -1; }
TableInsertion InsertTable(DocxPackage &, const TextPosition &, const NewTable &, QString *failure)
{
    Refuse(failure);
    return {};
}
bool EnsureTableStyle(DocxPackage &, const TableStyleDefinition &, QString *failure) { return Refuse(failure); }
bool FormatTable(DocxPackage &, int, const TableStyleDefinition &, bool, QString *failure) { return Refuse(failure); }
bool DeleteTableRows(DocxPackage &, int, int, int, QString *failure) { return Refuse(failure); }
bool CloneTableRow(DocxPackage &, int, int, int, const CopyRename &, QString *failure) { return Refuse(failure); }
int SetControlTags(DocxPackage &, const std::vector<std::pair<int64_t, QString>> &, QString *failure)
{
    Refuse(failure);
    return 0;
}
bool InsertTableColumn(DocxPackage &, int, int, QString *failure) { return Refuse(failure); }
bool DeleteTableColumn(DocxPackage &, int, int, QString *failure) { return Refuse(failure); }
bool RewriteParts(DocxPackage &, const std::vector<std::pair<QString, QByteArray>> &, QString *failure)
{
    return Refuse(failure);
}

} // namespace Docx
