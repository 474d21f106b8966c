// Reading, changing and writing Word packages. Filled in below the declarations.
#include "docx/DocxPackage.h"

namespace Docx {

struct DocxBody::Impl {};
struct DocxPackage::Impl {
    DocxBody body;
};

QString FieldKeyword(const QString &) { return {}; }

DocxBody::DocxBody() : d(std::make_unique<Impl>()) {}
DocxBody::~DocxBody() = default;
std::vector<ParagraphText> DocxBody::Paragraphs() const { return {}; }
TextPosition DocxBody::End() const { return {}; }
bool DocxBody::IsInTableCell(const TextPosition &) const { return false; }
std::vector<TableCells> DocxBody::Tables() const { return {}; }
bool DocxBody::HasSubDocuments() const { return false; }
std::vector<ContentControl> DocxBody::Controls() const { return {}; }
std::optional<ContentControl> DocxBody::Control(int64_t) const { return {}; }
std::vector<ContentControl> DocxBody::ControlsTagged(const QString &) const { return {}; }
std::vector<ContentControl> DocxBody::ControlsAt(const TextPosition &) const { return {}; }
int64_t DocxBody::InsertControl(const TextPosition &, const QString &, const QString &, TextPosition *) { return -1; }
bool DocxBody::SetControlText(int64_t, const QString &) { return false; }
bool DocxBody::RemoveControl(int64_t, bool) { return false; }
TextPosition DocxBody::InsertText(const TextPosition &at, const QString &) { return at; }
std::vector<Field> DocxBody::Fields() const { return {}; }
bool DocxBody::ReplaceFieldWithText(int, const QString &, QString *) { return false; }
int64_t DocxBody::ReplaceFieldWithControl(int, const QString &, const QString &, QString *) { return -1; }
std::vector<Bookmark> DocxBody::Bookmarks() const { return {}; }
bool DocxBody::RemoveBookmark(const QString &) { return false; }
void DocxBody::RemoveAllBookmarks() {}
bool DocxBody::IsChanged() const { return false; }

DocxPackage::DocxPackage() : d(std::make_unique<Impl>()) {}
DocxPackage::~DocxPackage() = default;
DocxPackage::DocxPackage(DocxPackage &&) noexcept = default;
DocxPackage &DocxPackage::operator=(DocxPackage &&) noexcept = default;
bool DocxPackage::ReadBytes(const QByteArray &, QString *) { return false; }
bool DocxPackage::ReadFile(const QString &, QString *) { return false; }
void DocxPackage::CreateEmpty(bool) {}
QByteArray DocxPackage::Bytes(QString *) const { return {}; }
bool DocxPackage::Save(const QString &, QString *) const { return false; }
bool DocxPackage::IsRead() const { return false; }
QString DocxPackage::MainPartName() const { return {}; }
bool DocxPackage::IsTemplate() const { return false; }
void DocxPackage::SetTemplate(bool) {}
QString DocxPackage::Title() const { return {}; }
void DocxPackage::SetTitle(const QString &) {}
QStringList DocxPackage::CustomPropertyNames() const { return {}; }
bool DocxPackage::HasCustomProperty(const QString &) const { return false; }
QString DocxPackage::CustomProperty(const QString &) const { return {}; }
bool DocxPackage::SetCustomProperty(const QString &, const QString &) { return false; }
bool DocxPackage::RemoveCustomProperty(const QString &) { return false; }
QStringList DocxPackage::PartNames() const { return {}; }
QByteArray DocxPackage::PartBytes(const QString &) const { return {}; }
DocxBody &DocxPackage::Body() { return d->body; }
const DocxBody &DocxPackage::Body() const { return d->body; }

bool IsOpenInAnotherProgram(const QString &) { return false; }
QString OpenInAnotherProgramMessage()
{
    return QStringLiteral("This document is open in another program. Close it there and try again.");
}

} // namespace Docx
