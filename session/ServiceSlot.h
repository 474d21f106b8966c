// The one place a narrow session interface is kept once the program installs its
// own: the installed object when there is one, else the interface's least
// default. Only the .cpp beside each interface uses it, so every interface keeps
// a single slot.
#pragma once

#include <memory>
#include <utility>

template <class Service>
class ServiceSlot {
public:
    static Service &InUse()
    {
        static Service leastDefault;
        auto &service = installed();
        return service ? *service : leastDefault;
    }
    static void Install(std::shared_ptr<Service> service) { installed() = std::move(service); }

private:
    static std::shared_ptr<Service> &installed()
    {
        static std::shared_ptr<Service> service;
        return service;
    }
};
