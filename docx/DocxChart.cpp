// The package's reader keeps a part it does not understand byte for byte, so a
// chart part is added or rewritten by zipping the package's parts anew and
// reading them back; the drawing goes where a marker text was placed through
// the body model, which splits the runs at the caret as any text would.
#include "docx/DocxChart.h"

#include "docx/DocxDocument.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <map>
#include <memory>
#include <set>
#include <zip.h>

namespace Docx {

namespace {

// These strings are compared and written exactly, so one changed character makes charts unreadable
// to ReadBarChart and Drawings. The reader goes by namespace and local name, not by prefix: a file
// that binds the chart namespace to a prefix other than "c" is still understood.
const QString kChartNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/chart");
const QString kDrawingNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kWpNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString kChartRelType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart");
const QString kChartContentType = QStringLiteral("application/vnd.openxmlformats-officedocument.drawingml.chart+xml");
// The namespace of a .rels part's own root element. kRelNs is a different one: it qualifies the
// r:id attribute by which a drawing names its relationship.
const QString kPackageRelsNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

// Private-use characters: no text the program writes holds them.
const QString kMarker = QStringLiteral("\uE000CXCHART\uE001");

// Callers may pass no failure string, so reasons go through here and the null test stands in one
// place.
void Fail(QString *failure, const QString &why)
{
    if (failure)
        *failure = why;
}

using PartList = std::vector<std::pair<QString, QByteArray>>;

// The list keeps the package's order of parts, and Zip writes its entries in list order. The bytes
// are a working list: changing them leaves the package alone until the zipped result is read back
// with ReadBytes.
PartList PartsOf(const DocxPackage &package)
{
    PartList parts;
    for (const QString &name : package.PartNames())
        parts.emplace_back(name, package.PartBytes(name));
    return parts;
}

// Builds the archive in memory, with no temporary file. An empty result is the sign of failure
// that the callers test for. A name that stands twice in parts makes zip_file_add fail, since it
// is not told to overwrite, and with it the whole zip.
QByteArray Zip(const PartList &parts, QString *failure)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        Fail(failure, QString::fromUtf8(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return {};
    }
    // The archive takes over one reference to the buffer and drops it when it is closed. This
    // second reference, released by kept, is what lets the finished bytes be read after zip_close.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, &zip_source_free);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        Fail(failure, QString::fromUtf8(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return {};
    }
    // From here on errors are kept by the archive itself and asked for with zip_strerror(archive).
    zip_error_fini(&error);
    for (const auto &[name, bytes] : parts) {
        // The last argument 0 means libzip neither copies nor frees the bytes. They are read only
        // when zip_close writes the archive, so parts must stay unchanged and alive until then.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A source belongs to the archive once zip_file_add has succeeded. After a failed add
            // it is still ours to free, and freeing it after a successful one would free it twice.
            if (source)
                zip_source_free(source);
            Fail(failure, QString::fromUtf8(zip_strerror(archive)));
            zip_discard(archive);
            return {};
        }
    }
    // Compression and writing happen here, not in the loop above. zip_close frees the archive only
    // when it succeeds, so the failing branch has to discard it, after taking the error text from
    // it.
    if (zip_close(archive) < 0) {
        Fail(failure, QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        return {};
    }
    QByteArray out;
    if (zip_source_open(buffer) < 0)
        return {};
    // The size is not known beforehand: it is the offset at the end of the buffer, after which the
    // position goes back to 0 for the read.
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    out.resize(qsizetype(size));
    // A short read would leave a truncated archive, so it is turned into the empty result that
    // means failure.
    if (size > 0 && zip_source_read(buffer, out.data(), zip_uint64_t(size)) != size)
        out.clear();
    zip_source_close(buffer);
    if (out.isEmpty())
        Fail(failure, QStringLiteral("The document could not be zipped."));
    return out;
}

// The package as the parts say, or as it was when they cannot be read.
bool Rewrite(DocxPackage &package, const PartList &parts, QString *failure)
{
    QString why;
    // Taken before anything is changed: should the new bytes be refused, reading these again is
    // the way back. Without them the edit is not begun.
    const QByteArray original = package.Bytes(&why);
    if (original.isEmpty()) {
        Fail(failure, why);
        return false;
    }
    const QByteArray bytes = Zip(parts, &why);
    if (bytes.isEmpty()) {
        Fail(failure, QStringLiteral("The document could not be zipped: ") + why);
        return false;
    }
    // ReadBytes works on the caller's package itself, so a refusal here needs the original read
    // back before returning, while the failures above have not touched the package.
    if (!package.ReadBytes(bytes, &why)) {
        package.ReadBytes(original);
        Fail(failure, why);
        return false;
    }
    return true;
}

// Part names are compared without regard to case, as the package format has it. The pointer goes
// into the list's own storage: adding a part to the list may move the elements and leave it
// dangling.
QByteArray *Find(PartList &parts, const QString &name)
{
    for (auto &[partName, bytes] : parts)
        if (partName.compare(name, Qt::CaseInsensitive) == 0)
            return &bytes;
    return nullptr;
}

QString FolderOf(const QString &partName)
{
    // "word/document.xml" gives "word"; a part at the root, such as "[Content_Types].xml", gives
    // an empty string, which callers must not join with a slash.
    const qsizetype slash = partName.lastIndexOf(u'/');
    return slash < 0 ? QString() : partName.left(slash);
}

// The package format keeps a part's relationships in a _rels folder beside it: "word/document.xml"
// has "word/_rels/document.xml.rels", and "document.xml" at the root has
// "_rels/document.xml.rels".
QString RelationshipsPartOf(const QString &partName)
{
    const QString folder = FolderOf(partName);
    // The extra 1 skips the slash after the folder; a root part has no slash to skip.
    const QString file = partName.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + file + QStringLiteral(".rels");
}

// A relationship's target as a part name: relative to the source's folder
// unless it starts at the root; "." and ".." resolved.
QString ResolveTarget(const QString &sourcePart, const QString &target)
{
    // For "word/document.xml" the target "charts/chart1.xml" becomes "word/charts/chart1.xml",
    // "../media/a.png" becomes "media/a.png" and "/word/a.xml" becomes "word/a.xml". With an empty
    // folder the path starts with a slash, which the split below drops as an empty piece.
    QString path = target.startsWith(u'/') ? target.mid(1) : FolderOf(sourcePart) + u'/' + target;
    QStringList kept;
    for (const QString &piece : path.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == QStringLiteral("."))
            continue;
        if (piece == QStringLiteral("..")) {
            // A ".." at the root has nothing to go up from and is ignored.
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept << piece;
    }
    return kept.join(u'/');
}

// One entry of a .rels part. The target stands as written in the file, so it needs ResolveTarget
// before it is compared with part names; an external one points outside the package and is no part
// name at all.
struct Relationship {
    QString id, type, target;
    bool external = false;
};

// Attributes that are missing come out as empty strings. The loop also ends at an XML error, in
// which case the entries read up to there are returned.
std::vector<Relationship> ReadRelationships(const QByteArray &xml)
{
    std::vector<Relationship> out;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QStringLiteral("Relationship"))
            continue;
        // TargetMode is absent on ordinary relationships, which makes them internal.
        const auto a = reader.attributes();
        out.push_back({a.value(QStringLiteral("Id")).toString(), a.value(QStringLiteral("Type")).toString(),
                       a.value(QStringLiteral("Target")).toString(),
                       a.value(QStringLiteral("TargetMode")).compare(QStringLiteral("External"), Qt::CaseInsensitive)
                           == 0});
    }
    return out;
}

// The XML with an element inserted before the root's end tag.
bool InsertBeforeRootEnd(QByteArray &xml, const QByteArray &element)
{
    // The last end tag of a well-formed document is its root's, so no parsing is needed and the
    // rest of the part stays byte for byte. A part with no end tag at all, such as a lone
    // "<Relationships/>", has no place to insert and gives false.
    const qsizetype end = xml.lastIndexOf("</");
    if (end < 0)
        return false;
    xml.insert(end, element);
    return true;
}

// For text put into XML that is built by joining strings. What goes through QXmlStreamWriter is
// escaped by the writer and must not pass here too, or it would be escaped twice.
QByteArray Escaped(const QString &text)
{
    return EscapeXML(text).toUtf8();
}

// Drawing ids should be unique in the document, so a new drawing takes this number plus one: with
// ids 3 and 7 present it gets 8, and with none it gets 1. The pattern takes docPr under whatever
// prefix, or without one.
int LargestDocPrId(const QByteArray &mainXml)
{
    static const QRegularExpression docPr(QStringLiteral("<[A-Za-z0-9_]*:?docPr\\b[^>]*\\bid=\"(\\d+)\""));
    int largest = 0;
    auto it = docPr.globalMatch(QString::fromUtf8(mainXml));
    while (it.hasNext())
        largest = std::max(largest, it.next().captured(1).toInt());
    return largest;
}

// The fragment declares the wp, a, c and r prefixes itself, so it is valid wherever it is
// inserted, whether or not the main part declares them. The drawing holds no chart data, only
// relId, which must be the id of the relationship leading to the chart part.
QByteArray DrawingXml(int docPrId, const QString &relId, const QString &description)
{
    const QByteArray id = QByteArray::number(docPrId);
    return "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" xmlns:wp=\"" + kWpNs.toUtf8()
         + "\"><wp:extent cx=\"" + QByteArray::number(ChartWidthEmu) + "\" cy=\"" + QByteArray::number(ChartHeightEmu)
         + "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:docPr id=\"" + id + "\" name=\"Chart " + id
         + "\" descr=\"" + Escaped(description) + "\"/><wp:cNvGraphicFramePr/><a:graphic xmlns:a=\""
         + kDrawingNs.toUtf8() + "\"><a:graphicData uri=\"" + kChartNs.toUtf8() + "\"><c:chart xmlns:c=\""
         + kChartNs.toUtf8() + "\" xmlns:r=\"" + kRelNs.toUtf8() + "\" r:id=\"" + Escaped(relId)
         + "\"/></a:graphicData></a:graphic></wp:inline>";
}

// Where a start tag of the qualified name begins, searching back from before.
qsizetype StartTagBefore(const QByteArray &xml, const QByteArray &qname, qsizetype before)
{
    // The search begins one byte before the given offset, and each rejected match moves it further
    // back, so the loop always ends.
    qsizetype at = before;
    while (at > 0) {
        at = xml.lastIndexOf("<" + qname, at - 1);
        if (at < 0)
            return -1;
        // The byte after the name must end it: a search for "w:r" would otherwise stop at
        // "<w:rPr", and one for "w:p" at "<w:pPr".
        const char next = at + 1 + qname.size() < xml.size() ? xml[at + 1 + qname.size()] : '\0';
        if (next == '>' || next == ' ' || next == '/')
            return at;
    }
    return -1;
}

// The marker's run replaced by a run holding the drawing, moved past any
// content control of the paragraph that holds it.
bool PlaceDrawing(QByteArray &xml, const QByteArray &drawing)
{
    // The search is done on bytes, so the marker must be in its UTF-8 form, and the offsets below
    // count bytes, not characters.
    const QByteArray marker = kMarker.toUtf8();
    const qsizetype m = xml.indexOf(marker);
    if (m < 0)
        return false;
    // The nearest "<" before the marker opens the text element holding it. Its name tells which
    // prefix this document uses for its elements: "w:t" gives "w:", and a plain "t" gives an empty
    // prefix.
    const qsizetype tagStart = xml.lastIndexOf('<', m);
    if (tagStart < 0)
        return false;
    qsizetype nameEnd = tagStart + 1;
    while (nameEnd < xml.size() && xml[nameEnd] != ' ' && xml[nameEnd] != '>' && xml[nameEnd] != '/')
        ++nameEnd;
    const QByteArray textName = xml.mid(tagStart + 1, nameEnd - tagStart - 1); // "w:t"
    const qsizetype colon = textName.indexOf(':');
    const QByteArray prefix = colon < 0 ? QByteArray() : textName.left(colon + 1);
    // The run is taken out from its start tag to its end tag with whatever it holds, so the marker
    // has to stand in a run of its own for no other text to go with it.
    const qsizetype runStart = StartTagBefore(xml, prefix + "r", m);
    const QByteArray runEndTag = "</" + prefix + "r>";
    const qsizetype runEnd = xml.indexOf(runEndTag, m);
    if (runStart < 0 || runEnd < 0)
        return false;
    const QByteArray run = "<" + prefix + "r><" + prefix + "drawing>" + drawing + "</" + prefix + "drawing></" + prefix
                         + "r>";
    // runStart stays valid after the removal: it is now the offset of what followed the run, where
    // the second loop below goes on.
    xml.remove(runStart, runEnd + runEndTag.size() - runStart);

    // A content control of the paragraph still open at the run: after its end.
    const qsizetype paragraph = StartTagBefore(xml, prefix + "p", runStart);
    // This also matches the beginnings of "<w:sdtPr" and "<w:sdtContent", hence the test of the
    // next byte wherever it is found. The end tag includes its ">" and needs no such test.
    const QByteArray open = "<" + prefix + "sdt";
    const QByteArray close = "</" + prefix + "sdt>";
    int depth = 0;
    // Counts the content controls opened and not closed between the paragraph's start and the run.
    // One that encloses the whole paragraph begins earlier and is not counted, so the drawing
    // stays inside it.
    for (qsizetype at = std::max<qsizetype>(paragraph, 0); at < runStart;) {
        const qsizetype o = xml.indexOf(open, at);
        const qsizetype c = xml.indexOf(close, at);
        if ((o < 0 || o >= runStart) && (c < 0 || c >= runStart))
            break;
        if (o >= 0 && o < runStart && (c < 0 || o < c)) {
            const char next = o + open.size() < xml.size() ? xml[o + open.size()] : '\0';
            if (next == '>' || next == ' ')
                ++depth;
            at = o + open.size();
        } else {
            --depth;
            at = c + close.size();
        }
    }
    qsizetype place = runStart;
    // Goes on from the run until the controls still open are closed. With depth 1,
    // "</w:sdtContent></w:sdt>" brings it to 0 and the drawing goes behind "</w:sdt>"; with two
    // nested controls it goes behind the outer one. With depth 0 the loop does not run and the
    // drawing takes the old run's place.
    for (qsizetype at = runStart; depth > 0;) {
        const qsizetype o = xml.indexOf(open, at);
        const qsizetype c = xml.indexOf(close, at);
        // A control that is never closed leaves no valid place. The run is already gone from xml
        // at this point, so after false the caller must throw the bytes away, as InsertChart does
        // by restoring the original.
        if (c < 0)
            return false;
        if (o >= 0 && o < c) {
            const char next = o + open.size() < xml.size() ? xml[o + open.size()] : '\0';
            if (next == '>' || next == ' ')
                ++depth;
            at = o + open.size();
        } else {
            --depth;
            at = c + close.size();
            place = at;
        }
    }
    xml.insert(place, run);
    return true;
}

// Fifteen significant digits hide the rounding of binary fractions: 0.1 + 0.2 is written as 0.3.
// QString::number writes a point as decimal separator in any locale, as XML needs.
QString NumberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

// The elements are written in the order the chart schema demands, so moving a call can make the
// part invalid even though the XML stays well formed. Categories and values are stored in the
// chart as literals, so no embedded workbook is needed. ReadBarChart reads back the title, text
// size, number format, categories and values written here.
QByteArray BarChartXml(const BarChart &chart)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    // Declared before the first element, the namespaces land on the root and fix the prefixes; the
    // writer would otherwise make up prefixes of its own.
    w.writeNamespace(kChartNs, QStringLiteral("c"));
    w.writeNamespace(kDrawingNs, QStringLiteral("a"));
    w.writeNamespace(kRelNs, QStringLiteral("r"));
    auto val = [&](const QString &name, const QString &value) {
        // writeEmptyElement leaves the tag open for attributes until the next element is written,
        // so the attribute has to follow at once.
        w.writeEmptyElement(kChartNs, name);
        w.writeAttribute(QStringLiteral("val"), value);
    };
    // DrawingML gives text sizes in hundredths of a point: 10.5 points become 1050.
    const QString size = QString::number(qRound(chart.fontPoints * 100));
    // The text body's one paragraph, opened with the chart's text size.
    auto openParagraph = [&] {
        // Leaves the paragraph open on return, for the caller to add its content and end it; the
        // one end tag written here closes pPr.
        w.writeEmptyElement(kDrawingNs, QStringLiteral("bodyPr"));
        w.writeEmptyElement(kDrawingNs, QStringLiteral("lstStyle"));
        w.writeStartElement(kDrawingNs, QStringLiteral("p"));
        w.writeStartElement(kDrawingNs, QStringLiteral("pPr"));
        w.writeEmptyElement(kDrawingNs, QStringLiteral("defRPr"));
        w.writeAttribute(QStringLiteral("sz"), size);
        w.writeEndElement();
    };
    // Text properties without text: the paragraph holds only its end mark. The two end tags close
    // the paragraph left open by openParagraph and then the element itself.
    auto textProperties = [&](const QString &element) {
        w.writeStartElement(kChartNs, element);
        openParagraph();
        w.writeEmptyElement(kDrawingNs, QStringLiteral("endParaRPr"));
        w.writeAttribute(QStringLiteral("lang"), QStringLiteral("en-US"));
        w.writeEndElement();
        w.writeEndElement();
    };
    // Used for both the categories and the values, so the two lists always claim the same length,
    // even where values are missing.
    const QString count = QString::number(chart.categories.size());
    auto solidFill = [&](const QString &rgb) {
        w.writeStartElement(kDrawingNs, QStringLiteral("solidFill"));
        w.writeEmptyElement(kDrawingNs, QStringLiteral("srgbClr"));
        w.writeAttribute(QStringLiteral("val"), rgb);
        w.writeEndElement();
    };

    w.writeStartElement(kChartNs, QStringLiteral("chartSpace"));
    val(QStringLiteral("roundedCorners"), QStringLiteral("0"));
    w.writeStartElement(kChartNs, QStringLiteral("chart"));

    w.writeStartElement(kChartNs, QStringLiteral("title"));
    w.writeStartElement(kChartNs, QStringLiteral("tx"));
    w.writeStartElement(kChartNs, QStringLiteral("rich"));
    openParagraph();
    w.writeStartElement(kDrawingNs, QStringLiteral("r"));
    w.writeEmptyElement(kDrawingNs, QStringLiteral("rPr"));
    w.writeAttribute(QStringLiteral("lang"), QStringLiteral("en-US"));
    w.writeAttribute(QStringLiteral("sz"), size);
    w.writeTextElement(kDrawingNs, QStringLiteral("t"), XMLCharacters(chart.title));
    w.writeEndElement(); // r
    w.writeEndElement(); // p
    w.writeEndElement(); // rich
    w.writeEndElement(); // tx
    val(QStringLiteral("overlay"), QStringLiteral("0"));
    w.writeEndElement(); // title
    val(QStringLiteral("autoTitleDeleted"), QStringLiteral("0"));

    // Right-angled axes with the depth and height left to the viewer: the
    // automatic scaling of three-dimensional bars.
    w.writeStartElement(kChartNs, QStringLiteral("view3D"));
    val(QStringLiteral("rotX"), QStringLiteral("15"));
    val(QStringLiteral("rotY"), QStringLiteral("20"));
    val(QStringLiteral("rAngAx"), QStringLiteral("1"));
    w.writeEndElement();

    w.writeStartElement(kChartNs, QStringLiteral("plotArea"));
    w.writeEmptyElement(kChartNs, QStringLiteral("layout"));
    w.writeStartElement(kChartNs, QStringLiteral("bar3DChart"));
    // Horizontal bars: this is why the category axis below stands at the left ("l") and the value
    // axis at the bottom ("b").
    val(QStringLiteral("barDir"), QStringLiteral("bar"));
    val(QStringLiteral("grouping"), QStringLiteral("stacked"));
    val(QStringLiteral("varyColors"), QStringLiteral("0"));
    w.writeStartElement(kChartNs, QStringLiteral("ser"));
    val(QStringLiteral("idx"), QStringLiteral("0"));
    val(QStringLiteral("order"), QStringLiteral("0"));
    // Colours of our own: a document without a theme gives a viewer none to
    // take, and its bars would be drawn empty.
    w.writeStartElement(kChartNs, QStringLiteral("spPr"));
    solidFill(QStringLiteral("4F81BD"));
    w.writeEndElement();
    w.writeStartElement(kChartNs, QStringLiteral("cat"));
    w.writeStartElement(kChartNs, QStringLiteral("strLit"));
    val(QStringLiteral("ptCount"), count);
    for (qsizetype i = 0; i < chart.categories.size(); ++i) {
        w.writeStartElement(kChartNs, QStringLiteral("pt"));
        w.writeAttribute(QStringLiteral("idx"), QString::number(i));
        w.writeTextElement(kChartNs, QStringLiteral("v"), XMLCharacters(chart.categories[i]));
        w.writeEndElement();
    }
    w.writeEndElement(); // strLit
    w.writeEndElement(); // cat
    w.writeStartElement(kChartNs, QStringLiteral("val"));
    w.writeStartElement(kChartNs, QStringLiteral("numLit"));
    w.writeTextElement(kChartNs, QStringLiteral("formatCode"), XMLCharacters(chart.numberFormat));
    val(QStringLiteral("ptCount"), count);
    // Values beyond the last category are left out, as ptCount would not cover them.
    for (size_t i = 0; i < chart.values.size() && i < size_t(chart.categories.size()); ++i) {
        // A missing value writes no point, while the others keep their index: 3, none, 5 gives
        // points 0 and 2 under a ptCount of 3. That keeps it apart from a zero, and dispBlanksAs
        // below has it shown as a gap.
        if (!chart.values[i])
            continue;
        w.writeStartElement(kChartNs, QStringLiteral("pt"));
        w.writeAttribute(QStringLiteral("idx"), QString::number(i));
        w.writeTextElement(kChartNs, QStringLiteral("v"), NumberText(*chart.values[i]));
        w.writeEndElement();
    }
    w.writeEndElement(); // numLit
    w.writeEndElement(); // val
    w.writeEndElement(); // ser
    val(QStringLiteral("gapWidth"), QStringLiteral("150"));
    val(QStringLiteral("shape"), QStringLiteral("box"));
    // The ids tie the bars to the axes written below: 1 is the category axis and 2 the value axis,
    // and each names the other in crossAx. They need to be unique only within this chart.
    val(QStringLiteral("axId"), QStringLiteral("1"));
    val(QStringLiteral("axId"), QStringLiteral("2"));
    w.writeEndElement(); // bar3DChart

    w.writeStartElement(kChartNs, QStringLiteral("catAx"));
    val(QStringLiteral("axId"), QStringLiteral("1"));
    w.writeStartElement(kChartNs, QStringLiteral("scaling"));
    val(QStringLiteral("orientation"), QStringLiteral("minMax"));
    w.writeEndElement();
    val(QStringLiteral("delete"), QStringLiteral("0"));
    val(QStringLiteral("axPos"), QStringLiteral("l"));
    val(QStringLiteral("tickLblPos"), QStringLiteral("nextTo"));
    val(QStringLiteral("crossAx"), QStringLiteral("2"));
    val(QStringLiteral("crosses"), QStringLiteral("autoZero"));
    val(QStringLiteral("auto"), QStringLiteral("1"));
    val(QStringLiteral("lblAlgn"), QStringLiteral("ctr"));
    val(QStringLiteral("lblOffset"), QStringLiteral("100"));
    w.writeEndElement();

    w.writeStartElement(kChartNs, QStringLiteral("valAx"));
    val(QStringLiteral("axId"), QStringLiteral("2"));
    w.writeStartElement(kChartNs, QStringLiteral("scaling"));
    val(QStringLiteral("orientation"), QStringLiteral("minMax"));
    w.writeEndElement();
    val(QStringLiteral("delete"), QStringLiteral("0"));
    val(QStringLiteral("axPos"), QStringLiteral("b"));
    w.writeStartElement(kChartNs, QStringLiteral("majorGridlines"));
    w.writeStartElement(kChartNs, QStringLiteral("spPr"));
    w.writeStartElement(kDrawingNs, QStringLiteral("ln"));
    solidFill(QStringLiteral("BFBFBF"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEmptyElement(kChartNs, QStringLiteral("numFmt"));
    w.writeAttribute(QStringLiteral("formatCode"), XMLCharacters(chart.numberFormat));
    w.writeAttribute(QStringLiteral("sourceLinked"), QStringLiteral("1"));
    val(QStringLiteral("tickLblPos"), QStringLiteral("nextTo"));
    val(QStringLiteral("crossAx"), QStringLiteral("1"));
    val(QStringLiteral("crosses"), QStringLiteral("autoZero"));
    val(QStringLiteral("crossBetween"), QStringLiteral("between"));
    w.writeEndElement();
    w.writeEndElement(); // plotArea

    val(QStringLiteral("plotVisOnly"), QStringLiteral("1"));
    val(QStringLiteral("dispBlanksAs"), QStringLiteral("gap"));
    w.writeEndElement(); // chart
    // The text size for everything in the chart but the title, which sets its own. It comes after
    // the chart element, as the schema has it, and ReadBarChart takes the size from here.
    textProperties(QStringLiteral("txPr"));
    w.writeEndElement(); // chartSpace
    w.writeEndDocument();
    return out;
}

// One pass over the XML, with flags telling which element the reader is in. Since pt, v and
// ptCount are looked for anywhere within cat or val, literal data and data cached from a workbook
// are both read. No result is given for another root element, broken XML or a chart without bars.
std::optional<BarChart> ReadBarChart(const QByteArray &xml)
{
    BarChart chart;
    // Zero means no size found yet, so the default of a new BarChart must not remain; the number
    // format is emptied so that a chart without one does not seem to have the default.
    chart.fontPoints = 0;
    chart.numberFormat.clear();
    bool bars = false, inTitle = false, inCat = false, inVal = false, rootSeen = false;
    // Points are keyed by their index, as they may come in any order and with holes; the lists are
    // made once the count is known.
    std::map<int, QString> categories;
    std::map<int, double> values;
    int count = 0, point = -1;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView ns = reader.namespaceUri();
            const QStringView name = reader.name();
            if (!rootSeen) {
                // Checked at the first element, so other XML is turned away without reading it
                // through.
                if (ns != kChartNs || name != QStringLiteral("chartSpace"))
                    return std::nullopt;
                rootSeen = true;
            }
            if (ns == kChartNs) {
                if (name == QStringLiteral("title"))
                    inTitle = true;
                else if (name == QStringLiteral("bar3DChart") || name == QStringLiteral("barChart"))
                    bars = true;
                else if (name == QStringLiteral("cat"))
                    inCat = true;
                else if (name == QStringLiteral("val") && !reader.attributes().hasAttribute(QStringLiteral("val")))
                    inVal = true;
                else if (name == QStringLiteral("ptCount") && (inCat || inVal))
                    count = std::max(count, reader.attributes().value(QStringLiteral("val")).toInt());
                else if (name == QStringLiteral("pt"))
                    point = reader.attributes().value(QStringLiteral("idx")).toInt();
                else if (name == QStringLiteral("formatCode") && inVal)
                    chart.numberFormat = reader.readElementText();
                else if (name == QStringLiteral("v") && point >= 0 && point < 100000) {
                    // The index limit here and the cap on count below keep a file with absurd
                    // numbers from making huge lists. A v outside a pt finds point at -1 and is
                    // not read.
                    const QString text = reader.readElementText();
                    if (inCat)
                        categories[point] = text;
                    else if (inVal)
                        values[point] = text.toDouble();
                }
            } else if (ns == kDrawingNs) {
                if (name == QStringLiteral("t") && inTitle)
                    chart.title += reader.readElementText();
                else if (name == QStringLiteral("defRPr") && !inTitle && chart.fontPoints == 0)
                    chart.fontPoints = reader.attributes().value(QStringLiteral("sz")).toDouble() / 100;
            }
        } else if (reader.isEndElement() && reader.namespaceUri() == kChartNs) {
            const QStringView name = reader.name();
            if (name == QStringLiteral("title"))
                inTitle = false;
            else if (name == QStringLiteral("cat"))
                inCat = false;
            else if (name == QStringLiteral("val"))
                inVal = false;
            else if (name == QStringLiteral("pt"))
                point = -1;
        }
    }
    // The loop ends at an XML error as it does at the end of the document, so the error has to be
    // asked for before the collected data is used.
    if (reader.hasError() || !bars)
        return std::nullopt;
    count = std::min(count, 100000);
    for (int i = 0; i < count; ++i) {
        // An index without a category yields an empty name, and one without a value yields none,
        // so both lists come out count long and match by position.
        chart.categories << categories[i];
        const auto v = values.find(i);
        chart.values.push_back(v == values.end() ? std::nullopt : std::optional<double>(v->second));
    }
    return chart;
}

// Lists the inline and floating drawings of the main part, charts or not, in the order in which
// they end. A package that is not read gives an empty list.
std::vector<Drawing> Drawings(const DocxPackage &package)
{
    std::vector<Drawing> out;
    if (!package.IsRead())
        return out;
    const QString main = package.MainPartName();
    // Relationship id to part name. External targets are left out, so a chart linked that way gets
    // no chartPart.
    std::map<QString, QString> targets;
    for (const Relationship &r : ReadRelationships(package.PartBytes(RelationshipsPartOf(main))))
        if (!r.external)
            targets[r.id] = ResolveTarget(main, r.target);
    const QStringList names = package.PartNames();
    // Gives the name as the package spells it, which may differ in case from the relationship's
    // target, or an empty string when there is no such part.
    auto partNamed = [&](const QString &name) {
        for (const QString &n : names)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                return n;
        return QString();
    };

    QXmlStreamReader reader(package.PartBytes(main));
    // depth counts the open elements; drawingDepth is the depth of the drawing being read, or -1
    // outside one. A drawing at depth 6 ends at the end tag met at depth 6, whatever elements were
    // nested in it.
    int depth = 0, drawingDepth = -1;
    Drawing current;
    QString relId;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            const QStringView ns = reader.namespaceUri();
            const QStringView name = reader.name();
            if (ns == kWpNs && (name == QStringLiteral("inline") || name == QStringLiteral("anchor"))) {
                drawingDepth = depth;
                current = Drawing{};
                current.floating = name == QStringLiteral("anchor");
                relId.clear();
            } else if (drawingDepth > 0 && ns == kWpNs && name == QStringLiteral("docPr")) {
                current.description = reader.attributes().value(QStringLiteral("descr")).toString();
            } else if (drawingDepth > 0 && ns == kChartNs && name == QStringLiteral("chart")) {
                current.isChart = true;
                relId = reader.attributes().value(kRelNs, QStringLiteral("id")).toString();
            }
        } else if (reader.isEndElement()) {
            // Compared before depth is lowered, since the start tag raised it before it was
            // recorded.
            if (depth == drawingDepth) {
                const auto t = targets.find(relId);
                if (current.isChart && t != targets.end())
                    current.chartPart = partNamed(t->second);
                out.push_back(current);
                drawingDepth = -1;
            }
            --depth;
        }
    }
    return out;
}

// Replaces existing parts only; it adds none. One unknown name refuses the whole call, and as the
// changes are made to a list of their own, the package is then as it was. If a name is given
// twice, the later bytes count.
bool ReplaceParts(DocxPackage &package, const std::vector<std::pair<QString, QByteArray>> &parts, QString *failure)
{
    if (!package.IsRead()) {
        Fail(failure, QStringLiteral("There is no document to change."));
        return false;
    }
    // Nothing to replace counts as success and spares zipping and reading the package again.
    if (parts.empty())
        return true;
    PartList all = PartsOf(package);
    for (const auto &[name, bytes] : parts) {
        QByteArray *kept = Find(all, name);
        if (!kept) {
            Fail(failure, QStringLiteral("The document has no part ") + name + QStringLiteral("."));
            return false;
        }
        *kept = bytes;
    }
    return Rewrite(package, all, failure);
}

// Places a marker text through the body model, then works on the package's parts: a relationship,
// a content type, the drawing in place of the marker and the chart part itself. All of it is read
// back in one step. Returns the new part's name, or an empty string with the package restored.
QString InsertChart(DocxPackage &package, const TextPosition &at, const QString &description, const BarChart &chart,
                    QString *failure)
{
    if (!package.IsRead()) {
        Fail(failure, QStringLiteral("There is no document to change."));
        return {};
    }
    QString why;
    // Must be taken before the marker goes in, or restoring would bring the marker back with the
    // rest.
    const QByteArray original = package.Bytes(&why);
    if (original.isEmpty()) {
        Fail(failure, why);
        return {};
    }
    // Each failure after this point goes through here, as the marker may already be in the body.
    auto restore = [&](const QString &reason) {
        package.ReadBytes(original);
        Fail(failure, reason);
        return QString();
    };

    DocxBody &body = package.Body();
    TextPosition target = at;
    const std::vector<ContentControl> around = body.ControlsAt(at);
    // A caret within a content control is moved to that control's end first, so that the marker
    // does not split its text. PlaceDrawing then settles the place in the XML, should the marker
    // still land inside.
    if (!around.empty())
        target = around.front().end;
    // A position that comes back unchanged means that nothing was inserted.
    if (body.InsertText(target, kMarker) == target)
        return restore(QStringLiteral("The caret is not in the document."));

    // Read only now, so that the main part's bytes contain the marker PlaceDrawing looks for.
    PartList parts = PartsOf(package);
    const QString main = package.MainPartName();
    const QString folder = FolderOf(main);
    std::set<QString> taken;
    for (const auto &part : parts)
        taken.insert(part.first.toLower());
    int n = 1;
    // The chart goes into a charts folder beside the main part: "word/document.xml" leads to
    // "word/charts/chart1.xml". The relationship's target below is written relative to that same
    // folder, so the two must change together.
    auto chartPart = [&](int i) {
        return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("charts/chart") + QString::number(i)
             + QStringLiteral(".xml");
    };
    // Takes the first free number: with chart1.xml and chart3.xml present, the new part is
    // chart2.xml. Names are compared in lower case, since two that differ only in case would
    // clash.
    while (taken.count(chartPart(n).toLower()))
        ++n;
    const QString partName = chartPart(n);

    const QString relsName = RelationshipsPartOf(main);
    QByteArray *rels = Find(parts, relsName);
    if (!rels) {
        parts.emplace_back(relsName, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                                "<Relationships xmlns=\"")
                                         + kPackageRelsNs.toUtf8() + "\"></Relationships>");
        // Set anew after the part is added, which may have moved the list's elements.
        rels = &parts.back().second;
    }
    std::set<QString> ids;
    for (const Relationship &r : ReadRelationships(*rels))
        ids.insert(r.id.toLower());
    int r = 1;
    // The ids were put in lower case, hence "rid" here and "rId" in the id written. With rId1 and
    // rId2 taken, the new one is rId3.
    while (ids.count(QStringLiteral("rid") + QString::number(r)))
        ++r;
    const QString relId = QStringLiteral("rId") + QString::number(r);
    if (!InsertBeforeRootEnd(*rels, "<Relationship Id=\"" + relId.toUtf8() + "\" Type=\"" + kChartRelType.toUtf8()
                                        + "\" Target=\"charts/chart" + QByteArray::number(n) + ".xml\"/>"))
        return restore(QStringLiteral("The document's relationships cannot be read."));

    // Without an entry here the new part would have no chart type and a viewer could not open it
    // as a chart. The format wants the part name with a leading slash, which names in the list do
    // not have.
    QByteArray *types = Find(parts, QStringLiteral("[Content_Types].xml"));
    if (!types || !InsertBeforeRootEnd(*types, "<Override PartName=\"/" + Escaped(partName) + "\" ContentType=\""
                                                   + kChartContentType.toUtf8() + "\"/>"))
        return restore(QStringLiteral("The document's content types cannot be read."));

    QByteArray *mainXml = Find(parts, main);
    if (!mainXml)
        return restore(QStringLiteral("The document has no main part."));
    const int docPrId = LargestDocPrId(*mainXml) + 1;
    if (!PlaceDrawing(*mainXml, DrawingXml(docPrId, relId, description)))
        return restore(QStringLiteral("The chart cannot be placed at the caret."));
    // Added last on purpose: adding may move the list's elements, and rels, types and mainXml
    // point into them.
    parts.emplace_back(partName, BarChartXml(chart));

    const QByteArray bytes = Zip(parts, &why);
    if (bytes.isEmpty())
        return restore(QStringLiteral("The document could not be zipped: ") + why);
    // The package's own reader is the last test of the result; what it refuses is undone.
    if (!package.ReadBytes(bytes, &why))
        return restore(why);
    return partName;
}

} // namespace Docx
