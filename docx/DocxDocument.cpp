// The WordprocessingML package of a Document.
#include "docx/DocxDocument.h"

namespace Docx {

Paragraph &Document::AddParagraph(const QString &text, bool bold, bool italic)
{
    Block block;
    if (!text.isEmpty())
        block.paragraph.runs.push_back({text, bold, italic, QString(), 0});
    body.push_back(std::move(block));
    return body.back().paragraph;
}

Table &Document::AddTable(const std::vector<double> &widths)
{
    Block block;
    block.kind = Block::Kind::Table;
    block.table.widths = widths;
    body.push_back(std::move(block));
    return body.back().table;
}

std::vector<Document::Part> Document::Parts() const { return {}; }

QByteArray Document::PackageBytes(QString *failure) const
{
    if (failure)
        *failure = QStringLiteral("The Word document writer is not available yet.");
    return {};
}

QString EscapeXML(const QString &text) { return text; }

} // namespace Docx
