// The publication's state as Properties holds it, and the run's window parts'
// one default that reads anything.
#include "exchange/publish/Publishing.h"

#include "common/TextConversions.h"
#include "common/diagnostics/INIFile.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

namespace Publishing {

QString PublishPorts::ProgramSetting(const QString &key) const
{
    return IniSettings.value(key);
}

PublishState PublishState::Read(DBClass &session)
{
    // Starts from the header's defaults, which are also the answer when Properties has no row: not
    // published, revision 0, empty texts.
    PublishState state;
    auto rs = session.OpenRecordset(QStringLiteral("SELECT * FROM Properties;"), 0);
    if (rs->EOF_()) {
        rs->CloseRS();
        return state;
    }
    const Variant published = rs->FValue(QStringLiteral("IsPublished"));
    // Because Null counts as published, true does not prove that an id exists; the wizard's fill
    // tests publishId as well.
    state.isPublished = published.IsNull() || published.IsEmpty() || published.ToBool();
    state.publishId = rs->FValue(QStringLiteral("PublishID"));
    state.firstPublished = rs->FValue(QStringLiteral("FirstPublished"));
    state.lastPublished = rs->FValue(QStringLiteral("LastPublished"));
    const Variant revision = rs->FValue(QStringLiteral("PublishRevision"));
    // Null becomes 0, so that a published database without a stored revision is offered revision 1
    // next.
    state.revision = revision.IsNull() || revision.IsEmpty() ? 0 : revision.ToInt32();
    state.lastPublishFileName = GlobalX::NullToText(rs->FValue(QStringLiteral("LastPublishFileName")));
    state.description = GlobalX::NullToText(rs->FValue(QStringLiteral("Description")));
    // Everything is read into state before the recordset closes.
    rs->CloseRS();
    return state;
}

} // namespace Publishing
