// A Word document as the program writes one: a body of paragraphs and tables
// whose cells hold paragraphs, each paragraph a row of runs (bold, italic, a
// font and a size of their own or the document's). PackageBytes() lays it out
// as a WordprocessingML package (content types, relationships, document.xml,
// styles.xml) zipped with libzip.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace Docx {

// A run of text. An empty font and a size of 0 take the document's. Line feeds
// become line breaks and tabs tabs; other characters XML cannot hold are dropped.
struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    QString font;
    double size = 0; // points
};

enum class Alignment : uint8_t { Left, Centre, Right };

struct Paragraph {
    std::vector<Run> runs;
    Alignment alignment = Alignment::Left;
};

struct Cell {
    std::vector<Paragraph> paragraphs; // none: one empty paragraph
};

// Column widths in twips; a row with fewer cells than columns is filled with
// empty ones. Every cell is drawn with a single border.
struct Table {
    std::vector<double> widths;
    std::vector<std::vector<Cell>> rows;
};

// One block of the body: a paragraph or a table.
struct Block {
    enum class Kind : uint8_t { Paragraph, Table };
    Kind kind = Kind::Paragraph;
    Paragraph paragraph;
    Table table;
};

class Document {
public:
    // The document's font: styles.xml's defaults, used by every run without its own.
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10; // points
    QString title;        // the package's core title ("" for none)
    std::vector<Block> body;

    Paragraph &AddParagraph(const QString &text = QString(), bool bold = false, bool italic = false);
    Table &AddTable(const std::vector<double> &widths);

    // The whole package; empty when libzip fails (failure says why).
    QByteArray PackageBytes(QString *failure = nullptr) const;

    // The XML parts by their names in the package, in the order they are zipped.
    struct Part {
        QString name; // "[Content_Types].xml", "_rels/.rels", "word/document.xml" ...
        QByteArray xml;
    };
    std::vector<Part> Parts() const;
};

// The text as XML character data or an attribute value: "&", "<", ">", '"' and
// "'" escaped; characters XML 1.0 cannot hold (controls other than tab, line
// feed and carriage return, lone surrogates, U+FFFE and U+FFFF) dropped.
QString EscapeXML(const QString &text);
// The text without the characters XML 1.0 cannot hold, for writers that do
// their own escaping.
QString XMLCharacters(const QString &text);

} // namespace Docx
