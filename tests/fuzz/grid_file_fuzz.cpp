// libFuzzer target for the grid's own file. An input is loaded into a grid that
// holds contents of its own: a refused input raises the format error and leaves
// them as they were; a loaded one saves again, and what it saves must load and
// save to the same bytes.
#include "common/CxError.h"
#include "ui/grid/GridModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

QByteArray saved(const GridModel &grid, const QString &path)
{
    grid.SaveGrid(path);
    return readFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = folder().filePath(QStringLiteral("input"));
    const QString output = folder().filePath(QStringLiteral("output"));
    writeFile(input, QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));

    GridModel grid;
    grid.SetRows(3);
    grid.SetTextMatrix(1, 1, QStringLiteral("untouched"));
    const QByteArray before = saved(grid, output);
    try {
        grid.LoadGrid(input);
    } catch (const CxError &e) {
        if (e.Number() != GridCodes::InvalidFileFormat || saved(grid, output) != before)
            std::abort();
        return 0;
    }
    const QByteArray once = saved(grid, output);
    GridModel again;
    again.LoadGrid(output);
    if (saved(again, output) != once)
        std::abort();
    return 0;
}
