// A transaction that lasts as long as a block: begun on construction, committed
// only by Commit(), rolled back by the destructor otherwise, so that every way out
// of the block (a return, an exception) ends the transaction it began.
#pragma once

#include "data/access/Workspace.h"

// How a scope begins its transaction: as BeginTrans does, or as a writer
// (BeginWriteTrans) for work that reads what it is about to write.
enum class TransactionBegin { Deferred, AsWriter };

// Works over anything with BeginTrans, CommitTrans and Rollback: a MyDatabase,
// the session's database, or the workspace itself (WorkspaceTransactions).
// Every one of them is a level of the program's one workspace, which is how the
// destructor tells whether its level is still open: a commit that failed after
// ending the level leaves nothing of ours to roll back, and rolling back then
// would end the enclosing transaction instead.
template <class Transactional>
class TransactionScope {
public:
    explicit TransactionScope(Transactional &target, TransactionBegin begin = TransactionBegin::Deferred)
        : target_(target)
    {
        if constexpr (requires { target_.BeginWriteTrans(); }) {
            if (begin == TransactionBegin::AsWriter)
                target_.BeginWriteTrans();
            else
                target_.BeginTrans();
        } else {
            (void)begin;
            target_.BeginTrans();
        }
        level_ = Workspace::Level();
    }
    TransactionScope(const TransactionScope &) = delete;
    TransactionScope &operator=(const TransactionScope &) = delete;

    // The destructor may run while an exception unwinds: a rollback that fails
    // is swallowed so that the first error is the one that reaches the caller.
    ~TransactionScope()
    {
        if (committed_ || Workspace::Level() < level_)
            return;
        try {
            rollback();
        } catch (...) {
        }
    }

    void Commit()
    {
        target_.CommitTrans();
        committed_ = true;
    }

private:
    // A target that can roll back ignoring its own errors (the session's
    // database) is asked to; the others raise, which the destructor swallows.
    void rollback()
    {
        if constexpr (requires { target_.Rollback(true); })
            target_.Rollback(true);
        else
            target_.Rollback();
    }

    Transactional &target_;
    int level_ = 0;
    bool committed_ = false;
};

// The workspace's own transactions, for code that works below the database
// objects, on engine drivers.
struct WorkspaceTransactions {
    void BeginTrans() { Workspace::BeginTrans(); }
    void CommitTrans() { Workspace::CommitTrans(); }
    void Rollback() { Workspace::Rollback(); }
};

// The workspace's read transactions: reads that see one committed state.
struct WorkspaceReadTransactions {
    void BeginTrans() { Workspace::BeginReadTrans(); }
    void CommitTrans() { Workspace::CommitTrans(); }
    void Rollback() { Workspace::Rollback(); }
};
