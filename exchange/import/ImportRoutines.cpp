// The routines the import steps share. The random ids come from the program's
// one generator, reseeded before every draw so that ids drawn by two programs
// at once seldom meet.
#include "exchange/import/ImportRoutines.h"

#include "common/CxError.h"
#include "common/IdPairs.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <cmath>

namespace ImportRoutines {

namespace {

// A reseeded draw, 0 up to but not including 1.
double reseededDraw()
{
    GlobalX::Randomize();
    return GlobalX::Rnd();
}

} // namespace

int32_t RandomDocID()
{
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(reseededDraw() * 2147483640.0)) + 1;
}

int32_t RandomNumber(int32_t lower)
{
    const double span = 2147483647.0 - static_cast<double>(lower);
    return static_cast<int32_t>(std::nearbyint(reseededDraw() * span + static_cast<double>(lower)));
}

int32_t TemplateDocID(DBClass &db, const QString &name)
{
    return db.docid(name, Variant(db.TemplatesFolderID()));
}

QString CxName(const QString &text)
{
    QString name = GlobalX::ReplaceAll(text, QStringLiteral(", "), QStringLiteral(",")).trimmed();
    ProperCase(name);
    return name;
}

void ProperCase(QString &text)
{
    if (text.isEmpty())
        return;
    text = text.left(1).toUpper() + text.mid(1).toLower();
}

void CopyFieldValue(MyRecordset &target, MyRecordset &source, const QString &name)
{
    Variant value;
    try {
        value = source.Fields()->Item(Variant(name))->value();
    } catch (const CxError &e) {
        if (e.Number() != DaoErr::ItemNotFound)
            WER::ReportFatal(QStringLiteral("IFDP348732874-") + QString::number(e.Number()));
        value = Variant::Null();
    }
    target.Fields()->Item(Variant(name))->setValue(value);
}

OpenRecordsets::~OpenRecordsets()
{
    for (const auto &rs : open_) {
        try {
            rs->CloseRS();
        } catch (...) {
            // The step's own outcome stands.
        }
    }
}

MyRecordset &OpenRecordsets::Keep(std::shared_ptr<MyRecordset> rs)
{
    open_.push_back(rs);
    return *rs;
}

} // namespace ImportRoutines
