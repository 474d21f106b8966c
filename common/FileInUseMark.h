// The mark by which every running copy of the program tells that a file is in
// use (a database a session has open, a copy or a temporary still being
// written): an open-file-description read lock on one byte far past anything
// the database engine locks. The kernel drops it when the descriptor closes or
// its process ends, even by a kill, so a mark never outlives its holder.
#pragma once

#include <sys/types.h>

namespace FileInUseMark {

// Beyond the engine's lock bytes (which sit at one gigabyte).
constexpr off_t LockByte = off_t(1) << 36;

// Marks the file open on the descriptor until the descriptor closes. The mark
// is a read lock: a descriptor opened only for writing cannot take it (false),
// nor can one on a file system that keeps no such locks.
bool Set(int fd);

} // namespace FileInUseMark
