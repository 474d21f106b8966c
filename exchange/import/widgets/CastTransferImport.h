// The editor's transfer-file importer: the reader's list of effects replayed
// onto the open document's name and ID boxes, person pane, description box
// and food-items grid, with its messages in the program's boxes. Installed at
// start-up in place of the editor's least importer.
#pragma once

#include "editor/widgets/TransferFileImport.h"
#include "exchange/import/CastTransferFile.h"

class CastTransferImport : public TransferFileImport {
public:
    explicit CastTransferImport(const QLocale &locale = QLocale());

    void ImportCASTTransferData(CiboluxCC1 &editor, const QString &path) override;
    void ImportCASTVersion10(CiboluxCC1 &editor, const QStringList &lines) override;
    void ImportCASTVersion11(CiboluxCC1 &editor, const QStringList &lines) override;

    // Does each effect to the editor in the reader's order.
    static void Replay(CiboluxCC1 &editor, const CastEffects &effects);

private:
    CastTransferFile reader_;
};

void InstallCastTransferImport();
