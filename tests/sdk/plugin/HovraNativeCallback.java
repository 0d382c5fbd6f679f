package io.zarquen.hovra;

public interface HovraNativeCallback {
    void onEvent(String propsStr);
}
