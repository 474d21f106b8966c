// The cabinet is written as one folder, so that the installer's extraction reads
// one compressed stream; each file's date is its source file's modification time.
// libgcab seeks back over what it wrote, so the cabinet is made in memory and then
// written to the file the caller created: the compressed cabinet, not the files.
#include "support/CabinetWriter.h"

#include <libgcab.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace CabinetWriter {

namespace {

// Takes the error's message and frees it.
std::string cabinetWriterReason(GError *error, const char *fallback)
{
    std::string reason = error && error->message ? error->message : fallback;
    if (error)
        g_error_free(error);
    return reason;
}

std::string writeCabinetBytes(int fd, const char *data, gsize size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? std::strerror(errno) : "The cabinet could not be written.";
        data += written;
        size -= static_cast<gsize>(written);
    }
    return {};
}

} // namespace

std::string WriteMszip(int fd, const std::vector<Entry> &entries)
{
    GCabCabinet *cabinet = gcab_cabinet_new();
    GCabFolder *folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    std::string failure;
    for (const Entry &entry : entries) {
        GFile *source = g_file_new_for_path(entry.sourcePath.c_str());
        GCabFile *file = gcab_file_new_with_file(entry.name.c_str(), source);
        GError *error = nullptr;
        if (!gcab_folder_add_file(folder, file, FALSE, nullptr, &error))
            failure = cabinetWriterReason(error, "A file could not be added to the cabinet.");
        g_object_unref(file);
        g_object_unref(source);
        if (!failure.empty())
            break;
    }
    if (failure.empty()) {
        GError *error = nullptr;
        if (!gcab_cabinet_add_folder(cabinet, folder, &error))
            failure = cabinetWriterReason(error, "The cabinet's folder could not be made.");
    }
    if (failure.empty()) {
        GOutputStream *stream = g_memory_output_stream_new_resizable();
        GError *error = nullptr;
        if (!gcab_cabinet_write_simple(cabinet, stream, nullptr, nullptr, nullptr, &error) ||
            !g_output_stream_close(stream, nullptr, &error)) {
            failure = cabinetWriterReason(error, "The cabinet could not be written.");
        } else {
            auto *memory = G_MEMORY_OUTPUT_STREAM(stream);
            failure = writeCabinetBytes(fd, static_cast<const char *>(g_memory_output_stream_get_data(memory)),
                                        g_memory_output_stream_get_data_size(memory));
        }
        g_object_unref(stream);
    }
    g_object_unref(folder);
    g_object_unref(cabinet);
    return failure;
}

} // namespace CabinetWriter
