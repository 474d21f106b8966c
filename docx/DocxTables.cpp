// Table changes are made on the main part's text: a scan finds the elements a
// change is about and keeps their offsets, the text is spliced there, and the
// package is read again, so whatever the change did not touch stays byte for
// byte as it was. The scan numbers paragraphs and tables as the body model does.
#include "docx/DocxTables.h"

#include "docx/DocxDocument.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace Docx {

namespace {

// The styles relationship type in its transitional and its strict form. EnsureTableStyle accepts
// either one when it looks for the styles part and writes the first when it makes a part.
constexpr auto StylesRelationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr auto StylesRelationshipStrict = "http://purl.oclc.org/ooxml/officeDocument/relationships/styles";
constexpr auto StylesContentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
// Stands in for the main namespace of a new styles part when the document's root element has none.
constexpr auto WordMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// The width a new table's columns share before a word processor fits them: a
// page's text width in twips.
constexpr int TextWidth = 9638;

// Returns false so that a bool function can write "return Fail(...)"; functions of other types
// call it and then return their own empty value. The text pointer may be null, as in ReadTable and
// TableAt, which pass nullptr for it. A later call overwrites the text of an earlier one.
bool Fail(QString *failure, const QString &text)
{
    if (failure)
        *failure = text;
    return false;
}

// ---------------------------------------------------------------- the scan

struct Attr {
    QByteArray qname;
    QByteArray local;
    // Empty for an attribute written without a prefix, since a default namespace does not reach
    // attributes, and for namespace declarations. That is why EnsureTableStyle looks up "Type" and
    // "Target" with an empty namespace.
    QByteArray ns;
    QString value;                 // entities resolved
    // The span from nameBegin to valueEnd + 1 is the whole attribute with its closing quote, as
    // SplitOpenTag and CloneTableRow drop it. The span from valueBegin to valueEnd is the raw
    // value, so what is spliced there has to be escaped first.
    qsizetype nameBegin = 0;
    qsizetype valueBegin = 0;      // the value's text between its quotes
    qsizetype valueEnd = 0;
};

struct Element {
    QByteArray qname;
    QByteArray local;
    QByteArray ns;
    std::vector<Attr> attrs;
    // Byte offsets in the scanned text: the "<" of the open tag, just past the open tag, the "<"
    // of the end tag, just past the end tag. In "<a>x</a>" they are 0, 3, 4 and 8. In "<a/>" the
    // last three are all 4, and closeBegin == end is how the code below knows a self-closed
    // element.
    qsizetype begin = 0, openEnd = 0, closeBegin = 0, end = 0;
    // Parent and children are indexes into the scan's elements, not pointers, so they stay right
    // while the list grows. The root's parent is -1.
    int parent = -1;
    std::vector<int> children;
    // Compares the namespace's URI and not the prefix, so an element is found whatever prefix the
    // part writes it with.
    bool Is(const QByteArray &uri, const char *name) const { return local == name && ns == uri; }
    // The pointer leads into attrs and holds as long as the element does. Unlike Scan::Value, it
    // tells a missing attribute (null) from an empty one.
    const Attr *Find(const QByteArray &uri, const char *name) const
    {
        for (const Attr &a : attrs)
            if (a.local == name && a.ns == uri)
                return &a;
        return nullptr;
    }
};

// XML's white space: other control characters belong to the name they stand in.
bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Resolves the five named entities and numeric references. An entity it does not know stays as
// written, and so does the rest of the text after an "&" that no ";" follows.
QString Unescape(QByteArrayView raw)
{
    QString text = QString::fromUtf8(raw);
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            out += text[i];
            continue;
        }
        const qsizetype semi = text.indexOf(u';', i);
        if (semi < 0) {
            out += text.mid(i);
            break;
        }
        const QStringView entity = QStringView(text).mid(i + 1, semi - i - 1);
        if (entity == u"amp")
            out += u'&';
        else if (entity == u"lt")
            out += u'<';
        else if (entity == u"gt")
            out += u'>';
        else if (entity == u"quot")
            out += u'"';
        else if (entity == u"apos")
            out += u'\'';
        else if (entity.startsWith(u'#')) {
            bool ok = false;
            const uint code = entity.startsWith(u"#x") ? entity.mid(2).toUInt(&ok, 16) : entity.mid(1).toUInt(&ok, 10);
            if (ok)
                out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        } else
            out += QStringView(text).mid(i, semi - i + 1);
        // The loop's own step then moves past the ";". In "a&amp;b" the "&" is at 1 and the ";" at
        // 5, so reading goes on at 6 with "b".
        i = semi;
    }
    return out;
}

// A part's elements with their offsets in its UTF-8 text. Comments,
// instructions and character data are stepped over.
class Scan {
public:
    // Reads the text in one pass. The stack "open" holds the indexes of the elements not yet
    // closed, and "scopes" the namespace declarations of each of them, so the two grow and shrink
    // together. An element gets its index when its open tag is read. Indexes therefore follow the
    // begin offsets, and an element's descendants come directly after it; the loops over a row's
    // elements depend on this.
    bool Read(const QByteArray &xml, QString *failure)
    {
        text_ = xml;
        elements_.clear();
        std::vector<int> open;
        std::vector<std::vector<std::pair<QByteArray, QByteArray>>> scopes;
        const char *s = xml.constData();
        const qsizetype n = xml.size();
        qsizetype pos = 0;
        // Looks from the innermost element outwards, so a redeclared prefix hides the outer one.
        // "xml" is bound by the standard without a declaration. An undeclared prefix gives an
        // empty namespace.
        auto resolve = [&](const QByteArray &prefix) -> QByteArray {
            if (prefix == "xml")
                return QByteArrayLiteral("http://www.w3.org/XML/1998/namespace");
            for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope)
                for (const auto &[p, uri] : *scope)
                    if (p == prefix)
                        return uri;
            return {};
        };
        // Gives the offset just past the needle, or the end of the text when it is missing, which
        // ends the main loop.
        auto skipTo = [&](const char *needle, qsizetype from) {
            const qsizetype at = xml.indexOf(needle, from);
            return at < 0 ? n : at + qsizetype(qstrlen(needle));
        };
        while (pos < n) {
            const qsizetype lt = xml.indexOf('<', pos);
            if (lt < 0)
                break;
            // Comments and CDATA sections are tested before the general "<!" below. Taken for a
            // document type, they would end at the first ">" inside them, and markup in their
            // content would be read as elements. The std::min keeps the view inside the text near
            // its end.
            if (QByteArrayView(s + lt, std::min<qsizetype>(4, n - lt)) == "<!--") {
                pos = skipTo("-->", lt + 4);
                continue;
            }
            if (QByteArrayView(s + lt, std::min<qsizetype>(9, n - lt)) == "<![CDATA[") {
                pos = skipTo("]]>", lt + 9);
                continue;
            }
            if (lt + 1 < n && s[lt + 1] == '?') {
                pos = skipTo("?>", lt + 2);
                continue;
            }
            if (lt + 1 < n && s[lt + 1] == '!') {
                // A document type, whose internal subset may hold ">" of its own.
                const qsizetype gt = xml.indexOf('>', lt);
                const qsizetype bracket = xml.indexOf('[', lt);
                // When a "[" comes before the first ">", the search for the closing ">" starts at
                // the "]". In <!DOCTYPE a [<!ENTITY b "c">]> the first ">" belongs to the entity
                // and the second ends the type. std::max falls back to the bracket when there is
                // no "]".
                pos = bracket >= 0 && (gt < 0 || bracket < gt) ? skipTo(">", std::max(bracket, xml.indexOf(']', bracket)))
                                                               : skipTo(">", lt + 2);
                continue;
            }
            if (lt + 1 < n && s[lt + 1] == '/') {
                const qsizetype gt = xml.indexOf('>', lt);
                if (gt < 0 || open.empty())
                    return Fail(failure, QStringLiteral("The part does not parse."));
                // The element has been in the list since its open tag was read; its end tag fills
                // in the two offsets that were still missing.
                Element &e = elements_[size_t(open.back())];
                e.closeBegin = lt;
                e.end = gt + 1;
                open.pop_back();
                scopes.pop_back();
                pos = gt + 1;
                continue;
            }
            // Built apart and added to the list only after its attributes are read and its
            // namespace is resolved.
            Element e;
            e.begin = lt;
            qsizetype i = lt + 1;
            while (i < n && !IsXmlSpace(s[i]) && s[i] != '/' && s[i] != '>')
                ++i;
            e.qname = QByteArray(s + lt + 1, i - lt - 1);
            bool selfClosing = false;
            std::vector<std::pair<QByteArray, QByteArray>> scope;
            for (;;) {
                while (i < n && IsXmlSpace(s[i]))
                    ++i;
                if (i >= n)
                    return Fail(failure, QStringLiteral("The part does not parse."));
                if (s[i] == '/' && i + 1 < n && s[i + 1] == '>') {
                    selfClosing = true;
                    i += 2;
                    break;
                }
                if (s[i] == '>') {
                    ++i;
                    break;
                }
                const qsizetype nameBegin = i;
                while (i < n && s[i] != '=' && !IsXmlSpace(s[i]) && s[i] != '>' && s[i] != '/')
                    ++i;
                Attr a;
                a.nameBegin = nameBegin;
                a.qname = QByteArray(s + nameBegin, i - nameBegin);
                while (i < n && IsXmlSpace(s[i]))
                    ++i;
                if (i >= n || s[i] != '=')
                    return Fail(failure, QStringLiteral("The part does not parse."));
                ++i;
                while (i < n && IsXmlSpace(s[i]))
                    ++i;
                if (i >= n || (s[i] != '"' && s[i] != '\''))
                    return Fail(failure, QStringLiteral("The part does not parse."));
                // The value runs to the same quote that opened it, so the other kind of quote and
                // a ">" may stand inside it.
                const char quote = s[i++];
                a.valueBegin = i;
                while (i < n && s[i] != quote)
                    ++i;
                if (i >= n)
                    return Fail(failure, QStringLiteral("The part does not parse."));
                a.valueEnd = i++;
                a.value = Unescape(QByteArrayView(s + a.valueBegin, a.valueEnd - a.valueBegin));
                // Declarations are gathered into this element's scope and also stay among its
                // attributes, so the open tag's description is complete.
                if (a.qname == "xmlns")
                    scope.emplace_back(QByteArray(), a.value.toUtf8());
                else if (a.qname.startsWith("xmlns:"))
                    scope.emplace_back(a.qname.mid(6), a.value.toUtf8());
                e.attrs.push_back(std::move(a));
            }
            e.openEnd = i;
            // The scope goes on the stack before the element's own name is resolved, because an
            // element may be written with a prefix that it declares itself. It is pushed even when
            // empty, so that each end tag can pop exactly one.
            scopes.push_back(std::move(scope));
            const qsizetype colon = e.qname.indexOf(':');
            e.local = colon < 0 ? e.qname : e.qname.mid(colon + 1);
            e.ns = resolve(colon < 0 ? QByteArray() : e.qname.left(colon));
            // A second walk over the attributes, since a declaration may stand after an attribute
            // that uses its prefix. Unprefixed attributes keep an empty namespace.
            for (Attr &a : e.attrs) {
                const qsizetype c = a.qname.indexOf(':');
                a.local = c < 0 ? a.qname : a.qname.mid(c + 1);
                if (c >= 0 && a.qname.left(c) != "xmlns")
                    a.ns = resolve(a.qname.left(c));
            }
            e.parent = open.empty() ? -1 : open.back();
            // The index the element will have once it is added below. The parent is reached by
            // index as well, because adding to the list may move its elements.
            const int me = int(elements_.size());
            if (e.parent >= 0)
                elements_[size_t(e.parent)].children.push_back(me);
            if (selfClosing) {
                // A self-closed element has no content and no end tag to come, so its offsets are
                // complete here, its scope goes at once, and it is not put on the open stack.
                e.closeBegin = e.end = i;
                scopes.pop_back();
            }
            elements_.push_back(std::move(e));
            if (!selfClosing)
                open.push_back(me);
            pos = i;
        }
        // An element left open at the end, or a text without a single element, counts as not
        // parsing. After a successful read the root is therefore there, at index 0.
        if (!open.empty() || elements_.empty())
            return Fail(failure, QStringLiteral("The part does not parse."));
        return true;
    }

    const QByteArray &Text() const { return text_; }
    const Element &At(int i) const { return elements_[size_t(i)]; }
    int Count() const { return int(elements_.size()); }
    int Root() const { return elements_.empty() ? -1 : 0; }
    // The first direct child of that name, -1 for none; deeper descendants are not looked at
    // (Outermost does that). The parent must be a valid index, so callers that chain lookups test
    // for -1 in between.
    int Child(int parent, const QByteArray &uri, const char *local) const
    {
        for (int c : At(parent).children)
            if (At(c).Is(uri, local))
                return c;
        return -1;
    }
    // The element's text from its open tag through its end tag, byte for byte.
    QByteArray Bytes(int i) const { return text_.mid(At(i).begin, At(i).end - At(i).begin); }
    // A missing attribute and an empty one both read as empty; a caller to whom the difference
    // matters uses Find, as SetControlTags does for a tag's value.
    QString Value(int i, const QByteArray &uri, const char *attr) const
    {
        const Attr *a = At(i).Find(uri, attr);
        return a ? a->value : QString();
    }
    // The prefix the element is written with ("" for none).
    QByteArray Prefix(int i) const
    {
        const qsizetype colon = At(i).qname.indexOf(':');
        return colon < 0 ? QByteArray() : At(i).qname.left(colon);
    }

private:
    QByteArray text_;
    std::vector<Element> elements_;
};

// Replacements of spans of a text, applied together.
class Splice {
public:
    // Offsets refer to the text before any edit, so edits can be recorded in whatever order they
    // are found. Replaced spans must not overlap; ArrangeRowsOfTables checks its regions for that
    // before it records them.
    void Replace(qsizetype begin, qsizetype end, QByteArray with) { edits_.push_back({begin, end, std::move(with)}); }
    void Insert(qsizetype at, QByteArray what) { Replace(at, at, std::move(what)); }
    bool IsEmpty() const { return edits_.empty(); }
    // Walks the edits by offset, copying the untouched text between them. For "abcdef" with
    // Replace(1, 3, "X") and Insert(4, "Y") it copies "a", adds "X", copies "d", adds "Y" and
    // copies "ef", which makes "aXdYef".
    QByteArray Apply(const QByteArray &text) const
    {
        std::vector<const Edit *> order;
        for (const Edit &e : edits_)
            order.push_back(&e);
        // The sort is stable, so two insertions at one offset come out in the order they were
        // recorded.
        std::stable_sort(order.begin(), order.end(), [](const Edit *a, const Edit *b) { return a->begin < b->begin; });
        QByteArray out;
        qsizetype size = text.size();
        for (const Edit *e : order)
            size += e->with.size() - (e->end - e->begin);
        out.reserve(size);
        qsizetype at = 0;
        for (const Edit *e : order) {
            out.append(text.constData() + at, e->begin - at);
            out.append(e->with);
            at = std::max(at, e->end);
        }
        out.append(text.constData() + at, text.size() - at);
        return out;
    }

private:
    struct Edit {
        qsizetype begin, end;
        QByteArray with;
    };
    std::vector<Edit> edits_;
};

QByteArray Escaped(const QString &text) { return EscapeXML(text).toUtf8(); }

// ---------------------------------------------------------------- the body

struct ScannedTable {
    // Index of the w:tbl element in the scan. The depth below is the number of tables open round
    // it, 0 for a table in the body.
    int element = -1;
    int depth = 0;
    // Holds -1 for a row made up for cells that stand in the table before any w:tr, so code that
    // splices rows has to test for it. Entries run parallel to cells and to shape.rows.
    std::vector<int> rows;                // w:tr elements
    std::vector<std::vector<int>> cells;  // w:tc elements by row
    TableShape shape;
};

// The main part's body numbered as the body model numbers it.
struct BodyScan {
    // The other members hold element indexes and results of this scan, so they make sense only
    // together with it.
    Scan xml;
    // Taken from the root element, so documents in the transitional and in the strict namespace
    // are handled by the same lookups.
    QByteArray w; // the main namespace
    std::vector<int> paragraphs;          // w:p elements in order
    std::vector<ScannedTable> tables;
    std::map<int, int> paragraphOf;       // w:p element -> index

    // Reads the elements, numbers the body, then completes the table shapes. The lists are added
    // to and not cleared, so one BodyScan serves one read; the functions below make a new MainPart
    // for each scan.
    bool Read(const QByteArray &bytes, QString *failure)
    {
        if (!xml.Read(bytes, failure))
            return false;
        const int root = xml.Root();
        w = xml.At(root).ns;
        const int body = xml.Child(root, w, "body");
        if (body < 0)
            return Fail(failure, QStringLiteral("The document has no body."));
        std::vector<int> stack;
        for (int c : xml.At(body).children)
            Visit(c, stack);
        // Done after the whole body is numbered, because a shape needs the finished rows and the
        // paragraph list.
        for (ScannedTable &t : tables)
            Shape(t);
        return true;
    }

    // Walks the body in document order. The stack holds the indexes of the tables open at this
    // point, the innermost last, so a row or cell is counted to the table it stands in.
    void Visit(int i, std::vector<int> &stack)
    {
        const Element &e = xml.At(i);
        if (e.ns != w) {
            // Passed over whole, so paragraphs inside it get no number. Other elements of foreign
            // namespaces are looked through as if they were not there.
            if (e.local == "AlternateContent")
                return;
            Children(i, stack);
            return;
        }
        const QByteArray &n = e.local;
        if (n == "p") {
            // The number is taken before the children are visited, so a paragraph found inside
            // this one gets a higher number.
            paragraphOf[i] = int(paragraphs.size());
            paragraphs.push_back(i);
            Children(i, stack);
            return;
        }
        if (n == "tbl") {
            ScannedTable t;
            t.element = i;
            t.depth = int(stack.size());
            tables.push_back(std::move(t));
            // The stack keeps an index and not a reference, because a table nested in this one
            // makes the list grow. An outer table comes before the tables in its cells.
            stack.push_back(int(tables.size()) - 1);
            Children(i, stack);
            stack.pop_back();
            return;
        }
        if (n == "tr" && !stack.empty()) {
            ScannedTable &t = tables[size_t(stack.back())];
            t.rows.push_back(i);
            t.cells.emplace_back();
            TableRow row;
            // The number the next paragraph will get, which is the row's first. With one paragraph
            // before a table whose first row has two cells of one paragraph each, the row begins
            // at 1, its cells at 1 and 2, and it ends at 2.
            row.firstParagraph = int(paragraphs.size());
            t.shape.rows.push_back(row);
            Children(i, stack);
            // Looked up anew: a nested table may have moved the list while the children were
            // visited, and the reference taken before would then point to freed memory.
            ScannedTable &again = tables[size_t(stack.back())];
            // A row without paragraphs ends one before it begins, so no position matches it.
            again.shape.rows.back().lastParagraph = int(paragraphs.size()) - 1;
            return;
        }
        if (n == "tc" && !stack.empty()) {
            ScannedTable &t = tables[size_t(stack.back())];
            // A cell before any row gets a made-up row, so that rows, cells and shape.rows keep
            // the same length.
            if (t.rows.empty()) {
                t.rows.push_back(-1);
                t.cells.emplace_back();
                t.shape.rows.emplace_back();
                t.shape.rows.back().firstParagraph = int(paragraphs.size());
            }
            t.cells.back().push_back(i);
            t.shape.rows.back().cells.push_back(int(paragraphs.size()));
            // A missing or unreadable gridSpan gives 0 from toInt, which std::max raises to 1.
            // Spans are therefore at least 1, and the column sums rely on that.
            int span = 1;
            const int tcPr = xml.Child(i, w, "tcPr");
            if (tcPr >= 0) {
                const int gs = xml.Child(tcPr, w, "gridSpan");
                if (gs >= 0)
                    span = std::max(1, xml.Value(gs, w, "val").toInt());
            }
            t.shape.rows.back().spans.push_back(span);
            Children(i, stack);
            // Set again after each cell, which also gives the made-up row its end; a real row gets
            // its final value when it closes.
            tables[size_t(stack.back())].shape.rows.back().lastParagraph = int(paragraphs.size()) - 1;
            return;
        }
        // Passed over whole, so a paragraph in a drawing or picture is not numbered. Elements not
        // named here, such as w:sdt and w:sdtContent, are looked through, and the paragraphs and
        // rows inside them count.
        static const std::set<QByteArray> skipped = {"pict", "object", "drawing", "delText", "sdtPr", "sdtEndPr",
                                                     "pPr", "rPr", "tblPr", "trPr", "tcPr", "sectPr"};
        if (skipped.count(n))
            return;
        Children(i, stack);
    }
    void Children(int i, std::vector<int> &stack)
    {
        for (int c : xml.At(i).children)
            Visit(c, stack);
    }
    // Fills in what the walk could not know yet: the style, the layout, the number of grid columns
    // and the last paragraph. A table fits its contents unless its layout says "fixed".
    void Shape(ScannedTable &t)
    {
        const int tblPr = xml.Child(t.element, w, "tblPr");
        if (tblPr >= 0) {
            const int style = xml.Child(tblPr, w, "tblStyle");
            if (style >= 0)
                t.shape.styleId = xml.Value(style, w, "val");
            const int layout = xml.Child(tblPr, w, "tblLayout");
            t.shape.fitToContents = layout < 0 || xml.Value(layout, w, "type") != u"fixed";
        } else {
            t.shape.fitToContents = true;
        }
        const int grid = xml.Child(t.element, w, "tblGrid");
        int columns = 0;
        if (grid >= 0)
            for (int c : xml.At(grid).children)
                if (xml.At(c).Is(w, "gridCol"))
                    ++columns;
        // Without grid columns the widest row decides: rows with spans {1, 2} and {1, 1} make 3
        // columns.
        if (columns == 0)
            for (const TableRow &r : t.shape.rows) {
                int sum = 0;
                for (int s : r.spans)
                    sum += s;
                columns = std::max(columns, sum);
            }
        t.shape.gridColumns = columns;
        // The table's last paragraph: the last one before its end.
        int last = -1;
        // Paragraphs stand in document order, so the first one that begins after the table's end
        // stops the search. Paragraphs of nested tables count, as they lie before that end.
        for (int p : paragraphs) {
            if (xml.At(p).begin >= xml.At(t.element).end)
                break;
            last = paragraphOf[p];
        }
        t.shape.lastParagraph = last;
    }

    // The prefix the main namespace is written with in new elements, and the
    // declaration a new element needs when the part has no "w" for it.
    QByteArray Declaration() const
    {
        // Begins with a space, so it can be put straight after an element's name. It is empty when
        // the root is written with "w:", as "w" then has the right meaning already.
        return xml.Prefix(xml.Root()) == "w" && xml.At(xml.Root()).ns == w
                   ? QByteArray()
                   : QByteArray(" xmlns:w=\"") + w + "\"";
    }
};

// ---------------------------------------------------------------- the package

QString RelationshipsPartOf(const QString &part)
{
    // For "word/document.xml" this gives "word/_rels/document.xml.rels". QFileInfo reports "." as
    // the path of a part at the top of the package, which must not get into the name.
    const QFileInfo info(part);
    const QString dir = info.path() == QStringLiteral(".") ? QString() : info.path() + QLatin1Char('/');
    return dir + QStringLiteral("_rels/") + info.fileName() + QStringLiteral(".rels");
}

// Turns a relationship's target into a part name. From "word/document.xml", "styles.xml" becomes
// "word/styles.xml" and "../a/s.xml" becomes "a/s.xml". A leading "/" counts from the package's
// root, and a ".." at the root is passed over.
QString ResolveTarget(const QString &fromPart, const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    const QString dir = QFileInfo(fromPart).path();
    QString joined = dir == QStringLiteral(".") ? target : dir + QLatin1Char('/') + target;
    QStringList parts;
    for (const QString &p : joined.split(u'/')) {
        if (p == QStringLiteral(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (!p.isEmpty() && p != QStringLiteral("."))
            parts << p;
    }
    return parts.join(u'/');
}

// A part's text as UTF-8 for the scan, and back in the encoding it came in.
struct PartText {
    // The text the scan's offsets refer to; splices must be applied to exactly these bytes and not
    // to the part's own.
    QByteArray utf8;
    enum class Encoding { Utf8, Utf16LE, Utf16BE } encoding = Encoding::Utf8;

    // The encoding is told by the byte order mark, which mid(2) leaves out of the text. Bytes
    // without a UTF-16 mark are taken as they are; a UTF-8 mark at their start does no harm, as
    // the scan begins at the first "<".
    static PartText From(const QByteArray &bytes)
    {
        PartText t;
        if (bytes.startsWith("\xFF\xFE")) {
            t.encoding = Encoding::Utf16LE;
            t.utf8 = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2)).operator QString().toUtf8();
        } else if (bytes.startsWith("\xFE\xFF")) {
            t.encoding = Encoding::Utf16BE;
            t.utf8 = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2)).operator QString().toUtf8();
        } else {
            t.utf8 = bytes;
        }
        return t;
    }
    // Writes the byte order mark again for UTF-16, since From recognises the encoding by it when
    // the part is next read.
    QByteArray Encode(const QByteArray &utf8) const
    {
        switch (encoding) {
        case Encoding::Utf16LE: {
            QStringEncoder e(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
            return e.encode(QString::fromUtf8(utf8));
        }
        case Encoding::Utf16BE: {
            QStringEncoder e(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
            return e.encode(QString::fromUtf8(utf8));
        }
        case Encoding::Utf8: break;
        }
        return utf8;
    }
};

// The main part scanned, ready for a change.
struct MainPart {
    // Has to stay unchanged after Read, as the offsets in body point into its UTF-8 text.
    PartText text;
    BodyScan body;
    // Reads the part from the package as it is now. Indexes and offsets from it are good for one
    // change, because RewriteParts reads the package again.
    bool Read(const DocxPackage &package, QString *failure)
    {
        if (!package.IsRead())
            return Fail(failure, QStringLiteral("There is no document."));
        text = PartText::From(package.PartBytes(package.MainPartName()));
        return body.Read(text.utf8, failure);
    }
    // The part read and the body's table found: null, the failure said, where
    // there is no document or no such table.
    const ScannedTable *ReadTable(const DocxPackage &package, int table, QString *failure)
    {
        if (!Read(package, failure))
            return nullptr;
        if (table < 0 || size_t(table) >= body.tables.size()) {
            Fail(failure, QStringLiteral("There is no such table."));
            return nullptr;
        }
        // Points into body.tables, so it holds only as long as this MainPart does and is not read
        // again.
        return &body.tables[size_t(table)];
    }
    // The changed part under its name, ready for RewriteParts. The splice must have been built
    // from this object's own scan.
    std::pair<QString, QByteArray> Changed(const DocxPackage &package, const Splice &splice) const
    {
        return {package.MainPartName(), text.Encode(splice.Apply(text.utf8))};
    }
};

// Writes the package's entries in their order, with the given parts in place of those of the same
// name (case aside) and parts of a new name at the end. Entries are stored uncompressed;
// RewriteParts reads the result straight back. An empty result means failure.
QByteArray ZipStored(const DocxPackage &package, const std::vector<std::pair<QString, QByteArray>> &parts,
                     QString *failure)
{
    QStringList names = package.PartNames();
    std::vector<QByteArray> contents;
    for (const QString &name : names) {
        QByteArray bytes;
        bool replaced = false;
        for (const auto &[part, with] : parts)
            if (part.compare(name, Qt::CaseInsensitive) == 0) {
                bytes = with;
                replaced = true;
            }
        contents.push_back(replaced ? bytes : package.PartBytes(name));
    }
    for (const auto &[part, with] : parts) {
        bool known = false;
        for (const QString &name : package.PartNames())
            known = known || name.compare(part, Qt::CaseInsensitive) == 0;
        if (!known) {
            names << part;
            contents.push_back(with);
        }
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        zip_error_fini(&error);
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    // Closing the archive gives up its own hold on the buffer, while the finished bytes are read
    // from the buffer after that. This second hold keeps it alive, and the unique_ptr lets go of
    // it on every way out from here.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, &zip_source_free);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray name = names[i].toUtf8();
        zip_int64_t added = -1;
        // A name with a slash at its end is a folder entry, which has no content to add.
        if (name.endsWith('/')) {
            added = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The source does not copy the data; libzip reads it when the archive is closed. The
            // contents list is complete by now and must neither change nor go before zip_close.
            zip_source_t *source = zip_source_buffer(archive, contents[size_t(i)].constData(),
                                                     zip_uint64_t(contents[size_t(i)].size()), 0);
            added = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
            // zip_file_add takes over the source only when it succeeds, so after a failure it is
            // still ours to free.
            if (added < 0 && source)
                zip_source_free(source);
            if (added >= 0)
                zip_set_file_compression(archive, zip_uint64_t(added), ZIP_CM_STORE, 0);
        }
        if (added < 0) {
            Fail(failure, QStringLiteral("The document could not be zipped: ") + QString::fromUtf8(zip_strerror(archive)));
            zip_discard(archive);
            return {};
        }
    }
    // This is where the entries are actually written. When closing fails the archive still exists,
    // so its message is read first and then it is discarded.
    if (zip_close(archive) < 0) {
        Fail(failure, QStringLiteral("The document could not be zipped: ") + QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        return {};
    }
    // The size is known only once the archive is closed. The buffer has to be opened again before
    // it can be read.
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(buffer) < 0) {
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    if (got != zip_int64_t(stat.size)) {
        Fail(failure, QStringLiteral("The document could not be zipped."));
        return {};
    }
    return bytes;
}

// The style's first row applied, its other conditional formats not.
QByteArray LookAttributes()
{
    // Begins with a space, as it is appended straight to the w:tblLook name.
    return " w:val=\"0620\" w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"0\" w:lastColumn=\"0\" w:noHBand=\"1\" "
           "w:noVBand=\"1\"";
}

// The width is that of one grid column, so a cell over two columns of 3212 gets 6424. The empty
// paragraph is needed: the format wants one in a cell, and the body model names a cell by its
// first paragraph. InsertTableColumn counts on the text beginning with "<w:tc".
QByteArray CellXml(int span, bool fixed, int width)
{
    QByteArray xml = "<w:tc><w:tcPr>";
    xml += fixed ? "<w:tcW w:w=\"" + QByteArray::number(width * span) + "\" w:type=\"dxa\"/>"
                 : QByteArray("<w:tcW w:w=\"0\" w:type=\"auto\"/>");
    if (span > 1)
        xml += "<w:gridSpan w:val=\"" + QByteArray::number(span) + "\"/>";
    xml += "</w:tcPr><w:p/></w:tc>";
    return xml;
}

// Expects a table that passed ValidShape. The namespace declaration on w:tbl covers the elements
// inside, so they are written without one. For 3 columns the width is 9638 / 3 = 3212, and a fixed
// table gets 3 * 3212 = 9636.
QByteArray TableXml(const NewTable &table, const QByteArray &declaration)
{
    const int width = TextWidth / std::max(1, table.columns);
    const bool fixed = !table.fitToContents;
    QByteArray xml = "<w:tbl" + declaration + "><w:tblPr>";
    if (table.style)
        xml += "<w:tblStyle w:val=\"" + Escaped(table.style->styleId) + "\"/>";
    xml += fixed ? "<w:tblW w:w=\"" + QByteArray::number(width * table.columns) + "\" w:type=\"dxa\"/>"
                 : QByteArray("<w:tblW w:w=\"0\" w:type=\"auto\"/>");
    if (fixed)
        xml += "<w:tblLayout w:type=\"fixed\"/>";
    xml += "<w:tblLook" + LookAttributes() + "/></w:tblPr><w:tblGrid>";
    for (int c = 0; c < table.columns; ++c)
        xml += "<w:gridCol w:w=\"" + QByteArray::number(width) + "\"/>";
    xml += "</w:tblGrid>";
    for (int r = 0; r < table.rows; ++r) {
        xml += "<w:tr>";
        // A row without spans, or beyond the end of the list, gets one cell for each column.
        const bool spanned = size_t(r) < table.spans.size() && !table.spans[size_t(r)].empty();
        if (spanned)
            for (int s : table.spans[size_t(r)])
                xml += CellXml(s, fixed, width);
        else
            for (int c = 0; c < table.columns; ++c)
                xml += CellXml(1, fixed, width);
        xml += "</w:tr>";
    }
    xml += "</w:tbl>";
    return xml;
}

// An empty span list for a row means plain cells and passes. Otherwise the spans must be at least
// 1 and add up to the columns: with 3 columns {1, 2} passes and {2, 2} is refused. The limits are
// 63 columns and 32767 rows.
bool ValidShape(const NewTable &table)
{
    if (table.rows < 1 || table.columns < 1 || table.columns > 63 || table.rows > 32767)
        return false;
    for (const auto &row : table.spans) {
        if (row.empty())
            continue;
        int sum = 0;
        for (int s : row) {
            if (s < 1)
                return false;
            sum += s;
        }
        if (sum != table.columns)
            return false;
    }
    return true;
}

// The open tag of a paragraph for the second half of a split: without the
// ids a word processor wants unique.
QByteArray SplitOpenTag(const Scan &xml, int p)
{
    const Element &e = xml.At(p);
    QByteArray open = xml.Text().mid(e.begin, e.openEnd - e.begin);
    Splice drop;
    // Attribute offsets count from the start of the part while "open" begins at the element, hence
    // the subtraction of e.begin.
    for (const Attr &a : e.attrs)
        if ((a.local == "paraId" || a.local == "textId") && !a.ns.isEmpty())
            drop.Replace(a.nameBegin - e.begin, a.valueEnd + 1 - e.begin, {});
    open = drop.Apply(open);
    // "<w:p/>" becomes "<w:p>", so the result is an open tag in either case and the caller has to
    // write the end tag.
    if (open.endsWith("/>"))
        open.chop(2), open += ">";
    return open;
}

// Compares the tag exactly, case included, and gives the first match's index in the scan, which is
// not the control's id.
int FindControlByTag(const BodyScan &scan, const QString &tag)
{
    for (int i = 0; i < scan.xml.Count(); ++i) {
        const Element &e = scan.xml.At(i);
        if (!e.Is(scan.w, "sdt"))
            continue;
        const int pr = scan.xml.Child(i, scan.w, "sdtPr");
        const int t = pr < 0 ? -1 : scan.xml.Child(pr, scan.w, "tag");
        if (t >= 0 && scan.xml.Value(t, scan.w, "val") == tag)
            return i;
    }
    return -1;
}

// Whether a field has begun and not ended among the paragraph's elements
// before the one given.
bool InsideField(const BodyScan &scan, int p, int before)
{
    // Counts the fields open at the mark. After begin, begin, end one is still open. An end whose
    // begin lies in an earlier paragraph finds the count at 0 and is passed over, so it cannot
    // cancel a field begun later.
    int open = 0;
    const qsizetype limit = scan.xml.At(before).begin;
    for (int i = p + 1; i < scan.xml.Count() && scan.xml.At(i).begin < limit; ++i) {
        const Element &e = scan.xml.At(i);
        if (!e.Is(scan.w, "fldChar"))
            continue;
        const QString type = scan.xml.Value(i, scan.w, "fldCharType");
        if (type == u"begin")
            ++open;
        else if (type == u"end" && open > 0)
            --open;
    }
    return open > 0;
}

// Null for an index out of range. The pointer leads into the scan and is good only while that
// exists.
const TableShape *ShapeOf(const BodyScan &scan, int table)
{
    if (table < 0 || size_t(table) >= scan.tables.size())
        return nullptr;
    return &scan.tables[size_t(table)].shape;
}

// New elements are written with "w:", declared on the element itself
// (BodyScan::Declaration) when the part names the main namespace otherwise.
QByteArray Prefixed(const BodyScan &, const char *local) { return QByteArray("w:") + local; }

} // namespace

// ---------------------------------------------------------------- public

const TableStyleDefinition &ListTableStyle()
{
    // Written with "w:" but without declaring it; EnsureTableStyle adds the declaration after the
    // first space when the part needs one. The id stands both in its own member and in the XML and
    // has to be the same in both, since tables and lookups use the member while the styles part
    // holds the XML.
    static const TableStyleDefinition style{
        QStringLiteral("CiboluxList"), QStringLiteral("Cibolux List"),
        QByteArrayLiteral(
            "<w:style w:type=\"table\" w:customStyle=\"1\" w:styleId=\"CiboluxList\">"
            "<w:name w:val=\"Cibolux List\"/><w:basedOn w:val=\"TableNormal\"/><w:uiPriority w:val=\"59\"/>"
            "<w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
            "<w:tblPr><w:tblBorders>"
            "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
            "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
            "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
            "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
            "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
            "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
            "</w:tblBorders><w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
            "</w:tblCellMar></w:tblPr>"
            "<w:tblStylePr w:type=\"firstRow\"><w:rPr><w:b/><w:bCs/></w:rPr><w:trPr><w:tblHeader/></w:trPr>"
            "</w:tblStylePr></w:style>")};
    return style;
}

// Scans the main part anew on every call, so it sees the latest change. No document and no such
// table both give nullopt, without a reason.
std::optional<TableShape> ReadTable(const DocxPackage &package, int table)
{
    MainPart main;
    if (!main.Read(package, nullptr))
        return std::nullopt;
    const TableShape *shape = ShapeOf(main.body, table);
    if (!shape)
        return std::nullopt;
    return *shape;
}

// A nested table's paragraphs also lie within the outer table's range, so the deepest match wins.
// With an outer table over paragraphs 2 to 9 and one in its cell over 4 to 5, paragraph 4 gives
// the inner table and paragraph 6 the outer one. -1 means the position is in no table.
int TableAt(const DocxPackage &package, const TextPosition &at)
{
    MainPart main;
    if (!main.Read(package, nullptr))
        return -1;
    int found = -1;
    for (size_t t = 0; t < main.body.tables.size(); ++t) {
        const TableShape &s = main.body.tables[t].shape;
        if (s.rows.empty())
            continue;
        if (at.paragraph >= s.rows.front().firstParagraph && at.paragraph <= s.lastParagraph &&
            (found < 0 || main.body.tables[t].depth > main.body.tables[size_t(found)].depth))
            found = int(t);
    }
    return found;
}

// A paragraph of a nested table counts to the outer row that holds it when the outer table is
// asked about. -1 when the paragraph is outside the table or there is no such table.
int TableRowAt(const DocxPackage &package, int table, const TextPosition &at)
{
    const std::optional<TableShape> shape = ReadTable(package, table);
    if (!shape)
        return -1;
    for (size_t r = 0; r < shape->rows.size(); ++r)
        if (at.paragraph >= shape->rows[r].firstParagraph && at.paragraph <= shape->rows[r].lastParagraph)
            return int(r);
    return -1;
}

// Gives the grid column at which the cell begins, not the cell's place in its row. In a row with
// spans {2, 1} a position in the second cell gives 2.
int TableColumnAt(const DocxPackage &package, int table, const TextPosition &at)
{
    const std::optional<TableShape> shape = ReadTable(package, table);
    if (!shape)
        return -1;
    for (size_t r = 0; r < shape->rows.size(); ++r) {
        const TableRow &row = shape->rows[r];
        if (at.paragraph < row.firstParagraph || at.paragraph > row.lastParagraph)
            continue;
        int column = 0;
        for (size_t c = 0; c < row.cells.size(); ++c) {
            // A cell's paragraphs run up to the next cell's first one, and the last cell's to the
            // end of the row.
            const int next = c + 1 < row.cells.size() ? row.cells[c + 1] : row.lastParagraph + 1;
            if (at.paragraph >= row.cells[c] && at.paragraph < next)
                return column;
            column += row.spans[c];
        }
    }
    return -1;
}

// Puts an empty control at the position through the body model, scans the part to find where that
// control landed, and splices the table in its place. The result names the new table's index and
// the start of the paragraph after it. After the control is placed, a failure has to take it out
// again.
TableInsertion InsertTable(DocxPackage &package, const TextPosition &at, const NewTable &table, QString *failure)
{
    if (!ValidShape(table)) {
        Fail(failure, QStringLiteral("The table's rows, columns or spans do not make a table."));
        return {};
    }
    DocxBody &body = package.Body();
    const std::vector<ParagraphText> paragraphs = body.Paragraphs();
    // An offset equal to the text's length is valid: it is the end of the paragraph.
    if (at.paragraph < 0 || size_t(at.paragraph) >= paragraphs.size() || at.offset < 0 ||
        at.offset > paragraphs[size_t(at.paragraph)].text.size()) {
        Fail(failure, QStringLiteral("The insertion point is not in the document."));
        return {};
    }
    if (body.IsInTableCell(at)) {
        Fail(failure, QStringLiteral("Cannot create a new table within another table."));
        return {};
    }
    // The style comes before the mark and the scan, because adding it reads the package again and
    // offsets taken earlier would be stale.
    if (table.style && !EnsureTableStyle(package, *table.style, failure))
        return {};
    // A mark at the insertion point shows where the paragraph splits.
    const QString markTag = QStringLiteral("cx-table-insertion-point");
    const int64_t mark = body.InsertControl(at, markTag, QString());
    MainPart main;
    if (mark < 0 || !main.Read(package, failure)) {
        if (mark >= 0)
            body.RemoveControl(mark, false);
        Fail(failure, QStringLiteral("The insertion point is not in the document."));
        return {};
    }
    const BodyScan &scan = main.body;
    const Scan &xml = scan.xml;
    // The scan knows the control by its tag, as an element index. The id in "mark" serves the body
    // model, for removing the control when something fails.
    const int sdt = FindControlByTag(scan, markTag);
    // The control may sit inside another element of the paragraph, so the paragraph is looked for
    // among all its ancestors.
    int p = sdt < 0 ? -1 : xml.At(sdt).parent;
    while (p >= 0 && !xml.At(p).Is(scan.w, "p"))
        p = xml.At(p).parent;
    if (sdt < 0 || p < 0) {
        body.RemoveControl(mark, false);
        Fail(failure, QStringLiteral("The insertion point is not in the document."));
        return {};
    }
    const Element &para = xml.At(p);
    const QByteArray close = "</" + para.qname + ">";
    const QByteArray tableXml = TableXml(table, scan.Declaration());
    const int pPr = xml.Child(p, scan.w, "pPr");
    const int sectPr = pPr < 0 ? -1 : xml.Child(pPr, scan.w, "sectPr");
    Splice splice;
    // Splitting is possible only when the mark is a direct child of the paragraph. Otherwise the
    // cut would leave a container open in the first half, or part a field's begin from its end.
    if (xml.At(sdt).parent == p && !InsideField(scan, p, sdt)) {
        // The paragraph ends at the mark; the rest goes on after the table
        // with the paragraph's properties, its section's among them.
        QByteArray second = SplitOpenTag(xml, p);
        if (pPr >= 0)
            second += xml.Bytes(pPr);
        second += xml.Text().mid(xml.At(sdt).end, para.closeBegin - xml.At(sdt).end);
        second += close;
        // A section break in a paragraph's properties ends the section there. It goes with the
        // second half, so that the table and the text after it stay in their section, and is taken
        // from the first, which would otherwise end the section too early.
        if (sectPr >= 0)
            splice.Replace(xml.At(sectPr).begin, xml.At(sectPr).end, {});
        // One replacement from the mark to the paragraph's end. With the mark between "AB" and
        // "CD" the result is a paragraph "AB", the table and a paragraph "CD", and the mark is
        // gone.
        splice.Replace(xml.At(sdt).begin, para.end, close + tableXml + second);
    } else {
        // A mark inside a run's container or a field: the paragraph stays whole
        // and the table follows it, with an empty paragraph after.
        splice.Replace(xml.At(sdt).begin, xml.At(sdt).end, {});
        // Gives the returned position a paragraph to stand in.
        const QByteArray empty = "<" + Prefixed(scan, "p") + scan.Declaration() + "/>";
        splice.Insert(para.end, tableXml + empty);
    }
    // Tables are numbered in document order, so the number of those that begin before the
    // paragraph's end is the new table's index: with two before it, the new one is 2.
    const int tablesBefore = [&] {
        int count = 0;
        for (const ScannedTable &t : scan.tables)
            if (xml.At(t.element).begin < para.end)
                ++count;
        return count;
    }();
    const int paragraphIndex = scan.paragraphOf.at(p);
    if (!RewriteParts(package, {main.Changed(package, splice)}, failure)) {
        body.RemoveControl(mark, false);
        return {};
    }
    TableInsertion done;
    done.table = tablesBefore;
    // Read again because the table's own paragraphs have shifted the numbers. The paragraph after
    // its last one is where writing goes on.
    const std::optional<TableShape> shape = ReadTable(package, done.table);
    done.after = TextPosition{shape ? shape->lastParagraph + 1 : paragraphIndex + 1, 0};
    return done;
}

// Makes sure the package defines the style. One that has the id already stays as it is, and
// nothing is rewritten. Otherwise the definition goes at the end of the styles part, or into a new
// part together with its relationship and content type.
bool EnsureTableStyle(DocxPackage &package, const TableStyleDefinition &style, QString *failure)
{
    if (!package.IsRead())
        return Fail(failure, QStringLiteral("There is no document."));
    const QString main = package.MainPartName();
    const QString relsName = RelationshipsPartOf(main);
    const QByteArray relsBytes = package.PartBytes(relsName);
    Scan rels;
    QString stylesPart;
    const bool hasRels = !relsBytes.isEmpty() && rels.Read(relsBytes, nullptr);
    if (hasRels)
        for (int c : rels.At(rels.Root()).children) {
            const QString type = rels.Value(c, QByteArray(), "Type");
            // An external target is not a part of the package and is passed over.
            if ((type == QLatin1String(StylesRelationship) || type == QLatin1String(StylesRelationshipStrict)) &&
                rels.Value(c, QByteArray(), "TargetMode") != u"External")
                stylesPart = ResolveTarget(main, rels.Value(c, QByteArray(), "Target"));
        }
    QByteArray definition = style.xml;
    if (!stylesPart.isEmpty() && package.PartNames().contains(stylesPart, Qt::CaseInsensitive)) {
        const PartText text = PartText::From(package.PartBytes(stylesPart));
        Scan styles;
        if (!styles.Read(text.utf8, failure))
            return false;
        // The styles part's own namespace, taken from its root and not from the main part.
        const QByteArray w = styles.At(styles.Root()).ns;
        for (int c : styles.At(styles.Root()).children)
            if (styles.At(c).Is(w, "style") &&
                styles.Value(c, w, "styleId").compare(style.styleId, Qt::CaseInsensitive) == 0)
                return true;
        // The definition is written with "w:", declared on it unless the part has it so.
        if (!(styles.Prefix(styles.Root()) == "w"))
            definition.insert(definition.indexOf(' '), " xmlns:w=\"" + w + "\"");
        const Element &root = styles.At(styles.Root());
        Splice splice;
        // A self-closed root has no inside to insert into, so its tag is rewritten: chop(2) takes
        // off the "/>", and the end tag is added after the definition.
        if (root.closeBegin == root.end) {
            // An empty styles part written as one tag: opened and closed round the style.
            QByteArray open = styles.Text().mid(root.begin, root.openEnd - root.begin);
            open.chop(2);
            splice.Replace(root.begin, root.end, open + ">" + definition + "</" + root.qname + ">");
        } else {
            splice.Insert(root.closeBegin, definition);
        }
        return RewriteParts(package, {{stylesPart, text.Encode(splice.Apply(text.utf8))}}, failure);
    }
    // No styles part: one is made with its relationship and content type.
    MainPart scanned;
    // Scanned for the main namespace, so that the new styles part is written in the same one as
    // the document.
    if (!scanned.Read(package, failure))
        return false;
    const QByteArray w = scanned.body.w.isEmpty() ? QByteArray(WordMain) : scanned.body.w;
    // The part goes beside the main part: "word/document.xml" gives "word/styles.xml". For a main
    // part at the top of the package the path is ".", and the "./" is cut off.
    QString name = QFileInfo(main).path() + QStringLiteral("/styles.xml");
    if (name.startsWith(QStringLiteral("./")))
        name = name.mid(2);
    const QByteArray stylesXml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:styles xmlns:w=\"" + w +
                                 "\">" + definition + "</w:styles>";
    // The new part, the relationship and the content type are collected and written by one
    // RewriteParts call, so the package does not stand in between with a part nothing refers to.
    std::vector<std::pair<QString, QByteArray>> parts{{name, stylesXml}};
    // The target is just the file name, as it counts from the folder of the main part, where the
    // new part lies too.
    QByteArray relationship = "<Relationship Id=\"rIdCxStyles\" Type=\"" + QByteArray(StylesRelationship) +
                              "\" Target=\"" + Escaped(QFileInfo(name).fileName()) + "\"/>";
    if (hasRels) {
        Splice splice;
        splice.Insert(rels.At(rels.Root()).closeBegin, relationship);
        parts.emplace_back(relsName, splice.Apply(relsBytes));
    } else {
        parts.emplace_back(relsName, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
                                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                                         relationship + "</Relationships>");
    }
    const QByteArray typesBytes = package.PartBytes(QStringLiteral("[Content_Types].xml"));
    Scan types;
    if (!types.Read(typesBytes, failure))
        return false;
    // Content types name a part from the package's root, with a leading slash, unlike the entry's
    // name in the zip.
    QByteArray entries = "<Override PartName=\"/" + Escaped(name) + "\" ContentType=\"" + StylesContentType + "\"/>";
    Splice typesSplice;
    typesSplice.Insert(types.At(types.Root()).closeBegin, entries);
    parts.emplace_back(QStringLiteral("[Content_Types].xml"), typesSplice.Apply(typesBytes));
    return RewriteParts(package, parts, failure);
}

// Gives an existing table the style and, when asked, lets its columns fit their contents. With
// fitToContents false a layout already there is left as it is.
bool FormatTable(DocxPackage &package, int table, const TableStyleDefinition &style, bool fitToContents,
                 QString *failure)
{
    {
        // The index is checked before the style is added, so a wrong one leaves the package
        // without a style nobody asked for.
        MainPart check;
        if (!check.Read(package, failure))
            return false;
        if (!ShapeOf(check.body, table))
            return Fail(failure, QStringLiteral("There is no such table."));
    }
    if (!EnsureTableStyle(package, style, failure))
        return false;
    // Scanned after the style is in place, since the package may have been read again. The table's
    // index still holds, because adding a style does not change the main part.
    MainPart main;
    if (!main.Read(package, failure))
        return false;
    const BodyScan &scan = main.body;
    const Scan &xml = scan.xml;
    const int tbl = scan.tables[size_t(table)].element;
    const int tblPr = xml.Child(tbl, scan.w, "tblPr");
    const QByteArray styleXml = "<" + Prefixed(scan, "tblStyle") + scan.Declaration() + " " +
                                Prefixed(scan, "val") + "=\"" + Escaped(style.styleId) + "\"/>";
    Splice splice;
    // There are no properties to edit inside, so the whole element is written: directly after the
    // table's open tag, where the format wants it, or in place of the self-closed one.
    if (tblPr < 0 || xml.At(tblPr).closeBegin == xml.At(tblPr).end) {
        const QByteArray pr = "<" + Prefixed(scan, "tblPr") + scan.Declaration() + ">" + styleXml + "</" +
                              Prefixed(scan, "tblPr") + ">";
        if (tblPr < 0)
            splice.Insert(xml.At(tbl).openEnd, pr);
        else
            splice.Replace(xml.At(tblPr).begin, xml.At(tblPr).end, pr);
    } else {
        // The style comes first among a table's properties, so a new one goes right after the open
        // tag.
        const int existing = xml.Child(tblPr, scan.w, "tblStyle");
        if (existing >= 0)
            splice.Replace(xml.At(existing).begin, xml.At(existing).end, styleXml);
        else
            splice.Insert(xml.At(tblPr).openEnd, styleXml);
        // Removing the layout is enough, because a table without one fits its contents;
        // BodyScan::Shape reads it the same way.
        const int layout = xml.Child(tblPr, scan.w, "tblLayout");
        if (fitToContents && layout >= 0)
            splice.Replace(xml.At(layout).begin, xml.At(layout).end, {});
        // Without a look a word processor applies none of the style's first-row
        // formatting; the look goes last, before a caption or description.
        if (xml.Child(tblPr, scan.w, "tblLook") < 0) {
            qsizetype at = xml.At(tblPr).closeBegin;
            for (int c : xml.At(tblPr).children)
                if ((xml.At(c).Is(scan.w, "tblCaption") || xml.At(c).Is(scan.w, "tblDescription")) && xml.At(c).begin < at)
                    at = xml.At(c).begin;
            splice.Insert(at, "<" + Prefixed(scan, "tblLook") + scan.Declaration() + LookAttributes() + "/>");
        }
    }
    return RewriteParts(package, {main.Changed(package, splice)}, failure);
}

// Removes a run of rows with whatever they hold, nested tables included. From 4 rows, firstRow 1
// and count 2 leave rows 0 and 3.
bool DeleteTableRows(DocxPackage &package, int table, int firstRow, int count, QString *failure)
{
    MainPart main;
    const ScannedTable *found = main.ReadTable(package, table, failure);
    if (!found)
        return false;
    const ScannedTable &t = *found;
    const int rows = int(t.rows.size());
    // Nothing to delete counts as success and comes before the range check, so firstRow is not
    // looked at then.
    if (count <= 0)
        return true;
    if (firstRow < 0 || firstRow + count > rows)
        return Fail(failure, QStringLiteral("The table does not have those rows."));
    if (count == rows)
        return Fail(failure, QStringLiteral("A table keeps at least one row."));
    Splice splice;
    // A made-up row (-1) has no element of its own to cut out.
    for (int r = firstRow; r < firstRow + count; ++r)
        if (t.rows[size_t(r)] >= 0)
            splice.Replace(main.body.xml.At(t.rows[size_t(r)]).begin, main.body.xml.At(t.rows[size_t(r)]).end, {});
    return RewriteParts(package, {main.Changed(package, splice)}, failure);
}

// Adds copies of the row after the table's last row, not after the row copied. Control tags go
// through rename and bookmark names through renameBookmark, both called with the copy's number
// from 0. Control ids are copied unchanged: reading the changed package gives a control a new id
// when an earlier one has the same.
bool CloneTableRow(DocxPackage &package, int table, int row, int copies, const CopyRename &rename, QString *failure,
                   const CopyRename &renameBookmark)
{
    MainPart main;
    const ScannedTable *found = main.ReadTable(package, table, failure);
    if (!found)
        return false;
    const ScannedTable &t = *found;
    if (row < 0 || size_t(row) >= t.rows.size() || t.rows[size_t(row)] < 0)
        return Fail(failure, QStringLiteral("The table does not have that row."));
    if (copies <= 0)
        return true;
    const Scan &xml = main.body.xml;
    const QByteArray &w = main.body.w;
    const int tr = t.rows[size_t(row)];
    const Element &rowElement = xml.At(tr);
    // The row as pieces of fixed text between the tags that each copy names
    // anew; bookmarks and paragraph ids are left out of the pieces.
    struct Slot {
        // The span of the part that is not copied as it stands. What a copy writes in its place
        // follows from the members below, and may be nothing.
        qsizetype begin, end;
        QString tag; // empty: the span is dropped
        bool isTag = false;
        int bookmark = -1;       // a bookmark's start or end kept in every copy, its pair's number
        bool bookmarkEnd = false;
    };
    // Bookmarks both of whose ends lie in the row go with each copy under the
    // name renameBookmark gives, with ids of their own; the others are dropped.
    std::vector<Slot> pieces;
    // Indexed by pair number, the order of the bookmark starts in the row. Pairs without an end in
    // the row keep their number but are not in keptPairs.
    std::vector<QString> bookmarkNames;
    std::set<int> keptPairs;
    int64_t nextBookmarkId = 0;
    {
        // Goes over the whole part and not just the row, so the new ids lie above those in use
        // anywhere: with 7 as the highest, the copies begin at 8.
        for (int i = 0; i < xml.Count(); ++i) {
            const Element &e = xml.At(i);
            if (e.Is(w, "bookmarkStart") || e.Is(w, "bookmarkEnd"))
                if (const Attr *id = e.Find(w, "id"))
                    nextBookmarkId = std::max<int64_t>(nextBookmarkId, id->value.trimmed().toLongLong() + 1);
        }
        std::map<QString, int> startsInRow; // id: pair number
        std::set<QString> endsInRow;
        // Without renameBookmark the loop does not run, no pair is found and the copies carry no
        // bookmarks. The range takes in exactly the row and its descendants, which follow it in
        // index order.
        for (int i = tr; renameBookmark && i < xml.Count() && xml.At(i).begin < rowElement.end; ++i) {
            const Element &e = xml.At(i);
            const Attr *id = e.Find(w, "id");
            if (!id)
                continue;
            if (e.Is(w, "bookmarkStart")) {
                const Attr *name = e.Find(w, "name");
                startsInRow[id->value] = int(bookmarkNames.size());
                bookmarkNames.push_back(name ? name->value : QString());
            } else if (e.Is(w, "bookmarkEnd")) {
                endsInRow.insert(id->value);
            }
        }
        // A second walk, because whether a start is kept depends on an end that comes later. A
        // bookmark mark that is not kept still becomes a piece, which makes the copies leave it
        // out.
        for (int i = tr; i < xml.Count() && xml.At(i).begin < rowElement.end; ++i) {
            const Element &e = xml.At(i);
            const bool end = e.Is(w, "bookmarkEnd");
            if (!end && !e.Is(w, "bookmarkStart"))
                continue;
            const Attr *id = e.Find(w, "id");
            const auto pair = id ? startsInRow.find(id->value) : startsInRow.end();
            const bool kept = pair != startsInRow.end() && endsInRow.count(id->value) > 0;
            pieces.push_back({e.begin, e.end, {}, false, kept ? pair->second : -1, end});
            if (kept)
                keptPairs.insert(pair->second);
        }
    }
    for (int i = tr; i < xml.Count() && xml.At(i).begin < rowElement.end; ++i) {
        const Element &e = xml.At(i);
        if (e.Is(w, "bookmarkStart") || e.Is(w, "bookmarkEnd"))
            continue;
        for (const Attr &a : e.attrs)
            if ((a.local == "paraId" || a.local == "textId") && !a.ns.isEmpty())
                pieces.push_back({a.nameBegin, a.valueEnd + 1, {}, false});
        // Only a w:tag inside a control's properties counts. The piece covers the value between
        // the quotes, so the rest of the attribute is copied as it is.
        if (e.Is(w, "tag") && e.parent >= 0 && xml.At(e.parent).Is(w, "sdtPr"))
            if (const Attr *val = e.Find(w, "val"))
                pieces.push_back({val->valueBegin, val->valueEnd, val->value, true});
    }
    // The pieces come from two walks, while the copying below moves forward through the row once
    // and needs them by offset.
    std::sort(pieces.begin(), pieces.end(), [](const Slot &a, const Slot &b) { return a.begin < b.begin; });
    QByteArray added;
    const QByteArray &text = xml.Text();
    for (int copy = 0; copy < copies; ++copy) {
        qsizetype at = rowElement.begin;
        // The new name is asked for once for each pair and copy, so both ends agree. An empty
        // answer leaves the bookmark out of that copy.
        std::vector<QString> names(bookmarkNames.size());
        for (size_t b = 0; b < bookmarkNames.size(); ++b)
            if (keptPairs.count(int(b)))
                names[b] = renameBookmark(copy, bookmarkNames[b]);
        // Each copy takes a block of ids as long as the list of names. With 2 names and 8 as the
        // next id, copy 0 uses 8 and 9 and copy 1 uses 10 and 11.
        const int64_t firstId = nextBookmarkId;
        nextBookmarkId += int64_t(bookmarkNames.size());
        for (const Slot &s : pieces) {
            if (s.begin < at)
                continue; // a bookmark inside a dropped span
            added.append(text.constData() + at, s.begin - at);
            // Without a rename function the copy keeps the tag. The piece holds the value with its
            // entities resolved, so it is escaped again.
            if (s.isTag)
                added += Escaped(rename ? rename(copy, s.tag) : s.tag);
            if (s.bookmark >= 0 && !names[size_t(s.bookmark)].isEmpty()) {
                const QByteArray id = QByteArray::number(firstId + s.bookmark);
                if (s.bookmarkEnd)
                    added += "<" + Prefixed(main.body, "bookmarkEnd") + main.body.Declaration() + " " +
                             Prefixed(main.body, "id") + "=\"" + id + "\"/>";
                else
                    added += "<" + Prefixed(main.body, "bookmarkStart") + main.body.Declaration() + " " +
                             Prefixed(main.body, "id") + "=\"" + id + "\" " + Prefixed(main.body, "name") + "=\"" +
                             Escaped(names[size_t(s.bookmark)]) + "\"/>";
            }
            at = s.end;
        }
        added.append(text.constData() + at, rowElement.end - at);
    }
    // The last row that has an element. There is one, as the row being copied was checked for that
    // above.
    int lastRow = -1;
    for (int r : t.rows)
        if (r >= 0)
            lastRow = r;
    Splice splice;
    splice.Insert(xml.At(lastRow).end, added);
    return RewriteParts(package, {main.Changed(package, splice)}, failure);
}

namespace {

// The element's descendants of that kind not inside another of them, in order.
void Outermost(const Scan &xml, int element, const QByteArray &w, const char *local, std::vector<int> &found)
{
    // A match is not searched further, so a control inside a control is not listed apart.
    for (int c : xml.At(element).children) {
        if (xml.At(c).Is(w, local))
            found.push_back(c);
        else
            Outermost(xml, c, w, local, found);
    }
}

bool HoldsAny(const Scan &xml, int element, const QByteArray &w, const char *local)
{
    // Looks at descendants only; the element itself does not count.
    std::vector<int> found;
    Outermost(xml, element, w, local, found);
    return !found.empty();
}

// The element's end tag, also for one written self-closing (whose open tag
// SplitOpenTag writes as an open one).
QByteArray CloseTag(const Scan &xml, int e)
{
    const Element &element = xml.At(e);
    // In "<w:p></w:p>" closeBegin equals openEnd too, so the end offset has to be compared as well
    // to recognise a self-closed element.
    if (element.closeBegin == element.openEnd && element.end == element.openEnd)
        return "</" + element.qname + ">";
    return xml.Text().mid(element.closeBegin, element.end - element.closeBegin);
}

// A bare copy of the row, as ArrangeTableRows describes it; nullopt when a
// cell of it lies inside another element.
std::optional<QByteArray> BareRow(const BodyScan &body, int tr, const std::function<bool(const QString &)> &keepControl)
{
    const Scan &xml = body.xml;
    const QByteArray &w = body.w;
    QByteArray out = SplitOpenTag(xml, tr);
    for (int c : xml.At(tr).children) {
        const Element &e = xml.At(c);
        // Row properties are copied whole. Other children that are not cells, such as bookmarks
        // between cells, are left out of the bare row.
        if (e.Is(w, "tblPrEx") || e.Is(w, "trPr")) {
            out += xml.Bytes(c);
            continue;
        }
        if (!e.Is(w, "tc")) {
            if (HoldsAny(xml, c, w, "tc"))
                return std::nullopt;
            continue;
        }
        out += SplitOpenTag(xml, c);
        if (const int tcPr = xml.Child(c, w, "tcPr"); tcPr >= 0)
            out += xml.Bytes(tcPr);
        // Only the cell's first direct paragraph is carried over; further paragraphs and nested
        // tables are dropped with the text.
        const int p = xml.Child(c, w, "p");
        if (p < 0) {
            out += "<" + Prefixed(body, "p") + body.Declaration() + "/>";
            out += CloseTag(xml, c);
            continue;
        }
        out += SplitOpenTag(xml, p);
        if (const int pPr = xml.Child(p, w, "pPr"); pPr >= 0)
            out += xml.Bytes(pPr);
        // Controls at any depth in the paragraph, but not those inside another control. They are
        // written directly into the new paragraph, without what stood round them.
        std::vector<int> controls;
        Outermost(xml, p, w, "sdt", controls);
        for (const int sdt : controls) {
            const int pr = xml.Child(sdt, w, "sdtPr");
            const int tag = pr < 0 ? -1 : xml.Child(pr, w, "tag");
            // Without a keepControl function none is kept. An untagged control is asked about with
            // an empty tag.
            if (!keepControl || !keepControl(tag < 0 ? QString() : xml.Value(tag, w, "val")))
                continue;
            const int content = xml.Child(sdt, w, "sdtContent");
            std::vector<int> runs;
            if (content >= 0)
                Outermost(xml, content, w, "r", runs);
            // The first run decides the formatting, both of the emptied control and of the space
            // after it.
            const int run = runs.empty() ? -1 : runs.front();
            const int rPr = run < 0 ? -1 : xml.Child(run, w, "rPr");
            const QByteArray runProperties = rPr < 0 ? QByteArray() : xml.Bytes(rPr);
            out += SplitOpenTag(xml, sdt);
            if (pr >= 0) {
                // Without its id: reading gives the copy one no other control has.
                QByteArray properties = xml.Bytes(pr);
                // "properties" begins at the sdtPr element, so the id's offsets in the part are
                // moved back by that much.
                if (const int id = xml.Child(pr, w, "id"); id >= 0)
                    properties.remove(xml.At(id).begin - xml.At(pr).begin, xml.At(id).end - xml.At(id).begin);
                out += properties;
            }
            if (const int endPr = xml.Child(sdt, w, "sdtEndPr"); endPr >= 0)
                out += xml.Bytes(endPr);
            if (content >= 0) {
                out += SplitOpenTag(xml, content);
                // A run with its properties and no text keeps the control empty while text put in
                // later can still take its formatting.
                if (run >= 0)
                    out += SplitOpenTag(xml, run) + runProperties + CloseTag(xml, run);
                out += CloseTag(xml, content);
            }
            out += CloseTag(xml, sdt);
            // A run of one space follows each kept control, so two of them in a cell do not touch.
            // Without xml:space="preserve" a word processor may drop the space.
            out += "<" + Prefixed(body, "r") + body.Declaration() + ">" + runProperties + "<" + Prefixed(body, "t") +
                   body.Declaration() + " xml:space=\"preserve\"> </" + Prefixed(body, "t") + "></" +
                   Prefixed(body, "r") + ">";
        }
        out += CloseTag(xml, p);
        out += CloseTag(xml, c);
    }
    out += CloseTag(xml, tr);
    return out;
}

} // namespace

namespace {

// Whether a paragraph shows and marks nothing: its properties (no section
// break among them) and runs of nothing but their properties.
bool IsEmptyParagraph(const Scan &xml, int p, const QByteArray &w)
{
    // Anything besides properties and bare runs, a bookmark or a control for instance, makes the
    // paragraph count as not empty, so it is not removed along with a table.
    for (const int c : xml.At(p).children) {
        const Element &e = xml.At(c);
        if (e.Is(w, "pPr")) {
            if (HoldsAny(xml, c, w, "sectPr"))
                return false;
            continue;
        }
        // A run may hold its properties and nothing else; text, a break or a drawing in it counts
        // as content.
        if (!e.Is(w, "r"))
            return false;
        for (const int inRun : e.children)
            if (!xml.At(inRun).Is(w, "rPr"))
                return false;
    }
    return true;
}

// The element before this one among its parent's children; -1 for none.
int PreviousSibling(const Scan &xml, int element)
{
    const int parent = xml.At(element).parent;
    if (parent < 0)
        return -1;
    const std::vector<int> &children = xml.At(parent).children;
    // Compares element indexes. The first child and the root both give -1.
    const auto at = std::find(children.begin(), children.end(), element);
    return at == children.begin() || at == children.end() ? -1 : *(at - 1);
}

} // namespace

// Rewrites the rows of several tables from a given row on, in the order the caller lists them; a
// row may come from another of the tables. Rows from firstRow on that are not listed disappear,
// and a table with firstRow 0 and an empty list goes whole. Everything is checked and built on one
// scan and written once, so a refusal leaves the package unchanged.
bool ArrangeRowsOfTables(DocxPackage &package, const std::vector<ArrangedTable> &tables,
                         const std::function<bool(const QString &tag)> &keepControl, QString *failure)
{
    MainPart main;
    if (!main.Read(package, failure))
        return false;
    const Scan &xml = main.body.xml;
    const QByteArray &w = main.body.w;
    if (tables.empty())
        return Fail(failure, QStringLiteral("No table is arranged."));

    // The stretch of the part each table's arrangement replaces.
    struct Region {
        // Points into main.body.tables, which does not change while the regions are in use.
        const ScannedTable *t = nullptr;
        int firstRow = 0;
        // The whole table is removed, because it starts at row 0 and gets no rows.
        bool goes = false;
        qsizetype begin = 0, end = 0;
    };
    std::map<int, Region> regions; // by the table's index
    for (const ArrangedTable &arranged : tables) {
        if (arranged.table < 0 || size_t(arranged.table) >= main.body.tables.size())
            return Fail(failure, QStringLiteral("There is no such table."));
        if (regions.count(arranged.table))
            return Fail(failure, QStringLiteral("A table cannot be arranged twice."));
        const ScannedTable &t = main.body.tables[size_t(arranged.table)];
        const int count = int(t.rows.size());
        // A firstRow equal to the number of rows is allowed: the existing rows stay and the new
        // ones come after them.
        if (count == 0 || arranged.firstRow < 0 || arranged.firstRow > count)
            return Fail(failure, QStringLiteral("The table does not have those rows."));
        // Rows from here on must be direct children of the table. One wrapped in a control, say,
        // could not be cut out as part of the region without breaking its wrapper. Earlier rows
        // are not touched and may be wrapped.
        for (int r = arranged.firstRow; r < count; ++r)
            if (t.rows[size_t(r)] < 0 || xml.At(t.rows[size_t(r)]).parent != t.element)
                return Fail(failure, QStringLiteral("A row of the table lies inside another element."));
        Region region{&t, arranged.firstRow, arranged.firstRow == 0 && arranged.rows.empty()};
        if (region.goes) {
            // A table that goes takes nothing with it but its rows, their
            // marks and its own properties.
            for (const int c : xml.At(t.element).children) {
                const Element &e = xml.At(c);
                if (!e.Is(w, "tr") && !e.Is(w, "tblPr") && !e.Is(w, "tblGrid") && !e.Is(w, "bookmarkStart") &&
                    !e.Is(w, "bookmarkEnd"))
                    return Fail(failure, QStringLiteral("The table holds more than its rows."));
            }
            region.begin = xml.At(t.element).begin;
            region.end = xml.At(t.element).end;
            // The empty paragraph that kept it apart from a table before it goes too.
            const int before = PreviousSibling(xml, t.element);
            if (before >= 0 && xml.At(before).Is(w, "p") && IsEmptyParagraph(xml, before, w)) {
                const int table = PreviousSibling(xml, before);
                if (table >= 0 && xml.At(table).Is(w, "tbl"))
                    region.begin = xml.At(before).begin;
            }
        } else if (arranged.firstRow < count) {
            region.begin = xml.At(t.rows[size_t(arranged.firstRow)]).begin;
            region.end = xml.At(t.rows.back()).end;
        } else {
            // An empty region just after the last row: nothing is replaced and the rows are
            // inserted there.
            region.begin = region.end = xml.At(t.rows.back()).end;
        }
        regions[arranged.table] = region;
    }
    {
        // Splices may not overlap. Once the regions are sorted, comparing neighbours finds any
        // overlap, such as a table that lies in a cell of another arranged one.
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        for (const auto &[table, region] : regions)
            spans.emplace_back(region.begin, region.end);
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i)
            if (spans[i].first < spans[i - 1].second)
                return Fail(failure, QStringLiteral("A table arranged lies inside the rows of another."));
    }
    // The rows that move whole. Each may be placed once, as a second copy would repeat its text,
    // control ids and bookmarks; bare copies may be taken any number of times.
    std::set<std::pair<int, int>> asTheyAre;
    for (const ArrangedTable &arranged : tables)
        for (const PlacedRow &row : arranged.rows) {
            // A source row must belong to an arranged table and lie at or after that table's
            // firstRow. With firstRow 1, row 0 stays where it is and cannot be placed elsewhere as
            // well.
            const auto region = regions.find(row.table);
            if (region == regions.end() || row.row < region->second.firstRow ||
                row.row >= int(region->second.t->rows.size()))
                return Fail(failure, QStringLiteral("The table does not have those rows."));
            if (!row.bare && !asTheyAre.insert({row.table, row.row}).second)
                return Fail(failure, QStringLiteral("A row cannot stand in two places."));
        }
    // The arranged row (table and row) whose element holds the offset.
    const auto rowAt = [&](qsizetype at) -> std::pair<int, int> {
        // The regions do not overlap, so at most one row matches. An offset in a nested table
        // gives the outer row, which is the one that moves.
        for (const auto &[table, region] : regions)
            for (int r = region.firstRow; r < int(region.t->rows.size()); ++r)
                if (xml.At(region.t->rows[size_t(r)]).begin <= at && at < xml.At(region.t->rows[size_t(r)]).end)
                    return {table, r};
        return {-1, -1};
    };
    const auto inRegion = [&](qsizetype at) {
        // The end is not part of a region, so an empty region holds nothing.
        for (const auto &[table, region] : regions)
            if (region.begin <= at && at < region.end)
                return true;
        return false;
    };

    // Bookmarks that the new order would cut in two, or leave half, go whole.
    struct Ends {
        int start = -1, end = -1;
    };
    // Starts and ends paired by id. When an id stands twice, the first element of each kind
    // counts.
    std::map<QString, Ends> marks;
    for (int i = 0; i < xml.Count(); ++i) {
        const Element &e = xml.At(i);
        const bool start = e.Is(w, "bookmarkStart");
        if (!start && !e.Is(w, "bookmarkEnd"))
            continue;
        const Attr *id = e.Find(w, "id");
        if (!id)
            continue;
        int &slot = start ? marks[id->value.trimmed()].start : marks[id->value.trimmed()].end;
        if (slot < 0)
            slot = i;
    }
    // Element indexes in a set come out in order, which is also the order of their offsets; the
    // copying below relies on that.
    std::set<int> dropped;
    for (const auto &[id, ends] : marks) {
        const bool startIn = ends.start >= 0 && inRegion(xml.At(ends.start).begin);
        const bool endIn = ends.end >= 0 && inRegion(xml.At(ends.end).begin);
        // A bookmark with neither end in a region is not affected by the new order.
        if (!startIn && !endIn)
            continue;
        const std::pair<int, int> row = ends.start >= 0 ? rowAt(xml.At(ends.start).begin) : std::pair{-1, -1};
        // Kept only when both ends lie in the same row and that row moves whole. A bookmark from
        // row 1 to row 3 goes even if the two rows keep their order, and so does one whose other
        // end lies outside the table.
        if (ends.end >= 0 && row.first >= 0 && rowAt(xml.At(ends.end).begin) == row && asTheyAre.count(row))
            continue;
        for (const int mark : {ends.start, ends.end})
            if (mark >= 0)
                dropped.insert(mark);
    }
    // The text between two offsets without the dropped marks in it.
    const auto copy = [&](qsizetype from, qsizetype to) {
        QByteArray out;
        qsizetype at = from;
        for (const int mark : dropped) {
            const Element &e = xml.At(mark);
            if (e.begin < at || e.end > to)
                continue;
            out.append(xml.Text().constData() + at, e.begin - at);
            at = e.end;
        }
        out.append(xml.Text().constData() + at, to - at);
        return out;
    };

    Splice splice;
    for (const ArrangedTable &arranged : tables) {
        const Region &region = regions.at(arranged.table);
        QByteArray rows;
        for (const PlacedRow &row : arranged.rows) {
            // Both lookups are sure to succeed, as the placed rows were checked against the
            // regions above.
            const int tr = regions.at(row.table).t->rows[size_t(row.row)];
            if (!row.bare) {
                rows += copy(xml.At(tr).begin, xml.At(tr).end);
                continue;
            }
            const std::optional<QByteArray> bare = BareRow(main.body, tr, keepControl);
            if (!bare)
                return Fail(failure, QStringLiteral("A cell of the table lies inside another element."));
            rows += *bare;
        }
        // What stood between the rows, but for bookmarks, stays after them.
        if (!region.goes)
            for (const int c : xml.At(region.t->element).children) {
                const Element &e = xml.At(c);
                if (!(region.begin <= e.begin && e.begin < region.end) || e.Is(w, "tr") || dropped.count(c))
                    continue;
                rows += copy(e.begin, e.end);
            }
        splice.Replace(region.begin, region.end, rows);
    }
    // Marks inside a region were left out when its text was copied. Only those outside need an
    // edit of their own; one inside would overlap the region's replacement.
    for (const int mark : dropped)
        if (!inRegion(xml.At(mark).begin))
            splice.Replace(xml.At(mark).begin, xml.At(mark).end, {});
    return RewriteParts(package, {main.Changed(package, splice)}, failure);
}

// The form for a single table, stricter at two points: an empty list is refused, which would
// otherwise remove rows or the whole table, and firstRow must name an existing row.
bool ArrangeTableRows(DocxPackage &package, int table, int firstRow, const std::vector<ArrangedRow> &rows,
                      const std::function<bool(const QString &tag)> &keepControl, QString *failure)
{
    if (rows.empty())
        return Fail(failure, QStringLiteral("A table keeps at least one row."));
    // A table that cannot be read is let through here, because ArrangeRowsOfTables then says why.
    const std::optional<TableShape> shape = ReadTable(package, table);
    if (shape && firstRow >= int(shape->rows.size()))
        return Fail(failure, QStringLiteral("The table does not have those rows."));
    ArrangedTable arranged{table, firstRow, {}};
    for (const ArrangedRow &row : rows)
        arranged.rows.push_back({table, row.row, row.bare});
    return ArrangeRowsOfTables(package, {arranged}, keepControl, failure);
}

// Retags many controls with one scan and one rewrite. Returns how many were changed, and 0 also
// when the rewrite fails; ids that no control has are passed over.
int SetControlTags(DocxPackage &package, const std::vector<std::pair<int64_t, QString>> &tags, QString *failure)
{
    if (tags.empty())
        return 0;
    MainPart main;
    if (!main.Read(package, failure))
        return 0;
    const Scan &xml = main.body.xml;
    const QByteArray &w = main.body.w;
    // When an id is listed twice the first entry counts, as the map does not replace one it
    // already has.
    std::map<int64_t, QString> wanted(tags.begin(), tags.end());
    Splice splice;
    int count = 0;
    for (int i = 0; i < xml.Count(); ++i) {
        if (!xml.At(i).Is(w, "sdt"))
            continue;
        const int pr = xml.Child(i, w, "sdtPr");
        const int id = pr < 0 ? -1 : xml.Child(pr, w, "id");
        if (id < 0)
            continue;
        bool ok = false;
        const int64_t value = xml.Value(id, w, "val").trimmed().toLongLong(&ok);
        const auto it = ok ? wanted.find(value) : wanted.end();
        if (it == wanted.end())
            continue;
        const int tag = xml.Child(pr, w, "tag");
        const Attr *val = tag < 0 ? nullptr : xml.At(tag).Find(w, "val");
        // An existing value is replaced between its quotes. Otherwise a whole w:tag is written
        // just before the control's id, which is known to be there.
        if (val)
            splice.Replace(val->valueBegin, val->valueEnd, Escaped(it->second));
        else
            splice.Insert(xml.At(id).begin, "<" + Prefixed(main.body, "tag") + main.body.Declaration() + " " +
                                                 Prefixed(main.body, "val") + "=\"" + Escaped(it->second) + "\"/>");
        ++count;
        // Taken off the list once used, so an id is changed at its first control and counted once.
        wanted.erase(it);
    }
    // Without a match the package is not rewritten, and positions the caller holds stay good.
    if (count == 0)
        return 0;
    return RewriteParts(package, {main.Changed(package, splice)}, failure) ? count : 0;
}

namespace {

// The cell of a row that covers a grid column, and the grid column it starts at.
struct CoveringCell {
    int index = -1; // -1: the column lies beyond the row's end
    int start = 0;
    int span = 1;
};

// Adds up spans until the column is reached; the column must not be negative. With spans {1, 2,
// 1}, column 2 gives cell 1, which starts at 1 and spans 2. Column 4 gives index -1 and start 4,
// the row's width.
CoveringCell CellCovering(const TableRow &row, int column)
{
    int start = 0;
    for (size_t c = 0; c < row.spans.size(); ++c) {
        if (column < start + row.spans[c])
            return {int(c), start, row.spans[c]};
        start += row.spans[c];
    }
    return {-1, start, 1};
}

// Sets a cell's grid span in the splice (a span of 1 leaves none).
void SetSpan(const BodyScan &scan, int tc, int span, Splice &splice)
{
    const Scan &xml = scan.xml;
    const int tcPr = xml.Child(tc, scan.w, "tcPr");
    const int gs = tcPr < 0 ? -1 : xml.Child(tcPr, scan.w, "gridSpan");
    // Empty for a span of 1, so replacing an existing gridSpan with it removes the element.
    const QByteArray element = span > 1 ? "<" + Prefixed(scan, "gridSpan") + scan.Declaration() + " " +
                                              Prefixed(scan, "val") + "=\"" + QByteArray::number(span) + "\"/>"
                                        : QByteArray();
    if (gs >= 0) {
        splice.Replace(xml.At(gs).begin, xml.At(gs).end, element);
        return;
    }
    if (element.isEmpty())
        return;
    // Cell properties have to come first in a cell, so new ones go directly after its open tag.
    if (tcPr < 0) {
        splice.Insert(xml.At(tc).openEnd, "<" + Prefixed(scan, "tcPr") + scan.Declaration() + ">" + element + "</" +
                                              Prefixed(scan, "tcPr") + ">");
        return;
    }
    // After the cell's width or conditional format, which come first.
    qsizetype at = xml.At(tcPr).openEnd;
    for (int c : xml.At(tcPr).children)
        if (xml.At(c).Is(scan.w, "cnfStyle") || xml.At(c).Is(scan.w, "tcW"))
            at = xml.At(c).end;
    splice.Insert(at, element);
}

} // namespace

// Adds a cell to each row at the grid column. In a row with spans {2, 1}, column 1 lies inside the
// first cell, whose span grows to 3; column 2 begins the second cell, so a cell goes before it;
// column 3 is past the end, so a cell is added there. A column of 0 or less means the front.
bool InsertTableColumn(DocxPackage &package, int table, int beforeColumn, QString *failure)
{
    MainPart main;
    const ScannedTable *found = main.ReadTable(package, table, failure);
    if (!found)
        return false;
    const BodyScan &scan = main.body;
    const ScannedTable &t = *found;
    const Scan &xml = scan.xml;
    const bool fixed = !t.shape.fitToContents;
    // The new column's share of the text width counted with itself: for 3 existing columns 9638 /
    // 4 = 2409. The other columns keep their widths.
    const int width = TextWidth / std::max(1, t.shape.gridColumns + 1);
    QByteArray cell = CellXml(1, fixed, width);
    // 5 is the length of "<w:tc", so the declaration lands right after the cell's name and covers
    // what is inside it.
    if (!scan.Declaration().isEmpty())
        cell.insert(5, scan.Declaration());
    Splice splice;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        if (t.rows[r] < 0)
            continue;
        const CoveringCell covering = CellCovering(t.shape.rows[r], std::max(0, beforeColumn));
        if (covering.index < 0) {
            splice.Insert(xml.At(t.cells[r].empty() ? t.rows[r] : t.cells[r].back()).end, cell);
            // Returns before anything is rewritten, so the package is unchanged even though
            // earlier rows already have their edits in the splice.
            if (t.cells[r].empty())
                return Fail(failure, QStringLiteral("The table has a row without cells."));
        } else if (covering.start == beforeColumn || beforeColumn <= 0) {
            splice.Insert(xml.At(t.cells[r][size_t(covering.index)]).begin, cell);
        } else {
            SetSpan(scan, t.cells[r][size_t(covering.index)], covering.span + 1, splice);
        }
    }
    const int grid = xml.Child(t.element, scan.w, "tblGrid");
    if (grid >= 0) {
        std::vector<int> cols;
        for (int c : xml.At(grid).children)
            if (xml.At(c).Is(scan.w, "gridCol"))
                cols.push_back(c);
        const QByteArray col = "<" + Prefixed(scan, "gridCol") + scan.Declaration() + " " + Prefixed(scan, "w") + "=\"" +
                               QByteArray::number(width) + "\"/>";
        // A self-closed grid has no inside for a new column to go into.
        if (xml.At(grid).closeBegin == xml.At(grid).end)
            return Fail(failure, QStringLiteral("The table's grid cannot be changed."));
        // Past the last grid column, the new one goes at the grid's end.
        if (beforeColumn >= 0 && size_t(beforeColumn) < cols.size())
            splice.Insert(xml.At(cols[size_t(beforeColumn)]).begin, col);
        else
            splice.Insert(xml.At(grid).closeBegin, col);
    }
    return RewriteParts(package, {main.Changed(package, splice)}, failure);
}

// Takes one grid column out of the rows. With spans {1, 2}, removing column 1 leaves the second
// cell there with a span of 1, its text kept. A cell of span 1 goes with its content.
bool DeleteTableColumn(DocxPackage &package, int table, int column, QString *failure)
{
    MainPart main;
    const ScannedTable *found = main.ReadTable(package, table, failure);
    if (!found)
        return false;
    const BodyScan &scan = main.body;
    const ScannedTable &t = *found;
    if (column < 0 || column >= t.shape.gridColumns)
        return Fail(failure, QStringLiteral("The table has no such column."));
    if (t.shape.gridColumns <= 1)
        return Fail(failure, QStringLiteral("A table keeps at least one column."));
    const Scan &xml = scan.xml;
    Splice splice;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const CoveringCell covering = CellCovering(t.shape.rows[r], column);
        // A row that ends before the column loses nothing.
        if (covering.index < 0)
            continue;
        const int tc = t.cells[r][size_t(covering.index)];
        if (covering.span > 1)
            SetSpan(scan, tc, covering.span - 1, splice);
        else if (t.cells[r].size() > 1)
            splice.Replace(xml.At(tc).begin, xml.At(tc).end, {});
    }
    const int grid = xml.Child(t.element, scan.w, "tblGrid");
    if (grid >= 0) {
        // Counts only gridCol elements, since seen++ is not reached for another child. At most one
        // of them matches the column.
        int seen = 0;
        for (int c : xml.At(grid).children)
            if (xml.At(c).Is(scan.w, "gridCol") && seen++ == column)
                splice.Replace(xml.At(c).begin, xml.At(c).end, {});
    }
    return RewriteParts(package, {main.Changed(package, splice)}, failure);
}

// The one way the functions here that edit part text put their result into the package. The whole
// package is zipped and read again, so scans, paragraph numbers and offsets taken before are stale
// afterwards. Parts not named keep the bytes the package gives for them.
bool RewriteParts(DocxPackage &package, const std::vector<std::pair<QString, QByteArray>> &parts, QString *failure)
{
    if (!package.IsRead())
        return Fail(failure, QStringLiteral("There is no document."));
    const QByteArray bytes = ZipStored(package, parts, failure);
    if (bytes.isEmpty())
        return false;
    // Tried on a package of its own first: the caller's stays as it was when
    // the changed one does not read.
    DocxPackage trial;
    QString why;
    if (!trial.ReadBytes(bytes, &why))
        return Fail(failure, QStringLiteral("The changed document does not read: ") + why);
    // The same bytes have just been read successfully by the trial package, so the caller's
    // package is replaced only with a result known to read.
    return package.ReadBytes(bytes, failure);
}

} // namespace Docx
