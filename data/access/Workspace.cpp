// The workspace keeps the nesting level and the engine connections. A begin is
// made on every connection; a commit or rollback ends the level on every
// connection, and is attempted on all of them even when one fails, so that no
// connection is left a level deeper than the others.
#include "data/access/Workspace.h"

#include "data/access/DaoErrors.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Workspace {

namespace {

struct State {
    std::vector<Participant *> participants;
    int level = 0;
    // Whether each open level (1 at index 0) was begun for reading only.
    std::vector<bool> readOnly;
};

// Kept until the process ends: connections leave it from static destructors.
State &state()
{
    static State *s = new State;
    return *s;
}

} // namespace

void Join(Participant *p)
{
    State &s = state();
    if (std::find(s.participants.begin(), s.participants.end(), p) != s.participants.end())
        return;
    // A connection joining during a read is brought into it as a read.
    for (int l = 1; l <= s.level; ++l) {
        if (s.readOnly[l - 1])
            p->BeginReadLevel(l);
        else
            p->BeginLevel(l);
    }
    s.participants.push_back(p);
}

void Leave(Participant *p)
{
    State &s = state();
    s.participants.erase(std::remove(s.participants.begin(), s.participants.end(), p), s.participants.end());
}

int Level()
{
    return state().level;
}

namespace {

void beginLevel(bool forReading, Participant *writer)
{
    State &s = state();
    const int level = s.level + 1;
    std::vector<Participant *> begun;
    try {
        for (Participant *p : s.participants) {
            if (forReading)
                p->BeginReadLevel(level);
            else if (p == writer && level == 1)
                p->BeginWriteLevel(level);
            else
                p->BeginLevel(level);
            begun.push_back(p);
        }
    } catch (...) {
        for (Participant *p : begun) {
            try {
                p->RollbackLevel(level);
            } catch (...) {
            }
        }
        throw;
    }
    s.level = level;
    s.readOnly.push_back(forReading);
}

} // namespace

void BeginTrans()
{
    beginLevel(false, nullptr);
}

void BeginReadTrans()
{
    beginLevel(true, nullptr);
}

void BeginWriteTrans(Participant *writer)
{
    beginLevel(false, writer);
}

namespace {

template <class F>
void endLevel(F end)
{
    State &s = state();
    if (s.level == 0)
        DaoErrors::Raise(DaoErr::NoTransaction);
    const int level = s.level;
    std::exception_ptr first;
    // A copy: a participant may leave while its level ends.
    const std::vector<Participant *> participants = s.participants;
    for (Participant *p : participants) {
        try {
            end(p, level);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    s.level = level - 1;
    s.readOnly.resize(s.level);
    if (first)
        std::rethrow_exception(first);
}

} // namespace

void CommitTrans()
{
    endLevel([](Participant *p, int level) { p->CommitLevel(level); });
}

void Rollback()
{
    endLevel([](Participant *p, int level) { p->RollbackLevel(level); });
}

} // namespace Workspace
