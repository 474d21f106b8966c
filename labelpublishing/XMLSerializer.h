// Walks the rows of one document (its Documents row, then its food, measure and
// nutrient rows) and produces nothing from them; its initialisation is a fatal
// report, so in a normal run nothing is read.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

class DBClass;
class MyRecordset;

class XMLSerializer {
public:
    void Init(DBClass *session, int32_t documentId);
    void Init1() {}
    QString xml() const { return {}; }
    void setxml(const QString &) {}

    // Tests: the tables walked since Init, "<table>:<rows>" a step.
    const QStringList &WalkedTables() const { return walked_; }

private:
    void WalkDocuments(const QVector<int32_t> &ids, const QString &parentTable, const QString &childTables);
    void WalkTableRows(QString tableName, int32_t documentId);
    static QString WithoutLastChar(const QString &text);
    static void WalkFields(MyRecordset &records);

    DBClass *session_ = nullptr;
    QStringList walked_;
};
