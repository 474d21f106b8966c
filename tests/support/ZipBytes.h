// A package zipped in memory from the parts a test or fuzz target names, with
// libzip, so a case can hold what no writer of the program would write.
// Header-only: the fuzzing build compiles its targets without the tests' library.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>
#include <zip.h>

namespace TestZip {

// Each part's name within the package and its bytes.
using Parts = std::vector<std::pair<QString, QByteArray>>;

// The parts zipped in the order given, each deflated (libzip's default) under
// its name in UTF-8. A part libzip will not add (a name given twice) is left
// out, as an archive tool would; the bytes are empty when libzip fails.
inline QByteArray Zip(const Parts &parts)
{
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    if (!buffer)
        return {};
    zip_source_keep(buffer); // the bytes are read back after zip_close
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    for (const auto &[name, bytes] : parts) {
        // Not copied: the parts outlive the archive, which zip_close ends here.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (source && zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            zip_source_free(source);
    }
    QByteArray out;
    if (zip_close(archive) == 0) {
        zip_stat_t stat;
        if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
            out.resize(qsizetype(stat.size));
            if (zip_source_read(buffer, out.data(), stat.size) != zip_int64_t(stat.size))
                out.clear();
            zip_source_close(buffer);
        }
    } else {
        zip_discard(archive);
    }
    zip_source_free(buffer);
    return out;
}

} // namespace TestZip
