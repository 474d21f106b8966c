// What publishing a database as a data source is made of, without a window:
// the state of the last publication, the choices of a new one, the small
// window parts the run and the build write to, the build of data-source foods
// from the database's analyses, and the publishing run itself. The Publish
// Database wizard gathers the choices and is the run's window; the nutrient
// cache and the build of the shipped sample use the same engine without one.
#pragma once

#include "common/Variant.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DBClass;
class Nutrients;
class cxsdrv;

namespace Publishing {

// The one row of Properties as the last publication left it.
struct PublishState {
    bool isPublished = false;   // Null counts as published
    Variant publishId;          // Null until the first publication
    Variant firstPublished;     // date and time, or Null
    Variant lastPublished;
    int32_t revision = 0;       // PublishRevision, 0 when Null
    QString lastPublishFileName;
    QString description;        // the data source's description

    static PublishState Read(DBClass &session);
};

// A publication's choices, as the wizard's controls hold them.
struct PublishChoices {
    QString publishId;   // the Publish ID box's text
    QString revision;    // the Revision box's text; empty counts as 1
    QString country;     // the Country box's text; not a number counts as 0
    // Each folder line: its folder id and its tick.
    QVector<std::pair<int32_t, bool>> folders;
    // Each nutrient line (headings left out): its nutrient id and its tick.
    QVector<std::pair<int32_t, bool>> nutrients;
    bool createCabinet = false; // the cabinet path box enabled
    QString cabinetPath;        // its text, stored whether or not a cabinet is made
};

// What the run and the build write to and ask of their window. The defaults
// are those of a run without one: nothing shown, never cancelled, the clock's
// time, no program setting.
class PublishPorts {
public:
    virtual ~PublishPorts() = default;
    // The one-line status text.
    virtual void SetStatus(const QString &text) { (void)text; }
    // The progress bar: shown with a maximum (its timing started, no action
    // name), stepped, hidden.
    virtual void ShowBar(int32_t max) { (void)max; }
    virtual void SetBarValue(int32_t value) { (void)value; }
    virtual void HideBar() {}
    // Lets queued events run once (DebugMod::SafeDoEvents, with the window's
    // pumping mark set meanwhile).
    virtual void Pump() {}
    virtual bool CancelRequested() const { return false; }
    // Whether the window is on screen (messages of the build show only then).
    virtual bool Visible() const { return false; }
    virtual void SetBusy(bool busy) { (void)busy; }
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
    // A key of the program's settings file "cx.ini" ("PublishCXSFolder",
    // "PublishCXSTFolder", "ReferenceCXSFolder"); empty when not set.
    virtual QString ProgramSetting(const QString &key) const;
};

// ---- Building data-source foods from the database's analyses

// One line of the nutrient list: a group heading (itemData -1) or a nutrient
// (its id, ticked when the nutrient is published).
struct NutrientLine {
    QString text;
    int32_t itemData = -1;
    bool ticked = false;
};
// The nutrient list's lines for a nutrient collection.
QVector<NutrientLine> UpdateNutrients(const Nutrients &nutrients);

// A new publish id: a whole number drawn from lower to 2147483647.
int32_t RandomID(int32_t lower);

// An analysis's values per 100 g (by id, 0 to 300) as a data-source food
// publishes them: the weight and the last position as computed, undefined ids
// and the cost unknown, the others kept only when published (or all are). The
// assigned carbohydrate and its glycaemic load go with a published glycaemic
// index, the glycaemic-load bounds with published glycaemic-index bounds.
std::vector<float> PublishedValues(const std::vector<float> &values, const Nutrients &nutrients,
                                   bool includeAllNutrients);

// The ticks of the nutrient lines copied into the session's nutrient
// definitions (Nutrient.IsPublished).
void StoreNutrientSelection(DBClass &session, const QVector<std::pair<int32_t, bool>> &nutrientTicks);

// Every published recipe and food document analysed into the writer (a cxsdrv
// opened as a new data source). `failed` is set when the build stops on the
// item limit, an analysis error or an invalid question code; a cancel stops it
// without. With includeAllNutrients false the ticks are stored first.
void CompileDataSource(DBClass &session, cxsdrv &writer, const QString &publishIdText, bool includeAllDocuments,
                       bool includeAllNutrients, bool reportErrors, bool &failed,
                       const QVector<std::pair<int32_t, bool>> &nutrientTicks, PublishPorts &ports);

// Every recipe and food document analysed into a new data source in memory,
// with every nutrient and without error reports, its id, revision, country and
// name set from the texts (an empty revision counts as 1, a country that is
// not a number as 0); null when cancelled or failed.
std::shared_ptr<cxsdrv> PublishNow(DBClass &session, const QString &publishIdText, const QString &revisionText,
                                   const QString &countryText, PublishPorts &ports);

// The database's analyses as a new data source in memory, for the nutrient
// cache; null when cancelled (the ports' CancelRequested) or failed.
std::shared_ptr<cxsdrv> BuildCXS(DBClass &session, PublishPorts &ports);

// ---- The publishing run

// Builds the data source through `compile` (CompileDataSource unless a test
// gives its own), records the publication, writes the files and refreshes the
// session. True once the main file was written; false when the id was refused,
// the build was cancelled or failed, or the main file could not be written.
using Compiler = std::function<void(DBClass &, cxsdrv &, const PublishChoices &, bool &failed, PublishPorts &)>;
bool PublishNow2(DBClass &session, const PublishChoices &choices, PublishPorts &ports, const Compiler &compile = {});

// The cabinet of a publication: the data source's file packed for other
// users, through the installed cabinet setup. Raises a CxError when it cannot.
void BuildCabinetFile(const QString &baseName, const QString &cabinetPath);

} // namespace Publishing
