// The edits work on the main part's text: a marker character is put at the
// caret through the body model, the part is scanned once for the elements
// around it, new XML is spliced in at their offsets (so every byte outside the
// edit stays as it was), and the package is zipped and read again.
#include "docx/DocxBodyEdits.h"

#include "docx/DocxTables.h"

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
        return QLatin1Char('<') + p + QStringLiteral("r") + decl + QLatin1Char('>') + out + QStringLiteral("</") + p +
               QStringLiteral("r>");
    }
    QString Pieces(const std::vector<CellPiece> &pieces, int64_t &nextId) const
    {
        QString out;
        for (const CellPiece &piece : pieces) {
            if (piece.tag.isEmpty()) {
                out += Runs(piece.text);
                continue;
            }
            out += QLatin1Char('<') + p + QStringLiteral("sdt") + decl + QStringLiteral("><") + p + QStringLiteral("sdtPr><") + p +
                   QStringLiteral("tag ") + p + QStringLiteral("val=\"") + EscapeXML(piece.tag) + QStringLiteral("\"/><") +
                   p + QStringLiteral("id ") + p + QStringLiteral("val=\"") + QString::number(nextId++) +
                   QStringLiteral("\"/><") + p + QStringLiteral("text ") + p + QStringLiteral("multiLine=\"1\"/></") + p +
                   QStringLiteral("sdtPr><") + p + QStringLiteral("sdtContent>") + Runs(piece.text) + QStringLiteral("</") +
                   p + QStringLiteral("sdtContent></") + p + QStringLiteral("sdt>");
        }
        return out;
    }
};

struct Edit {
    qsizetype at;
    qsizetype remove;
    QString text;
};

// The text with the edits made, in one pass from the start: edits never
// overlap, and one at an offset another ends at follows it.
QString Apply(const QString &xml, std::vector<Edit> edits)
{
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.at < b.at; });
    qsizetype size = xml.size();
    for (const Edit &e : edits)
        size += e.text.size() - e.remove;
    QString out;
    out.reserve(size);
    qsizetype from = 0;
    for (const Edit &e : edits) {
        out += QStringView(xml).mid(from, e.at - from);
        out += e.text;
        from = e.at + e.remove;
    }
    out += QStringView(xml).mid(from);
    return out;
}

// The part without its markers: a run made only to hold one goes whole. Only
// the text around each marker is searched, so a large part costs no more.
QString WithoutMarker(QString xml)
{
    static const QRegularExpression markerRun(
        QStringLiteral("<([A-Za-z0-9_]+:)?r>(<\\1rPr>(?:(?!</\\1rPr>).)*</\\1rPr>)?<\\1t(?: xml:space=\"preserve\")?>") +
        QChar(Marker) + QStringLiteral("</\\1t></\\1r>"));
    constexpr qsizetype Before = 2048, After = 64;
    for (qsizetype at = xml.lastIndexOf(QChar(Marker)); at >= 0; at = at > 0 ? xml.lastIndexOf(QChar(Marker), at - 1) : -1) {
        const qsizetype from = std::max<qsizetype>(0, at - Before);
        const QString window = xml.mid(from, at - from + After);
        QRegularExpressionMatchIterator it = markerRun.globalMatch(window);
        qsizetype begin = at, length = 1;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (from + m.capturedStart() <= at && at < from + m.capturedEnd()) {
                begin = from + m.capturedStart();
                length = m.capturedLength();
            }
        }
        xml.remove(begin, length);
        at = begin;
    }
    return xml;
}

int64_t NextControlId(const DocxBody &body)
{
    int64_t top = 0;
    for (const ContentControl &c : body.Controls())
        top = std::max(top, c.id);
    return top + 1;
}


}

// The parts a rebuilt package gets in place of the ones it read.
using Replacements = QHash<QString, QByteArray>;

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
            const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
            added = index >= 0;
            // Read back at once and zipped again when saved: stored, not compressed.
            if (added)
                zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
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
    // Within a field's runs (between its begin and end marks) the field would
    // be cut in two.
    int fieldDepth = 0;
    for (int c : scan.elements[size_t(paragraph)].children) {
        if (c == run)
            break;
        for (int f : scan.Children(c, u"fldChar")) {
            const Element &mark = scan.elements[size_t(f)];
            const QString tag = xml.mid(mark.begin, mark.startEnd - mark.begin);
            if (tag.contains(QLatin1String("\"begin\"")))
                ++fieldDepth;
            else if (tag.contains(QLatin1String("\"end\"")))
                fieldDepth = std::max(0, fieldDepth - 1);
        }
    }
    if (fieldDepth > 0)
        return std::nullopt;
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

// The main part written back without its markers (their runs with them) and
// the package read again; when that cannot be read, the package is read as it
// was, its markers gone, and the edit fails (Rebuild).
bool Finish(DocxPackage &package, const QString &xml, QString *failure)
{
    const QString main = package.MainPartName();
    return Rebuild(package, {{main, WithoutMarker(xml).toUtf8()}}, failure);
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
        Finish(package, marked->xml, nullptr);
        Fail(failure, QStringLiteral("There is no such table."));
        return std::nullopt;
    }
    return TableOfPackage{std::move(*marked), element};
}

} // namespace

bool FillTableCells(DocxPackage &package, int table, const std::vector<CellFill> &cells, QString *failure)
{
    if (cells.empty())
        return true;
    const int64_t firstId = NextControlId(package.Body());
    std::optional<TableOfPackage> found = FindTable(package, table, failure);
    if (!found)
        return false;
    const Scan &scan = found->marked.scan;
    const QString &xml = found->marked.xml;
    const Writer w(scan.prefix);
    int64_t nextId = firstId;
    std::vector<Edit> edits;
    edits.reserve(cells.size());
    const std::vector<int> rows = scan.Children(found->table, u"tr");
    for (const CellFill &fill : cells) {
        if (fill.row < 0 || fill.row >= int(rows.size()))
            continue;
        const std::vector<int> rowCells = scan.Children(rows[size_t(fill.row)], u"tc");
        if (fill.cell < 0 || fill.cell >= int(rowCells.size()))
            continue;
        const std::vector<int> paragraphs = scan.Children(rowCells[size_t(fill.cell)], u"p");
        if (paragraphs.empty())
            continue;
        const Element &p = scan.elements[size_t(paragraphs.front())];
        const QString pieces = w.Pieces(fill.pieces, nextId);
        if (p.startEnd == p.end) {
            // <w:p/>: the element opened and closed around the pieces.
            const QString start = xml.mid(p.begin, p.startEnd - p.begin - 2);
            edits.push_back({p.begin, p.end - p.begin,
                             start + QLatin1Char('>') + pieces + QStringLiteral("</") + p.qname + QLatin1Char('>')});
            continue;
        }
        qsizetype at = p.startEnd;
        for (int c : scan.Children(paragraphs.front(), u"pPr"))
            at = scan.elements[size_t(c)].end;
        edits.push_back({at, 0, pieces});
    }
    return Finish(package, Apply(xml, std::move(edits)), failure);
}

bool DeleteTable(DocxPackage &package, int table, QString *failure)
{
    std::optional<TableOfPackage> found = FindTable(package, table, failure);
    if (!found)
        return false;
    const Element &tbl = found->marked.scan.elements[size_t(found->table)];
    return Finish(package, Apply(found->marked.xml, {{tbl.begin, tbl.end - tbl.begin, QString()}}), failure);
}

TextPosition SplitParagraph(DocxPackage &package, const TextPosition &at, QString *failure)
{
    std::optional<Marked> marked = MarkAndScan(package, at, failure);
    if (!marked)
        return at;
    const std::optional<Split> split = SplitAtMarker(marked->scan, marked->xml, marked->scan.markers.front().first);
    if (!split) {
        Finish(package, marked->xml, nullptr);
        Fail(failure, QStringLiteral("The paragraph cannot be split there."));
        return at;
    }
    if (!Finish(package, Apply(marked->xml, {{split->from, split->to - split->from, split->close + split->reopen}}),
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
    auto [lastElement, lastEnd] = scan.markers.back();
    const qsizetype from0 = begin + 1;
    // A lambda cannot capture a structured binding with every compiler the
    // program is built with: the end goes through a variable of its own.
    const qsizetype end = lastEnd;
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
    return Finish(package, Apply(marked->xml, std::move(merged)), failure);
}

} // namespace Docx
