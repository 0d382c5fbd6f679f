/*
 * Runs a Java virtual machine inside the process through JNI, or, when built without
 * FRELM_JVM_LIBRARY, refuses with an Error. Start loads the machine and defines the bridge class;
 * after that a Class makes static calls and a Proxy receives them. Each entry into Java opens a
 * Scope, which attaches the thread, frees local references and turns Java's exceptions into Error.
 * Calls back arrive at Deliver, which finds the handler by its number in the shared Handlers.
 */
#include "engine/platform/Java.h"

#ifdef FRELM_JVM_LIBRARY

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include <dlfcn.h>
#include <jni.h>

#include "engine/platform/Log.h"
#include "engine/storage/Resources.h"

namespace frelm::Java {
namespace {

constexpr jint JniVersion = JNI_VERSION_1_8;
constexpr const char* ProxyClass = "frelm.NativeProxy";
constexpr const char* TextType = "Ljava/lang/String;";

// Null until Start has made the machine. Atomic, since any thread may ask.
std::atomic<JavaVM*> machine;

std::string WithSlashes(std::string name) {
    std::ranges::replace(name, '.', '/');
    return name;
}

// A thread of ours stays attached until it ends.
JNIEnv* AttachThisThread() {
    struct Attachment {
        ~Attachment() { machine.load()->DetachCurrentThread(); }
    };
    if (!IsRunning()) throw Error("Java is not running");
    void* env = nullptr;
    // Java's own threads, and the one that started the machine, are attached already. They skip
    // this branch, so they are never detached from here.
    if (machine.load()->GetEnv(&env, JniVersion) == JNI_EDETACHED) {
        if (machine.load()->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) throw Error("Java refused a thread");
        // Made when a thread first passes here, and destroyed as that thread ends, which detaches
        // it. As a daemon, the thread does not hold up the machine's shutdown.
        thread_local const Attachment attachment;
    }
    return static_cast<JNIEnv*>(env);
}

// This thread's way into Java. The references made through it end with it.
class Scope {
public:
    Scope() : _env(AttachThisThread()) {
        constexpr jint ExpectedReferences = 32;
        // A native thread does not return to Java, which would free its local references, so
        // without a frame they would pile up. The number is a capacity to reserve, not a limit.
        _env->PushLocalFrame(ExpectedReferences);
        ThrowPending();
    }
    ~Scope() { _env->PopLocalFrame(nullptr); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    JNIEnv* operator->() const { return _env; }

    void ThrowPending() const {
        const jthrowable thrown = _env->ExceptionOccurred();
        if (!thrown) return;
        // Most JNI calls are forbidden while an exception is pending, so it is cleared before its
        // text is asked for. Should toString throw as well, the second clearing drops that one,
        // and the null text gives way to the fixed message.
        _env->ExceptionClear();
        const jmethodID toString = _env->GetMethodID(_env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        const jobject text = _env->CallObjectMethod(thrown, toString);
        _env->ExceptionClear();
        throw Error(FromJava(text).value_or("Java threw an exception"));
    }

    // JNI reports failure by a pending exception beside the result. Wrapping a call in this throws
    // before a worthless result can be used.
    template <class T>
    T Checked(T result) const {
        ThrowPending();
        return result;
    }

    jclass Find(const std::string& name) const { return Checked(_env->FindClass(WithSlashes(name).c_str())); }

    // JNI's own UTF-8 is not the standard one beyond the basic plane, so texts cross as bytes.
    jobject ToJava(std::string_view text) const {
        const auto size = static_cast<jsize>(text.size());
        const jbyteArray bytes = Checked(_env->NewByteArray(size));
        _env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        const jclass type = Find("java.lang.String");
        const jmethodID constructor = _env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        // Built as Java's new String(bytes, "UTF-8"). The reference is local: it is good on this
        // thread until the scope ends.
        return Checked(_env->NewObject(type, constructor, bytes, _env->NewStringUTF("UTF-8")));
    }

    // Nothing for null, and when Java has no memory left for the copy.
    std::optional<std::string> FromJava(jobject text) const {
        if (!text) return std::nullopt;
        const jmethodID getBytes = _env->GetMethodID(_env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
        const auto bytes = static_cast<jbyteArray>(_env->CallObjectMethod(text, getBytes, _env->NewStringUTF("UTF-8")));
        _env->ExceptionClear();
        if (!bytes) return std::nullopt;
        // The size comes from the byte array, so a text with zero bytes inside arrives whole.
        std::string result(_env->GetArrayLength(bytes), '\0');
        _env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
        return result;
    }

private:
    JNIEnv* _env;
};

// Keeps a Java object alive, for every thread.
using Reference = std::unique_ptr<_jobject, void (*)(jobject)>;

// A local reference would die with its scope and serve one thread only; a global one outlasts
// both. The owner may let go on another thread, so the deleter attaches whichever it runs on.
Reference Keep(const Scope& scope, jobject object) {
    return {scope->NewGlobalRef(object), [](jobject kept) { AttachThisThread()->DeleteGlobalRef(kept); }};
}

// The handlers of the live proxies. Java knows each by a number, since it may keep its half for longer than we do.
class Handlers {
public:
    // Never destroyed: Java's threads run on while the process exits.
    static Handlers& Get() {
        static auto& handlers = *std::make_unique<Handlers>().release();
        return handlers;
    }

    jlong Add(Proxy::Handler handler) {
        const std::scoped_lock lock(_mutex);
        // Numbers start at 1 and are not used again, so a late call for a removed proxy finds
        // nothing rather than another's handler.
        _entries[++_lastId].handler = std::move(handler);
        return _lastId;
    }

    void Remove(jlong id) {
        std::unique_lock lock(_mutex);
        Entry& entry = _entries.at(id);
        // Closing first turns new calls away, so the count can only fall. With two calls running,
        // a third returns at once, and the second to finish brings the count to 0 and wakes this
        // wait. A handler must therefore not destroy its own proxy: it would wait for itself.
        entry.closed = true;
        _callEnded.wait(lock, [&entry] { return entry.calls == 0; });
        _entries.erase(id);
    }

    void Call(jlong id, const std::string& method, const std::string& text) {
        std::unique_lock lock(_mutex);
        const auto found = _entries.find(id);
        if (found == _entries.end() || found->second.closed) return;
        Entry& entry = found->second;
        // The count keeps Remove from erasing the entry while the lock is open, and a map's
        // entries do not move when others come or go. The handler runs unlocked, so it may make
        // proxies itself, and other calls go on beside it.
        ++entry.calls;
        lock.unlock();
        try {
            entry.handler(method, text);
        } catch (const std::exception& error) {  // it cannot unwind through Java's frames
            Log::Error("The Java call {} failed: {}", method, error.what());
        }
        lock.lock();
        --entry.calls;
        // Wakes all, since several removals may wait here, each for its own entry.
        _callEnded.notify_all();
    }

private:
    struct Entry {
        Proxy::Handler handler;
        int calls = 0;
        bool closed = false;
    };

    std::mutex _mutex;
    std::condition_variable _callEnded;
    std::map<jlong, Entry> _entries;
    jlong _lastId = 0;
};

// The native half of the bridge class's deliver method, run on whichever Java thread made the
// call. A null text reaches the handler as an empty one.
void JNICALL Deliver(JNIEnv*, jclass, jlong id, jstring method, jstring text) {
    const Scope scope;
    Handlers::Get().Call(id, scope.FromJava(method).value_or(""), scope.FromJava(text).value_or(""));
}

// The bridge's own class is handed to Java as bytes, read as every asset is: from a path, Java would wait on a pipe.
// It joins the classes of the system's loader, where a lookup by name finds it.
void DefineProxyClass() {
    const Scope scope;
    const std::string name = WithSlashes(ProxyClass);
    const std::string bytes = Resources::Text(fmt::format("java/{}.class", name));
    const jclass loaderType = scope.Find("java.lang.ClassLoader");
    const jmethodID system =
        scope.Checked(scope->GetStaticMethodID(loaderType, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
    const jobject loader = scope.Checked(scope->CallStaticObjectMethod(loaderType, system));
    const jclass type = scope.Checked(scope->DefineClass(
        name.c_str(), loader, reinterpret_cast<const jbyte*>(bytes.data()), static_cast<jsize>(bytes.size())));
    std::string method = "deliver";
    // Gives "(JLjava/lang/String;Ljava/lang/String;)V": a long and two texts, which must agree
    // with Deliver's parameters after the first two.
    std::string signature = fmt::format("(J{0}{0})V", TextType);
    const JNINativeMethod native{method.data(), signature.data(), reinterpret_cast<void*>(&Deliver)};
    scope.Checked(scope->RegisterNatives(type, &native, 1));
}

auto* LoadCreateFunction() {
    void* library = dlopen(FRELM_JVM_LIBRARY, RTLD_NOW);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create) throw Error(fmt::format("Java cannot be loaded: {}", dlerror()));
    // The type is taken from the declaration in jni.h without linking to the function. The library
    // stays open, since the machine runs from it.
    return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create);
}

}  // namespace

void Start(const std::string& classPath) {
    static std::mutex mutex;
    // Of two threads starting at once, the second waits, then finds the machine running and
    // returns.
    const std::scoped_lock lock(mutex);
    if (IsRunning()) return;

    std::string texts[] = {
        "-Djava.class.path=" + classPath,
        "-Xrs",    // SIGINT and SIGTERM stay the game's, which saves on them
        "-Xss8m",  // Java would cut the main thread's stack down to its own default
        "-XX:-UsePerfData",
    };
    std::vector<JavaVMOption> options;
    // The options point into the texts, so the array must stay in place until the machine is made.
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JniVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* made = nullptr;
    void* env = nullptr;
    if (LoadCreateFunction()(&made, &env, &arguments) != JNI_OK) throw Error("Java did not start");
    // Set before the bridge class is defined, because the Scope used there refuses to open while
    // no machine is known.
    machine = made;
    DefineProxyClass();
}

bool IsRunning() {
    return machine != nullptr;
}

// Holds the interface's JNI type, "La/b/Listener;" for "a.b.Listener", the handler's number and
// the Java object. The destructor's body runs before the members go, so the handler is closed and
// its calls are over before the object is released.
struct Proxy::State {
    State(const std::string& interfaceName, Handler handler)
        : type(fmt::format("L{};", WithSlashes(interfaceName))), id(Handlers::Get().Add(std::move(handler))) {}
    ~State() { Handlers::Get().Remove(id); }

    std::string type;
    jlong id;
    Reference object{nullptr, nullptr};
};

Proxy::Proxy(const std::string& interfaceName, Handler handler)
    : _state(std::make_unique<State>(interfaceName, std::move(handler))) {
    const Scope scope;
    const jclass maker = scope.Find(ProxyClass);
    const jmethodID create =
        scope.Checked(scope->GetStaticMethodID(maker, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;"));
    // The handler is registered by now, since Java's object carries its number. If anything here
    // throws, the state is destroyed and takes the handler out again.
    const jobject made = scope->CallStaticObjectMethod(maker, create, scope.Find(interfaceName), _state->id);
    _state->object = Keep(scope, scope.Checked(made));
}

Proxy::~Proxy() = default;

struct Class::State {
    // `invoke` is the member of JNIEnv that makes a static call with that result.
    template <class Invoke>
    auto Call(const Scope& scope, const char* name, Arguments arguments, const char* resultType, Invoke invoke) const {
        // Types and values grow in step. A flag and a text with the result "Z" give
        // "(ZLjava/lang/String;)Z", and JNI finds only a method with exactly that signature.
        std::string types;
        std::vector<jvalue> values;
        for (const Argument& argument : arguments) {
            if (const auto* flag = std::get_if<bool>(&argument)) {
                types += 'Z';
                values.push_back({.z = *flag});
            } else if (const auto* text = std::get_if<std::string_view>(&argument)) {
                types += TextType;
                values.push_back({.l = scope.ToJava(*text)});
            } else {
                const Proxy::State& proxy = *std::get<const Proxy*>(argument)->_state;
                // The type is the interface as it was named to the proxy, so the Java method must
                // declare that very interface as its parameter.
                types += proxy.type;
                values.push_back({.l = proxy.object.get()});
            }
        }
        const auto owner = static_cast<jclass>(type.get());
        const std::string signature = fmt::format("({}){}", types, resultType);
        const jmethodID method = scope.Checked(scope->GetStaticMethodID(owner, name, signature.c_str()));
        // The result may be void, which Checked cannot take, so looking for an exception is left
        // to the callers. They own the scope too, which keeps text arguments and an object result
        // valid.
        return std::invoke(invoke, scope.operator->(), owner, method, values.data());
    }

    Reference type;
};

Class::Class(const std::string& name) {
    const Scope scope;
    // Kept globally, so the class can be called later and from other threads without being looked
    // up again.
    _state = std::make_unique<State>(Keep(scope, scope.Find(name)));
}

Class::~Class() = default;

void Class::CallStatic(const char* method, Arguments arguments) const {
    const Scope scope;
    _state->Call(scope, method, arguments, "V", &JNIEnv::CallStaticVoidMethodA);
    scope.ThrowPending();
}

bool Class::CallStaticBool(const char* method, Arguments arguments) const {
    const Scope scope;
    return scope.Checked(_state->Call(scope, method, arguments, "Z", &JNIEnv::CallStaticBooleanMethodA)) != JNI_FALSE;
}

std::optional<std::string> Class::CallStaticText(const char* method, Arguments arguments) const {
    const Scope scope;
    // Nothing means that Java returned null; an exception becomes an Error instead.
    return scope.FromJava(
        scope.Checked(_state->Call(scope, method, arguments, TextType, &JNIEnv::CallStaticObjectMethodA)));
}

}  // namespace frelm::Java

#else

namespace frelm::Java {
namespace {

// Marked as not returning, so the functions below with a result need no return statement.
[[noreturn]] void Refuse() {
    throw Error("the game was built without Java");
}

}  // namespace

// Empty, but needed: the destructors of the unique_ptr members require complete types.
struct Proxy::State {};
struct Class::State {};

void Start(const std::string&) {
    Refuse();
}
bool IsRunning() {
    return false;
}

Proxy::Proxy(const std::string&, Handler) {
    Refuse();
}
Proxy::~Proxy() = default;

Class::Class(const std::string&) {
    Refuse();
}
Class::~Class() = default;

void Class::CallStatic(const char*, Arguments) const {
    Refuse();
}
bool Class::CallStaticBool(const char*, Arguments) const {
    Refuse();
}
std::optional<std::string> Class::CallStaticText(const char*, Arguments) const {
    Refuse();
}

}  // namespace frelm::Java

#endif
