// The documents row and the load and store frame over the child tables.
#include "document/DocumentClass.h"

#include "common/CxError.h"

void DocumentClass::SaveToDatabase(int32_t &docId)
{
    (void)docId;
    throw CxError(CxErr::InvalidProcedureCall,
                  QStringLiteral("Documents cannot be written in this version of the program yet."),
                  QStringLiteral("Cibolux.Document"));
}

void DocumentClass::LoadFromDatabase(int32_t docId, bool IsFullRead, bool &success, bool readFoodRows)
{
    (void)docId;
    (void)IsFullRead;
    (void)readFoodRows;
    success = false;
}
