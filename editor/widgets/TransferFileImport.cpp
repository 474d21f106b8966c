// The least transfer-file import: an error that names the file, nothing read.
#include "editor/widgets/TransferFileImport.h"

#include "common/MessageBoxes.h"
#include "editor/widgets/CiboluxCC1.h"

namespace {

// Made at the first call and filled with the least form, so the slot is never empty. It returns a
// reference to the pointer itself, which is how SetTransferFileImport replaces it.
std::shared_ptr<TransferFileImport> &installedImport()
{
    static std::shared_ptr<TransferFileImport> import = std::make_shared<TransferFileImport>();
    return import;
}

void NotAvailable(const QString &path)
{
    GlobalX::ErrorBox(QStringLiteral("Unable to import ") + path + QStringLiteral(".\r\n\r\n") +
                      QStringLiteral("Transfer files cannot be imported in this version of the program."));
}

} // namespace

// Do not keep the reference: the next SetTransferFileImport may destroy the importer behind it.
TransferFileImport &InstalledTransferFileImport()
{
    return *installedImport();
}

void SetTransferFileImport(std::shared_ptr<TransferFileImport> import)
{
    // Null is turned into a new least form here, which lets InstalledTransferFileImport
    // dereference the slot without a check.
    installedImport() = import ? std::move(import) : std::make_shared<TransferFileImport>();
}

void TransferFileImport::ImportCASTTransferData(CiboluxCC1 &editor, const QString &path)
{
    (void)editor;
    NotAvailable(path);
}

void TransferFileImport::ImportCASTVersion10(CiboluxCC1 &editor, const QStringList &lines)
{
    (void)editor;
    // The third line is shown as the file's name. With fewer than three lines, value gives an
    // empty text where indexing would be out of range.
    NotAvailable(lines.value(2));
}

void TransferFileImport::ImportCASTVersion11(CiboluxCC1 &editor, const QStringList &lines)
{
    (void)editor;
    NotAvailable(lines.value(2));
}

// The editor's members hand the file to the installed importer.

void CiboluxCC1::ImportCASTTransferData(const QString &path)
{
    InstalledTransferFileImport().ImportCASTTransferData(*this, path);
}

void CiboluxCC1::ImportCASTVersion10(const QStringList &lines)
{
    InstalledTransferFileImport().ImportCASTVersion10(*this, lines);
}

void CiboluxCC1::ImportCASTVersion11(const QStringList &lines)
{
    InstalledTransferFileImport().ImportCASTVersion11(*this, lines);
}
