// Reading what the update service sends back: the status line of a response's
// header block, and the update file "CurrentVersion.TXT", key=value text whose
// "CurrentBuild" is compared with the running program's revision. Needs no
// window and no network, so the fuzz target compiles this file alone.
#pragma once

#include <QString>
#include <cstdint>

namespace Internet {

// The status and its reason phrase from the first line of a header block:
// "HTTP/1.1 503 Service Unavailable" gives 503 and "Service Unavailable". A
// block of blanks gives 0 and "Unknown status -121"; a code that is no number
// (or none that fits 16 bits) gives 0 and "Unknown status code: " + the line.
void ParseStatusLine(const QString &headerBlock, int16_t &status, QString &statusText);

} // namespace Internet

namespace UpdateReply {

// The verdict on one reply. A failed reading leaves updateAvailable false and
// says why in message.
struct Verdict {
    bool success = false;
    QString message;
    bool updateAvailable = false;
    int16_t latestVersion = 0;
};

// Judges a fetch that ended without a failure code: the reply is read only
// with status 200, or with no status and some text. A reply that holds "Error"
// anywhere is an error page; one without "CurrentBuild=" is no update file.
Verdict Examine(int16_t status, const QString &reply, int runningRevision);

// A whole number of the reply as the 16-bit integer it spells; false when the
// text is no number or one outside -32768 to 32767.
bool ReadInt16(const QString &text, int16_t &value);

} // namespace UpdateReply
