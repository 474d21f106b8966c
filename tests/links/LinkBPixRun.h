// What the B-Pix run's tests share: a program database with "BPix.MDB" and
// "MFGPro.MDB" beside it, a recording run host, the folder notices the session
// sends, and the documents, food rows and measures read back by item code.
#pragma once

#include "tests/links/LinkFixtures.h"

#include "common/diagnostics/AppEvents.h"
#include "links/BPixSynchronisation.h"

#include <QObject>
#include <QVector>
#include <memory>

namespace LinkBPixTest {

class BPixRunFixture : public ::testing::Test {
protected:
    BPixRunFixture()
        : hub_(CreateAppEventHub()), data_(database_.BPix())
    {
        QObject::connect(hub_, &AppEvents::FolderChanged, &receiver_, [this](int32_t id) { announced << id; });
    }

    // One run on a fresh host; the host of the last run stays for a look.
    bool Run(bool isUpdateAll = false, int cancelAtPump = 0)
    {
        host_ = std::make_unique<LinkTest::RecordingRunHost>();
        host_->cancelAtPump = cancelAtPump;
        bool updated = false;
        RunBPixSynchronisation(database_.Session(), *host_, isUpdateAll, updated);
        return updated;
    }

    LinkTest::BPixDataFile &Data() { return data_; }
    LinkTest::LinkDatabase &Database() { return database_; }

    QStringList Rows(const QString &sql) const { return database_.Rows(sql); }
    // The document of the item code: its id, or 0 when there is none.
    int32_t DocOf(const QString &code) const
    {
        const QStringList found = Rows(QStringLiteral("SELECT ID FROM Documents WHERE SourceID = '%1'").arg(code));
        return found.size() == 1 ? found.first().toInt() : 0;
    }
    int DocsWithSource() const
    {
        return Rows(QStringLiteral("SELECT ID FROM Documents WHERE SourceID IS NOT NULL AND SourceID <> ''")).size();
    }
    int32_t FolderOf(const QString &name) const
    {
        const QStringList found = Rows(QStringLiteral("SELECT ID FROM Folders WHERE Name = '%1'").arg(name));
        return found.size() == 1 ? found.first().toInt() : -1;
    }
    int FolderCount() const { return Rows(QStringLiteral("SELECT ID FROM Folders")).size(); }
    // "SeqNo|FoodID|Qty|FoodName" of the document's food rows, by SeqNo.
    QStringList FoodRows(int32_t docId) const
    {
        return Rows(QStringLiteral("SELECT SeqNo, FoodID, Qty, FoodName FROM DocFoods WHERE Id = %1 ORDER BY SeqNo")
                        .arg(docId));
    }
    QStringList Measures(int32_t docId) const
    {
        return Rows(QStringLiteral("SELECT Measure FROM DocMeasures WHERE Id = %1 ORDER BY Measure").arg(docId));
    }
    // Tables the run attached and left behind.
    bool AnyTableAttached()
    {
        DBClass &session = database_.Session();
        return session.TableExists(QStringLiteral("Items")) || session.TableExists(QStringLiteral("BOM"));
    }

    LinkTest::RecordingRunHost &Host() { return *host_; }
    QVector<int32_t> announced;

private:
    AppEvents *hub_;
    QObject receiver_;
    std::unique_ptr<LinkTest::RecordingRunHost> host_ = std::make_unique<LinkTest::RecordingRunHost>();
    LinkTest::LinkDatabase database_;
    LinkTest::BPixDataFile data_;
};

} // namespace LinkBPixTest
