// The check at open of the data sources that documents use against the
// revisions installed here, and the list of data sources foods may be picked
// from. A warning never stops the open.
#include "session/DBClass.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "session/DataSources.h"

namespace {

const QString kRevisionCRLF = QStringLiteral("\r\n");

QString outOfDateText(int32_t id, const QString &name, int32_t installed, int32_t needed)
{
    QString text = QStringLiteral("The datasource ") + name + QStringLiteral(" (Revision ") + QString::number(installed) +
                   QStringLiteral(") is out of date.") + kRevisionCRLF + kRevisionCRLF +
                   QStringLiteral("One or more of the documents in this database use data from a more recent");
    if (id < 256)
        text += QStringLiteral(" release (Revision ") + QString::number(needed) +
                QStringLiteral("). You will need to update your version of ") +
                QStringLiteral(" Cibolux to ensure these documents can be analysed correctly.");
    else
        text += QStringLiteral(" version (Revision ") + QString::number(needed) + QStringLiteral("). You will need") +
                QStringLiteral(" install the latest release of this datasource to ensure these documents can be "
                               "analysed correctly.");
    return text;
}

} // namespace

void DBClass::CheckDataSourceRevisions()
{
    DataSourceServer *server = InstalledDataSources().Server();
    if (!server)
        return; // no data-source server in this program: nothing to compare with
    auto rs = OpenRecordset(QStringLiteral("SELECT FoodDSID AS DSId,Max(FoodDSRevision) AS Revision") +
                                QStringLiteral(" FROM DocFoods") + QStringLiteral(" WHERE FoodDSID IS NOT NULL") +
                                QStringLiteral(" GROUP BY FoodDSId;"),
                            RecordsetType::Snapshot);
    while (!rs->EOF_()) {
        const Variant revision = rs->FValue(QStringLiteral("Revision"));
        const int32_t needed = revision.IsNumeric() ? revision.ToInt16() : 1;
        const int32_t id = rs->FValue(QStringLiteral("dsid")).ToInt32();
        const QString name = server->dsname(id);
        if (!name.isEmpty()) {
            const int32_t installed = server->DSRevision(id);
            if (installed < needed)
                GlobalX::WarningBox(outOfDateText(id, name, installed, needed));
        } else {
            auto names = OpenRecordset(QStringLiteral("SELECT DSName FROM SelectFromDataSources WHERE DSId=") +
                                           QString::number(id) + QLatin1Char(';'),
                                       RecordsetType::Snapshot);
            QString text = QStringLiteral("The datasource ");
            if (names->EOF_())
                text += QStringLiteral("with ID ") + QString::number(id);
            else
                text += GlobalX::NullToText(names->FValue(QStringLiteral("DSName"))) + QStringLiteral(" (") +
                        QString::number(id) + QLatin1Char(')');
            names->CloseRS();
            text += QStringLiteral(" is missing.") + kRevisionCRLF + kRevisionCRLF +
                    QStringLiteral("One or more of the documents in this database use data") +
                    QStringLiteral(" from this datasource.") + QStringLiteral(" You need to install this datasource") +
                    QStringLiteral(" before these documents can be analysed correctly.");
            GlobalX::WarningBox(text);
        }
        rs->MoveNext();
    }
    rs->CloseRS();
}

void DBClass::FoodSelectionDSIds(QVector<int32_t> &dslist)
{
    dslist = {-1};
    const bool publishIdIsNull = mPublishID.IsNull();
    const int32_t publishId = GlobalX::LongOrDefault(mPublishID, 0);
    auto rs = OpenRecordset(QStringLiteral("SELECT DSId ") + QStringLiteral(" FROM SelectFromDataSources ") +
                                QStringLiteral(" WHERE IsSelected=TRUE;"),
                            RecordsetType::Dynaset);
    while (!rs->EOF_()) {
        const int32_t id = rs->FValue(QStringLiteral("dsid")).ToInt32();
        if (publishIdIsNull || id != publishId)
            dslist << id;
        rs->MoveNext();
    }
    rs->CloseRS();
}
