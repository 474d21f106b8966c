// What the session asks of the database content services, which install their
// own at start-up: the food-name cache and the open database's nutrient
// collection. The least default keeps no food-name cache and loads no nutrient
// collection, so the program-wide nutrient defaults stay as they are.
#pragma once

#include <memory>

class DBClass;
class Nutrients;

class ContentServices {
public:
    virtual ~ContentServices() = default;
    virtual void ClearFoodNameCache() {}
    // Fills the food-name cache for the open database; reloaded tells whether the names were read again.
    virtual void LoadFoodNames(DBClass &session, bool force, bool &reloaded)
    {
        (void)session, (void)force;
        reloaded = false;
    }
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
