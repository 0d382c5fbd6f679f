package io.zarquen.hovra;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Notes every call that it gets, and sends its events from a thread of its own. */
public final class HovraNativePlugin {
    private static final StringBuffer calls = new StringBuffer();
    private static final ExecutorService background = Executors.newSingleThreadExecutor();
    private static volatile HovraNativeCallback callback;
    private static boolean interstitialReady;
    private static boolean rewardedAdReady;

    public static void initialize(HovraNativeCallback events) {
        note("initialize");
        callback = events;
        send("{\"name\": \"OnSdkInitializedEvent\", \"isSuccessfullyInitialized\": " + events.equals(events) + "}");
    }

    public static boolean isInitialized() { return callback != null; }
    public static void setHasUserConsent(boolean consent) { note("consent " + consent); }
    public static void setDoNotSell(boolean doNotSell) { note("doNotSell " + doNotSell); }
    public static void setPublisherSignal(String key, String value) { note("signal " + key + "=" + value); }
    public static void setPublisherSignals(String json) { note("signals " + json); }
    public static void setVerboseLogging(boolean verbose) { note("verbose " + verbose); }
    public static void setTestMode(boolean test) { note("test " + test); }
    public static boolean isInterstitialReady() { return interstitialReady; }
    public static boolean isRewardedAdReady() { return rewardedAdReady; }

    public static void setSdkParameter(String key, String value) {
        if (key.isEmpty()) throw new IllegalArgumentException("a parameter needs a key");
        note("parameter " + key + "=" + value);
    }

    /** The calls since it was last asked. */
    public static String logSdkDebugInfo() {
        String noted = calls.toString();
        calls.setLength(0);
        return noted.isEmpty() ? null : noted;
    }

    public static void loadInterstitial() {
        interstitialReady = true;
        send("{\"name\": \"OnInterstitialLoadedEvent\", \"creativeId\": \"é🪐\"}");
    }

    public static void showInterstitial() {
        interstitialReady = false;
        send("{\"name\": \"OnInterstitialImpressionEvent\", \"revenue\": 0.25}");
    }

    public static void loadRewardedAd() { rewardedAdReady = true; }

    public static void showRewardedAd() {
        rewardedAdReady = false;
        send("{\"name\": \"OnRewardedAdHiddenEvent\", \"rewardUser\": false}");
    }

    // The rest is for the tests alone.

    public static void send(String event) {
        HovraNativeCallback target = callback;
        background.execute(() -> target.onEvent(event));
    }

    public static void sendNull() { send(null); }

    public static void finishSending() throws Exception { background.submit(() -> {}).get(); }

    public static void reset() {
        calls.setLength(0);
        callback = null;
    }

    private static void note(String call) { calls.append(call).append('\n'); }
}
