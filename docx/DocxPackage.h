// A Word document or template read from its file, changed, and written back:
// every part the program does not understand is carried byte for byte, and the
// parts it does change (the main part, the core and custom properties, content
// types and relationships) keep every element and attribute it did not touch.
// DocxBody is the main part seen as paragraphs of text with content controls,
// fields, bookmarks and tables at text positions a caller can name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Docx {

// A place in the body's text: the paragraph (every w:p of the body in document
// order, those in table cells and content controls included) and the number of
// characters before it in that paragraph's text. Paragraph text is what a
// reader sees: run text, a tab as "\t", a line break as "\n"; field codes and
// deleted text are not part of it.
struct TextPosition {
    int paragraph = 0;
    int offset = 0;
    friend bool operator==(const TextPosition &, const TextPosition &) = default;
};

// One paragraph as a view shows it.
struct ParagraphText {
    QString text;
    bool inTableCell = false;
};

// A content control (w:sdt) whose content is text: runs in a paragraph, or
// whole paragraphs. Its text joins paragraphs with "\n".
struct ContentControl {
    int64_t id = 0;       // w:id, unique in the body
    QString tag;          // w:tag ("" when it has none)
    QString text;
    TextPosition start;   // where its text begins and ends
    TextPosition end;
    bool plainText = false; // marked as plain text (w:text)
    bool inTableCell = false;
};

// A field: w:fldSimple, or w:fldChar begin, separate and end with w:instrText.
struct Field {
    enum class Kind : uint8_t { Simple, Complex };
    Kind kind = Kind::Simple;
    QString code;       // the instruction as written, e.g. " DOCVARIABLE DOCNAME \* MERGEFORMAT "
    QString result;     // the text it shows ("" when it has no result)
    TextPosition start; // where the field begins and ends in the text
    TextPosition end;
    bool inTableCell = false;
    int depth = 0;      // 0 for a field not inside another field
};

// The first word of a field's code in upper case ("DOCVARIABLE", "REF"), "" for none.
QString FieldKeyword(const QString &code);

struct Bookmark {
    QString name;
    int64_t id = 0;
    TextPosition start;
    TextPosition end;
};

// A table's cells by row, each cell named by its first paragraph.
struct TableCells {
    std::vector<std::vector<int>> firstParagraphs;
    int depth = 0; // 0 for a table in the body, 1 for a table in a cell ...
};

// The main part's body. Lists (Paragraphs, Controls, Fields, Bookmarks, Tables)
// are read afresh after every change; indexes and positions taken before a
// change may name something else after it. Texts are written escaped, with
// characters XML cannot hold dropped, a CR, LF or CR LF as a line break (w:br)
// and a tab as w:tab. Names and tags are compared without regard to case.
class DocxBody {
public:
    DocxBody();
    ~DocxBody();
    DocxBody(const DocxBody &) = delete;
    DocxBody &operator=(const DocxBody &) = delete;

    std::vector<ParagraphText> Paragraphs() const;
    // The position after the last character of the body's last paragraph.
    TextPosition End() const;
    // Whether the position lies in a paragraph of a table cell.
    bool IsInTableCell(const TextPosition &at) const;
    std::vector<TableCells> Tables() const;
    // The body holds a subdocument (w:subDoc): a master document.
    bool HasSubDocuments() const;

    // Content controls, in document order of their starts.
    std::vector<ContentControl> Controls() const;
    std::optional<ContentControl> Control(int64_t id) const;
    // The controls tagged so (without regard to case), in document order.
    std::vector<ContentControl> ControlsTagged(const QString &tag) const;
    // The controls whose text holds the position, its ends included; the
    // innermost last.
    std::vector<ContentControl> ControlsAt(const TextPosition &at) const;
    // Writes a new plain-text control tagged tag with text at the position
    // (outside any control or field that merely ends or begins there), in the
    // formatting of the text before it. Returns its id, -1 when the position is
    // not in the body; after, when given, is the position just past its text.
    int64_t InsertControl(const TextPosition &at, const QString &tag, const QString &text,
                          TextPosition *after = nullptr);
    // Replaces the control's text, keeping its first run's formatting; a
    // bookmark that runs into or out of the control keeps both its ends, the
    // one inside at the new text's edge. False when there is no such control.
    // Every change keeps or drops a bookmark's start and end together.
    bool SetControlText(int64_t id, const QString &text);
    // Many controls' texts at once (an update's), reading the body once: the
    // number of controls rewritten; ids of no control are passed over.
    int SetControlTexts(const std::vector<std::pair<int64_t, QString>> &texts);
    // Removes the control; its text stays as plain text when keepText holds
    // (else the halves of bookmarks that run out of it stay where it was).
    bool RemoveControl(int64_t id, bool keepText);

    // Plain text at the position; returns the position after it (the same
    // position when it is not in the body or the text is empty).
    TextPosition InsertText(const TextPosition &at, const QString &text);

    // Fields in document order of their beginnings, nested ones after the
    // field that holds them.
    std::vector<Field> Fields() const;
    // The field at index (of Fields) gives way to plain text, or to a new
    // plain-text control (its id; -1 on failure). A field whose parts lie in
    // different paragraphs is not replaced. Replacing from the last field to the
    // first keeps the earlier indexes valid.
    bool ReplaceFieldWithText(int index, const QString &text, QString *failure = nullptr);
    int64_t ReplaceFieldWithControl(int index, const QString &tag, const QString &text, QString *failure = nullptr);

    std::vector<Bookmark> Bookmarks() const;
    // Removes the bookmark's start and end marks (the text stays).
    bool RemoveBookmark(const QString &name);
    void RemoveAllBookmarks();

    // Marks a text control with a bookmark of that name round it: its start
    // just before the control, its end just after, as a word processor that
    // keeps no control tags still keeps the place. Any other bookmark of the
    // name, every bookmark inside the control, and every start without its end
    // or end without its start, goes; the new bookmark's id is above every
    // bookmark id of the body. False when there is no such control, it holds
    // paragraphs, or the name is empty.
    bool MarkControl(int64_t id, const QString &name);
    // Many controls at once (a file's every value), reading the body once:
    // the number of controls marked.
    int MarkControls(const std::vector<std::pair<int64_t, QString>> &marks);
    // The text between a bookmark's two ends becomes a new plain-text control
    // tagged tag, the bookmark left round it; the control's id, -1 when there is
    // no such bookmark or its ends do not lie side by side in one paragraph
    // with only runs of text between them. A field wholly between them (the
    // input field a word processor makes of a control) gives way to its
    // result, so the text stays as a reader sees it; half a field, a drawing
    // or another control leaves the bookmark as it is.
    int64_t WrapBookmark(const QString &name, const QString &tag);
    // Many bookmarks (name, tag) at once: each one's new control id, or -1.
    std::vector<int64_t> WrapBookmarks(const std::vector<std::pair<QString, QString>> &wraps);
    // Sets the control's tag; false when there is no such control.
    bool SetControlTag(int64_t id, const QString &tag);
    // Many at once; the number of controls retagged.
    int SetControlTags(const std::vector<std::pair<int64_t, QString>> &tags);
    // The control gives way to a field of that code whose result is the
    // control's text with its formatting; bookmarks wholly inside it go, the
    // half inside of one that runs out of it stays in the result. False when
    // there is no such control or it holds paragraphs.
    bool ReplaceControlWithField(int64_t id, const QString &code);
    // Many (id, code) at once; the number replaced.
    int ReplaceControlsWithFields(const std::vector<std::pair<int64_t, QString>> &fields);
    // Fields not inside another field (by their index of Fields) giving way
    // to new plain-text controls at once: each one's control id, or -1 (a
    // field over several paragraphs, or a nested one, is not replaced).
    struct FieldReplacement {
        int field = -1;
        QString tag;
        QString text;
    };
    std::vector<int64_t> ReplaceFieldsWithControls(const std::vector<FieldReplacement> &replacements);

    // Whether anything was changed since the package was read. Reading gives
    // a control without an id, or with one an earlier control has, a new id:
    // the one change a read makes.
    bool IsChanged() const;

private:
    friend class DocxPackage;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A .docx or .dotx package.
class DocxPackage {
public:
    DocxPackage();
    ~DocxPackage();
    DocxPackage(DocxPackage &&) noexcept;
    DocxPackage &operator=(DocxPackage &&) noexcept;
    DocxPackage(const DocxPackage &) = delete;
    DocxPackage &operator=(const DocxPackage &) = delete;

    // Reads a package; false (failure saying why, the package left empty) when
    // the bytes are not a zip, hold no main Word part, or a part the program
    // reads does not parse.
    bool ReadBytes(const QByteArray &bytes, QString *failure = nullptr);
    bool ReadFile(const QString &path, QString *failure = nullptr);
    // A new package with one empty paragraph, a document or a template.
    void CreateEmpty(bool isTemplate);

    // The package as zip bytes; empty on failure.
    QByteArray Bytes(QString *failure = nullptr) const;
    // Writes the package beside path and renames it over the file; on failure
    // the file is as it was.
    bool Save(const QString &path, QString *failure = nullptr) const;

    bool IsRead() const;
    // The main part's name in the package ("word/document.xml").
    QString MainPartName() const;
    // Whether the main part has the template content type, and switching it
    // (a macro-enabled package keeps its macros and switches to the matching
    // macro-enabled type).
    bool IsTemplate() const;
    void SetTemplate(bool isTemplate);

    // The core title (dc:title); "" when there is none. Setting it creates the
    // core properties part when the package has none.
    QString Title() const;
    void SetTitle(const QString &title);

    // Custom document properties (docProps/custom.xml), names compared without
    // regard to case. Values of every type read as text; a value set is text.
    // The part, its relationship and content type are made on the first set.
    QStringList CustomPropertyNames() const;
    bool HasCustomProperty(const QString &name) const;
    QString CustomProperty(const QString &name) const; // "" when missing
    // False (nothing changed) for an empty name.
    bool SetCustomProperty(const QString &name, const QString &value);
    bool RemoveCustomProperty(const QString &name);

    // Every entry of the package in zip order, and an entry's bytes as they
    // will be written ("" when there is none).
    QStringList PartNames() const;
    QByteArray PartBytes(const QString &name) const;

    DocxBody &Body();
    const DocxBody &Body() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Whether a word processor holds the file: a lock file "~$" + name or
// ".~lock." + name + "#" beside it, or the shortened "~$" name a word processor
// uses for a longer name (its first one or two characters dropped).
bool IsOpenInAnotherProgram(const QString &path);
// The text shown when IsOpenInAnotherProgram refuses an operation on the
// file, naming it and its folder.
QString OpenInAnotherProgramMessage(const QString &path);
// Why a save could not replace the file here, naming it and its folder and
// saying what lets the change go on; "" when it can. A save writes a new copy
// beside the file and renames it over the old one, so the folder must let
// this user write in it as well as the file.
QString UnwritableFileMessage(const QString &path);

} // namespace Docx
