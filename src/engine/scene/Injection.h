#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace frelm {

// A service with a step that runs once all the services of its container exist.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Holds one instance of each bound service, made eagerly in the order of binding. When created, it takes the bindings
// of every Installer on its object, makes the services, initialises them, and serves all Injected fields from then on.
class InjectionContainer : public Component {
public:
    template <class T>
    void Bind() {
        _bindings.push_back({&typeid(T), [](Binding& binding, SceneObject&) {
                                 auto service = std::make_shared<T>();
                                 if constexpr (std::derived_from<T, IInitializable>)
                                     binding.initializable = service.get();
                                 binding.service = std::move(service);
                             }});
    }

    // The service is the T of a new copy of the template, which lives under the container's object.
    template <std::derived_from<Component> T>
    void BindFromTemplate(Template recipe) {
        _bindings.push_back({&typeid(T), [recipe = std::move(recipe)](Binding& binding, SceneObject& parent) {
                                 T* service = Instantiate(recipe, &parent).template Get<T>();
                                 binding.service = std::shared_ptr<T>(service, [keep = Handle<T>(service)](T*) {});
                             }});
    }

    // Null while no container runs, or for a type that it does not hold.
    template <class T>
    static T* Resolve() {
        return static_cast<T*>(Find(typeid(T)));
    }

    void OnCreate() override;

private:
    struct Binding {
        const std::type_info* type;
        std::function<void(Binding&, SceneObject&)> make;
        std::shared_ptr<void> service;
        IInitializable* initializable = nullptr;
    };

    static void* Find(const std::type_info& type);

    std::vector<Binding> _bindings;
};

class Installer : public Component {
public:
    virtual void InstallBindings(InjectionContainer& container) = 0;
};

// A field that the running container fills. T need only be complete where the field is used.
template <class T>
class Injected {
public:
    T* Get() const { return InjectionContainer::Resolve<T>(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* service = Get();
        if (!service) detail::FailEmptyHandle();
        return *service;
    }
};

}  // namespace frelm
