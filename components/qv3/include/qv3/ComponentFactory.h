#pragma once

#include "qv3/ComponentRegistry.h"
#include "qv3/TokenComponent.h"

#include <memory>
#include <string>

namespace qv3 {

class SharedLibrary;

// Releases a component and then, once nothing of it is used any more, its library.
class ComponentDeleter
{
public:
    ComponentDeleter() = default;
    explicit ComponentDeleter(std::shared_ptr<SharedLibrary> library);
    void operator()(TokenComponent *component) const;

private:
    std::shared_ptr<SharedLibrary> m_library;
};

using ComponentPtr = std::unique_ptr<TokenComponent, ComponentDeleter>;

// The classic run-time error numbers that creation reports.
inline constexpr int ComponentNotRegistered = 429; // "ActiveX component can't create object"

// The outcome of a creation: the component, or an error number and a description.
struct ComponentCreation
{
    ComponentPtr component;
    int errorNumber = 0;
    std::string errorDescription;
};

// Creates the component registered for the class. Fails with ComponentNotRegistered when the
// class has no entry, or its library is missing, cannot be loaded or is not that component;
// other numbers (53 for a missing key file, 5 for an unusable one) come from the component.
ComponentCreation createComponent(const std::string &classId = TokenClassId,
                                  const ComponentRegistry &registry = ComponentRegistry());

} // namespace qv3
