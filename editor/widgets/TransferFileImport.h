// Reading a recall program's transfer file into the open food record. The
// editor asks the importer installed here, which the program installs at
// start-up; without one, the least form says that the file cannot be imported
// and changes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CiboluxCC1;

class TransferFileImport {
public:
    virtual ~TransferFileImport() = default;
    // Reads the file at the path, whichever version it is.
    virtual void ImportCASTTransferData(CiboluxCC1 &editor, const QString &path);
    // Imports the lines of a file whose header and version were accepted.
    virtual void ImportCASTVersion10(CiboluxCC1 &editor, const QStringList &lines);
    virtual void ImportCASTVersion11(CiboluxCC1 &editor, const QStringList &lines);
};

TransferFileImport &InstalledTransferFileImport();
// Null goes back to the least form.
void SetTransferFileImport(std::shared_ptr<TransferFileImport> import);
