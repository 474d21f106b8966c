// What the session asks of the database content services, which install their
// own at start-up: the open database's nutrient collection. The least default
// loads none, so the program-wide nutrient defaults stay as they are.
#pragma once

#include <memory>

class DBClass;
class Nutrients;

class ContentServices {
public:
    virtual ~ContentServices() = default;
    // The nutrient collection of the open database; null when there is none.
    virtual std::shared_ptr<Nutrients> LoadNutrients(DBClass &session)
    {
        (void)session;
        return nullptr;
    }
};

// The content services once installed, else the least default.
ContentServices &InstalledContentServices();
// Null goes back to the least default.
void SetContentServices(std::shared_ptr<ContentServices> services);
