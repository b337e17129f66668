// Reference-counted objects and the two handles that game code holds them by.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace kestal {

/// Base of nodes and records. Used on the game's thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// Holds the object until the current frame ends, whoever lets go of it before.
    void keepForFrame();

    /// Ends a frame: lets go of everything that was made or kept during it.
    static void drainPool();

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <class>
    friend class Handle;
    template <class>
    friend class Weak;

    void retain() const { ++references; }
    void release() const;
    const std::shared_ptr<bool>& lifeSign() const;

    mutable int references = 0;
    mutable std::shared_ptr<bool> alive;
};

/// Owns a share of an object. `T` may be incomplete where the handle is only declared or destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : object(target), counted(target) { retain(); }
    Handle(const Handle& other) : object(other.object), counted(other.counted) { retain(); }
    Handle(Handle&& other) noexcept { swap(other); }
    ~Handle() {
        if (counted) counted->release();
    }

    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    void retain() {
        if (counted) counted->retain();
    }
    void swap(Handle& other) noexcept {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
    }

    T* object = nullptr;
    const Ref* counted = nullptr;
};

/// Points at an object without owning it, and reads as null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : object(target) {
        if (target) alive = static_cast<const Ref*>(target)->lifeSign();
    }

    T* get() const { return alive && *alive ? object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object = nullptr;
    std::shared_ptr<bool> alive;
};

/// What every `create()` calls. Builds a `T` that lives until the frame ends unless something takes hold of it.
/// The arguments go to `T::init`, and a failed `init` yields null; a class without one gets them in its constructor.
template <class T, class... Args>
T* make(Args&&... args) {
    if constexpr (requires(T & object) { object.init(std::forward<Args>(args)...); }) {
        auto* object = new T;
        object->keepForFrame();
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    } else {
        auto* object = new T(std::forward<Args>(args)...);
        object->keepForFrame();
        return object;
    }
}

}  // namespace kestal
