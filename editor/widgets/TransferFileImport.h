// Reading a recall program's transfer file into the open food record. The
// editor asks the importer installed here; until the importer is part of the
// program, the least form says that the file cannot be imported and changes
// nothing.
#pragma once

#include <QString>
#include <memory>

class CiboluxCC1;

class TransferFileImport {
public:
    virtual ~TransferFileImport() = default;
    // Reads the file at the path, whichever version it is.
    virtual void ImportCASTTransferData(CiboluxCC1 &editor, const QString &path);
    // Reads an open file's lines of version 1.0 or 1.1 from the current line on.
    virtual void ImportCASTVersion10(CiboluxCC1 &editor, const QString &path);
    virtual void ImportCASTVersion11(CiboluxCC1 &editor, const QString &path);
};

TransferFileImport &InstalledTransferFileImport();
// Null goes back to the least form.
void SetTransferFileImport(std::shared_ptr<TransferFileImport> import);
