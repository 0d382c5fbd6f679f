/*
 * Makes the bound services in one pass and initialises them in a second, then looks them up by
 * exact type for whoever asks.
 */
#include "engine/scene/Injection.h"

#include "engine/scene/Run.h"

namespace frelm {
namespace {

struct Running {
    Handle<InjectionContainer> container;
};

}  // namespace

void InjectionContainer::OnCreate() {
    Run::State<Running>().container = this;
    for (Installer* installer : Object().GetAllInChildren<Installer>()) installer->InstallBindings(*this);
    Build([this] {
        for (Binding& binding : _bindings) binding.make(binding, Object());
    });
    // A separate pass, so Initialize can resolve services bound later, which a constructor would
    // still find null.
    for (const Binding& binding : _bindings) {
        if (binding.initializable) binding.initializable->Initialize();
    }
}

void* InjectionContainer::Find(const std::type_info& type) {
    const auto& container = Run::State<Running>().container;
    if (!container) return nullptr;
    // With two bindings of one type, the first is served.
    for (const Binding& binding : container->_bindings) {
        if (*binding.type == type) return binding.service.get();
    }
    return nullptr;
}

}  // namespace frelm
