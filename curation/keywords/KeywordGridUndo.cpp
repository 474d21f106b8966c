// The keyword grid's undo history: after every change the whole grid (texts,
// looks and each row's document id) is written as a snapshot "KWLG<n>.TMP" into
// a folder of the grid's own under the per-user temporary folder, in a ring of
// 2001 slots; Undo and Redo read an earlier or a later snapshot back. The
// folder goes with the grid, so two grids never share their snapshots.
#include "curation/keywords/KeywordGrid.h"

#include "common/CxError.h"
#include "common/ProgramFolders.h"
#include "ui/grid/GridModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int16_t KeywordGrid::NextUndoSlot(int16_t slot)
{
    const int16_t next = int16_t(slot + 1);
    return next > KeywordGridUndo::LastSlot ? int16_t(0) : next;
}

int16_t KeywordGrid::PrevUndoSlot(int16_t slot)
{
    const int16_t previous = int16_t(slot - 1);
    return previous < 0 ? KeywordGridUndo::LastSlot : previous;
}

QTemporaryDir &KeywordGrid::snapshotFolder()
{
    if (!snapshots_ || !snapshots_->isValid()) {
        const QString temporary = GlobalX::TemporaryFolderPath();
        if (temporary.isEmpty())
            throw CxError(CxErr::PathNotFound, QStringLiteral("No private temporary folder is available for the "
                                                              "keyword grid's undo history."));
        snapshots_ = std::make_unique<QTemporaryDir>(temporary + QStringLiteral("/kwgrid-XXXXXX"));
        if (!snapshots_->isValid())
            throw CxError(CxErr::PathFileAccessError,
                          QStringLiteral("The keyword grid's undo folder cannot be made in %1: %2.")
                              .arg(temporary, snapshots_->errorString()));
    }
    return *snapshots_;
}

QString KeywordGrid::UndoSlotFile(int16_t slot)
{
    return snapshotFolder().filePath(QStringLiteral("KWLG%1.TMP").arg(slot));
}

void KeywordGrid::SaveUndoStep()
{
    const int16_t slot = NextUndoSlot(undoSlot_);
    grid_->SaveGrid(UndoSlotFile(slot));
    undoSlot_ = slot;
    // The slot after the current one is always empty after a change, so Redo
    // never passes a new change.
    const QString after = UndoSlotFile(NextUndoSlot(slot));
    if (QFile::exists(after) && !QFile::remove(after))
        throw CxError(CxErr::PermissionDenied, QStringLiteral("Cannot delete %1.").arg(after));
    dirty_ = true;
    StartRecolourTimer();
}

void KeywordGrid::loadSnapshot(int16_t slot)
{
    // The model reads and checks the whole file before it replaces its rows, so
    // a snapshot that cannot be read leaves the grid and the slot as they were.
    grid_->LoadGrid(UndoSlotFile(slot));
    undoSlot_ = slot;
    StartRecolourTimer();
}

void KeywordGrid::Undo()
{
    if (undoSlot_ == 0)
        return;
    const int16_t previous = PrevUndoSlot(undoSlot_);
    if (!QFile::exists(UndoSlotFile(previous)))
        return;
    loadSnapshot(previous);
}

void KeywordGrid::Redo()
{
    const int16_t next = NextUndoSlot(undoSlot_);
    if (!QFile::exists(UndoSlotFile(next)))
        return;
    loadSnapshot(next);
}

void KeywordGrid::ClearUndoHistory()
{
    if (snapshots_ && snapshots_->isValid()) {
        for (int16_t slot = 0; slot <= KeywordGridUndo::LastSlot; ++slot) {
            const QString file = UndoSlotFile(slot);
            if (QFile::exists(file) && !QFile::remove(file))
                throw CxError(CxErr::PermissionDenied, QStringLiteral("Cannot delete %1.").arg(file));
        }
    }
    undoSlot_ = 0;
}
