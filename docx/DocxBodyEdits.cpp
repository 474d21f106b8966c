// The edits work on the main part's text: a marker character is put at the
// caret through the body model, the part is scanned once for the elements
// around it, new XML is spliced in at their offsets (so every byte outside the
// edit stays as it was), and the package is zipped and read again.
#include "docx/DocxBodyEdits.h"

#include "docx/DocxDocument.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <zip.h>

#include <algorithm>
#include <memory>

namespace Docx {

namespace {

constexpr auto WordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr auto RelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr auto StylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr auto StylesContentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
// A private-use character no document of the program writes; it marks the
// caret in the part's text for the one edit and is gone after it.
constexpr char16_t Marker = 0xE8F3;

void Fail(QString *failure, const QString &text)
{
    if (failure)
        *failure = text;
}

struct Element {
    QString ns, local, qname;
    qsizetype begin = 0, startEnd = 0, closeBegin = 0, end = 0;
    int parent = -1;
    std::vector<int> children;
    bool Is(QLatin1String uri, QStringView name) const { return local == name && ns == uri; }
};

// The part's elements with their offsets, and the element whose text holds the marker.
struct Scan {
    std::vector<Element> elements;
    int marker = -1; // the innermost element around the first marker
    std::vector<std::pair<int, qsizetype>> markers; // each marker's element and offset
    int root = -1;
    QString prefix; // of the main namespace on the root, "" when it is the default
    bool ok = false;

    int Ancestor(int from, QStringView local) const
    {
        for (int i = from; i >= 0; i = elements[size_t(i)].parent)
            if (elements[size_t(i)].Is(QLatin1String(WordNs), local))
                return i;
        return -1;
    }
    std::vector<int> Children(int of, QStringView local) const
    {
        std::vector<int> out;
        for (int c : elements[size_t(of)].children)
            if (elements[size_t(c)].Is(QLatin1String(WordNs), local))
                out.push_back(c);
        return out;
    }
};

Scan ScanPart(const QString &xml)
{
    Scan scan;
    QXmlStreamReader reader(xml);
    std::vector<int> stack;
    qsizetype previous = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qsizetype offset = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            Element e;
            e.ns = reader.namespaceUri().toString();
            e.local = reader.name().toString();
            e.qname = reader.qualifiedName().toString();
            // The reader may have read a character past the token; the tag's
            // own brackets give its place ("<" cannot stand inside a tag).
            e.startEnd = xml.lastIndexOf(QLatin1Char('>'), offset - 1) + 1;
            e.begin = xml.lastIndexOf(QLatin1Char('<'), e.startEnd - 1);
            e.parent = stack.empty() ? -1 : stack.back();
            scan.elements.push_back(std::move(e));
            const int index = int(scan.elements.size()) - 1;
            if (stack.empty()) {
                scan.root = index;
                const QString q = scan.elements.back().qname;
                scan.prefix = q.contains(QLatin1Char(':')) ? q.left(q.indexOf(QLatin1Char(':'))) : QString();
            } else {
                scan.elements[size_t(stack.back())].children.push_back(index);
            }
            stack.push_back(index);
        } else if (token == QXmlStreamReader::EndElement && !stack.empty()) {
            Element &e = scan.elements[size_t(stack.back())];
            if (xml.at(e.startEnd - 2) == QLatin1Char('/')) {
                e.closeBegin = e.end = e.startEnd;
            } else {
                e.end = xml.lastIndexOf(QLatin1Char('>'), offset - 1) + 1;
                e.closeBegin = xml.lastIndexOf(QStringLiteral("</"), e.end - 1);
            }
            stack.pop_back();
        } else if (token == QXmlStreamReader::Characters && !stack.empty() && reader.text().contains(QChar(Marker))) {
            // The token's characters stand between previous and offset in the part's text.
            for (qsizetype at = xml.indexOf(QChar(Marker), std::max<qsizetype>(0, previous - 1)); at >= 0 && at < offset;
                 at = xml.indexOf(QChar(Marker), at + 1))
                if (scan.markers.empty() || scan.markers.back().second != at)
                    scan.markers.emplace_back(stack.back(), at);
            if (scan.marker < 0)
                scan.marker = stack.back();
        }
        previous = offset;
    }
    scan.ok = !reader.hasError() && scan.root >= 0;
    return scan;
}

// The names the new XML is written with: the part's prefix for the main
// namespace, or one declared on the new element when the part has none.
struct Writer {
    QString p;    // "w:" or "cxt:"
    QString decl; // the declaration the outermost new element carries
    explicit Writer(const QString &prefix)
    {
        if (prefix.isEmpty()) {
            p = QStringLiteral("cxt:");
            decl = QStringLiteral(" xmlns:cxt=\"") + QLatin1String(WordNs) + QLatin1Char('"');
        } else {
            p = prefix + QLatin1Char(':');
        }
    }
    QString Runs(const QString &text) const
    {
        QString out;
        QString pending;
        auto flush = [&] {
            if (!pending.isEmpty())
                out += QLatin1Char('<') + p + QStringLiteral("t xml:space=\"preserve\">") + EscapeXML(pending) +
                       QStringLiteral("</") + p + QStringLiteral("t>");
            pending.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\t')) {
                flush();
                out += QLatin1Char('<') + p + QStringLiteral("tab/>");
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                flush();
                if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                out += QLatin1Char('<') + p + QStringLiteral("br/>");
            } else {
                pending += c;
            }
        }
        flush();
        if (out.isEmpty())
            return {};
        return QLatin1Char('<') + p + QStringLiteral("r>") + out + QStringLiteral("</") + p + QStringLiteral("r>");
    }
    QString Pieces(const std::vector<CellPiece> &pieces, int64_t &nextId) const
    {
        QString out;
        for (const CellPiece &piece : pieces) {
            if (piece.tag.isEmpty()) {
                out += Runs(piece.text);
                continue;
            }
            out += QLatin1Char('<') + p + QStringLiteral("sdt><") + p + QStringLiteral("sdtPr><") + p +
                   QStringLiteral("tag ") + p + QStringLiteral("val=\"") + EscapeXML(piece.tag) + QStringLiteral("\"/><") +
                   p + QStringLiteral("id ") + p + QStringLiteral("val=\"") + QString::number(nextId++) +
                   QStringLiteral("\"/><") + p + QStringLiteral("text ") + p + QStringLiteral("multiLine=\"1\"/></") + p +
                   QStringLiteral("sdtPr><") + p + QStringLiteral("sdtContent>") + Runs(piece.text) + QStringLiteral("</") +
                   p + QStringLiteral("sdtContent></") + p + QStringLiteral("sdt>");
        }
        return out;
    }
    QString Cell(const std::vector<CellPiece> &pieces, int span, int64_t &nextId, bool declare = false) const
    {
        QString out = QLatin1Char('<') + p + QStringLiteral("tc") + (declare ? decl : QString()) + QStringLiteral("><") +
                      p + QStringLiteral("tcPr><") + p + QStringLiteral("tcW ") + p + QStringLiteral("w=\"0\" ") + p +
                      QStringLiteral("type=\"auto\"/>");
        if (span > 1)
            out += QLatin1Char('<') + p + QStringLiteral("gridSpan ") + p + QStringLiteral("val=\"") +
                   QString::number(span) + QStringLiteral("\"/>");
        out += QStringLiteral("</") + p + QStringLiteral("tcPr><") + p + QStringLiteral("p>") + Pieces(pieces, nextId) +
               QStringLiteral("</") + p + QStringLiteral("p></") + p + QStringLiteral("tc>");
        return out;
    }
    QString GridCol(int width, bool declare = false) const
    {
        return QLatin1Char('<') + p + QStringLiteral("gridCol") + (declare ? decl : QString()) + QLatin1Char(' ') + p +
               QStringLiteral("w=\"") + QString::number(width) + QStringLiteral("\"/>");
    }
    QString Border(const QString &side) const
    {
        return QLatin1Char('<') + p + side + QLatin1Char(' ') + p + QStringLiteral("val=\"single\" ") + p +
               QStringLiteral("sz=\"4\" ") + p + QStringLiteral("space=\"0\" ") + p + QStringLiteral("color=\"auto\"/>");
    }
    QString Borders() const
    {
        QString out = QLatin1Char('<') + p + QStringLiteral("tblBorders>");
        for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
            out += Border(QLatin1String(side));
        return out + QStringLiteral("</") + p + QStringLiteral("tblBorders>");
    }
};

// The width a new grid column gets; the automatic layout fits it to its contents.
constexpr int GridWidth = 1800;

struct Edit {
    qsizetype at;
    qsizetype remove;
    QString text;
};

QString Apply(QString xml, std::vector<Edit> edits)
{
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.at > b.at; });
    for (const Edit &e : edits)
        xml.replace(e.at, e.remove, e.text);
    return xml;
}

// The part without its markers: a run made only to hold one goes whole.
QString WithoutMarker(QString xml)
{
    static const QRegularExpression markerRun(
        QStringLiteral("<([A-Za-z0-9_]+:)?r>(<\\1rPr>(?:(?!</\\1rPr>).)*</\\1rPr>)?<\\1t(?: xml:space=\"preserve\")?>") +
        QChar(Marker) + QStringLiteral("</\\1t></\\1r>"));
    xml.remove(markerRun);
    xml.remove(QChar(Marker));
    return xml;
}

int64_t NextControlId(const DocxBody &body)
{
    int64_t top = 0;
    for (const ContentControl &c : body.Controls())
        top = std::max(top, c.id);
    return top + 1;
}

QString PartDirectory(const QString &partName)
{
    const qsizetype slash = partName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : partName.left(slash + 1);
}

QString RelationshipsName(const QString &partName)
{
    const qsizetype slash = partName.lastIndexOf(QLatin1Char('/'));
    return PartDirectory(partName) + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
}

QString ResolveTarget(const QString &directory, const QString &target)
{
    QStringList parts = (target.startsWith(QLatin1Char('/')) ? target.mid(1) : directory + target).split(QLatin1Char('/'));
    QStringList out;
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            out.removeLast();
        else if (!part.isEmpty() && part != QLatin1String("."))
            out.append(part);
    }
    return out.join(QLatin1Char('/'));
}

// The parts a rebuilt package gets in place of the ones it read.
using Replacements = QHash<QString, QByteArray>;

// Where the styles part is, adding its relationship and content type to the
// replacements when the package has none.
QString StylesPart(const DocxPackage &package, Replacements &out)
{
    const QString main = package.MainPartName();
    const QString relsName = RelationshipsName(main);
    const QString rels = QString::fromUtf8(package.PartBytes(relsName));
    if (!rels.isEmpty()) {
        QXmlStreamReader reader(rels);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == u"Relationship" &&
                reader.attributes().value(QLatin1String("Type")) == QLatin1String(StylesType) &&
                reader.attributes().value(QLatin1String("TargetMode")) != u"External")
                return ResolveTarget(PartDirectory(main), reader.attributes().value(QLatin1String("Target")).toString());
        }
    }
    const QString name = PartDirectory(main) + QStringLiteral("cxstyles.xml");
    const QString relationship = QStringLiteral("<Relationship Id=\"rIdCxStyles\" Type=\"") + QLatin1String(StylesType) +
                                 QStringLiteral("\" Target=\"cxstyles.xml\"/>");
    if (rels.isEmpty()) {
        out.insert(relsName, (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                             "<Relationships xmlns=\"") +
                              QLatin1String(RelsNs) + QStringLiteral("\">") + relationship +
                              QStringLiteral("</Relationships>"))
                                 .toUtf8());
    } else {
        QString changed = rels;
        const qsizetype close = changed.lastIndexOf(QStringLiteral("</"));
        changed.insert(close, relationship);
        out.insert(relsName, changed.toUtf8());
    }
    QString types = QString::fromUtf8(package.PartBytes(QStringLiteral("[Content_Types].xml")));
    const qsizetype close = types.lastIndexOf(QStringLiteral("</"));
    if (close >= 0) {
        types.insert(close, QStringLiteral("<Override PartName=\"/") + name + QStringLiteral("\" ContentType=\"") +
                                QLatin1String(StylesContentType) + QStringLiteral("\"/>"));
        out.insert(QStringLiteral("[Content_Types].xml"), types.toUtf8());
    }
    return name;
}

// A table style with single borders, under its word processor's name.
QString TableStyleXml(const Writer &w, const QString &style, bool declare)
{
    const QString shown = style == QLatin1String("TableGrid") ? QStringLiteral("Table Grid") : style;
    return QStringLiteral("<%1style%4 %1type=\"table\" %1styleId=\"%2\"><%1name %1val=\"%3\"/>"
                          "<%1uiPriority %1val=\"39\"/><%1tblPr>%5</%1tblPr></%1style>")
        .arg(w.p, EscapeXML(style), EscapeXML(shown), declare ? w.decl : QString(), w.Borders());
}

// The table style in the styles part, added when the part lacks it.
void EnsureTableStyle(const DocxPackage &package, const QString &style, Replacements &out)
{
    if (style.isEmpty())
        return;
    const QString name = StylesPart(package, out);
    QString xml = QString::fromUtf8(package.PartBytes(name));
    if (xml.isEmpty()) {
        const Writer w(QStringLiteral("w"));
        out.insert(name, (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:styles "
                                         "xmlns:w=\"") +
                          QLatin1String(WordNs) + QStringLiteral("\">") + TableStyleXml(w, style, false) +
                          QStringLiteral("</w:styles>"))
                             .toUtf8());
        return;
    }
    const Scan scan = ScanPart(xml);
    if (!scan.ok)
        return; // a styles part the program cannot read is carried as it is
    for (int s : scan.Children(scan.root, u"style")) {
        const Element &e = scan.elements[size_t(s)];
        const QString startTag = xml.mid(e.begin, e.startEnd - e.begin);
        if (startTag.contains(QStringLiteral("styleId=\"") + EscapeXML(style) + QLatin1Char('"')))
            return;
    }
    const Writer w(scan.prefix);
    xml.insert(scan.elements[size_t(scan.root)].closeBegin, TableStyleXml(w, style, true));
    out.insert(name, xml.toUtf8());
}

// The entries zipped; empty on failure.
QByteArray ZipEntries(const QStringList &names, const std::vector<QByteArray> &bytes, QString *failure)
{

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!buffer) {
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, &zip_source_free);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    if (!archive) {
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray name = names.at(i).toUtf8();
        bool added = false;
        if (name.endsWith('/')) {
            added = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) >= 0;
        } else {
            zip_source_t *source =
                zip_source_buffer(archive, bytes[size_t(i)].constData(), zip_uint64_t(bytes[size_t(i)].size()), 0);
            added = source && zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) >= 0;
            if (source && !added)
                zip_source_free(source);
        }
        if (!added) {
            zip_discard(archive);
            Fail(failure, QStringLiteral("The document could not be zipped."));
            return {};
        }
    }
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(buffer) < 0) {
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    QByteArray zipped(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_source_read(buffer, zipped.data(), stat.size);
    zip_source_close(buffer);
    if (got != zip_int64_t(stat.size)) {
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    return zipped;
}

// The package zipped again from its parts with the replacements, and read.
// When what was made cannot be read, the package is read again as it was
// (the main part without the markers), never left empty.
bool Rebuild(DocxPackage &package, const Replacements &replacements, QString *failure)
{
    QStringList names = package.PartNames();
    const qsizetype readParts = names.size();
    for (auto it = replacements.begin(); it != replacements.end(); ++it)
        if (!names.contains(it.key()))
            names.append(it.key());
    std::vector<QByteArray> original, bytes;
    const QString main = package.MainPartName();
    for (const QString &name : names) {
        const QByteArray was = package.PartBytes(name);
        original.push_back(name == main ? WithoutMarker(QString::fromUtf8(was)).toUtf8() : was);
        bytes.push_back(replacements.contains(name) ? replacements.value(name) : was);
    }
    const QByteArray zipped = ZipEntries(names, bytes, failure);
    if (!zipped.isEmpty() && package.ReadBytes(zipped, failure))
        return true;
    original.resize(size_t(readParts));
    package.ReadBytes(ZipEntries(names.mid(0, readParts), original, nullptr));
    return false;
}

// The main part with the marker at the position, scanned; empty scan (not ok)
// when the position is not in the body. The package then holds the marker.
struct Marked {
    QString xml;
    Scan scan;
};

std::optional<Marked> MarkAndScan(DocxPackage &package, std::vector<TextPosition> positions, QString *failure)
{
    DocxBody &body = package.Body();
    const std::vector<ParagraphText> paragraphs = body.Paragraphs();
    for (const TextPosition &at : positions) {
        if (at.paragraph < 0 || at.paragraph >= int(paragraphs.size()) || at.offset < 0 ||
            at.offset > int(paragraphs[size_t(at.paragraph)].text.size())) {
            Fail(failure, QStringLiteral("The caret is not in the document."));
            return std::nullopt;
        }
    }
    const QByteArray raw = package.PartBytes(package.MainPartName());
    if (raw.startsWith("\xFF\xFE") || raw.startsWith("\xFE\xFF")) {
        Fail(failure, QStringLiteral("The document's text is not stored as UTF-8."));
        return std::nullopt;
    }
    // From the last position to the first, so the earlier ones stay where they were.
    std::sort(positions.begin(), positions.end(), [](const TextPosition &a, const TextPosition &b) {
        return a.paragraph != b.paragraph ? a.paragraph > b.paragraph : a.offset > b.offset;
    });
    bool placed = true;
    for (const TextPosition &at : positions)
        placed = placed && !(body.InsertText(at, QString(QChar(Marker))) == at);
    Marked marked;
    marked.xml = QString::fromUtf8(package.PartBytes(package.MainPartName()));
    marked.scan = ScanPart(marked.xml);
    if (!placed || !marked.scan.ok || marked.scan.markers.size() != positions.size()) {
        // Undo the markers: the part as it was, read again.
        Rebuild(package, {{package.MainPartName(), WithoutMarker(marked.xml).toUtf8()}}, nullptr);
        Fail(failure, QStringLiteral("The document's text could not be read."));
        return std::nullopt;
    }
    return marked;
}

std::optional<Marked> MarkAndScan(DocxPackage &package, const TextPosition &at, QString *failure)
{
    return MarkAndScan(package, std::vector<TextPosition>{at}, failure);
}

// The text that ends the marker's paragraph at the marker and the text that
// opens its continuation with the same paragraph and run properties; none when
// the marker is not in a run directly in a paragraph (inside a control, a
// field or a hyperlink the paragraph is not split), or the paragraph ends a
// section.
struct Split {
    QString close;
    QString reopen;
    qsizetype from = 0, to = 0; // what the two replace: the marker, or a run that holds only it
};

std::optional<Split> SplitAtMarker(const Scan &scan, const QString &xml, int textElement)
{
    auto is = [&](int i, QStringView local) { return i >= 0 && scan.elements[size_t(i)].Is(QLatin1String(WordNs), local); };
    if (!is(textElement, u"t"))
        return std::nullopt;
    const int run = scan.elements[size_t(textElement)].parent;
    if (!is(run, u"r"))
        return std::nullopt;
    const int paragraph = scan.elements[size_t(run)].parent;
    if (!is(paragraph, u"p"))
        return std::nullopt;
    auto text = [&](int i) {
        const Element &e = scan.elements[size_t(i)];
        return xml.mid(e.begin, e.end - e.begin);
    };
    auto startTag = [&](int i) {
        const Element &e = scan.elements[size_t(i)];
        return xml.mid(e.begin, e.startEnd - e.begin);
    };
    QString paragraphProperties, runProperties;
    for (int c : scan.Children(paragraph, u"pPr"))
        paragraphProperties = text(c);
    if (paragraphProperties.contains(QLatin1String("sectPr")))
        return std::nullopt;
    for (int c : scan.Children(run, u"rPr"))
        runProperties = text(c);
    // A paragraph's identifiers are its own; the continuation gets none.
    static const QRegularExpression ids(QStringLiteral("\\s+[A-Za-z0-9]+:(paraId|textId)=\"[^\"]*\""));
    QString paragraphStart = startTag(paragraph);
    paragraphStart.remove(ids);
    const Element &t = scan.elements[size_t(textElement)];
    const Element &r = scan.elements[size_t(run)];
    const Element &p = scan.elements[size_t(paragraph)];
    Split split;
    const qsizetype marker = xml.indexOf(QChar(Marker), t.startEnd);
    bool lone = t.closeBegin == t.startEnd + 1 && marker == t.startEnd;
    for (int c : scan.elements[size_t(run)].children)
        lone = lone && (c == textElement || scan.elements[size_t(c)].local == u"rPr");
    if (lone) {
        // The paragraph ends between runs, and the marker's run goes.
        split.close = QStringLiteral("</") + p.qname + QLatin1Char('>');
        split.reopen = paragraphStart + paragraphProperties;
        split.from = r.begin;
        split.to = r.end;
        return split;
    }
    split.close = QStringLiteral("</") + t.qname + QStringLiteral("></") + r.qname + QStringLiteral("></") + p.qname +
                  QLatin1Char('>');
    split.reopen = paragraphStart + paragraphProperties + startTag(run) + runProperties + QLatin1Char('<') + t.qname +
                   QStringLiteral(" xml:space=\"preserve\">");
    split.from = marker;
    split.to = marker + 1;
    return split;
}

bool Finish(DocxPackage &package, const QString &xml, Replacements replacements, QString *failure)
{
    const QString main = package.MainPartName();
    replacements.insert(main, WithoutMarker(xml).toUtf8());
    return Rebuild(package, replacements, failure);
}

} // namespace

TablePlace TablePlaceOf(const DocxBody &body, const TextPosition &at)
{
    TablePlace place;
    const std::vector<TableCells> tables = body.Tables();
    const std::vector<ParagraphText> paragraphs = body.Paragraphs();
    int depth = -1;
    for (size_t t = 0; t < tables.size(); ++t) {
        const auto &rows = tables[t].firstParagraphs;
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const int first = rows[r][c];
                // A cell's paragraphs run to the next cell's first one, or, for
                // the table's last cell, to the last paragraph in a cell.
                int last = first;
                if (c + 1 < rows[r].size())
                    last = rows[r][c + 1] - 1;
                else if (r + 1 < rows.size() && !rows[r + 1].empty())
                    last = rows[r + 1].front() - 1;
                else
                    while (last + 1 < int(paragraphs.size()) && paragraphs[size_t(last + 1)].inTableCell &&
                           !(t + 1 < tables.size() && !tables[t + 1].firstParagraphs.empty() &&
                             !tables[t + 1].firstParagraphs.front().empty() &&
                             tables[t + 1].firstParagraphs.front().front() == last + 1 &&
                             tables[t + 1].depth <= tables[t].depth))
                        ++last;
                if (at.paragraph >= first && at.paragraph <= last && tables[t].depth > depth) {
                    depth = tables[t].depth;
                    place = {int(t), int(r) + 1, int(c) + 1};
                }
            }
        }
    }
    return place;
}

std::pair<int, int> RowParagraphs(const DocxBody &body, int table, int row)
{
    const std::vector<TableCells> tables = body.Tables();
    if (table < 0 || table >= int(tables.size()) || row < 1 || row > int(tables[size_t(table)].firstParagraphs.size()))
        return {-1, -2};
    const auto &rows = tables[size_t(table)].firstParagraphs;
    const auto &cells = rows[size_t(row - 1)];
    if (cells.empty())
        return {-1, -2};
    int last = cells.back();
    if (size_t(row) < rows.size() && !rows[size_t(row)].empty()) {
        last = rows[size_t(row)].front() - 1;
    } else {
        const std::vector<ParagraphText> paragraphs = body.Paragraphs();
        while (last + 1 < int(paragraphs.size()) && paragraphs[size_t(last + 1)].inTableCell &&
               TablePlaceOf(body, {last + 1, 0}).table == table)
            ++last;
    }
    return {cells.front(), last};
}

InsertedTable InsertTableAfter(DocxPackage &package, const TextPosition &at, const NewTable &table, QString *failure)
{
    InsertedTable result;
    if (table.columns < 1 || table.rows.empty()) {
        Fail(failure, QStringLiteral("A table needs a row and a column."));
        return result;
    }
    const int64_t firstId = NextControlId(package.Body());
    std::optional<Marked> marked = MarkAndScan(package, at, failure);
    if (!marked)
        return result;
    const Scan &scan = marked->scan;
    const int paragraph = scan.Ancestor(scan.marker, u"p");
    if (paragraph < 0) {
        Finish(package, marked->xml, {}, nullptr);
        Fail(failure, QStringLiteral("The caret is not in a paragraph."));
        return result;
    }

    const Writer w(scan.prefix);
    int64_t nextId = firstId;
    QString xml = QLatin1Char('<') + w.p + QStringLiteral("tbl") + w.decl + QStringLiteral("><") + w.p +
                  QStringLiteral("tblPr>");
    if (!table.style.isEmpty())
        xml += QLatin1Char('<') + w.p + QStringLiteral("tblStyle ") + w.p + QStringLiteral("val=\"") +
               EscapeXML(table.style) + QStringLiteral("\"/>");
    xml += QLatin1Char('<') + w.p + QStringLiteral("tblW ") + w.p + QStringLiteral("w=\"0\" ") + w.p +
           QStringLiteral("type=\"auto\"/>") + w.Borders() + QLatin1Char('<') + w.p + QStringLiteral("tblLayout ") + w.p +
           QStringLiteral("type=\"autofit\"/></") + w.p + QStringLiteral("tblPr><") + w.p + QStringLiteral("tblGrid>");
    for (int c = 0; c < table.columns; ++c)
        xml += w.GridCol(GridWidth);
    xml += QStringLiteral("</") + w.p + QStringLiteral("tblGrid>");
    int cells = 0;
    for (const std::vector<NewCell> &row : table.rows) {
        xml += QLatin1Char('<') + w.p + QStringLiteral("tr>");
        int covered = 0;
        for (const NewCell &cell : row) {
            const int span = std::clamp(cell.span, 1, std::max(1, table.columns - covered));
            if (covered >= table.columns)
                break;
            xml += w.Cell(cell.pieces, span, nextId);
            covered += span;
            ++cells;
        }
        for (; covered < table.columns; ++covered, ++cells)
            xml += w.Cell({}, 1, nextId);
        xml += QStringLiteral("</") + w.p + QStringLiteral("tr>");
    }
    xml += QStringLiteral("</") + w.p + QStringLiteral("tbl><") + w.p + QStringLiteral("p") + w.decl +
           QStringLiteral("/>");

    Replacements replacements;
    EnsureTableStyle(package, table.style, replacements);
    // The caret's paragraph ends at the caret and the table stands between its
    // two halves; where it cannot be split the table follows it whole, with an
    // empty paragraph after it for the caret.
    QString edited;
    if (const std::optional<Split> split = SplitAtMarker(scan, marked->xml, scan.markers.front().first)) {
        xml.chop(QString(QLatin1Char('<') + w.p + QStringLiteral("p") + w.decl + QStringLiteral("/>")).size());
        edited = Apply(marked->xml, {{split->from, split->to - split->from, split->close + xml + split->reopen}});
    } else {
        edited = Apply(marked->xml, {{scan.elements[size_t(paragraph)].end, 0, xml}});
    }
    if (!Finish(package, edited, replacements, failure))
        return result;
    result.caret = {at.paragraph + cells + 1, 0};
    result.table = TablePlaceOf(package.Body(), {at.paragraph + cells, 0}).table;
    return result;
}

namespace {

struct TableOfPackage {
    Marked marked;
    int table = -1;
};

std::optional<TableOfPackage> FindTable(DocxPackage &package, int table, QString *failure)
{
    const std::vector<TableCells> tables = package.Body().Tables();
    if (table < 0 || table >= int(tables.size()) || tables[size_t(table)].firstParagraphs.empty() ||
        tables[size_t(table)].firstParagraphs.front().empty()) {
        Fail(failure, QStringLiteral("There is no such table."));
        return std::nullopt;
    }
    std::optional<Marked> marked =
        MarkAndScan(package, {tables[size_t(table)].firstParagraphs.front().front(), 0}, failure);
    if (!marked)
        return std::nullopt;
    const int element = marked->scan.Ancestor(marked->scan.marker, u"tbl");
    if (element < 0) {
        Finish(package, marked->xml, {}, nullptr);
        Fail(failure, QStringLiteral("There is no such table."));
        return std::nullopt;
    }
    return TableOfPackage{std::move(*marked), element};
}

} // namespace

int InsertTableColumn(DocxPackage &package, int table, int column, const std::vector<std::vector<CellPiece>> &cells,
                      QString *failure)
{
    if (column < 1) {
        Fail(failure, QStringLiteral("There is no such column."));
        return 0;
    }
    const int64_t firstId = NextControlId(package.Body());
    std::optional<TableOfPackage> found = FindTable(package, table, failure);
    if (!found)
        return 0;
    const Scan &scan = found->marked.scan;
    const Writer w(scan.prefix);
    int64_t nextId = firstId;
    std::vector<Edit> edits;
    int placed = 0;
    const std::vector<int> rows = scan.Children(found->table, u"tr");
    for (size_t r = 0; r < rows.size(); ++r) {
        const Element &row = scan.elements[size_t(rows[r])];
        if (row.startEnd == row.end)
            continue; // an empty row element has nowhere to put a cell
        const std::vector<int> rowCells = scan.Children(rows[r], u"tc");
        const std::vector<CellPiece> pieces = r < cells.size() ? cells[r] : std::vector<CellPiece>{};
        const bool before = column <= int(rowCells.size());
        const qsizetype at = before ? scan.elements[size_t(rowCells[size_t(column - 1)])].begin
                                    : (rowCells.empty() ? row.closeBegin : scan.elements[size_t(rowCells.back())].end);
        edits.push_back({at, 0, w.Cell(pieces, 1, nextId)});
        if (r == 0)
            placed = before ? column : int(rowCells.size()) + 1;
    }
    if (const std::vector<int> grids = scan.Children(found->table, u"tblGrid"); !grids.empty()) {
        const Element &grid = scan.elements[size_t(grids.front())];
        const std::vector<int> cols = scan.Children(grids.front(), u"gridCol");
        if (grid.startEnd != grid.end)
            edits.push_back({column <= int(cols.size()) ? scan.elements[size_t(cols[size_t(column - 1)])].begin
                                                        : grid.closeBegin,
                             0, w.GridCol(GridWidth)});
    }
    if (!Finish(package, Apply(found->marked.xml, std::move(edits)), {}, failure))
        return 0;
    return placed;
}

bool DeleteTableColumn(DocxPackage &package, int table, int column, QString *failure)
{
    std::optional<TableOfPackage> found = FindTable(package, table, failure);
    if (!found)
        return false;
    const Scan &scan = found->marked.scan;
    std::vector<Edit> edits;
    bool any = false;
    bool rowsLeft = false;
    for (int r : scan.Children(found->table, u"tr")) {
        const std::vector<int> rowCells = scan.Children(r, u"tc");
        if (column >= 1 && column <= int(rowCells.size())) {
            const Element &cell = scan.elements[size_t(rowCells[size_t(column - 1)])];
            any = true;
            if (rowCells.size() == 1) {
                const Element &row = scan.elements[size_t(r)];
                edits.push_back({row.begin, row.end - row.begin, QString()});
                continue;
            }
            edits.push_back({cell.begin, cell.end - cell.begin, QString()});
        }
        rowsLeft = true;
    }
    if (!any) {
        Finish(package, found->marked.xml, {}, nullptr);
        Fail(failure, QStringLiteral("There is no such column."));
        return false;
    }
    const Element &tbl = scan.elements[size_t(found->table)];
    if (!rowsLeft) {
        // The last column goes with its table, as a word processor does it.
        edits = {{tbl.begin, tbl.end - tbl.begin, QString()}};
    } else if (const std::vector<int> grids = scan.Children(found->table, u"tblGrid"); !grids.empty()) {
        const std::vector<int> cols = scan.Children(grids.front(), u"gridCol");
        if (column <= int(cols.size())) {
            const Element &col = scan.elements[size_t(cols[size_t(column - 1)])];
            edits.push_back({col.begin, col.end - col.begin, QString()});
        }
    }
    return Finish(package, Apply(found->marked.xml, std::move(edits)), {}, failure);
}

TextPosition SplitParagraph(DocxPackage &package, const TextPosition &at, QString *failure)
{
    std::optional<Marked> marked = MarkAndScan(package, at, failure);
    if (!marked)
        return at;
    const std::optional<Split> split = SplitAtMarker(marked->scan, marked->xml, marked->scan.markers.front().first);
    if (!split) {
        Finish(package, marked->xml, {}, nullptr);
        Fail(failure, QStringLiteral("The paragraph cannot be split there."));
        return at;
    }
    if (!Finish(package, Apply(marked->xml, {{split->from, split->to - split->from, split->close + split->reopen}}), {},
                failure))
        return at;
    return {at.paragraph + 1, 0};
}

bool DeleteText(DocxPackage &package, const TextPosition &from, const TextPosition &to, QString *failure)
{
    if (from.paragraph != to.paragraph) {
        Fail(failure, QStringLiteral("Only text within one paragraph can be removed."));
        return false;
    }
    if (from.offset == to.offset)
        return true;
    const TextPosition first = from.offset < to.offset ? from : to;
    const TextPosition last = from.offset < to.offset ? to : from;
    std::optional<Marked> marked = MarkAndScan(package, std::vector<TextPosition>{first, last}, failure);
    if (!marked)
        return false;
    const Scan &scan = marked->scan;
    auto [firstElement, begin] = scan.markers.front();
    auto [lastElement, end] = scan.markers.back();
    const qsizetype from0 = begin + 1;
    // The markers stay for Finish, which takes their runs with them.
    std::vector<Edit> edits;
    // Whole elements between the two marks go, the outermost of them; an
    // element's properties stay, since the text around them keeps its look.
    auto inside = [&](const Element &e) { return e.begin >= from0 && e.end <= end; };
    for (const Element &e : scan.elements) {
        if (!inside(e) || e.local.endsWith(QLatin1String("Pr")))
            continue;
        if (e.parent >= 0 && inside(scan.elements[size_t(e.parent)]) &&
            !scan.elements[size_t(e.parent)].local.endsWith(QLatin1String("Pr")))
            continue;
        edits.push_back({e.begin, e.end - e.begin, QString()});
    }
    if (firstElement == lastElement) {
        edits.push_back({from0, end - from0, QString()});
    } else {
        const Element &a = scan.elements[size_t(firstElement)];
        const Element &b = scan.elements[size_t(lastElement)];
        edits.push_back({from0, a.closeBegin - from0, QString()});
        edits.push_back({b.startEnd, end - b.startEnd, QString()});
    }
    // Overlapping removals: the widest of those that begin at one offset is kept.
    std::sort(edits.begin(), edits.end(), [](const Edit &x, const Edit &y) { return x.at < y.at; });
    std::vector<Edit> merged;
    for (const Edit &e : edits) {
        if (!merged.empty() && e.at < merged.back().at + merged.back().remove) {
            const qsizetype stop = std::max(merged.back().at + merged.back().remove, e.at + e.remove);
            merged.back().remove = stop - merged.back().at;
            continue;
        }
        merged.push_back(e);
    }
    return Finish(package, Apply(marked->xml, std::move(merged)), {}, failure);
}

} // namespace Docx
