// The B-Pix run: the manufacturing system's item classes become folders, each
// item a document in the folder of its class carrying the item code in
// SourceID, and each bill of materials the food rows of its made item's
// document. It reports through the run host like the catering run, so it runs
// without a window; a database error rolls the items back, detaches the tables
// and passes to the caller.
#pragma once

#include <QString>
#include <cstdint>

class DBClass;
class LinkRunHost;

// One run over the session's database, reading the B-Pix data file beside it.
// isUpdateAll makes no difference: every linked item is written on every run.
// updated says whether anything was written (false when the run ends on an error).
void RunBPixSynchronisation(DBClass &db, LinkRunHost &host, bool isUpdateAll, bool &updated);

namespace BPixSynchronisation {

// The same run on the data file at path.
void SynchBPix(DBClass &db, LinkRunHost &host, const QString &path, bool isUpdateAll, bool &updated);

// A whole number from 1 to 2147483641, drawn after mixing the clock into the
// program's generator, so that draws within one tick of the clock differ.
int32_t RandomId();
// A random id that no document has. Each taken id is logged; the hundredth
// taken draw fails an assertion and ends the run.
int32_t NewDocId(DBClass &db);

// The closing message that names the items a run left out.
QString SkippedItemsText(const QStringList &items);

} // namespace BPixSynchronisation
