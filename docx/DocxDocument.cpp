// The WordprocessingML package of a Document: the XML parts written as text,
// every text from the report escaped (or dropped where XML cannot hold it),
// then zipped in memory with libzip so that the caller decides how the bytes
// reach the disk.
#include "docx/DocxDocument.h"

#include <zip.h>

#include <cmath>
#include <memory>

namespace Docx {

namespace {

constexpr auto WordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// A stem, not a whole type: the relationship writers below add "/officeDocument" or "/styles" to
// it.
constexpr auto RelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// EscapeXML and XMLCharacters pass one UTF-16 unit at a time and let paired surrogates through
// themselves, so a surrogate that arrives here is a lone half and is refused.
bool XMLCanHold(char32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

// Rounds to the nearest whole number, halves away from zero, because twips are written as
// integers: 1440.4 gives "1440" and 1440.5 gives "1441".
QString Attribute(double value) { return QString::number(qint64(std::lround(value))); }

// Half-points, as w:sz takes them.
QString HalfPoints(double points) { return QString::number(std::max<qint64>(2, qint64(std::lround(points * 2)))); }

// One arg() call fills all four %1 places, one for each class of script, and arg() escapes
// nothing, so the name has to be escaped before it goes in.
QString RunFonts(const QString &font)
{
    const QString name = EscapeXML(font);
    return QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\" w:eastAsia=\"%1\"/>").arg(name);
}

void AppendRun(QString &xml, const Run &run)
{
    if (run.text.isEmpty())
        return;
    // The pieces are added in the order the schema gives w:rPr's children: fonts, bold, italic,
    // size. A property the run does not set is left out, so the defaults of styles.xml apply to
    // it.
    QString properties;
    if (!run.font.isEmpty())
        properties += RunFonts(run.font);
    if (run.bold)
        properties += QStringLiteral("<w:b/><w:bCs/>");
    if (run.italic)
        properties += QStringLiteral("<w:i/><w:iCs/>");
    if (run.size > 0)
        properties += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(HalfPoints(run.size));
    xml += QStringLiteral("<w:r>");
    if (!properties.isEmpty())
        xml += QStringLiteral("<w:rPr>") + properties + QStringLiteral("</w:rPr>");
    // Line feeds and tabs are elements of their own; a carriage return is dropped.
    QString pending;
    // Writes the text gathered so far as one w:t and empties it; with nothing gathered it writes
    // nothing, so "a\n\nb" gives a text, two breaks and a text. Without xml:space="preserve" a
    // reader may drop spaces at the ends of the text.
    auto flush = [&] {
        if (!pending.isEmpty())
            xml += QStringLiteral("<w:t xml:space=\"preserve\">") + EscapeXML(pending) + QStringLiteral("</w:t>");
        pending.clear();
    };
    // The loop sees UTF-16 units, so a surrogate pair enters pending in two steps. Flushing
    // happens just at a line feed, a tab or the end, which keeps the pair together until EscapeXML
    // sees it.
    for (const QChar c : run.text) {
        if (c == QLatin1Char('\n')) {
            flush();
            xml += QStringLiteral("<w:br/>");
        } else if (c == QLatin1Char('\t')) {
            flush();
            xml += QStringLiteral("<w:tab/>");
        } else if (c != QLatin1Char('\r')) {
            pending += c;
        }
    }
    flush();
    xml += QStringLiteral("</w:r>");
}

void AppendParagraph(QString &xml, const Paragraph &paragraph)
{
    xml += QStringLiteral("<w:p>");
    // Left is what a paragraph has without w:jc, so nothing is written for it. When written, w:pPr
    // has to come before the runs.
    if (paragraph.alignment != Alignment::Left)
        xml += QStringLiteral("<w:pPr><w:jc w:val=\"%1\"/></w:pPr>")
                   .arg(paragraph.alignment == Alignment::Right ? QStringLiteral("right") : QStringLiteral("center"));
    for (const Run &run : paragraph.runs)
        AppendRun(xml, run);
    xml += QStringLiteral("</w:p>");
}

void AppendTable(QString &xml, const Table &table)
{
    // The table is as wide as its longest row or its list of widths, whichever is more: two widths
    // and a row of three cells give three columns.
    size_t columns = table.widths.size();
    for (const auto &row : table.rows)
        columns = std::max(columns, row.size());
    if (columns == 0)
        return; // a table without a cell is no table
    std::vector<double> widths = table.widths;
    // A column without a width of its own gets 1440 twips, one inch. Below, a zero or negative
    // width is raised to 1 twip.
    widths.resize(columns, 1440.0);
    double total = 0;
    for (double &width : widths) {
        width = std::max(width, 1.0);
        total += width;
    }
    xml += QStringLiteral("<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"%1\" w:type=\"dxa\"/>"
                          "<w:tblBorders><w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                          "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                          "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                          "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                          "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                          "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/></w:tblBorders>"
                          "<w:tblLayout w:type=\"fixed\"/><w:tblLook w:val=\"0000\"/></w:tblPr><w:tblGrid>")
               .arg(Attribute(total));
    for (double width : widths)
        xml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(Attribute(width));
    xml += QStringLiteral("</w:tblGrid>");
    static const Cell emptyCell;
    for (const auto &row : table.rows) {
        xml += QStringLiteral("<w:tr>");
        for (size_t c = 0; c < columns; ++c) {
            // A short row is filled up to the column count, so that each row matches the w:tblGrid
            // written above. The shared empty cell is static because a reference to it is taken.
            const Cell &cell = c < row.size() ? row[c] : emptyCell;
            xml += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>").arg(Attribute(widths[c]));
            // A cell must end in a paragraph.
            if (cell.paragraphs.empty())
                xml += QStringLiteral("<w:p/>");
            for (const Paragraph &paragraph : cell.paragraphs)
                AppendParagraph(xml, paragraph);
            xml += QStringLiteral("</w:tc>");
        }
        xml += QStringLiteral("</w:tr>");
    }
    xml += QStringLiteral("</w:tbl>");
}

QByteArray DocumentXML(const Document &document)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                 "<w:document xmlns:w=\"%1\"><w:body>")
                      .arg(QLatin1String(WordNamespace));
    bool endsWithTable = false;
    for (const Block &block : document.body) {
        if (block.kind == Block::Kind::Paragraph) {
            AppendParagraph(xml, block.paragraph);
            endsWithTable = false;
        } else {
            // AppendTable writes nothing for a table without columns, so the text's length tells
            // whether a table was really added. A skipped table leaves the flag as it was: a table
            // followed by an empty one still ends the body with a table.
            const qsizetype before = xml.size();
            AppendTable(xml, block.table);
            endsWithTable = endsWithTable || xml.size() != before;
        }
    }
    // A body that ends in a table gets a paragraph after it, as word processors expect.
    if (endsWithTable)
        xml += QStringLiteral("<w:p/>");
    // The section's properties have to be the last child of w:body. The page is 11906 by 16838
    // twips, A4 upright, with margins of one inch.
    xml += QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
                          "<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"708\""
                          " w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>\n");
    return xml.toUtf8();
}

QByteArray StylesXML(const Document &document)
{
    // An empty font name or a size of zero or less falls back to Arial at 10 points, which
    // HalfPoints turns into "20".
    const QString font = document.fontName.isEmpty() ? QStringLiteral("Arial") : document.fontName;
    const QString size = HalfPoints(document.fontSize > 0 ? document.fontSize : 10);
    // The arg() call takes its three values at once, so a "%1" inside a font name is not filled in
    // again. The style id TableGrid has to stay the one AppendTable names.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<w:styles xmlns:w=\"%1\"><w:docDefaults><w:rPrDefault><w:rPr>%2"
                          "<w:sz w:val=\"%3\"/><w:szCs w:val=\"%3\"/></w:rPr></w:rPrDefault>"
                          "<w:pPrDefault><w:pPr><w:spacing w:before=\"0\" w:after=\"0\"/></w:pPr></w:pPrDefault>"
                          "</w:docDefaults>"
                          "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
                          "<w:qFormat/></w:style>"
                          "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
                          "<w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:left w:w=\"80\" w:type=\"dxa\"/>"
                          "<w:right w:w=\"80\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
                          "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/>"
                          "<w:basedOn w:val=\"TableNormal\"/></w:style></w:styles>\n")
        .arg(QLatin1String(WordNamespace), RunFonts(font), size)
        .toUtf8();
}

QByteArray CoreXML(const Document &document)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                 "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/"
                                 "core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">");
    if (!document.title.isEmpty())
        xml += QStringLiteral("<dc:title>") + EscapeXML(document.title) + QStringLiteral("</dc:title>");
    xml += QStringLiteral("<dc:creator>Cibolux</dc:creator></cp:coreProperties>\n");
    return xml.toUtf8();
}

// A part that Parts() lists needs its type here, by an Override or by its extension's Default.
// PartName begins with a slash, while the name of the zip entry does not.
QByteArray ContentTypesXML()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "<Override PartName=\"/docProps/core.xml\" "
        "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
        "</Types>\n");
}

QByteArray PackageRelationships()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"%1/officeDocument\" Target=\"word/document.xml\"/>"
                          "<Relationship Id=\"rId2\" "
                          "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
                          "Target=\"docProps/core.xml\"/></Relationships>\n")
        .arg(QLatin1String(RelationshipTypes))
        .toUtf8();
}

// The target is relative to the folder of the main part, so "styles.xml" means word/styles.xml; in
// PackageRelationships the targets count from the package's root.
QByteArray DocumentRelationships()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"%1/styles\" Target=\"styles.xml\"/></Relationships>\n")
        .arg(QLatin1String(RelationshipTypes))
        .toUtf8();
}

void FailWith(QString *failure, const QString &text)
{
    if (failure)
        *failure = text;
}

// The message belongs to the error object, so it is copied into a QString here, before the caller
// ends that object with zip_error_fini.
QString ZipFailure(zip_error_t *error)
{
    return QStringLiteral("The document could not be zipped: ") + QString::fromUtf8(zip_error_strerror(error));
}

} // namespace

QString EscapeXML(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        // A surrogate pair is copied whole and its second unit skipped. Taken one by one, both
        // halves would reach XMLCanHold as lone surrogates and an emoji would vanish.
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        // One pass over the input, so the "&" of an entity just written is not escaped again. Text
        // that is already escaped is: "&lt;" comes out as "&amp;lt;".
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        default:
            if (XMLCanHold(c.unicode()))
                out += c;
        }
    }
    return out;
}

QString XMLCharacters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (XMLCanHold(c.unicode())) {
            out += c;
        }
    }
    return out;
}

// The reference points into body, a vector: the next AddParagraph or AddTable may move the blocks,
// so the caller has to finish with it first. Empty text gives a paragraph without runs.
Paragraph &Document::AddParagraph(const QString &text, bool bold, bool italic)
{
    Block block;
    if (!text.isEmpty())
        block.paragraph.runs.push_back({text, bold, italic, QString(), 0});
    body.push_back(std::move(block));
    return body.back().paragraph;
}

// Returns a reference into body, valid until the next block is added. The table starts without
// rows; the caller fills them in.
Table &Document::AddTable(const std::vector<double> &widths)
{
    Block block;
    block.kind = Block::Kind::Table;
    block.table.widths = widths;
    body.push_back(std::move(block));
    return body.back().table;
}

// Names, content types and relationships have to agree: a part renamed or added here needs the
// same change in ContentTypesXML and in the relationships that lead to it.
std::vector<Document::Part> Document::Parts() const
{
    return {
        {QStringLiteral("[Content_Types].xml"), ContentTypesXML()},
        {QStringLiteral("_rels/.rels"), PackageRelationships()},
        {QStringLiteral("word/_rels/document.xml.rels"), DocumentRelationships()},
        {QStringLiteral("word/document.xml"), DocumentXML(*this)},
        {QStringLiteral("word/styles.xml"), StylesXML(*this)},
        {QStringLiteral("docProps/core.xml"), CoreXML(*this)},
    };
}

QByteArray Document::PackageBytes(QString *failure) const
{
    const std::vector<Part> parts = Parts(); // libzip reads the buffers at zip_close
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        FailWith(failure, ZipFailure(&error));
        zip_error_fini(&error);
        return {};
    }
    zip_source_keep(buffer); // kept past zip_close, to read the archive back
    // Gives back the reference taken by zip_source_keep on each way out of the function.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, &zip_source_free);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        FailWith(failure, ZipFailure(&error));
        zip_error_fini(&error);
        return {};
    }
    zip_error_fini(&error);
    for (const Part &part : parts) {
        // The last argument 0 leaves the bytes with us: libzip neither copies nor frees them, so
        // parts has to outlive zip_close.
        zip_source_t *source = zip_source_buffer(archive, part.xml.constData(), zip_uint64_t(part.xml.size()), 0);
        // On success the archive takes over the source; on failure it is still ours and is freed
        // here.
        if (!source || zip_file_add(archive, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            // The message is read from the archive, so it has to be fetched before zip_discard
            // frees it.
            FailWith(failure, QStringLiteral("The document could not be zipped: ") +
                                  QString::fromUtf8(zip_strerror(archive)));
            zip_discard(archive);
            return {};
        }
    }
    // The compressing and writing happen here, so an error in a part's data may first show at this
    // point. A failed close leaves the archive open, hence the discard.
    if (zip_close(archive) < 0) {
        FailWith(failure, QStringLiteral("The document could not be zipped: ") + QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        return {};
    }
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(buffer) < 0) {
        FailWith(failure, QStringLiteral("The zipped document could not be read back."));
        return {};
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    // A short read or an error (-1) gives an empty result instead of a cut-off package.
    if (read != zip_int64_t(stat.size)) {
        FailWith(failure, QStringLiteral("The zipped document could not be read back."));
        return {};
    }
    return bytes;
}

} // namespace Docx
