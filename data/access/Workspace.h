// The program's one transaction workspace: a BeginTrans through any database
// object covers the work on every database open in the program, transactions
// nest, and the commit or rollback through any of them ends the innermost one.
// Each engine connection takes part as a participant; a connection that joins
// while a transaction runs is brought to the current level at once. A write
// transaction names the participant it writes through, which begins its outermost
// level as a writer, so that it waits for another process's write before it reads
// rather than failing at its first write.
#pragma once

namespace Workspace {

class Participant {
public:
    virtual ~Participant() = default;
    // Level 1 is the outermost transaction, deeper levels nest inside it.
    virtual void BeginLevel(int level) = 0;
    // A level that only reads, yet sees one state of the database throughout;
    // an engine whose plain begin already does so need not tell them apart.
    virtual void BeginReadLevel(int level) { BeginLevel(level); }
    // The outermost level of a write transaction; a deeper level nests as any other.
    virtual void BeginWriteLevel(int level) { BeginLevel(level); }
    virtual void CommitLevel(int level) = 0;
    virtual void RollbackLevel(int level) = 0;
};

void Join(Participant *participant);
void Leave(Participant *participant);

// The number of transactions begun and not yet ended.
int Level();
void BeginTrans();
// A transaction for reads that must see one committed state together (no other
// session's commit falls between them); ended by CommitTrans or Rollback.
void BeginReadTrans();
// A transaction whose writes go through `writer`; the others begin as BeginTrans
// does, and so does every level inside a running transaction.
void BeginWriteTrans(Participant *writer);
// 3034 when no transaction is open.
void CommitTrans();
void Rollback();

} // namespace Workspace
