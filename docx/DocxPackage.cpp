// Word packages read, changed and written back. Each XML part the program
// changes is held as a tree whose nodes remember the text they were read from,
// so a node nobody touched is written exactly as it was read and only changed
// elements are written anew. Every other entry of the zip is carried as bytes.
#include "docx/DocxPackage.h"

#include "docx/DocxDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <zip.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace Docx {

namespace PackageDetail {

constexpr auto WordMain = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Documents saved as Strict Open XML use this namespace for the same elements. Load accepts either
// one and keeps the one found in DocxBody::Impl::w, which the comparisons then use.
constexpr auto WordMainStrict = "http://purl.oclc.org/ooxml/wordprocessingml/main";
// The namespace the prefix xml is bound to in XML itself; it needs no declaration, so xml:space
// can be written anywhere.
constexpr auto XmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr auto ContentTypesNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr auto RelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr auto OfficeDocumentType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr auto OfficeDocumentTypeStrict = "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";
constexpr auto CoreType = "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
constexpr auto CustomType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties";
constexpr auto CoreNamespace = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
constexpr auto DcNamespace = "http://purl.org/dc/elements/1.1/";
constexpr auto CustomNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
constexpr auto VariantNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
constexpr auto CorePartType = "application/vnd.openxmlformats-package.core-properties+xml";
constexpr auto CustomPartType = "application/vnd.openxmlformats-officedocument.custom-properties+xml";
// The fmtid that SetCustomProperty writes on each property it makes.
constexpr auto PropertyFormatId = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";

// The main part's content type is what tells a document from a template, with or without macros.
// Load accepts these four and SetTemplate switches within a pair.
constexpr auto DocumentMain = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr auto TemplateMain = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr auto MacroDocumentMain = "application/vnd.ms-word.document.macroEnabled.main+xml";
constexpr auto MacroTemplateMain = "application/vnd.ms-word.template.macroEnabledTemplate.main+xml";

// What a package may unpack to: far beyond any real document, short of
// letting a small crafted zip exhaust memory.
constexpr zip_uint64_t MaxEntries = 20000;
// Limits the unpacked sizes of the entries added together, 536870912 bytes; MaxFileSize limits the
// packed file on disk before it is read into memory.
constexpr zip_uint64_t MaxTotalSize = zip_uint64_t(512) * 1024 * 1024;
constexpr qint64 MaxFileSize = qint64(512) * 1024 * 1024;
// Elements within elements: tables in tables reach a few dozen; the limit keeps
// the walks over a tree, which recurse, far from the end of the stack.
constexpr size_t MaxDepth = 1000;

QString Latin(const char *text) { return QString::fromLatin1(text); }

void Fail(QString *failure, const QString &text)
{
    if (failure)
        *failure = text;
}

// ---------------------------------------------------------------- XML trees

struct Attribute {
    // Written out as it stands, prefix included. Searches go by namespaceUri and name instead,
    // because another program may have chosen another prefix.
    QString qualifiedName;
    QString namespaceUri;
    QString name; // local
    QString value;
};

// A node owns its children and points back to its parent without owning it. One read from a part
// also keeps its range in Tree::source, which lets Write copy it instead of building it.
struct Node {
    // Other stands for the XML declaration, comments and processing instructions, kept just for
    // their place in the source.
    enum class Kind : uint8_t { Element, Text, Other };
    Kind kind = Kind::Element;
    QString qualifiedName;
    QString namespaceUri;
    QString name; // local
    std::vector<std::pair<QString, QString>> namespaces; // prefix, uri, as declared here
    std::vector<Attribute> attributes;
    QString text; // a text node's characters
    // Null for the nodes in Tree::top and for a node that has been detached or not yet inserted.
    Node *parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    // Where the node stood in the text it was read from; -1 for a node made here.
    qsizetype openBegin = -1, openEnd = -1, closeBegin = -1, closeEnd = -1;
    bool changed = false;     // the node or something below it
    bool openChanged = false; // its own name, namespaces or attributes (or text)

    bool FromSource() const { return openBegin >= 0; }
    // Compares the namespace itself, not the prefix, so w:p matches whatever prefix the part binds
    // to that namespace.
    bool Is(const QString &uri, QStringView local) const
    {
        return kind == Kind::Element && name == local && namespaceUri == uri;
    }
    // An attribute without a prefix belongs to no namespace, so it is looked up with an empty uri,
    // as the relationships and content types are.
    const Attribute *Find(const QString &uri, QStringView local) const
    {
        for (const Attribute &a : attributes)
            if (a.name == local && a.namespaceUri == uri)
                return &a;
        return nullptr;
    }
    // An absent attribute and an empty one look the same here; where the difference matters, Find
    // tells them apart.
    QString Value(const QString &uri, QStringView local) const
    {
        const Attribute *a = Find(uri, local);
        return a ? a->value : QString();
    }
    // The first match among the direct children; nothing deeper is searched.
    Node *Child(const QString &uri, QStringView local) const
    {
        for (const auto &c : children)
            if (c->Is(uri, local))
                return c.get();
        return nullptr;
    }
    // A linear search, -1 when the node is not a child. The index holds just until the next
    // insertion or removal under this parent.
    qsizetype IndexOf(const Node *child) const
    {
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == child)
                return qsizetype(i);
        return -1;
    }
    // All the text below, as a reader of the element's content sees it.
    QString AllText() const
    {
        if (kind == Kind::Text)
            return text;
        QString out;
        for (const auto &c : children)
            out += c->AllText();
        return out;
    }
};

// Keeps the rule Write depends on: a changed node has changed ancestors. Write copies an unmarked
// node with everything below it from the source, so a change under an unmarked ancestor would be
// lost.
void MarkChanged(Node *node)
{
    for (Node *n = node; n && !n->changed; n = n->parent)
        n->changed = true;
    // An ancestor already marked has its own ancestors marked.
}

// For changes to the start tag or to a text node's characters. When just the children change,
// MarkChanged is enough and the start tag is still copied as it was read.
void MarkOpenChanged(Node *node)
{
    node->openChanged = true;
    MarkChanged(node);
}

// A value that is already there leaves the node unmarked, so it is still written as it was read.
// An attribute found keeps its own prefix; the qualified name given is used when a new one is
// added.
void SetAttribute(Node *node, const QString &qualifiedName, const QString &uri, const QString &local,
                  const QString &value)
{
    for (Attribute &a : node->attributes) {
        if (a.name == local && a.namespaceUri == uri) {
            if (a.value != value) {
                a.value = value;
                MarkOpenChanged(node);
            }
            return;
        }
    }
    node->attributes.push_back({qualifiedName, uri, local, value});
    MarkOpenChanged(node);
}

// The copy has no source range and no parent, so it can go anywhere and is written from its
// fields. Prefixes declared further up are not copied: they have to be in force where the copy is
// put.
std::unique_ptr<Node> Clone(const Node &node)
{
    auto copy = std::make_unique<Node>();
    copy->kind = node.kind;
    copy->qualifiedName = node.qualifiedName;
    copy->namespaceUri = node.namespaceUri;
    copy->name = node.name;
    copy->namespaces = node.namespaces;
    copy->attributes = node.attributes;
    copy->text = node.text;
    for (const auto &c : node.children) {
        copy->children.push_back(Clone(*c));
        copy->children.back()->parent = copy.get();
    }
    copy->changed = copy->openChanged = true;
    return copy;
}

// Takes ownership and returns the raw pointer for further work on the child. An index past the end
// is lowered to the end.
Node *Insert(Node *parent, size_t index, std::unique_ptr<Node> child)
{
    child->parent = parent;
    Node *raw = child.get();
    parent->children.insert(parent->children.begin() + qsizetype(std::min(index, parent->children.size())),
                            std::move(child));
    MarkChanged(parent);
    return raw;
}

Node *Append(Node *parent, std::unique_ptr<Node> child) { return Insert(parent, parent->children.size(), std::move(child)); }

// The node needs a parent. Its source range stays, so a node moved elsewhere in the same tree is
// still written as it was read. A caller that ignores the result destroys the node.
std::unique_ptr<Node> Detach(Node *node)
{
    Node *parent = node->parent;
    const qsizetype i = parent->IndexOf(node);
    std::unique_ptr<Node> owned = std::move(parent->children[size_t(i)]);
    parent->children.erase(parent->children.begin() + i);
    owned->parent = nullptr;
    MarkChanged(parent);
    return owned;
}

// Destroys the children, so pointers kept to them or to anything below them are dead afterwards.
// An element already empty is not marked as changed.
void RemoveChildren(Node *node)
{
    if (node->children.empty())
        return;
    node->children.clear();
    MarkChanged(node);
}

std::unique_ptr<Node> TextNode(const QString &text)
{
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::Text;
    node->text = text;
    node->changed = node->openChanged = true;
    return node;
}

// Replaces an element's content by one text node.
void SetText(Node *element, const QString &text)
{
    RemoveChildren(element);
    if (!text.isEmpty())
        Append(element, TextNode(text));
    // Marks the element even when it was empty and the text is empty too, a case in which neither
    // step above has marked it.
    MarkChanged(element);
}

// A parser turns a bare carriage return into a line feed, so it is written as a character
// reference. The replacement comes after EscapeXML, which would otherwise escape its "&".
QString EscapeText(const QString &text)
{
    QString out = EscapeXML(text);
    out.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return out;
}

// In an attribute a parser turns line feeds and tabs into spaces as well, so these become
// character references too.
QString EscapeAttribute(const QString &text)
{
    QString out = EscapeXML(text);
    out.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    out.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    out.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
    return out;
}

// source is the part's decoded text and the nodes' ranges are offsets into it, so it must not be
// altered once Parse has filled the tree.
struct Tree {
    QString source;
    std::vector<std::unique_ptr<Node>> top; // the prolog's nodes, the root, what follows
    Node *root = nullptr;
    bool utf8Bom = false;
    enum class Encoding : uint8_t { Utf8, Utf16LE, Utf16BE } encoding = Encoding::Utf8;

    // Looking at the top nodes is enough, since MarkChanged carries the mark up to them.
    bool Changed() const
    {
        for (const auto &n : top)
            if (n->changed)
                return true;
        return false;
    }
};

// Appends the node in the cheapest faithful form: untouched, the whole range is copied; with just
// its content changed, its own tags are copied and the children written one by one; otherwise the
// start tag is built from the fields.
void Write(const Tree &tree, const Node &node, QString &out)
{
    if (node.FromSource() && !node.changed) {
        out += QStringView(tree.source).mid(node.openBegin, node.closeEnd - node.openBegin);
        return;
    }
    if (node.kind == Node::Kind::Text) {
        out += EscapeText(node.text);
        return;
    }
    if (node.kind == Node::Kind::Other) // a comment or instruction made here: none are
        return;
    // For an element such as <w:p/> the parser reports the end without reading any further, so its
    // closing range is empty.
    const bool selfClosed = node.FromSource() && node.closeBegin == node.closeEnd;
    // The source's start tag can be reused unless it was edited, or unless it closes itself and
    // the element now has children: after "<w:p/>" there would be no place left for them.
    if (node.FromSource() && !node.openChanged && !(selfClosed && !node.children.empty())) {
        out += QStringView(tree.source).mid(node.openBegin, node.openEnd - node.openBegin);
    } else {
        if (node.FromSource()) {
            // Keep what stood before the tag (a root's leading white space).
            const QStringView open = QStringView(tree.source).mid(node.openBegin, node.openEnd - node.openBegin);
            // The range of a tag begins where the token before it ended, so the "<" need not be
            // its first character.
            const qsizetype lt = open.indexOf(QLatin1Char('<'));
            if (lt > 0)
                out += open.left(lt);
        }
        out += QLatin1Char('<') + node.qualifiedName;
        for (const auto &[prefix, uri] : node.namespaces)
            out += (prefix.isEmpty() ? QStringLiteral(" xmlns=\"") : QStringLiteral(" xmlns:") + prefix + QStringLiteral("=\"")) +
                   EscapeAttribute(uri) + QLatin1Char('"');
        for (const Attribute &a : node.attributes)
            out += QLatin1Char(' ') + a.qualifiedName + QStringLiteral("=\"") + EscapeAttribute(a.value) + QLatin1Char('"');
        // Without children the rebuilt tag closes itself, and the return keeps the source's
        // closing tag from being added after it.
        if (node.children.empty()) {
            out += QStringLiteral("/>");
            return;
        }
        out += QLatin1Char('>');
    }
    for (const auto &c : node.children)
        Write(tree, *c, out);
    // Three endings. A closing tag in the source is copied. An untouched start tag that closed
    // itself and still has no children needs none. Otherwise one is built: <w:p/> given a run
    // becomes <w:p>, the run, </w:p>.
    if (node.FromSource() && !selfClosed)
        out += QStringView(tree.source).mid(node.closeBegin, node.closeEnd - node.closeBegin);
    else if (!(node.FromSource() && !node.openChanged && selfClosed && node.children.empty()))
        out += QStringLiteral("</") + node.qualifiedName + QLatin1Char('>');
}

// Puts the part together from the top nodes in order and encodes it as it was read, byte order
// mark included.
QByteArray Serialise(const Tree &tree)
{
    QString out;
    out.reserve(tree.source.size() + 1024);
    for (const auto &n : tree.top)
        Write(tree, *n, out);
    // What followed the last token (a final line feed).
    qsizetype tail = 0;
    for (const auto &n : tree.top)
        if (n->FromSource())
            tail = std::max(tail, n->closeEnd);
    // tail is the furthest end of a top node, so this copies what the reader left behind it.
    if (!tree.top.empty())
        out += QStringView(tree.source).mid(tail);
    // The source was decoded without its byte order mark, so the mark is put back here: by the
    // encoder for UTF-16, by hand for UTF-8 when the part had one.
    switch (tree.encoding) {
    case Tree::Encoding::Utf16LE: {
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return encoder.encode(out);
    }
    case Tree::Encoding::Utf16BE: {
        QStringEncoder encoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        return encoder.encode(out);
    }
    case Tree::Encoding::Utf8: break;
    }
    QByteArray bytes = out.toUtf8();
    if (tree.utf8Bom)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

// Names repeat thousands of times in a part: one shared copy of each.
class Names {
public:
    // The pool is keyed by hash alone, so the stored text is compared as well. Two names with one
    // hash push each other out of the pool, which costs the sharing but still returns the right
    // name.
    QString operator()(QStringView name)
    {
        const size_t key = qHash(name);
        const auto it = pool_.constFind(key);
        if (it != pool_.constEnd() && *it == name)
            return *it;
        QString copy = name.toString();
        pool_.insert(key, copy);
        return copy;
    }

private:
    QHash<size_t, QString> pool_;
};

// Fills the tree so that the ranges of successive tokens join without a gap; that is what lets
// Serialise give back an untouched part character for character. On failure the tree is left empty
// and the reason names the part.
bool Parse(const QByteArray &bytes, Tree &tree, const QString &partName, QString *failure)
{
    tree = Tree{};
    auto refuse = [&](const QString &why) {
        Fail(failure, QStringLiteral("The part ") + partName + QStringLiteral(" cannot be read: ") + why);
        tree = Tree{};
        return false;
    };
    QByteArray body = bytes;
    // The byte order mark decides the encoding, and without one the part is taken as UTF-8. The
    // mark is cut off before decoding, so offset 0 is the first character after it.
    if (body.startsWith("\xFF\xFE")) {
        tree.encoding = Tree::Encoding::Utf16LE;
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        tree.source = decoder.decode(body.mid(2));
        if (decoder.hasError())
            return refuse(QStringLiteral("it is not UTF-16 text."));
    } else if (body.startsWith("\xFE\xFF")) {
        tree.encoding = Tree::Encoding::Utf16BE;
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        tree.source = decoder.decode(body.mid(2));
        if (decoder.hasError())
            return refuse(QStringLiteral("it is not UTF-16 text."));
    } else {
        if (body.startsWith("\xEF\xBB\xBF")) {
            tree.utf8Bom = true;
            body = body.mid(3);
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        tree.source = decoder.decode(body);
        // A part with bytes that do not decode is refused: replacement characters in the source
        // would be written back in place of what was there.
        if (decoder.hasError())
            return refuse(QStringLiteral("it is not UTF-8 text."));
    }

    // The reader runs over the very text the tree keeps, so the offsets it reports can be used as
    // positions in source.
    QXmlStreamReader reader(tree.source);
    reader.setNamespaceProcessing(true);
    Names names;
    // The elements begun and not yet ended, outermost first. The last one is the parent of
    // whatever comes next.
    std::vector<Node *> open;
    // Where the token before this one ended. The current token is taken to cover the text from
    // previous up to offset.
    qsizetype previous = 0;
    // Hands the node to the innermost open element, or to the tree's top when none is open, and
    // returns a pointer that stays good because the node itself does not move.
    auto place = [&](std::unique_ptr<Node> node) -> Node * {
        Node *raw = node.get();
        if (open.empty()) {
            tree.top.push_back(std::move(node));
        } else {
            node->parent = open.back();
            open.back()->children.push_back(std::move(node));
        }
        return raw;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        qsizetype offset = qsizetype(reader.characterOffset());
        // The reader reads one character ahead after text: give the "<" back.
        if (token == QXmlStreamReader::Characters && !reader.isCDATA() && offset > previous &&
            tree.source.at(offset - 1) == QLatin1Char('<'))
            --offset;
        // Without a declaration the document's start is no text of its own: what
        // the reader looked at belongs to the root's tag.
        if (token == QXmlStreamReader::StartDocument &&
            !QStringView(tree.source).mid(previous, offset - previous).startsWith(QLatin1String("<?xml")))
            offset = previous;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            auto node = std::make_unique<Node>();
            node->qualifiedName = names(reader.qualifiedName());
            node->namespaceUri = names(reader.namespaceUri());
            node->name = names(reader.name());
            // The reader keeps xmlns declarations apart from the attributes. Both are stored,
            // since a rebuilt start tag has to repeat both.
            for (const auto &ns : reader.namespaceDeclarations())
                node->namespaces.emplace_back(ns.prefix().toString(), ns.namespaceUri().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            node->attributes.reserve(size_t(attributes.size()));
            for (const auto &a : attributes)
                node->attributes.push_back({names(a.qualifiedName()), names(a.namespaceUri()), names(a.name()),
                                            a.value().toString()});
            node->openBegin = previous;
            node->openEnd = offset;
            Node *raw = place(std::move(node));
            // The first element met while no other is open is the root; comments and the
            // declaration before it are in top as well but do not count.
            if (open.empty() && !tree.root)
                tree.root = raw;
            open.push_back(raw);
            // Checked as the tree grows, so the walk that frees a refused tree is bounded too: the
            // element at depth 1001 ends the reading.
            if (open.size() > MaxDepth)
                return refuse(QStringLiteral("its elements are nested too deeply."));
            break;
        }
        case QXmlStreamReader::EndElement:
            if (open.empty())
                return refuse(QStringLiteral("an element ends that never began."));
            // For a self-closing element offset still equals previous, which gives the empty
            // closing range Write looks for.
            open.back()->closeBegin = previous;
            open.back()->closeEnd = offset;
            open.pop_back();
            break;
        // A CDATA section arrives here too. Its text holds the bare characters while its range
        // covers the section's marks, so it is copied unchanged as long as nobody edits it.
        case QXmlStreamReader::Characters: {
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Text;
            node->text = reader.text().toString();
            node->openBegin = previous;
            node->openEnd = node->closeBegin = node->closeEnd = offset;
            place(std::move(node));
            break;
        }
        case QXmlStreamReader::DTD:
            // No Word part has one; refusing it keeps entity expansion out.
            return refuse(QStringLiteral("it declares a document type."));
        case QXmlStreamReader::EntityReference:
            return refuse(QStringLiteral("it refers to an undeclared entity."));
        // Makes no node; the loop ends and the error is reported after it.
        case QXmlStreamReader::Invalid:
            break;
        default: { // the declaration, comments, processing instructions
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Other;
            node->openBegin = previous;
            node->openEnd = node->closeBegin = node->closeEnd = offset;
            place(std::move(node));
            break;
        }
        }
        // The next token begins where this one ended. This has to run for each token that goes on,
        // also those without a node, or ranges would overlap.
        previous = offset;
    }
    if (reader.hasError())
        return refuse(reader.errorString() + QStringLiteral(" (line ") + QString::number(reader.lineNumber()) +
                      QStringLiteral(")."));
    if (!tree.root)
        return refuse(QStringLiteral("it holds no element."));
    return true;
}

// Goes from the given node up through its ancestors, the nearest declaration first. The default
// namespace is passed over because an attribute cannot take its namespace from it.
QString PrefixOf(const Node *root, const QString &uri)
{
    for (const Node *n = root; n; n = n->parent)
        for (const auto &[prefix, declared] : n->namespaces)
            if (declared == uri && !prefix.isEmpty())
                return prefix;
    return QString();
}

// Looks at this one element's declarations, not at its ancestors'; the callers pass the root.
bool IsDefaultNamespace(const Node *root, const QString &uri)
{
    for (const auto &[prefix, declared] : root->namespaces)
        if (prefix.isEmpty())
            return declared == uri;
    return false;
}

// A new element in the namespace, named with the prefix the root declares for
// it; without one it declares the namespace itself.
std::unique_ptr<Node> MakeElement(const Node *root, const QString &uri, const QString &local, const QString &wantedPrefix)
{
    auto node = std::make_unique<Node>();
    node->namespaceUri = uri;
    node->name = local;
    node->changed = node->openChanged = true;
    const QString prefix = PrefixOf(root, uri);
    if (!prefix.isEmpty()) {
        node->qualifiedName = prefix + QLatin1Char(':') + local;
    } else if (IsDefaultNamespace(root, uri)) {
        // The root's default namespace already covers the new child, so it needs neither a prefix
        // nor a declaration.
        node->qualifiedName = local;
    } else {
        // Declares the namespace on the element itself, under the wanted prefix or, when that is
        // empty, as its default.
        node->qualifiedName = wantedPrefix.isEmpty() ? local : wantedPrefix + QLatin1Char(':') + local;
        node->namespaces.emplace_back(wantedPrefix, uri);
    }
    return node;
}

// ---------------------------------------------------------------- the package's own parts

QString NormalisedPartName(QString target)
{
    // Brings targets and part names to the form of the zip's entry names: "/word/document.xml" and
    // "./word/document.xml" both become "word/document.xml".
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (target.startsWith(QLatin1Char('/')))
        target.remove(0, 1);
    while (target.startsWith(QLatin1String("./")))
        target.remove(0, 2);
    return target;
}

// The field's name in upper case, so that callers can compare it without regard to case: "
// docproperty Client " gives "DOCPROPERTY". Blank code gives "".
QString FirstWordOf(const QString &code)
{
    const QString trimmed = code.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed.at(end).isSpace())
        ++end;
    return trimmed.left(end).toUpper();
}

} // namespace PackageDetail

using namespace PackageDetail;

QString FieldKeyword(const QString &code) { return FirstWordOf(code); }

// ---------------------------------------------------------------- the body

struct DocxBody::Impl {
    Tree tree;
    // Set by Load from the root element; it is one of the two WordprocessingML namespaces.
    QString w; // the main part's namespace
    // Says where one character of a paragraph's text comes from, so that a text position can be
    // turned back into a place in the tree.
    struct Atom {
        Node *element = nullptr; // w:t, w:tab, w:br ...
        int index = 0;           // the character's place in a w:t's text
        Node *run = nullptr;
    };
    // text and atoms have the same length: atoms[i] belongs to text[i]. AddCharacter adds to both
    // together.
    struct Paragraph {
        Node *node = nullptr;
        QString text;
        std::vector<Atom> atoms;
        bool inCell = false;
    };
    // What the index keeps of a content control: the values handed to callers and the nodes they
    // came from. The pointers are good until the tree is restructured.
    struct ControlInfo {
        ContentControl control;
        Node *sdt = nullptr;
        Node *properties = nullptr;
        Node *content = nullptr;
        bool hasId = false;
        // True when the content holds a paragraph or a table directly. Such a control is rewritten
        // as a paragraph; any other gets bare runs.
        bool block = false;
        // Counted during the walk, so that a line feed goes between the control's paragraphs and
        // not before the first.
        int paragraphsSeen = 0;
    };
    // A simple field has its element in simple; a complex one has the runs of its begin, separate
    // and end marks. separate stays null for a field without a result.
    struct FieldInfo {
        Field field;
        Node *simple = nullptr;
        Node *begin = nullptr, *separate = nullptr, *end = nullptr; // runs
        bool inCode = true;
        bool complete = false;
    };
    struct BookmarkInfo {
        Bookmark bookmark;
        Node *startNode = nullptr;
        Node *endNode = nullptr;
    };
    // A snapshot of the body, built in one walk and thrown away after changes. It holds raw
    // pointers into the tree, so it must not outlive a node it names.
    struct Index {
        std::vector<Paragraph> paragraphs;
        std::vector<ControlInfo> controls;
        std::vector<FieldInfo> fields; // complete ones, in order of their beginnings
        std::vector<BookmarkInfo> bookmarks;
        // Ends whose start is missing, or comes after them, or has its end
        // already: half a bookmark marks nothing, so a write of marks drops them.
        std::vector<Node *> orphanEnds;
        std::vector<TableCells> tables;
        bool subDocuments = false;
    };
    // Mutable because const readers build it on first use.
    mutable std::optional<Index> index;

    // The reference dies at the next Invalidate, which PointAt, CutField and InsertControlAt may
    // call. Callers that need an entry past that point copy it first.
    const Index &Indexed() const
    {
        if (!index)
            index = Build();
        return *index;
    }
    // Has to follow a change of the tree's structure or text; otherwise readers would see old
    // positions or nodes that are gone.
    void Invalidate() { index.reset(); }

    Node *BodyNode() const { return tree.root ? tree.root->Child(w, u"body") : nullptr; }

    QString WQName(const QString &local) const
    {
        const QString prefix = PrefixOf(tree.root, w);
        return prefix.isEmpty() ? local : prefix + QLatin1Char(':') + local;
    }
    // The prefix for the main namespace; a part that uses it unprefixed gets
    // one declared on its root, because its attributes need one.
    void EnsurePrefix()
    {
        if (!tree.root || !PrefixOf(tree.root, w).isEmpty())
            return;
        // Elements already in the part keep their unprefixed names; the declaration just adds a
        // second way to name the same namespace. Changes call this before they make new nodes,
        // because WQName reads the prefix at that moment.
        tree.root->namespaces.emplace_back(QStringLiteral("cxw"), w);
        MarkOpenChanged(tree.root);
    }
    // A new element of the main namespace, detached and marked as changed so that it is written
    // from its fields.
    std::unique_ptr<Node> E(const QString &local) const
    {
        auto node = std::make_unique<Node>();
        node->namespaceUri = w;
        node->name = local;
        node->qualifiedName = WQName(local);
        node->changed = node->openChanged = true;
        return node;
    }
    // The attribute is put in the main namespace as well, as w:val and its like are. It relies on
    // EnsurePrefix having run, since an unprefixed attribute would belong to no namespace.
    std::unique_ptr<Node> E(const QString &local, const QString &attribute, const QString &value) const
    {
        auto node = E(local);
        node->attributes.push_back({WQName(attribute), w, attribute, value});
        return node;
    }

    // ------------------------------------------------------------ reading the body

    struct Walker {
        // Reads the body once, in document order, and fills the index. Open controls, fields and
        // tables are kept as indexes into their vectors, because a pointer would break when a
        // vector grows.
        explicit Walker(const Impl &owner) : impl(owner) {}
        const Impl &impl;
        Index ix;
        bool inParagraph = false;
        // Meaningful just while inParagraph is true.
        int paragraph = -1;
        int cellDepth = 0;
        std::vector<int> tableStack;
        std::vector<int> openControls;
        std::vector<int> openFields; // indexes into pending
        // Fields in order of their beginnings. Those that find no end stay incomplete and are left
        // out of the index by Build.
        std::vector<FieldInfo> pending;
        // How many open fields are still in their code part. Text counts as visible just when this
        // is zero, so a field nested in another's code stays hidden, result and all.
        int fieldsInCode = 0;
        // The latest start seen for each id; a later start with the same id takes the place of the
        // earlier one.
        std::map<QString, int> bookmarkById;

        // Between paragraphs a beginning is placed at the start of the next paragraph, and EndMark
        // places an ending at the end of the last one. With two paragraphs read, the first gives
        // {2, 0} and the second {1, length of paragraph 1}.
        TextPosition StartMark() const
        {
            if (inParagraph)
                return {paragraph, int(ix.paragraphs[size_t(paragraph)].text.size())};
            return {int(ix.paragraphs.size()), 0};
        }
        TextPosition EndMark() const
        {
            if (inParagraph)
                return {paragraph, int(ix.paragraphs[size_t(paragraph)].text.size())};
            if (ix.paragraphs.empty())
                return {0, 0};
            return {int(ix.paragraphs.size()) - 1, int(ix.paragraphs.back().text.size())};
        }
        // The one place where text enters the model: the character goes to the paragraph, to each
        // open control and to each open field whose result is being read.
        void AddCharacter(QChar c, Node *element, int index, Node *run)
        {
            if (!inParagraph || fieldsInCode > 0)
                return;
            Paragraph &p = ix.paragraphs[size_t(paragraph)];
            p.text += c;
            p.atoms.push_back({element, index, run});
            for (int i : openControls)
                ix.controls[size_t(i)].control.text += c;
            for (int i : openFields)
                if (!pending[size_t(i)].inCode)
                    pending[size_t(i)].field.result += c;
        }
        void BeginField(FieldInfo info)
        {
            // Taken before the field joins openFields, so it counts just the fields around it: 0
            // for an outermost one.
            info.field.depth = int(openFields.size());
            info.field.start = StartMark();
            info.field.inTableCell = cellDepth > 0;
            pending.push_back(std::move(info));
            openFields.push_back(int(pending.size()) - 1);
            if (pending.back().inCode)
                ++fieldsInCode;
        }
        void EndField()
        {
            const int i = openFields.back();
            openFields.pop_back();
            FieldInfo &f = pending[size_t(i)];
            // A field may end without a separate mark. It is then still in its code, and the count
            // has to be lowered here instead.
            if (f.inCode)
                --fieldsInCode;
            f.field.end = EndMark();
            f.complete = true;
        }
        void Visit(Node *node)
        {
            if (node->kind != Node::Kind::Element)
                return;
            if (node->namespaceUri != impl.w) {
                // Drawings, text boxes and alternate content are not part of the text model.
                if (node->name == u"AlternateContent")
                    return;
                // Elements of other namespaces are looked through: whatever main-namespace content
                // they hold counts as if it stood in their place.
                Children(node);
                return;
            }
            const QString &n = node->name;
            if (n == u"p") {
                Paragraph p;
                p.node = node;
                p.inCell = cellDepth > 0;
                // Each block control around the paragraph gets a line feed before its second and
                // later paragraphs, so a control over "A" and "B" reads "A\nB". The counter has to
                // go up for the first paragraph too.
                for (int i : openControls) {
                    ControlInfo &c = ix.controls[size_t(i)];
                    if (c.block && c.paragraphsSeen++ > 0)
                        c.control.text += QLatin1Char('\n');
                }
                ix.paragraphs.push_back(std::move(p));
                // Kept and put back so that, after a paragraph inside another one, text goes on
                // being added to the outer one.
                const bool wasIn = inParagraph;
                const int was = paragraph;
                inParagraph = true;
                paragraph = int(ix.paragraphs.size()) - 1;
                Children(node);
                inParagraph = wasIn;
                paragraph = wasIn ? was : paragraph;
                return;
            }
            // A nested table gets an entry of its own, with depth telling how many tables surround
            // it; the stack sends rows and cells to the innermost.
            if (n == u"tbl") {
                TableCells table;
                table.depth = int(tableStack.size());
                ix.tables.push_back(std::move(table));
                tableStack.push_back(int(ix.tables.size()) - 1);
                Children(node);
                tableStack.pop_back();
                return;
            }
            if (n == u"tr" && !tableStack.empty()) {
                ix.tables[size_t(tableStack.back())].firstParagraphs.emplace_back();
                Children(node);
                return;
            }
            if (n == u"tc" && !tableStack.empty()) {
                auto &rows = ix.tables[size_t(tableStack.back())].firstParagraphs;
                if (rows.empty())
                    rows.emplace_back();
                // The number the next paragraph will get, which is the cell's first paragraph as
                // long as the cell holds one.
                rows.back().push_back(int(ix.paragraphs.size()));
                ++cellDepth;
                Children(node);
                --cellDepth;
                return;
            }
            if (n == u"sdt") {
                VisitControl(node);
                return;
            }
            if (n == u"fldSimple") {
                FieldInfo f;
                f.field.kind = Field::Kind::Simple;
                f.field.code = node->Value(impl.w, u"instr");
                f.simple = node;
                // A simple field keeps its code in an attribute, so whatever it contains is its
                // result from the start.
                f.inCode = false;
                BeginField(std::move(f));
                Children(node);
                EndField();
                return;
            }
            if (n == u"fldChar") {
                const QString type = node->Value(impl.w, u"fldCharType");
                // A field mark counts just when it stands directly in a run, because the run is
                // what gets cut later.
                Node *run = node->parent && node->parent->Is(impl.w, u"r") ? node->parent : nullptr;
                if (!run)
                    return;
                if (type == u"begin") {
                    FieldInfo f;
                    f.field.kind = Field::Kind::Complex;
                    f.begin = run;
                    BeginField(std::move(f));
                } else if (type == u"separate" && !openFields.empty()) {
                    FieldInfo &f = pending[size_t(openFields.back())];
                    // Just the first separate mark of a complex field counts. A second one would
                    // lower fieldsInCode twice and bring hidden code into the text.
                    if (f.simple == nullptr && f.inCode) {
                        f.inCode = false;
                        --fieldsInCode;
                        f.separate = run;
                    }
                } else if (type == u"end" && !openFields.empty() && pending[size_t(openFields.back())].begin) {
                    pending[size_t(openFields.back())].end = run;
                    EndField();
                }
                return;
            }
            // The code may be split over several instrText elements, in several runs; the pieces
            // are joined in order. Those met after the separate mark are ignored.
            if (n == u"instrText") {
                if (!openFields.empty()) {
                    FieldInfo &f = pending[size_t(openFields.back())];
                    if (f.inCode && f.begin)
                        f.field.code += node->AllText();
                }
                return;
            }
            // Tabs are also the name of settings in paragraph properties, so these elements count
            // as characters just as direct children of a run.
            const bool inRun = node->parent && node->parent->Is(impl.w, u"r");
            if (n == u"t" && inRun) {
                // One atom for each UTF-16 unit, with its place in this element's text, which is
                // what SplitRunAfter needs to cut there.
                const QString text = node->AllText();
                for (int i = 0; i < text.size(); ++i)
                    AddCharacter(text.at(i), node, i, node->parent);
                return;
            }
            if ((n == u"tab" || n == u"ptab") && inRun) {
                AddCharacter(QLatin1Char('\t'), node, 0, node->parent);
                return;
            }
            // Whatever the type of the break, it counts as one line feed in the text.
            if ((n == u"br" || n == u"cr") && inRun) {
                AddCharacter(QLatin1Char('\n'), node, 0, node->parent);
                return;
            }
            if (n == u"bookmarkStart") {
                BookmarkInfo b;
                b.bookmark.name = node->Value(impl.w, u"name");
                b.bookmark.id = node->Value(impl.w, u"id").toLongLong();
                // Until an end is found the bookmark is empty, starting and ending at one place.
                b.bookmark.start = b.bookmark.end = StartMark();
                b.startNode = node;
                ix.bookmarks.push_back(std::move(b));
                bookmarkById[node->Value(impl.w, u"id")] = int(ix.bookmarks.size()) - 1;
                return;
            }
            if (n == u"bookmarkEnd") {
                const auto it = bookmarkById.find(node->Value(impl.w, u"id"));
                // Just the first end for a start is taken. An end with an unknown id, or for a
                // bookmark already closed, is noted as an orphan.
                if (it != bookmarkById.end() && !ix.bookmarks[size_t(it->second)].endNode) {
                    ix.bookmarks[size_t(it->second)].endNode = node;
                    ix.bookmarks[size_t(it->second)].bookmark.end = EndMark();
                } else {
                    ix.orphanEnds.push_back(node);
                }
                return;
            }
            if (n == u"subDoc") {
                ix.subDocuments = true;
                return;
            }
            // These hold settings, deleted text or graphics, not running text. MarksBelow does go
            // into them, so bookmarks in a drawing are missing here but are still found there.
            if (n == u"pict" || n == u"object" || n == u"drawing" || n == u"delText" || n == u"sdtPr" ||
                n == u"sdtEndPr" || n == u"pPr" || n == u"rPr" || n == u"tblPr" || n == u"trPr" || n == u"tcPr" ||
                n == u"sectPr")
                return;
            // The rest is transparent: links, runs and similar wrappers add nothing of their own,
            // and their children are read in place.
            Children(node);
        }
        void Children(Node *node)
        {
            for (const auto &c : node->children)
                Visit(c.get());
        }
        void VisitControl(Node *sdt)
        {
            Node *properties = sdt->Child(impl.w, u"sdtPr");
            Node *content = sdt->Child(impl.w, u"sdtContent");
            bool block = false, cells = false;
            // The direct children decide the kind of control; a paragraph deeper down does not
            // make it a block control.
            if (content)
                for (const auto &c : content->children) {
                    if (c->Is(impl.w, u"p") || c->Is(impl.w, u"tbl"))
                        block = true;
                    if (c->Is(impl.w, u"tc") || c->Is(impl.w, u"tr"))
                        cells = true;
                }
            if (!content || cells) { // a control around cells or rows is no text control
                // The control itself is left out of the index, but the text, tables and controls
                // inside it are still read.
                Children(sdt);
                return;
            }
            ControlInfo info;
            info.sdt = sdt;
            info.properties = properties;
            info.content = content;
            info.block = block;
            if (properties) {
                if (Node *tag = properties->Child(impl.w, u"tag"))
                    info.control.tag = tag->Value(impl.w, u"val");
                if (Node *id = properties->Child(impl.w, u"id")) {
                    bool ok = false;
                    // An id that is missing or is not a number leaves hasId false, and
                    // MakeIdsUnique then gives the control a new one.
                    info.control.id = id->Value(impl.w, u"val").trimmed().toLongLong(&ok);
                    info.hasId = ok;
                }
                info.control.plainText = properties->Child(impl.w, u"text") != nullptr;
            }
            info.control.inTableCell = cellDepth > 0;
            info.control.start = StartMark();
            // Entered before its content is read, so controls are listed in the order they begin,
            // an outer one before those inside it.
            ix.controls.push_back(std::move(info));
            // An index, not a reference, because controls inside this one make the vector grow and
            // may move it.
            const int me = int(ix.controls.size()) - 1;
            openControls.push_back(me);
            Children(content);
            openControls.pop_back();
            ix.controls[size_t(me)].control.end = EndMark();
            // A block control that holds no paragraph begins and ends at one place.
            if (ix.controls[size_t(me)].block && ix.controls[size_t(me)].paragraphsSeen == 0)
                ix.controls[size_t(me)].control.end = ix.controls[size_t(me)].control.start;
        }
    };

    Index Build() const
    {
        Walker walker(*this);
        if (Node *body = BodyNode())
            walker.Children(body);
        // Moves the finished fields over in order of their beginnings. The position in this list
        // is the number callers use to name a field.
        for (FieldInfo &f : walker.pending)
            if (f.complete)
                walker.ix.fields.push_back(std::move(f));
        return std::move(walker.ix);
    }

    // Gives every control without an id, or with one an earlier control has, a new one.
    void MakeIdsUnique()
    {
        const Index &ix = Indexed();
        std::set<int64_t> seen;
        std::vector<Node *> needing;
        for (const ControlInfo &c : ix.controls) {
            // The first control with an id keeps it; insert() reports a repeat by returning false.
            if (c.hasId && seen.insert(c.control.id).second)
                continue;
            needing.push_back(c.sdt);
        }
        if (needing.empty())
            return;
        EnsurePrefix();
        // The nodes collected stay where they are while ids are set, so the loop can go on without
        // a fresh index.
        for (Node *sdt : needing) {
            const int64_t id = NewId(seen);
            seen.insert(id);
            SetIdOf(sdt, id);
        }
        Invalidate();
    }
    void SetIdOf(Node *sdt, int64_t id)
    {
        Node *properties = sdt->Child(w, u"sdtPr");
        // The properties go in as the first child, because w:sdtPr has to precede the content.
        if (!properties)
            properties = Insert(sdt, 0, E(QStringLiteral("sdtPr")));
        Node *idNode = properties->Child(w, u"id");
        if (!idNode)
            idNode = Append(properties, E(QStringLiteral("id"), QStringLiteral("val"), QString()));
        SetAttribute(idNode, WQName(QStringLiteral("val")), w, QStringLiteral("val"), QString::number(id));
    }
    static int64_t NewId(const std::set<int64_t> &used)
    {
        // Ids are signed 32-bit numbers; after the highest, or the lowest free one.
        const int64_t top = used.empty() ? 0 : *used.rbegin();
        // With 3 and 7 in use the new id is 8. When the highest is negative, or already the
        // largest 32-bit number, the search below starts at 1 and takes the first free one.
        if (top < std::numeric_limits<int32_t>::max() && top >= 0)
            return top + 1;
        int64_t id = 1;
        while (used.count(id))
            ++id;
        return id;
    }
    // Collects the ids afresh each time; operations on many controls keep a set of their own
    // instead and call NewId.
    int64_t NextId() const
    {
        std::set<int64_t> used;
        for (const ControlInfo &c : Indexed().controls)
            used.insert(c.control.id);
        return NewId(used);
    }

    // ------------------------------------------------------------ changing the body

    // The runs that show text: a w:r per stretch, with the formatting given,
    // line breaks as w:br and tabs as w:tab.
    std::vector<std::unique_ptr<Node>> Runs(const QString &text, const Node *properties) const
    {
        // One run comes back, also for empty text. The formatting goes in first because w:rPr has
        // to be a run's first child.
        std::vector<std::unique_ptr<Node>> runs;
        auto run = E(QStringLiteral("r"));
        if (properties)
            Append(run.get(), Clone(*properties));
        QString pending;
        // Closes the current stretch as one w:t. Called before each break and tab and once at the
        // end, it keeps text and breaks in order.
        auto flush = [&] {
            if (pending.isEmpty())
                return;
            auto t = E(QStringLiteral("t"));
            t->attributes.push_back({QStringLiteral("xml:space"), Latin(XmlNamespace), QStringLiteral("space"),
                                     QStringLiteral("preserve")});
            Append(t.get(), TextNode(XMLCharacters(pending)));
            Append(run.get(), std::move(t));
            pending.clear();
        };
        const QString clean = XMLCharacters(text);
        for (qsizetype i = 0; i < clean.size(); ++i) {
            const QChar c = clean.at(i);
            // "\r\n" makes one break, and so does a carriage return or a line feed alone.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                if (c == QLatin1Char('\r') && i + 1 < clean.size() && clean.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                flush();
                Append(run.get(), E(QStringLiteral("br")));
            } else if (c == QLatin1Char('\t')) {
                flush();
                Append(run.get(), E(QStringLiteral("tab")));
            } else {
                pending += c;
            }
        }
        flush();
        runs.push_back(std::move(run));
        return runs;
    }
    // Counts characters as the index will count them once Runs has written the text, so "a\r\nb"
    // is 3. The two functions have to treat line ends and dropped characters alike, or InsertText
    // would return a wrong position.
    static int VisibleLength(const QString &text)
    {
        const QString clean = XMLCharacters(text);
        int length = 0;
        for (qsizetype i = 0; i < clean.size(); ++i) {
            if (clean.at(i) == QLatin1Char('\r') && i + 1 < clean.size() && clean.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++length;
        }
        return length;
    }

    const Node *PropertiesOf(const Node *run) const { return run ? run->Child(w, u"rPr") : nullptr; }

    // Cuts a run in two after its child element, the second half taking the
    // run's formatting; a w:t is cut after its character at index.
    void SplitRunAfter(Node *run, Node *element, int index)
    {
        const qsizetype at = run->IndexOf(element);
        // Built by hand instead of with Clone, because the children after the cut are moved into
        // it, not copied.
        auto second = std::make_unique<Node>();
        second->kind = Node::Kind::Element;
        second->qualifiedName = run->qualifiedName;
        second->namespaceUri = run->namespaceUri;
        second->name = run->name;
        second->attributes = run->attributes;
        second->changed = second->openChanged = true;
        if (const Node *properties = PropertiesOf(run))
            Append(second.get(), Clone(*properties));
        if (element->Is(w, u"t")) {
            const QString text = element->AllText();
            // index is the last character that stays: "abcd" with index 1 is cut into "ab" and
            // "cd". With nothing after it the text is left untouched.
            if (index + 1 < text.size()) {
                auto rest = E(QStringLiteral("t"));
                rest->attributes.push_back({QStringLiteral("xml:space"), Latin(XmlNamespace), QStringLiteral("space"),
                                            QStringLiteral("preserve")});
                Append(rest.get(), TextNode(text.mid(index + 1)));
                Append(second.get(), std::move(rest));
                SetText(element, text.left(index + 1));
                // The shortened text may now end in a space, which a reader could drop without
                // this.
                SetAttribute(element, QStringLiteral("xml:space"), Latin(XmlNamespace), QStringLiteral("space"),
                             QStringLiteral("preserve"));
            }
        }
        // Each Detach moves the next child up to at + 1, so the same index is taken until nothing
        // is left.
        while (qsizetype(run->children.size()) > at + 1)
            Append(second.get(), Detach(run->children[size_t(at + 1)].get()));
        // When nothing but formatting would land in the second half, the position was at the run's
        // end; no empty run is added and the second half is dropped.
        bool hasContent = false;
        for (const auto &c : second->children)
            if (!c->Is(w, u"rPr"))
                hasContent = true;
        if (hasContent)
            Insert(run->parent, size_t(run->parent->IndexOf(run) + 1), std::move(second));
    }

    // A place in the tree for new content: in front of parent's child at index, or at the end.
    // Changes under that parent make the index stale.
    struct Point {
        Node *parent = nullptr;
        size_t index = 0;
        // Borrowed from the tree or from keptProperties, so it has to be cloned before its owner
        // goes. Null means no formatting.
        const Node *properties = nullptr; // the formatting of the text before
    };

    // White space used to indent the XML, which must not count as content.
    static bool IsBlank(const Node *node)
    {
        return node->kind == Node::Kind::Text && node->text.trimmed().isEmpty();
    }
    // The index past white space between elements.
    static size_t SkipBlanks(const Node *parent, size_t index)
    {
        while (index < parent->children.size() && IsBlank(parent->children[index].get()))
            ++index;
        return index;
    }
    // True for a run that shows nothing and closes a field. Formatting is allowed beside the end
    // mark; another element makes the run count as content.
    static bool OnlyEndsAField(const Node *run, const QString &w)
    {
        if (!run->Is(w, u"r"))
            return false;
        bool end = false;
        for (const auto &c : run->children) {
            if (c->Is(w, u"rPr"))
                continue;
            if (c->Is(w, u"fldChar") && c->Value(w, u"fldCharType") == u"end")
                end = true;
            else if (c->kind == Node::Kind::Element)
                return false;
        }
        return end;
    }

    // Where new content goes for a text position, cutting a run when the
    // position falls inside it; outside a control, field result or link that
    // merely ends there.
    std::optional<Point> PointAt(const TextPosition &at)
    {
        const Index &ix = Indexed();
        // A position outside the text gives no point. An offset equal to the text's length is
        // allowed and means the paragraph's end.
        if (at.paragraph < 0 || size_t(at.paragraph) >= ix.paragraphs.size())
            return std::nullopt;
        const Paragraph &p = ix.paragraphs[size_t(at.paragraph)];
        if (at.offset < 0 || at.offset > p.text.size())
            return std::nullopt;
        Point point;
        if (at.offset == 0) {
            Node *paragraph = p.node;
            point.parent = paragraph;
            point.index = paragraph->children.empty() ? 0 : 0;
            // At offset 0 new content goes before everything but the paragraph's properties, which
            // have to stay first. The search stops at the first other element.
            for (size_t i = 0; i < paragraph->children.size(); ++i) {
                if (paragraph->children[i]->Is(w, u"pPr")) {
                    point.index = i + 1;
                    break;
                }
                if (paragraph->children[i]->kind == Node::Kind::Element)
                    break;
            }
            point.properties = p.atoms.empty() ? nullptr : PropertiesOf(p.atoms.front().run);
            return point;
        }
        // The character before the position decides both the place and the formatting, so text
        // added after a bold word is bold.
        const Atom atom = p.atoms[size_t(at.offset - 1)];
        Node *run = atom.run;
        SplitRunAfter(run, atom.element, atom.index);
        point.parent = run->parent;
        point.index = size_t(run->parent->IndexOf(run) + 1);
        point.properties = PropertiesOf(run);
        // Walks outwards while nothing but endings follows. After the last character of a control,
        // the point moves from its w:sdtContent to behind the w:sdt; after a field's result, it
        // moves past the run with the end mark.
        for (;;) {
            Node *parent = point.parent;
            const size_t next = SkipBlanks(parent, point.index);
            if (next < parent->children.size() && OnlyEndsAField(parent->children[next].get(), w)) {
                point.index = next + 1;
                continue;
            }
            // The paragraph is the limit: the climb stops once the parent is a w:p, so new content
            // stays in the paragraph that was asked for.
            if (next >= parent->children.size() && !parent->Is(w, u"p") && parent->parent) {
                Node *up = parent->Is(w, u"sdtContent") && parent->parent->Is(w, u"sdt") ? parent->parent : parent;
                if (!up->parent)
                    break;
                point.parent = up->parent;
                point.index = size_t(up->parent->IndexOf(up) + 1);
                continue;
            }
            break;
        }
        // The run may have been cut in two, so the atoms of the old index no longer fit. point
        // holds tree nodes and stays usable.
        Invalidate();
        return point;
    }

    void ApplyText(ControlInfo *c, const QString &text);

    // The pointer leads into the index and is dead after Invalidate. The index is built first,
    // because the loop reads it directly to get entries that can be changed.
    ControlInfo *FindControl(int64_t id)
    {
        Indexed();
        for (ControlInfo &c : index->controls)
            if (c.control.id == id)
                return &c;
        return nullptr;
    }

    // Builds a plain-text control not yet in the tree. Formatting is cloned twice: into the
    // properties for text typed later and into the run that shows the text now.
    std::unique_ptr<Node> NewControl(int64_t id, const QString &tag, const QString &text, const Node *properties) const
    {
        auto sdt = E(QStringLiteral("sdt"));
        auto pr = E(QStringLiteral("sdtPr"));
        // Formatting, tag, id and kind are added in this order; SetControlTags relies on the tag
        // standing before the id.
        if (properties)
            Append(pr.get(), Clone(*properties));
        Append(pr.get(), E(QStringLiteral("tag"), QStringLiteral("val"), XMLCharacters(tag)));
        Append(pr.get(), E(QStringLiteral("id"), QStringLiteral("val"), QString::number(id)));
        // Lets the control hold line breaks, which Runs writes for line feeds.
        Append(pr.get(), E(QStringLiteral("text"), QStringLiteral("multiLine"), QStringLiteral("1")));
        Append(sdt.get(), std::move(pr));
        auto content = E(QStringLiteral("sdtContent"));
        for (auto &run : Runs(text, properties))
            Append(content.get(), std::move(run));
        Append(sdt.get(), std::move(content));
        return sdt;
    }

    int64_t InsertControlAt(const Point &point, const QString &tag, const QString &text)
    {
        // Taken before the new control is in the tree; NextId builds the index again if the cut or
        // split before it has dropped it.
        const int64_t id = NextId();
        Insert(point.parent, point.index, NewControl(id, tag, text, point.properties));
        Invalidate();
        return id;
    }

    // Removes the complex field's runs from its beginning to its end; the place
    // where it began is returned.
    std::optional<Point> CutField(const FieldInfo &f, QString *failure)
    {
        if (f.simple) {
            Point point;
            point.parent = f.simple->parent;
            point.index = size_t(point.parent->IndexOf(f.simple));
            const Node *firstRun = nullptr;
            // Searches depth first, since the first run may sit inside a link or a control within
            // the field.
            std::function<void(const Node *)> find = [&](const Node *n) {
                for (const auto &c : n->children) {
                    if (firstRun)
                        return;
                    if (c->Is(w, u"r"))
                        firstRun = c.get();
                    else
                        find(c.get());
                }
            };
            find(f.simple);
            // Held until the function returns, because firstRun still points into it.
            std::unique_ptr<Node> gone = Detach(f.simple);
            auto halves = TakeHalves({gone.get()});
            point.index = PutBack(point.parent, point.index, halves);
            point.properties = nullptr;
            Invalidate();
            if (firstRun && PropertiesOf(firstRun)) {
                // The formatting's owner is destroyed on return, so the point is given a copy that
                // the body keeps.
                keptProperties = Clone(*PropertiesOf(firstRun));
                point.properties = keptProperties.get();
            }
            return point;
        }
        auto paragraphOf = [&](Node *n) {
            while (n && !n->Is(w, u"p"))
                n = n->parent;
            return n;
        };
        Node *paragraph = paragraphOf(f.begin);
        // Tested before anything is changed. A field that begins in one paragraph and ends in
        // another would leave two half-emptied paragraphs, so it is refused and the tree stays as
        // it was.
        if (!paragraph || paragraph != paragraphOf(f.end)) {
            Fail(failure, QStringLiteral("The field runs over more than one paragraph."));
            return std::nullopt;
        }
        // The formatting of the first result run, else of the field's beginning.
        const Node *style = PropertiesOf(f.begin);
        if (f.separate) {
            bool after = false;
            // Goes through the paragraph in document order, starts to look after the separate mark
            // and stops at the first run with text or at the end mark. Returning true ends the
            // whole search.
            std::function<bool(const Node *)> find = [&](const Node *n) -> bool {
                for (const auto &c : n->children) {
                    if (c.get() == f.separate) {
                        after = true;
                        continue;
                    }
                    if (c.get() == f.end)
                        return true;
                    if (after && c->Is(w, u"r") && c->Child(w, u"t")) {
                        style = PropertiesOf(c.get());
                        return true;
                    }
                    if (find(c.get()))
                        return true;
                }
                return false;
            };
            find(paragraph);
        }
        // Copied now, because the run it belongs to is about to be removed.
        keptProperties = style ? Clone(*style) : nullptr;
        // The begin and end runs need not be siblings: one may sit in a link that the other is
        // outside of. The two paths to the paragraph show which parts lie between them.
        std::vector<Node *> beginPath, endPath; // node up to the paragraph's child
        for (Node *n = f.begin; n != paragraph; n = n->parent)
            beginPath.push_back(n);
        for (Node *n = f.end; n != paragraph; n = n->parent)
            endPath.push_back(n);
        // The lowest common ancestor lies on both paths, or is the paragraph.
        Node *common = paragraph;
        {
            std::set<Node *> ends(endPath.begin(), endPath.end());
            for (Node *n : beginPath)
                if (n != f.begin && ends.count(n)) {
                    common = n;
                    break;
                }
        }
        // Cuts a path off below the common ancestor. Its last node is then the ancestor's child
        // that holds the begin or the end run, or that run itself.
        auto below = [&](std::vector<Node *> path) {
            std::vector<Node *> trimmed;
            for (Node *n : path) {
                if (n == common)
                    break;
                trimmed.push_back(n);
            }
            return trimmed;
        };
        beginPath = below(beginPath);
        endPath = below(endPath);
        Point point;
        // New content goes where the begin run stood, inside whatever wrapped it.
        point.parent = f.begin->parent;
        point.index = size_t(f.begin->parent->IndexOf(f.begin));
        std::vector<Node *> doomed{f.begin, f.end};
        // On each level below the common ancestor's children, what follows the beginning lies
        // inside the field and goes. The wrappers themselves stay, since they also hold content
        // from before the field.
        for (size_t i = 0; i + 1 < beginPath.size(); ++i) {
            Node *n = beginPath[i];
            for (qsizetype j = n->parent->IndexOf(n) + 1; j < qsizetype(n->parent->children.size()); ++j)
                doomed.push_back(n->parent->children[size_t(j)].get());
        }
        // The mirror of the loop above: what stands before the end mark within its wrappers
        // belongs to the field.
        for (size_t i = 0; i + 1 < endPath.size(); ++i) {
            Node *n = endPath[i];
            for (qsizetype j = 0; j < n->parent->IndexOf(n); ++j)
                doomed.push_back(n->parent->children[size_t(j)].get());
        }
        {
            // Last, the children of the common ancestor strictly between the two branches, which
            // lie in the field entirely.
            const qsizetype from = common->IndexOf(beginPath.back()), to = common->IndexOf(endPath.back());
            for (qsizetype j = from + 1; j < to; ++j)
                doomed.push_back(common->children[size_t(j)].get());
        }
        // Taken out before the rest is destroyed. A half that was itself a doomed node has no
        // parent afterwards, so the loop below passes over it and it lives on in halves.
        auto halves = TakeHalves(doomed);
        for (Node *n : doomed) {
            if (n->parent)
                Detach(n);
        }
        point.properties = keptProperties.get();
        if (point.index > point.parent->children.size())
            point.index = point.parent->children.size();
        // The halves go back first and the index moves behind them, so the new content follows
        // them.
        point.index = PutBack(point.parent, point.index, halves);
        Invalidate();
        return point;
    }
    // Owns the formatting that the last cut's Point refers to; the next CutField replaces it, so a
    // point has to be used up before then.
    std::unique_ptr<Node> keptProperties;

    // ------------------------------------------------------------ bookmarks in pairs

    bool IsMark(const Node *n) const { return n->Is(w, u"bookmarkStart") || n->Is(w, u"bookmarkEnd"); }
    // Tells the two kinds of mark apart by name alone, so it expects a node IsMark has accepted.
    static bool IsStart(const Node *mark) { return mark->name == u"bookmarkStart"; }
    QString MarkId(const Node *mark) const { return mark->Value(w, u"id").trimmed(); }
    // Every bookmark start and end at or below the node, in document order,
    // those in text boxes and drawings included.
    void MarksBelow(Node *node, std::vector<Node *> &marks) const
    {
        if (node->kind != Node::Kind::Element)
            return;
        if (IsMark(node)) {
            marks.push_back(node);
            return;
        }
        for (const auto &c : node->children)
            MarksBelow(c.get(), marks);
    }
    // The marks among these whose other half is not among them.
    std::vector<Node *> HalvesOf(const std::vector<Node *> &marks) const
    {
        // Pairs by id: among start 1, end 1 and end 2, just end 2 is a half.
        std::set<QString> starts, ends;
        for (const Node *m : marks)
            (IsStart(m) ? starts : ends).insert(MarkId(m));
        std::vector<Node *> halves;
        for (Node *m : marks)
            if (!(IsStart(m) ? ends : starts).count(MarkId(m)))
                halves.push_back(m);
        return halves;
    }
    // Takes out of nodes about to leave the body the halves of bookmarks whose
    // other half stays, in document order: a caller puts them where the nodes
    // stood, so bookmarks are kept or dropped in pairs.
    std::vector<std::unique_ptr<Node>> TakeHalves(const std::vector<Node *> &leaving) const
    {
        std::vector<Node *> marks;
        for (Node *n : leaving)
            MarksBelow(n, marks);
        std::set<const Node *> seen;
        // A mark reached by way of two of the leaving nodes is kept once. remove_if keeps the
        // order of the rest.
        marks.erase(std::remove_if(marks.begin(), marks.end(), [&](const Node *m) { return !seen.insert(m).second; }),
                    marks.end());
        std::vector<std::unique_ptr<Node>> halves;
        for (Node *half : HalvesOf(marks))
            halves.push_back(Detach(half));
        return halves;
    }
    // Returns the index after the last half put back. The halves go in one behind another, which
    // keeps their document order.
    static size_t PutBack(Node *parent, size_t at, std::vector<std::unique_ptr<Node>> &halves)
    {
        for (auto &half : halves)
            Insert(parent, at++, std::move(half));
        halves.clear();
        return at;
    }
    // The id after every bookmark id of the body, so a new bookmark shares
    // its id with no start or end there, whole or half.
    int64_t NextBookmarkId() const
    {
        // One more than the highest id, or 0 when the body has no marks: ids 0 and 4 give 5.
        int64_t next = 0;
        std::vector<Node *> marks;
        if (Node *body = BodyNode())
            MarksBelow(body, marks);
        for (const Node *m : marks)
            next = std::max<int64_t>(next, MarkId(m).toLongLong() + 1);
        return next;
    }

    // A table cell has to hold a paragraph, so one is added when a removal has taken the last; a
    // direct w:p child is enough. Other containers are left as they are.
    void EnsureParagraph(Node *container)
    {
        for (const auto &c : container->children)
            if (c->Is(w, u"p"))
                return;
        if (container->Is(w, u"tc") || container->Is(w, u"body"))
            Append(container, E(QStringLiteral("p")));
    }
};

DocxBody::DocxBody() : d(std::make_unique<Impl>()) {}
DocxBody::~DocxBody() = default;

std::vector<ParagraphText> DocxBody::Paragraphs() const
{
    std::vector<ParagraphText> out;
    for (const auto &p : d->Indexed().paragraphs)
        out.push_back({p.text, p.inCell});
    return out;
}

// The end of the last paragraph, or the default position when the body has none.
TextPosition DocxBody::End() const
{
    const auto &paragraphs = d->Indexed().paragraphs;
    if (paragraphs.empty())
        return {};
    return {int(paragraphs.size()) - 1, int(paragraphs.back().text.size())};
}

// A paragraph number outside the body gives false; the offset plays no part.
bool DocxBody::IsInTableCell(const TextPosition &at) const
{
    const auto &paragraphs = d->Indexed().paragraphs;
    return at.paragraph >= 0 && size_t(at.paragraph) < paragraphs.size() && paragraphs[size_t(at.paragraph)].inCell;
}

std::vector<TableCells> DocxBody::Tables() const { return d->Indexed().tables; }

bool DocxBody::HasSubDocuments() const { return d->Indexed().subDocuments; }

std::vector<ContentControl> DocxBody::Controls() const
{
    std::vector<ContentControl> out;
    for (const auto &c : d->Indexed().controls)
        out.push_back(c.control);
    return out;
}

std::optional<ContentControl> DocxBody::Control(int64_t id) const
{
    for (const auto &c : d->Indexed().controls)
        if (c.control.id == id)
            return c.control;
    return std::nullopt;
}

std::vector<ContentControl> DocxBody::ControlsTagged(const QString &tag) const
{
    std::vector<ContentControl> out;
    for (const auto &c : d->Indexed().controls)
        if (c.control.tag.compare(tag, Qt::CaseInsensitive) == 0)
            out.push_back(c.control);
    return out;
}

namespace {
// Strict document order. A control's bounds are tested with its negation, so both of its ends
// belong to it.
bool Before(const TextPosition &a, const TextPosition &b)
{
    return a.paragraph < b.paragraph || (a.paragraph == b.paragraph && a.offset < b.offset);
}
} // namespace

std::vector<ContentControl> DocxBody::ControlsAt(const TextPosition &at) const
{
    std::vector<ContentControl> out;
    // A position just before the control's first character or just after its last still counts as
    // in it.
    for (const auto &c : d->Indexed().controls)
        if (!Before(at, c.control.start) && !Before(c.control.end, at))
            out.push_back(c.control);
    // Controls come in order of their starts; one inside another starts later
    // or at the same place, and ends no later.
    std::stable_sort(out.begin(), out.end(), [](const ContentControl &a, const ContentControl &b) {
        // From the same start the one that ends later comes first, so the result runs from the
        // outermost control to the innermost. Equal spans keep the index's order, which also lists
        // the outer one first.
        if (a.start == b.start)
            return Before(b.end, a.end);
        return Before(a.start, b.start);
    });
    return out;
}

int64_t DocxBody::InsertControl(const TextPosition &at, const QString &tag, const QString &text, TextPosition *after)
{
    if (!d->tree.root)
        return -1;
    // Before PointAt, which may already make new elements when it cuts a run.
    d->EnsurePrefix();
    const auto point = d->PointAt(at);
    if (!point)
        return -1;
    const int64_t id = d->InsertControlAt(*point, tag, text);
    // The end is looked up in a fresh index, since the inserted text decides where it lies.
    if (after)
        *after = Control(id) ? Control(id)->end : at;
    return id;
}

// Rewrites one control's content; the index is left for the caller to drop.
void DocxBody::Impl::ApplyText(ControlInfo *c, const QString &text)
{
    Impl *d = this;
    Node *content = c->content;
    if (Node *properties = c->properties) {
        // With this mark left in, Word would take the new text for placeholder text.
        if (Node *placeholder = properties->Child(d->w, u"showingPlcHdr"))
            Detach(placeholder);
        if (Node *plain = properties->Child(d->w, u"text");
            plain && (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))))
            SetAttribute(plain, d->WQName(QStringLiteral("multiLine")), d->w, QStringLiteral("multiLine"),
                         QStringLiteral("1"));
    }
    // The first run's formatting, else the control's own.
    std::unique_ptr<Node> style;
    // The first run at any depth below the content, in document order.
    std::function<const Node *(const Node *)> firstRun = [&](const Node *n) -> const Node * {
        for (const auto &child : n->children) {
            if (child->Is(d->w, u"r"))
                return child.get();
            if (const Node *r = firstRun(child.get()))
                return r;
        }
        return nullptr;
    };
    // Cloned, because the content it comes from is removed before the new runs are made.
    if (const Node *run = firstRun(content); run && d->PropertiesOf(run))
        style = Clone(*d->PropertiesOf(run));
    else if (c->properties && c->properties->Child(d->w, u"rPr"))
        style = Clone(*c->properties->Child(d->w, u"rPr"));
    // A bookmark that runs into the control from outside, or out of it (a
    // word processor puts a value's bookmark start inside the control and its
    // end after it), keeps both its halves: the half inside goes to the new
    // text's edge. Bookmarks wholly inside go with the old text.
    std::vector<Node *> marks;
    d->MarksBelow(content, marks);
    std::vector<std::unique_ptr<Node>> starts, ends;
    // Detaching the halves first is what saves them from RemoveChildren further down.
    for (Node *half : d->HalvesOf(marks))
        (IsStart(half) ? starts : ends).push_back(Detach(half));
    // Starts go before the new text, behind the paragraph's properties if there are any, and ends
    // go after it, so a bookmark that crosses the control's edge covers the whole new text.
    const auto keepHalves = [&](Node *holder) {
        size_t at = holder->Child(d->w, u"pPr") ? 1 : 0;
        for (auto &start : starts)
            Insert(holder, at++, std::move(start));
        for (auto &end : ends)
            Append(holder, std::move(end));
    };
    // A block control ends up with a single paragraph: line feeds in the text become breaks inside
    // it, and further paragraphs or tables go. The first paragraph's own properties, such as its
    // alignment, are carried over.
    if (c->block) {
        std::unique_ptr<Node> paragraphProperties;
        if (Node *first = content->Child(d->w, u"p"); first && first->Child(d->w, u"pPr"))
            paragraphProperties = Clone(*first->Child(d->w, u"pPr"));
        RemoveChildren(content);
        auto paragraph = d->E(QStringLiteral("p"));
        if (paragraphProperties)
            Append(paragraph.get(), std::move(paragraphProperties));
        for (auto &run : d->Runs(text, style.get()))
            Append(paragraph.get(), std::move(run));
        keepHalves(paragraph.get());
        Append(content, std::move(paragraph));
    } else {
        RemoveChildren(content);
        for (auto &run : d->Runs(text, style.get()))
            Append(content, std::move(run));
        keepHalves(content);
    }
}

bool DocxBody::SetControlText(int64_t id, const QString &text)
{
    Impl::ControlInfo *c = d->FindControl(id);
    if (!c)
        return false;
    d->EnsurePrefix();
    d->ApplyText(c, text);
    d->Invalidate();
    return true;
}

int DocxBody::SetControlTexts(const std::vector<std::pair<int64_t, QString>> &texts)
{
    // The loop below needs entries it may change, so it goes to index directly; this call makes
    // sure the index is there.
    d->Indexed();
    std::map<int64_t, Impl::ControlInfo *> byId;
    for (Impl::ControlInfo &c : d->index->controls)
        byId[c.control.id] = &c;
    std::vector<std::pair<Impl::ControlInfo *, QString>> targets;
    std::set<const Node *> rewritten;
    for (const auto &[id, text] : texts) {
        const auto it = byId.find(id);
        if (it == byId.end())
            continue;
        targets.emplace_back(it->second, text);
        rewritten.insert(it->second->sdt);
    }
    if (targets.empty())
        return 0;
    d->EnsurePrefix();
    // A control inside another one rewritten goes with it: one at a time then.
    bool nested = false;
    // Looks for a target that has another target among its ancestors. Rewriting the outer one
    // destroys the inner one's nodes, and with them the pointers in targets.
    for (const auto &[c, text] : targets)
        for (const Node *n = c->sdt->parent; n && !nested; n = n->parent)
            nested = rewritten.count(n) > 0;
    int done = 0;
    if (nested) {
        // SetControlText looks each control up in a fresh index, so one that went with its outer
        // control is simply not found and not counted.
        for (const auto &[id, text] : texts)
            done += SetControlText(id, text) ? 1 : 0;
        return done;
    }
    // Without nesting, rewriting one control leaves the nodes of the others alone, so one index
    // serves for the whole list instead of being rebuilt for each text.
    for (const auto &[c, text] : targets) {
        d->ApplyText(c, text);
        ++done;
    }
    d->Invalidate();
    return done;
}

bool DocxBody::RemoveControl(int64_t id, bool keepText)
{
    Impl::ControlInfo *c = d->FindControl(id);
    if (!c)
        return false;
    Node *sdt = c->sdt;
    Node *parent = sdt->parent;
    size_t at = size_t(parent->IndexOf(sdt));
    // Owned here until the function returns, so its content can still be moved out.
    std::unique_ptr<Node> gone = Detach(sdt);
    if (keepText) {
        Node *content = gone->Child(d->w, u"sdtContent");
        // Moves the content to where the control stood, always taking the first child, so the
        // order is kept.
        while (content && !content->children.empty())
            Insert(parent, at++, Detach(content->children.front().get()));
    }
    // When the text was kept, its marks have already moved out with it. Otherwise the halves of
    // bookmarks that reach beyond the control are put in its place.
    auto halves = d->TakeHalves({gone.get()});
    Impl::PutBack(parent, at, halves);
    // A block control may have held the only paragraph of its cell.
    d->EnsureParagraph(parent);
    d->Invalidate();
    return true;
}

TextPosition DocxBody::InsertText(const TextPosition &at, const QString &text)
{
    if (!d->tree.root || text.isEmpty())
        return at;
    d->EnsurePrefix();
    const auto point = d->PointAt(at);
    if (!point)
        return at;
    size_t index = point->index;
    for (auto &run : d->Runs(text, point->properties))
        Insert(point->parent, index++, std::move(run));
    d->Invalidate();
    // Where the inserted text ends, so that a caller can go on from there. When nothing was
    // inserted, the position given comes back unchanged.
    return {at.paragraph, at.offset + Impl::VisibleLength(text)};
}

std::vector<Field> DocxBody::Fields() const
{
    std::vector<Field> out;
    for (const auto &f : d->Indexed().fields)
        out.push_back(f.field);
    return out;
}

bool DocxBody::ReplaceFieldWithText(int index, const QString &text, QString *failure)
{
    const auto &fields = d->Indexed().fields;
    if (index < 0 || size_t(index) >= fields.size()) {
        Fail(failure, QStringLiteral("There is no such field."));
        return false;
    }
    d->EnsurePrefix();
    // A copy, because CutField drops the index that the entry lives in.
    const Impl::FieldInfo field = d->Indexed().fields[size_t(index)];
    const auto point = d->CutField(field, failure);
    if (!point)
        return false;
    size_t at = point->index;
    // The formatting is that of the field's old result, kept by CutField.
    for (auto &run : d->Runs(text, point->properties))
        Insert(point->parent, at++, std::move(run));
    d->Invalidate();
    return true;
}

int64_t DocxBody::ReplaceFieldWithControl(int index, const QString &tag, const QString &text, QString *failure)
{
    const auto &fields = d->Indexed().fields;
    if (index < 0 || size_t(index) >= fields.size()) {
        Fail(failure, QStringLiteral("There is no such field."));
        return -1;
    }
    d->EnsurePrefix();
    // Copied for the same reason as in ReplaceFieldWithText: the cut invalidates the index.
    const Impl::FieldInfo field = d->Indexed().fields[size_t(index)];
    const auto point = d->CutField(field, failure);
    if (!point)
        return -1;
    return d->InsertControlAt(*point, tag, text);
}

std::vector<Bookmark> DocxBody::Bookmarks() const
{
    std::vector<Bookmark> out;
    for (const auto &b : d->Indexed().bookmarks)
        out.push_back(b.bookmark);
    return out;
}

bool DocxBody::RemoveBookmark(const QString &name)
{
    bool removed = false;
    for (const auto &b : d->Indexed().bookmarks) {
        // Names are compared without regard to case, and each bookmark of that name goes. The text
        // between the marks stays.
        if (b.bookmark.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        Detach(b.startNode);
        if (b.endNode)
            Detach(b.endNode);
        removed = true;
    }
    if (removed)
        d->Invalidate();
    return removed;
}

void DocxBody::RemoveAllBookmarks()
{
    bool removed = false;
    for (const auto &b : d->Indexed().bookmarks) {
        Detach(b.startNode);
        if (b.endNode)
            Detach(b.endNode);
        removed = true;
    }
    // Ends without a start have no entry in bookmarks, so they need a loop of their own.
    for (Node *end : d->Indexed().orphanEnds) {
        Detach(end);
        removed = true;
    }
    if (removed)
        d->Invalidate();
}

int DocxBody::MarkControls(const std::vector<std::pair<int64_t, QString>> &marks)
{
    const Impl::Index &ix = d->Indexed();
    std::map<int64_t, Node *> sdts;
    // Just controls inside a paragraph can be marked here; a block control's id is treated as
    // unknown.
    for (const Impl::ControlInfo &c : ix.controls)
        if (!c.block)
            sdts.emplace(c.control.id, c.sdt);
    std::vector<std::pair<Node *, QString>> targets;
    std::set<const Node *> targetNodes;
    std::set<QString> names;
    for (const auto &[id, name] : marks) {
        const auto it = sdts.find(id);
        // Left out are empty names, unknown ids and a control that was named before in the list;
        // for the last of these the first name wins.
        if (name.isEmpty() || it == sdts.end() || !targetNodes.insert(it->second).second)
            continue;
        targets.emplace_back(it->second, name);
        // In upper case, so that an old bookmark differing just in case is replaced as well.
        names.insert(name.toUpper());
    }
    const auto inTarget = [&](const Node *node) {
        for (const Node *n = node; n; n = n->parent)
            if (targetNodes.count(n))
                return true;
        return false;
    };
    // Halves of bookmarks go too, whatever their names.
    int64_t next = d->NextBookmarkId();
    std::vector<Node *> doomed = ix.orphanEnds;
    for (const Impl::BookmarkInfo &b : ix.bookmarks) {
        // An old bookmark goes when it has no end, when either of its ends lies in or below a
        // target, or when its name is about to be given again. The others are left alone.
        if (!b.endNode || inTarget(b.startNode) || inTarget(b.endNode) || names.count(b.bookmark.name.toUpper())) {
            doomed.push_back(b.startNode);
            if (b.endNode)
                doomed.push_back(b.endNode);
        }
    }
    // Returning here keeps the tree unmarked, so the part is still written as it was read.
    if (targets.empty() && doomed.empty())
        return 0;
    d->EnsurePrefix();
    for (Node *n : doomed)
        if (n->parent)
            Detach(n);
    for (const auto &[sdt, name] : targets) {
        const QString id = QString::number(next++);
        auto start = d->E(QStringLiteral("bookmarkStart"), QStringLiteral("id"), id);
        SetAttribute(start.get(), d->WQName(QStringLiteral("name")), d->w, QStringLiteral("name"), XMLCharacters(name));
        Node *parent = sdt->parent;
        const size_t at = size_t(parent->IndexOf(sdt));
        Insert(parent, at, std::move(start));
        // The start just put in has moved the control to at + 1, so the end goes to at + 2, right
        // behind it.
        Insert(parent, at + 2, d->E(QStringLiteral("bookmarkEnd"), QStringLiteral("id"), id));
    }
    d->Invalidate();
    return int(targets.size());
}

bool DocxBody::MarkControl(int64_t id, const QString &name)
{
    return MarkControls({{id, name}}) == 1;
}

namespace {

// What may stand between a bookmark's ends for its text to become a control:
// runs of text, marks, and fields wholly inside (a word processor that keeps
// no content controls saves each value as an input field in its bookmark).
// Each field gives way to its result; its code and its marks go.
class FieldResults {
public:
    explicit FieldResults(const QString &w) : w_(w) {}

    // Whether the node can move into a plain-text control, the fields it
    // opens or closes counted; a field closed before it opens, or left open,
    // is half a field and no text.
    bool Accepts(const Node *n)
    {
        // Text between elements is no obstacle; in WordprocessingML it is white space.
        if (n->kind != Node::Kind::Element)
            return true;
        if (n->Is(w_, u"bookmarkStart") || n->Is(w_, u"bookmarkEnd") || n->Is(w_, u"proofErr"))
            return true;
        if (n->Is(w_, u"fldSimple")) {
            // What a simple field contains has to pass the same test, since its content will stand
            // in its place.
            for (const auto &c : n->children)
                if (!Accepts(c.get()))
                    return false;
            return true;
        }
        if (!n->Is(w_, u"r"))
            return false;
        for (const auto &part : n->children) {
            if (part->kind != Node::Kind::Element)
                continue;
            if (part->Is(w_, u"fldChar")) {
                // Fails for a separate or end mark while no field is open, that is, when the field
                // began before the bookmark.
                if (!Step(part->Value(w_, u"fldCharType")))
                    return false;
            } else if (part->Is(w_, u"instrText")) {
                if (open_.empty())
                    return false;
            } else if (part->Is(w_, u"drawing") || part->Is(w_, u"pict") || part->Is(w_, u"object") ||
                       part->namespaceUri != w_) {
                return false;
            }
        }
        return true;
    }
    // To be asked after the last node: Accepts cannot see on its own that a field was left open.
    bool Closed() const { return open_.empty(); }

    // Moves the node into the control's content as the reader sees it: a
    // field's code and marks are left out, a simple field's runs stand in
    // its place, and a run left with nothing to show goes.
    void Take(std::unique_ptr<Node> n, Node *content)
    {
        // Marks, spelling marks and loose text move as they are; just runs and simple fields need
        // taking apart.
        if (n->kind != Node::Kind::Element || (!n->Is(w_, u"r") && !n->Is(w_, u"fldSimple"))) {
            Append(content, std::move(n));
            return;
        }
        if (n->Is(w_, u"fldSimple")) {
            while (!n->children.empty())
                Take(Detach(n->children.front().get()), content);
            return;
        }
        // True from the start when the run lies wholly in a field's code, which may have begun in
        // an earlier run.
        bool fieldPart = InCode();
        for (size_t i = 0; i < n->children.size();) {
            Node *part = n->children[i].get();
            const bool isFieldChar = part->Is(w_, u"fldChar");
            // Stepped before the test below, so in a run that holds the separate mark and then
            // text, the mark goes and the text stays.
            if (isFieldChar)
                Step(part->Value(w_, u"fldCharType"));
            if (isFieldChar || part->Is(w_, u"instrText") || (InCode() && !part->Is(w_, u"rPr"))) {
                fieldPart = true;
                Detach(part);
                // Without advancing i, since the next child has moved into this place.
                continue;
            }
            ++i;
        }
        const bool shows = std::any_of(n->children.begin(), n->children.end(), [&](const auto &c) {
            return c->kind == Node::Kind::Element && !c->Is(w_, u"rPr");
        });
        // A run that was empty to begin with and has nothing to do with a field is kept; one
        // emptied by losing its field parts goes.
        if (shows || !fieldPart)
            Append(content, std::move(n));
    }

private:
    // A field's begin opens its code, separate starts its result, end closes it.
    bool Step(const QString &type)
    {
        // true means the new field's code is being read. False is returned for a mark that finds
        // no open field.
        if (type == u"begin") {
            open_.push_back(true);
            return true;
        }
        if (open_.empty())
            return false;
        if (type == u"separate")
            open_.back() = false;
        else if (type == u"end")
            open_.pop_back();
        return true;
    }
    // Any open field in its code hides what is inside it, so the result of a field nested in
    // another's code is hidden too.
    bool InCode() const { return std::find(open_.begin(), open_.end(), true) != open_.end(); }

    QString w_;
    std::vector<bool> open_; // each open field: whether its code is being read
};

} // namespace

std::vector<int64_t> DocxBody::WrapBookmarks(const std::vector<std::pair<QString, QString>> &wraps)
{
    // One answer for each request, in the same order; -1 stays for a bookmark that could not be
    // wrapped.
    std::vector<int64_t> ids(wraps.size(), -1);
    const Impl::Index &ix = d->Indexed();
    std::map<QString, const Impl::BookmarkInfo *> byName;
    // emplace keeps the first bookmark of a name. The index is not dropped until the end, so these
    // pointers stay good through the loop.
    for (const Impl::BookmarkInfo &b : ix.bookmarks)
        byName.emplace(b.bookmark.name.toUpper(), &b);
    std::set<int64_t> used;
    for (const Impl::ControlInfo &c : ix.controls)
        used.insert(c.control.id);
    int64_t nextId = Impl::NewId(used);
    bool changed = false;
    for (size_t w = 0; w < wraps.size(); ++w) {
        const auto it = byName.find(wraps[w].first.toUpper());
        if (it == byName.end())
            continue;
        Node *startNode = it->second->startNode, *endNode = it->second->endNode;
        // A control can enclose just siblings, so both marks need the same parent, and the start
        // has to come first.
        if (!endNode || !startNode->parent || startNode->parent != endNode->parent)
            continue;
        Node *parent = startNode->parent;
        const qsizetype from = parent->IndexOf(startNode), to = parent->IndexOf(endNode);
        if (from > to)
            continue;
        // Only text moves into a plain-text control: a drawing, another
        // control or half a field between the ends leaves the bookmark.
        FieldResults check(d->w);
        // The whole stretch is tested before anything moves, so a bookmark that is refused is left
        // exactly as it was.
        bool ok = true;
        const Node *style = nullptr;
        for (qsizetype i = from + 1; i < to && ok; ++i) {
            const Node *n = parent->children[size_t(i)].get();
            ok = check.Accepts(n);
            // The value's look is its first run's, the field's own runs left aside.
            if (!style && n->Is(d->w, u"r") && !n->Child(d->w, u"fldChar") && !n->Child(d->w, u"instrText"))
                style = d->PropertiesOf(n);
        }
        if (!ok || !check.Closed())
            continue;
        if (!changed)
            d->EnsurePrefix();
        changed = true;
        // Ids are handed out from the local set, because the index does not yet know the controls
        // made in this loop.
        const int64_t id = nextId;
        used.insert(id);
        nextId = Impl::NewId(used);
        // Made with empty text; NewControl clones the style before the run it belongs to is moved.
        // The one empty run it puts in the content is removed again below.
        auto sdt = d->NewControl(id, wraps[w].second, QString(), style);
        Node *content = sdt->Child(d->w, u"sdtContent");
        RemoveChildren(content);
        // A new object, because check has used up its record of open fields. Both have to see the
        // same nodes in the same order.
        FieldResults results(d->w);
        for (qsizetype i = from + 1; i < to; ++i)
            results.Take(Detach(parent->children[size_t(from + 1)].get()), content);
        // Right behind the start mark and before the end mark, so the bookmark now surrounds the
        // control.
        Insert(parent, size_t(from + 1), std::move(sdt));
        ids[w] = id;
    }
    if (changed)
        d->Invalidate();
    return ids;
}

int64_t DocxBody::WrapBookmark(const QString &name, const QString &tag)
{
    return WrapBookmarks({{name, tag}}).front();
}

int DocxBody::SetControlTags(const std::vector<std::pair<int64_t, QString>> &tags)
{
    // Setting tags restructures nothing that the entries point to, so one index serves the whole
    // list.
    const Impl::Index &ix = d->Indexed();
    std::map<int64_t, const Impl::ControlInfo *> byId;
    for (const Impl::ControlInfo &c : ix.controls)
        byId.emplace(c.control.id, &c);
    int done = 0;
    for (const auto &[id, tag] : tags) {
        const auto it = byId.find(id);
        if (it == byId.end())
            continue;
        if (done == 0)
            d->EnsurePrefix();
        Node *properties = it->second->properties;
        if (!properties)
            properties = Insert(it->second->sdt, 0, d->E(QStringLiteral("sdtPr")));
        if (Node *node = properties->Child(d->w, u"tag")) {
            // When the tag is the same as before, SetAttribute leaves the node unmarked.
            SetAttribute(node, d->WQName(QStringLiteral("val")), d->w, QStringLiteral("val"), XMLCharacters(tag));
        } else {
            // Word reads a control's properties in their schema's order: the tag
            // stands before the id.
            const Node *idNode = properties->Child(d->w, u"id");
            const size_t at = idNode ? size_t(properties->IndexOf(idNode)) : properties->children.size();
            Insert(properties, at, d->E(QStringLiteral("tag"), QStringLiteral("val"), XMLCharacters(tag)));
        }
        ++done;
    }
    if (done > 0)
        d->Invalidate();
    return done;
}

bool DocxBody::SetControlTag(int64_t id, const QString &tag)
{
    return SetControlTags({{id, tag}}) == 1;
}

int DocxBody::ReplaceControlsWithFields(const std::vector<std::pair<int64_t, QString>> &fields)
{
    const Impl::Index &ix = d->Indexed();
    std::map<int64_t, Node *> sdts;
    for (const Impl::ControlInfo &c : ix.controls)
        if (!c.block)
            sdts.emplace(c.control.id, c.sdt);
    std::vector<std::pair<Node *, QString>> targets;
    std::set<const Node *> seen;
    for (const auto &[id, code] : fields) {
        const auto it = sdts.find(id);
        // A control named twice is replaced once, with the first code given for it.
        if (it != sdts.end() && seen.insert(it->second).second)
            targets.emplace_back(it->second, code);
    }
    // A control inside another one that gives way goes with the outer one.
    const auto nested = [&](const Node *sdt) {
        // Tested against the whole list, so the order in which inner and outer controls are named
        // does not matter.
        for (const Node *n = sdt->parent; n; n = n->parent)
            if (seen.count(n))
                return true;
        return false;
    };
    int done = 0;
    for (const auto &[sdt, code] : targets) {
        if (nested(sdt) || !sdt->parent)
            continue;
        if (done == 0)
            d->EnsurePrefix();
        Node *parent = sdt->parent;
        size_t at = size_t(parent->IndexOf(sdt));
        std::unique_ptr<Node> gone = Detach(sdt);
        Node *content = gone->Child(d->w, u"sdtContent");
        const Node *style = nullptr;
        if (content)
            for (const auto &child : content->children)
                if (child->Is(d->w, u"r") && (style = d->PropertiesOf(child.get())))
                    break;
        // Each mark gets a run of its own with the value's formatting, cloned because the style
        // belongs to a run that moves into the result.
        const auto run = [&](std::unique_ptr<Node> part) {
            auto r = d->E(QStringLiteral("r"));
            if (style)
                Append(r.get(), Clone(*style));
            Append(r.get(), std::move(part));
            return r;
        };
        const auto fieldChar = [&](const QString &type) {
            return run(d->E(QStringLiteral("fldChar"), QStringLiteral("fldCharType"), type));
        };
        auto instruction = d->E(QStringLiteral("instrText"));
        instruction->attributes.push_back(
            {QStringLiteral("xml:space"), Latin(XmlNamespace), QStringLiteral("space"), QStringLiteral("preserve")});
        Append(instruction.get(), TextNode(XMLCharacters(code)));
        // The order is what makes these runs a field: begin, code, separate, the old content as
        // its result, and end after that.
        Insert(parent, at++, fieldChar(QStringLiteral("begin")));
        Insert(parent, at++, run(std::move(instruction)));
        Insert(parent, at++, fieldChar(QStringLiteral("separate")));
        // Bookmarks wholly inside go; one that runs out of the control keeps
        // its half, in the field's result.
        std::vector<Node *> marks;
        if (content)
            d->MarksBelow(content, marks);
        // Asked of the whole content before it is taken apart; once the children are moved, a pair
        // could no longer be told from a half.
        const std::vector<Node *> halves = d->HalvesOf(marks);
        const std::set<const Node *> kept(halves.begin(), halves.end());
        while (content && !content->children.empty()) {
            std::unique_ptr<Node> child = Detach(content->children.front().get());
            // Dropping the pointer destroys the mark. This applies to marks directly in the
            // content; deeper ones move along with their parents.
            if (d->IsMark(child.get()) && !kept.count(child.get()))
                continue;
            Insert(parent, at++, std::move(child));
        }
        Insert(parent, at, fieldChar(QStringLiteral("end")));
        ++done;
    }
    if (done > 0)
        d->Invalidate();
    return done;
}

bool DocxBody::ReplaceControlWithField(int64_t id, const QString &code)
{
    return ReplaceControlsWithFields({{id, code}}) == 1;
}

std::vector<int64_t> DocxBody::ReplaceFieldsWithControls(const std::vector<FieldReplacement> &replacements)
{
    std::vector<int64_t> ids(replacements.size(), -1);
    // A copy of the list, since the first cut drops the index. Its node pointers stay good as long
    // as the nodes themselves are in the tree.
    const std::vector<Impl::FieldInfo> fields = d->Indexed().fields;
    // Read once and kept up to date here, so new ids do not need the index rebuilt after each cut.
    std::set<int64_t> used;
    for (const Impl::ControlInfo &c : d->Indexed().controls)
        used.insert(c.control.id);
    // From the last field to the first, so each cut leaves the others' nodes in place.
    std::vector<size_t> order(replacements.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return replacements[a].field > replacements[b].field; });
    bool changed = false;
    std::set<int> cut;
    for (size_t i : order) {
        const FieldReplacement &r = replacements[i];
        // A field named twice is cut once: its nodes are gone after the first.
        if (r.field < 0 || size_t(r.field) >= fields.size() || fields[size_t(r.field)].field.depth != 0 ||
            !cut.insert(r.field).second)
            continue;
        if (!changed)
            d->EnsurePrefix();
        const auto point = d->CutField(fields[size_t(r.field)], nullptr);
        // A field over more than one paragraph is refused by CutField; its id stays -1 and the
        // others go on.
        if (!point)
            continue;
        changed = true;
        const int64_t id = Impl::NewId(used);
        used.insert(id);
        // The point's formatting is held by keptProperties until the next cut, and NewControl
        // clones it here in time.
        Insert(point->parent, point->index, d->NewControl(id, r.tag, r.text, point->properties));
        ids[i] = id;
    }
    if (changed)
        d->Invalidate();
    return ids;
}

// Can be true right after reading: Load gives new ids to controls that lack one or share one, and
// that marks the tree.
bool DocxBody::IsChanged() const { return d->tree.Changed(); }

// ---------------------------------------------------------------- the package

struct DocxPackage::Impl {
    // One entry of the zip, with its bytes as read. For a part also held as a tree, PartBytes
    // decides which of the two is current.
    struct Entry {
        QString name;
        QByteArray bytes;
    };
    std::vector<Entry> entries;
    // Set as the last step of Load; the writers and setters test it and do nothing before that.
    bool read = false;
    QString mainPart;
    Tree contentTypes;
    Tree relationships; // _rels/.rels
    // The name may be set while hasCore or hasCustom is false: the relationship is there but the
    // part it leads to is not.
    QString corePart, customPart;
    Tree core, custom;
    bool hasCore = false, hasCustom = false;
    DocxBody body;

    // Empties the body in place instead of making a new one, so a reference obtained from Body()
    // stays valid over a new reading.
    void Clear()
    {
        entries.clear();
        read = false;
        mainPart.clear();
        contentTypes = Tree{};
        relationships = Tree{};
        corePart.clear();
        customPart.clear();
        core = Tree{};
        custom = Tree{};
        hasCore = hasCustom = false;
        body.d->tree = Tree{};
        body.d->w.clear();
        body.d->Invalidate();
    }

    // Part names are compared without regard to case, as the packaging standard has it; -1 for
    // none.
    int EntryIndex(const QString &name) const
    {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }

    // The relationship of the package of a type, by its target; "" for none.
    QString TargetOf(std::initializer_list<const char *> types) const
    {
        const QString ns = Latin(RelationshipsNamespace);
        for (const auto &c : relationships.root->children) {
            // An external target is an address outside the package, not a part.
            if (!c->Is(ns, u"Relationship") || c->Value(QString(), u"TargetMode") == u"External")
                continue;
            for (const char *type : types)
                if (c->Value(QString(), u"Type") == Latin(type))
                    return NormalisedPartName(c->Value(QString(), u"Target"));
        }
        return QString();
    }

    Node *OverrideOf(const QString &part) const
    {
        // PartName is stored with a leading slash, which is taken off before the comparison.
        const QString ns = Latin(ContentTypesNamespace);
        for (const auto &c : contentTypes.root->children)
            if (c->Is(ns, u"Override") &&
                NormalisedPartName(c->Value(QString(), u"PartName")).compare(part, Qt::CaseInsensitive) == 0)
                return c.get();
        return nullptr;
    }
    QString ContentTypeOf(const QString &part) const
    {
        // A part's own Override wins over the Default for its extension. "" means the package
        // gives no type.
        if (const Node *o = OverrideOf(part))
            return o->Value(QString(), u"ContentType");
        const QString ns = Latin(ContentTypesNamespace);
        const QString extension = part.mid(part.lastIndexOf(QLatin1Char('.')) + 1);
        for (const auto &c : contentTypes.root->children)
            if (c->Is(ns, u"Default") && c->Value(QString(), u"Extension").compare(extension, Qt::CaseInsensitive) == 0)
                return c->Value(QString(), u"ContentType");
        return QString();
    }
    // Changes the part's Override or adds one. A Default is left as it is, since it also covers
    // other parts.
    void SetContentType(const QString &part, const QString &type)
    {
        if (Node *o = OverrideOf(part)) {
            SetAttribute(o, QStringLiteral("ContentType"), QString(), QStringLiteral("ContentType"), type);
            return;
        }
        auto o = MakeElement(contentTypes.root, Latin(ContentTypesNamespace), QStringLiteral("Override"), QString());
        o->attributes.push_back({QStringLiteral("PartName"), QString(), QStringLiteral("PartName"), QLatin1Char('/') + part});
        o->attributes.push_back({QStringLiteral("ContentType"), QString(), QStringLiteral("ContentType"), type});
        Append(contentTypes.root, std::move(o));
    }
    void AddRelationship(const char *type, const QString &target)
    {
        std::set<QString> ids;
        for (const auto &c : relationships.root->children)
            ids.insert(c->Value(QString(), u"Id"));
        // The first free number, not the one after the highest: with rId1 and rId3 taken the new
        // one is rId2.
        int n = 1;
        while (ids.count(QStringLiteral("rId") + QString::number(n)))
            ++n;
        auto r = MakeElement(relationships.root, Latin(RelationshipsNamespace), QStringLiteral("Relationship"), QString());
        r->attributes.push_back({QStringLiteral("Id"), QString(), QStringLiteral("Id"), QStringLiteral("rId") + QString::number(n)});
        r->attributes.push_back({QStringLiteral("Type"), QString(), QStringLiteral("Type"), Latin(type)});
        r->attributes.push_back({QStringLiteral("Target"), QString(), QStringLiteral("Target"), target});
        Append(relationships.root, std::move(r));
    }

    bool ParseEntry(const QString &name, Tree &tree, QString *failure)
    {
        const int i = EntryIndex(name);
        if (i < 0) {
            Fail(failure, QStringLiteral("The package has no part ") + name + QLatin1Char('.'));
            return false;
        }
        return Parse(entries[size_t(i)].bytes, tree, name, failure);
    }

    bool Load(QString *failure)
    {
        // Writer's own format is a zip as well, whose first part names its kind:
        // the user is told how to make a Word document of it.
        const int kind = EntryIndex(QStringLiteral("mimetype"));
        if (EntryIndex(QStringLiteral("[Content_Types].xml")) < 0 && kind >= 0 &&
            entries[size_t(kind)].bytes.startsWith("application/vnd.oasis.opendocument")) {
            Fail(failure, QStringLiteral("The file is an OpenDocument file, not a Word document. Writer's File > Save "
                                         "As with the file type Word 2007\u2013365 (.docx) makes one the publisher "
                                         "can update."));
            return false;
        }
        // Both are needed first: the relationships say which part is the main one, the content
        // types say what it is.
        if (!ParseEntry(QStringLiteral("[Content_Types].xml"), contentTypes, failure) ||
            !ParseEntry(QStringLiteral("_rels/.rels"), relationships, failure))
            return false;
        // The main part is found by its relationship, so a package that does not call it
        // word/document.xml is read as well.
        mainPart = TargetOf({OfficeDocumentType, OfficeDocumentTypeStrict});
        const QString type = ContentTypeOf(mainPart);
        if (mainPart.isEmpty() ||
            (type != Latin(DocumentMain) && type != Latin(TemplateMain) && type != Latin(MacroDocumentMain) &&
             type != Latin(MacroTemplateMain))) {
            Fail(failure, QStringLiteral("The file is not a Word document or template."));
            return false;
        }
        DocxBody::Impl &b = *body.d;
        if (!ParseEntry(mainPart, b.tree, failure))
            return false;
        // The root's own namespace decides between the two forms of WordprocessingML for the rest
        // of the body's life; it is checked right after.
        b.w = b.tree.root->namespaceUri;
        if ((b.w != Latin(WordMain) && b.w != Latin(WordMainStrict)) || b.tree.root->name != u"document") {
            Fail(failure, QStringLiteral("The file is not a Word document or template."));
            return false;
        }
        corePart = TargetOf({CoreType});
        // A relationship to a part that is not in the zip does not stop the reading. The name is
        // kept, and EnsurePropertiesPart can then make the part under it.
        if (!corePart.isEmpty() && EntryIndex(corePart) >= 0) {
            if (!ParseEntry(corePart, core, failure))
                return false;
            hasCore = true;
        }
        customPart = TargetOf({CustomType});
        if (!customPart.isEmpty() && EntryIndex(customPart) >= 0) {
            if (!ParseEntry(customPart, custom, failure))
                return false;
            hasCustom = true;
        }
        b.Invalidate();
        // Callers name controls by id, so this has to be settled before the first of them asks. It
        // needs w and a fresh index, hence its place here.
        b.MakeIdsUnique();
        read = true;
        return true;
    }

    // A properties part made on first use: named after the usual name unless a
    // part of that name is already there, tied to the package and typed.
    void EnsurePropertiesPart(bool &has, QString &part, const QString &usualName, const char *relationship,
                              Tree &tree, const QByteArray &emptyXml, const char *contentType)
    {
        if (has)
            return;
        // With a name already known, the relationship exists and just the part is missing, so no
        // second relationship is added.
        if (part.isEmpty()) {
            part = usualName;
            // Puts a 1 in front of ".xml" until the name is free: core.xml, core1.xml, core11.xml.
            while (EntryIndex(part) >= 0)
                part.insert(part.size() - 4, QLatin1Char('1'));
            AddRelationship(relationship, part);
        }
        Parse(emptyXml, tree, part, nullptr);
        // The entry's bytes are empty, and PartBytes returns them for a tree without changes. The
        // mark makes it write the tree instead.
        MarkChanged(tree.root);
        if (EntryIndex(part) < 0)
            entries.push_back({part, QByteArray()});
        SetContentType(part, Latin(contentType));
        has = true;
    }
    void EnsureCore()
    {
        EnsurePropertiesPart(hasCore, corePart, QStringLiteral("docProps/core.xml"), CoreType, core,
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
                             "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                             "</cp:coreProperties>\n",
                             CorePartType);
    }
    void EnsureCustom()
    {
        EnsurePropertiesPart(hasCustom, customPart, QStringLiteral("docProps/custom.xml"), CustomType, custom,
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "custom-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "docPropsVTypes\"></Properties>\n",
                             CustomPartType);
    }

    // Just the property elements of the custom part; an empty list when there is no such part.
    std::vector<Node *> Properties() const
    {
        std::vector<Node *> out;
        if (!hasCustom)
            return out;
        for (const auto &c : custom.root->children)
            if (c->Is(Latin(CustomNamespace), u"property"))
                out.push_back(c.get());
        return out;
    }
    // The first property of that name, compared without regard to case.
    Node *Property(const QString &name) const
    {
        for (Node *p : Properties())
            if (p->Value(QString(), u"name").compare(name, Qt::CaseInsensitive) == 0)
                return p;
        return nullptr;
    }

    QByteArray PartBytes(int i) const
    {
        const QString &name = entries[size_t(i)].name;
        auto is = [&](const QString &part) { return !part.isEmpty() && name.compare(part, Qt::CaseInsensitive) == 0; };
        // Just a changed tree is written anew; an untouched part keeps the very bytes it was read
        // from.
        auto of = [&](const Tree &tree) { return tree.Changed() ? Serialise(tree) : entries[size_t(i)].bytes; };
        // While no document has been read, the trees and part names do not count.
        if (!read)
            return entries[size_t(i)].bytes;
        // Parts kept as trees are recognised by name. A tree added to Impl needs a line here, or
        // its changes would not reach the zip.
        if (is(QStringLiteral("[Content_Types].xml")))
            return of(contentTypes);
        if (is(QStringLiteral("_rels/.rels")))
            return of(relationships);
        if (is(mainPart))
            return of(body.d->tree);
        if (hasCore && is(corePart))
            return of(core);
        if (hasCustom && is(customPart))
            return of(custom);
        return entries[size_t(i)].bytes;
    }
};

DocxPackage::DocxPackage() : d(std::make_unique<Impl>()) {}
DocxPackage::~DocxPackage() = default;
// Defined here because moving or destroying the unique_ptr needs the full Impl, which the header
// does not have.
DocxPackage::DocxPackage(DocxPackage &&) noexcept = default;
DocxPackage &DocxPackage::operator=(DocxPackage &&) noexcept = default;

bool DocxPackage::ReadBytes(const QByteArray &bytes, QString *failure)
{
    // Whatever was held before is gone from here on, also when the new bytes turn out to be
    // unreadable.
    d->Clear();
    auto refuse = [&](const QString &why) {
        Fail(failure, why);
        d->Clear();
        return false;
    };
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // Copied before zip_error_fini, as the message belongs to the error object.
    const QString zipError = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller, while a successful one hands it to the
        // archive.
        if (source)
            zip_source_free(source);
        return refuse(QStringLiteral("The file is not a Word document or template (") + zipError + QStringLiteral(")."));
    }
    // zip_discard closes the archive without writing. It runs on each early return below.
    std::unique_ptr<zip_t, decltype(&zip_discard)> closer(archive, &zip_discard);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || zip_uint64_t(count) > MaxEntries)
        return refuse(QStringLiteral("The file holds too many parts to be a Word document."));
    zip_uint64_t total = 0;
    std::set<QString> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) < 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            return refuse(QStringLiteral("A part of the file cannot be read: ") + QString::fromUtf8(zip_strerror(archive)));
        const QString name = QString::fromUtf8(stat.name);
        // Lower case, because EntryIndex ignores case: of two names differing just in case, the
        // second could not be reached.
        if (!names.insert(name.toLower()).second)
            return refuse(QStringLiteral("The file holds the part ") + name + QStringLiteral(" twice."));
        // Checked before memory is set aside for the entry. The size is tested alone as well as in
        // the sum, because a huge stated size could wrap total round to a small number.
        total += stat.size;
        if (stat.size > MaxTotalSize || total > MaxTotalSize)
            return refuse(QStringLiteral("The file unpacks to more than a Word document can hold."));
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file)
            return refuse(QStringLiteral("The part ") + name + QStringLiteral(" cannot be read: ") +
                          QString::fromUtf8(zip_strerror(archive)));
        const zip_int64_t got = stat.size ? zip_fread(file, data.data(), stat.size) : 0;
        // A part longer than its entry says is damaged too.
        char extra = 0;
        // Asks for one byte beyond the stated size: 0 means the end, 1 a longer part and -1 an
        // error, and the last two are refused.
        const zip_int64_t more = zip_fread(file, &extra, 1);
        zip_fclose(file);
        if (got != zip_int64_t(stat.size) || more != 0)
            return refuse(QStringLiteral("The part ") + name + QStringLiteral(" is damaged."));
        d->entries.push_back({name, data});
    }
    // The entries are copies by now, so the archive can go before the XML is read.
    closer.reset();
    if (!d->Load(failure)) {
        d->Clear();
        return false;
    }
    return true;
}

bool DocxPackage::ReadFile(const QString &path, QString *failure)
{
    d->Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(failure, file.errorString());
        return false;
    }
    // Tested on the size the file system gives, before the whole file is brought into memory.
    if (file.size() > MaxFileSize) {
        Fail(failure, QStringLiteral("The file is too large to be a Word document."));
        return false;
    }
    return ReadBytes(file.readAll(), failure);
}

void DocxPackage::CreateEmpty(bool isTemplate)
{
    // Made by writing a document with one empty paragraph and reading it back, so a new package is
    // in the same state as one read from a file.
    Document document;
    document.AddParagraph();
    ReadBytes(document.PackageBytes());
    SetTemplate(isTemplate);
}

QByteArray DocxPackage::Bytes(QString *failure) const
{
    if (!d->read) {
        Fail(failure, QStringLiteral("There is no document to write."));
        return {};
    }
    // A separate list, so that the parts written from trees live until zip_close as well.
    std::vector<QByteArray> parts;
    parts.reserve(d->entries.size());
    for (size_t i = 0; i < d->entries.size(); ++i)
        parts.push_back(d->PartBytes(int(i))); // libzip reads the buffers at zip_close
    auto zipFailure = [&](const QString &why) {
        Fail(failure, QStringLiteral("The document could not be zipped: ") + why);
        return QByteArray();
    };
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return zipFailure(why);
    }
    // A second reference, so the buffer outlasts the archive and can be read back; kept gives it
    // up at the end.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, &zip_source_free);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return zipFailure(why);
    }
    zip_error_fini(&error);
    for (size_t i = 0; i < d->entries.size(); ++i) {
        const QByteArray name = d->entries[i].name.toUtf8();
        // A name that ends in a slash is a folder entry, which has no content and is added by its
        // own call.
        if (name.endsWith('/')) {
            if (zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                const QString why = QString::fromUtf8(zip_strerror(archive));
                zip_discard(archive);
                return zipFailure(why);
            }
            continue;
        }
        // The entries go in the order they were read, a new part after them. The bytes stay with
        // us, as the last argument is 0.
        zip_source_t *source = zip_source_buffer(archive, parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            const QString why = QString::fromUtf8(zip_strerror(archive));
            zip_discard(archive);
            return zipFailure(why);
        }
    }
    // The zip is written at this moment, from the buffers in parts.
    if (zip_close(archive) < 0) {
        const QString why = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return zipFailure(why);
    }
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(buffer) < 0)
        return zipFailure(QStringLiteral("the zipped document could not be read back."));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    if (got != zip_int64_t(stat.size))
        return zipFailure(QStringLiteral("the zipped document could not be read back."));
    return bytes;
}

bool DocxPackage::Save(const QString &path, QString *failure) const
{
    const QByteArray bytes = Bytes(failure);
    // Bytes() gives an empty array just when it failed, and has by then said why. The file on disk
    // has not been touched.
    if (bytes.isEmpty())
        return false;
    // Writes to a temporary file that takes the place of the old one at commit, so a failure on
    // the way leaves the old document whole.
    QSaveFile file(path);
    // With the fallback off, a folder that takes no new file makes open() fail instead of the
    // document being overwritten in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        // A refusal by permissions gets a message that says what to do; for other causes the
        // system's own text is used.
        const QString unwritable = UnwritableFileMessage(path);
        Fail(failure, unwritable.isEmpty() ? file.errorString() : unwritable);
        return false;
    }
    // A short write counts as a failure: the temporary file is thrown away and the target stays as
    // it was.
    if (file.write(bytes) != bytes.size()) {
        Fail(failure, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        Fail(failure, file.errorString());
        return false;
    }
    return true;
}

bool DocxPackage::IsRead() const { return d->read; }

QString DocxPackage::MainPartName() const { return d->mainPart; }

bool DocxPackage::IsTemplate() const
{
    if (!d->read)
        return false;
    const QString type = d->ContentTypeOf(d->mainPart);
    return type == Latin(TemplateMain) || type == Latin(MacroTemplateMain);
}

void DocxPackage::SetTemplate(bool isTemplate)
{
    if (!d->read || IsTemplate() == isTemplate)
        return;
    const QString type = d->ContentTypeOf(d->mainPart);
    // A document with macros becomes a template with macros and back, so the switch does not
    // change whether macros are allowed. Nothing but the content type is altered.
    const bool macros = type == Latin(MacroDocumentMain) || type == Latin(MacroTemplateMain);
    d->SetContentType(d->mainPart, Latin(macros ? (isTemplate ? MacroTemplateMain : MacroDocumentMain)
                                                : (isTemplate ? TemplateMain : DocumentMain)));
}

QString DocxPackage::Title() const
{
    if (!d->hasCore)
        return QString();
    const Node *title = d->core.root->Child(Latin(DcNamespace), u"title");
    return title ? title->AllText() : QString();
}

void DocxPackage::SetTitle(const QString &title)
{
    if (!d->read)
        return;
    // Makes the core properties part when the package has none, with its relationship and content
    // type.
    d->EnsureCore();
    Node *element = d->core.root->Child(Latin(DcNamespace), u"title");
    if (!element)
        element = Append(d->core.root, MakeElement(d->core.root, Latin(DcNamespace), QStringLiteral("title"),
                                                   QStringLiteral("dc")));
    // Compared in the form it would be stored in, so setting the same title again leaves the part
    // untouched.
    if (element->AllText() != XMLCharacters(title))
        SetText(element, XMLCharacters(title));
}

QStringList DocxPackage::CustomPropertyNames() const
{
    QStringList names;
    for (const Node *p : d->Properties())
        names << p->Value(QString(), u"name");
    return names;
}

bool DocxPackage::HasCustomProperty(const QString &name) const { return d->Property(name) != nullptr; }

QString DocxPackage::CustomProperty(const QString &name) const
{
    const Node *p = d->Property(name);
    if (!p)
        return QString();
    // The value is the first element in the property, whatever its type, so a number or a date
    // comes back as its text.
    for (const auto &c : p->children)
        if (c->kind == Node::Kind::Element)
            return c->AllText();
    return QString();
}

bool DocxPackage::SetCustomProperty(const QString &name, const QString &value)
{
    // Cleaned before the search as well, so the name looked for is the one that would be written.
    const QString cleanName = XMLCharacters(name);
    if (!d->read || cleanName.trimmed().isEmpty())
        return false;
    const QString cleanValue = XMLCharacters(value);
    d->EnsureCustom();
    const QString vt = Latin(VariantNamespace);
    Node *p = d->Property(cleanName);
    if (p) {
        // Already text of this value: nothing to write.
        if (p->children.size() == 1 && p->children[0]->Is(vt, u"lpwstr") && p->children[0]->AllText() == cleanValue)
            return true;
        // The old value goes together with its type: a property that held a number becomes text,
        // while its name and pid stay.
        RemoveChildren(p);
    } else {
        // Numbering starts so that the first property gets pid 2, the lowest the format allows for
        // one. With 2 and 5 in use the next is 6.
        int pid = 1;
        for (const Node *other : d->Properties())
            pid = std::max(pid, other->Value(QString(), u"pid").toInt());
        auto element = MakeElement(d->custom.root, Latin(CustomNamespace), QStringLiteral("property"), QString());
        element->attributes.push_back({QStringLiteral("fmtid"), QString(), QStringLiteral("fmtid"), Latin(PropertyFormatId)});
        element->attributes.push_back({QStringLiteral("pid"), QString(), QStringLiteral("pid"), QString::number(pid + 1)});
        element->attributes.push_back({QStringLiteral("name"), QString(), QStringLiteral("name"), cleanName});
        p = Append(d->custom.root, std::move(element));
    }
    Node *text = Append(p, MakeElement(d->custom.root, vt, QStringLiteral("lpwstr"), QStringLiteral("vt")));
    SetText(text, cleanValue);
    return true;
}

bool DocxPackage::RemoveCustomProperty(const QString &name)
{
    bool removed = false;
    // A loop, because a package may hold several properties whose names differ just in case.
    while (Node *p = d->Property(name)) {
        Detach(p);
        removed = true;
    }
    return removed;
}

QStringList DocxPackage::PartNames() const
{
    QStringList names;
    for (const auto &e : d->entries)
        names << e.name;
    return names;
}

// The part as it would be saved now, changes included; an empty array when there is no such part.
QByteArray DocxPackage::PartBytes(const QString &name) const
{
    const int i = d->EntryIndex(name);
    return i < 0 ? QByteArray() : d->PartBytes(i);
}

DocxBody &DocxPackage::Body() { return d->body; }
const DocxBody &DocxPackage::Body() const { return d->body; }

bool IsOpenInAnotherProgram(const QString &path)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QString name = info.fileName();
    // The lock files that Word and LibreOffice keep beside an open document: for plan.docx they
    // are "~$plan.docx" and ".~lock.plan.docx#".
    QStringList locks{QStringLiteral("~$") + name, QStringLiteral(".~lock.") + name + QLatin1Char('#')};
    // Word keeps its lock file's name short by dropping the first characters.
    const qsizetype base = info.completeBaseName().size();
    // Counted without the extension. With 7 characters one is dropped, so reports.docx gives
    // "~$eports.docx"; with more, two are, so contract.docx gives "~$ntract.docx".
    if (base == 7)
        locks << QStringLiteral("~$") + name.mid(1);
    else if (base > 7)
        locks << QStringLiteral("~$") + name.mid(2);
    for (const QString &lock : locks)
        if (QFileInfo::exists(folder.filePath(lock)))
            return true;
    return false;
}

QString OpenInAnotherProgramMessage(const QString &path)
{
    const QFileInfo info(path);
    return info.fileName() + QStringLiteral(" in ") + QDir::toNativeSeparators(info.absolutePath()) +
           QStringLiteral(" is open in another program. Close it there and try again.");
}

QString UnwritableFileMessage(const QString &path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    const bool fileRefuses = info.exists() && !info.isWritable();
    // The folder matters because Save makes its new file there before it replaces the old one.
    const bool folderRefuses = folder.isDir() && !folder.isWritable();
    // "" says that permissions are not the cause, and Save then reports the system's error
    // instead.
    if (!fileRefuses && !folderRefuses)
        return QString();
    const QString named = info.fileName() + QStringLiteral(" in ") + QDir::toNativeSeparators(info.absolutePath()) +
                          QStringLiteral(" cannot be changed: ");
    const QString copy = QStringLiteral(", or save a copy of the document in a folder of your own from the word "
                                        "processor and open that copy here, then try again.");
    // When both refuse, the file's own permissions are named first.
    if (fileRefuses)
        return named + QStringLiteral("the file's permissions let you only read it. Give yourself the right to write "
                                      "it") +
               copy;
    return named + QStringLiteral("its folder's permissions let you only read in it, and a change is saved as a new "
                                  "copy of the file there. Give yourself the right to write in the folder") +
           copy;
}

} // namespace Docx
