package frelm;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** The Java half of frelm::Java::Proxy: hands the calls of an interface to the game. */
final class NativeProxy implements InvocationHandler {
    private final long id;

    private NativeProxy(long id) {
        this.id = id;
    }

    static Object create(Class<?> type, long id) {
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new NativeProxy(id));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws ReflectiveOperationException {
        if (method.getDeclaringClass() == Object.class) {
            return method.getName().equals("equals") ? proxy == arguments[0] : method.invoke(this, arguments);
        }
        deliver(id, method.getName(), arguments == null ? null : (String) arguments[0]);
        return null;
    }

    private static native void deliver(long id, String method, String text);
}
