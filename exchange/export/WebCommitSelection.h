// The choice of what a web database commits: the documents the client has
// changed, read from the local copy's DocumentsEx rows, and the request flags
// the commit reads. The commit dialog shows the one and writes the other.
#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

class DBClass;

struct CommitCandidate {
    int32_t DocId = 0;
    // The document's name, " - " and its folder's name.
    QString Text;
};

// Every document marked as changed on this client that has its document and
// folder rows, in the query's order.
QVector<CommitCandidate> ClientModifiedDocuments(DBClass &db);

// Clears every document's request, then requests the given documents one by
// one; a failure part way leaves the requests written before it.
void MarkForCommit(DBClass &db, const QVector<int32_t> &ticked);
