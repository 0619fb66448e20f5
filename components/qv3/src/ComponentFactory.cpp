/*
 * Creates a component object from a registered class name. The registry gives the library path,
 * the library is loaded, its two exported functions are looked up, and the library must name the
 * same class before its factory function builds the object. The returned pointer's deleter holds
 * the loaded library, so the library stays loaded as long as the object lives. Every failure comes
 * back as an error number and text instead of a component.
 */
#include "qv3/ComponentFactory.h"

#include "SharedLibrary.h"
#include "qv3/ComponentExports.h"

#include <cstring>
#include <system_error>

namespace qv3 {

ComponentDeleter::ComponentDeleter(std::shared_ptr<SharedLibrary> library)
    : m_library(std::move(library))
{
}

void ComponentDeleter::operator()(TokenComponent *component) const
{
    // The object's code lives in the library, which this deleter keeps loaded until it goes.
    delete component;
}

namespace {

ComponentCreation failure(int number, std::string description)
{
    ComponentCreation creation;
    creation.errorNumber = number;
    creation.errorDescription = std::move(description);
    return creation;
}

} // namespace

ComponentCreation createComponent(const std::string &classId, const ComponentRegistry &registry)
{
    const auto path = registry.libraryFor(classId);
    if (!path)
        return failure(ComponentNotRegistered, "the class " + classId + " is not registered");
    std::error_code code;
    if (!std::filesystem::is_regular_file(*path, code))
        return failure(ComponentNotRegistered,
                       "the registered library " + path->u8string() + " does not exist");

    auto library = std::make_shared<SharedLibrary>(*path);
    if (!library->isLoaded())
        return failure(ComponentNotRegistered, library->loadError());
    auto componentClass
        = reinterpret_cast<Qv3ComponentClassFunction *>(library->symbol(ComponentClassSymbol));
    auto createInstance
        = reinterpret_cast<Qv3CreateInstanceFunction *>(library->symbol(CreateInstanceSymbol));
    // Comparing the class name catches a registry entry that points at a library implementing some
    // other class.
    if (!componentClass || !createInstance || classId != componentClass())
        return failure(ComponentNotRegistered,
                       path->u8string() + " does not implement the class " + classId);

    // Zero-filled, so a factory that fails without writing any text leaves an empty description
    // rather than stray bytes.
    char errorText[512] = {};
    TokenComponent *component = nullptr;
    const int number = createInstance(&component, errorText, sizeof errorText);
    // A zero result with no object still counts as a failure and is reported as
    // ComponentNotRegistered.
    if (number != 0 || !component)
        return failure(number != 0 ? number : ComponentNotRegistered, errorText);

    ComponentCreation creation;
    creation.component = ComponentPtr(component, ComponentDeleter(std::move(library)));
    return creation;
}

} // namespace qv3
