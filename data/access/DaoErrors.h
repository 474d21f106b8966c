// The database engine's error numbers and texts, one table for every engine:
// whatever SQLite, PostgreSQL or the Access reader report reaches callers as the
// number the program tests (3022 duplicate key, 3163 field too small ...) with
// the source "DAO".
#pragma once

#include "common/CxError.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace DaoErr {
constexpr int32_t Reserved = 3000;
constexpr int32_t TooManyTransactions = 3003;
constexpr int32_t TableExists = 3010;
constexpr int32_t ObjectNotFound = 3011;
constexpr int32_t NoCurrentIndex = 3019;
constexpr int32_t UpdateWithoutEdit = 3020;
constexpr int32_t NoCurrentRecord = 3021;
constexpr int32_t DuplicateKey = 3022;
constexpr int32_t FileNotFound = 3024;
constexpr int32_t ReadOnly = 3027;
constexpr int32_t BadPassword = 3031;
constexpr int32_t DiskFull = 3026;
constexpr int32_t NoTransaction = 3034;
constexpr int32_t ResourcesExceeded = 3035;
constexpr int32_t DiskError = 3043;
constexpr int32_t BadPath = 3044;
constexpr int32_t TooManyDatabases = 3048;
constexpr int32_t Corrupt = 3049;
constexpr int32_t CannotOpenFile = 3051;
constexpr int32_t NullInIndex = 3058;
constexpr int32_t SelectNotExecutable = 3065;
constexpr int32_t TooFewParameters = 3061;
constexpr int32_t NotUpdatableQuery = 3073;
constexpr int32_t SyntaxError = 3075;
constexpr int32_t MissingOperator = 3077;
constexpr int32_t TableNotFound = 3078;
constexpr int32_t UnknownName = 3070;
constexpr int32_t UndefinedFunction = 3085;
constexpr int32_t InvalidStatement = 3129;
constexpr int32_t TrailingCharacters = 3142;
constexpr int32_t ServerFailed = 3146;
constexpr int32_t ServerConnectFailed = 3151;
constexpr int32_t BadBookmark = 3159;
constexpr int32_t FieldTooSmall = 3163;
constexpr int32_t FieldNotUpdatable = 3164;
constexpr int32_t RecordDeleted = 3167;
constexpr int32_t FieldDefinedTwice = 3191;
constexpr int32_t DatabaseExists = 3204;
constexpr int32_t ChangedByOtherUser = 3197;
constexpr int32_t TableInUse = 3211;
constexpr int32_t Locked = 3218;
constexpr int32_t InvalidOperation = 3219;
constexpr int32_t QueryTimeout = 3234;
constexpr int32_t NotSupported = 3251;
constexpr int32_t BadFieldType = 3259;
constexpr int32_t TableLocked = 3262;
constexpr int32_t NoFieldsDefined = 3264;
constexpr int32_t ItemNotFound = 3265;
constexpr int32_t PropertyNotFound = 3270;
constexpr int32_t FieldInIndex = 3280;
constexpr int32_t PrimaryKeyExists = 3283;
constexpr int32_t CreateTableSyntax = 3290;
constexpr int32_t CreateIndexSyntax = 3291;
constexpr int32_t FieldSyntax = 3292;
constexpr int32_t AlterTableSyntax = 3293;
constexpr int32_t DropSyntax = 3295;
constexpr int32_t RequiredField = 3314;
constexpr int32_t ZeroLength = 3315;
constexpr int32_t ValidationRule = 3317;
constexpr int32_t NotUpdatable = 3326;
constexpr int32_t UnrecognisedFormat = 3343;
constexpr int32_t NumericOverflow = 3349;
constexpr int32_t NameInCollection = 3367;
constexpr int32_t IndexExists = 3375;
constexpr int32_t TableMissing = 3376;
constexpr int32_t BadIndexField = 3409;
constexpr int32_t ObjectInvalid = 3420;
constexpr int32_t ConversionError = 3421;
constexpr int32_t TypeMismatchInCriteria = 3464;
} // namespace DaoErr

namespace DaoErrors {

// The source every engine error carries.
QString Source();

// The engine's text for a number with its "%1", "%2" filled in; a number the
// table does not know gives "Reserved error (<n>); there is no message for this error.".
QString Text(int32_t number, const QStringList &arguments = {});

// The error as callers see it. A detail, when given, follows the engine's text
// after a blank (the server's or the file reader's own words).
CxError Make(int32_t number, const QStringList &arguments = {}, const QString &detail = {});
// How many errors telling of damage in a file (3049, 3343) this process has
// made: a session that met none while it was open may vouch for its file.
uint64_t DamageMet();
[[noreturn]] void Raise(int32_t number, const QStringList &arguments = {}, const QString &detail = {});

// True for the errors of a lock or a busy file, which go away by waiting.
bool IsTransient(int32_t number);
// Another user's lock (a row, a table or the file held) as the engine raised
// it; a failing disk is no other user's doing.
bool IsAnotherUsersLock(const CxError &e);
// How long the engine waits for another user's lock before it gives up.
constexpr int LockWaitMs = 3000;

} // namespace DaoErrors
