// The document calculation as the session reaches it: the calculator each open
// database gets, made by the document calculation, which installs itself at
// start-up. The least default makes none, so an open database has no calculator.
#pragma once

#include <memory>

class CxObject;
class DBClass;

class DocumentCalculation {
public:
    virtual ~DocumentCalculation() = default;
    // The calculator for the database the session has just opened; null for none.
    virtual std::shared_ptr<CxObject> NewDocCalc(DBClass &session)
    {
        (void)session;
        return nullptr;
    }
};

// The document calculation once installed, else the least default.
DocumentCalculation &InstalledDocumentCalculation();
// Null goes back to the least default.
void SetDocumentCalculation(std::shared_ptr<DocumentCalculation> calculation);
