// What the two change reports share: the present time and the date texts of the
// user's locale, the data source a report compares against, the registry the
// data-source foods are calculated through, and lines of text ending as the
// system's text files do.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class cxsdrv;
class DataSources;
class DBClass;
class QTextStream;

namespace ChangeReports {

QDateTime Now();
// The long date form of the user's locale.
QString LongDateText(const QDate &date);
// The date, and the time when it is not midnight, in the user's short forms.
QString GeneralDateText(const QDateTime &time);

// fws0 when given; else the database's own published data source in the shared
// server's registry, after checking that the database is published. A data
// source that is not installed raises 91: the caller was to make sure of it.
std::shared_ptr<cxsdrv> ComparedDataSource(DBClass &session, cxsdrv *fws0);
// The shared registry, or an empty one while there is no server.
DataSources &Registry();

void WriteLine(QTextStream &ts, const QString &text = {});

} // namespace ChangeReports
